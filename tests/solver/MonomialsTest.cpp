// Products and quotients of monomial letter texts.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "runtime/RuntimeError.h"
#include "solver/Monomials.h"

namespace oz {
namespace {

// Checks how monomial letter texts are combined. MultiplyMonomialVars adds the exponents of each
// variable, and DivideMonomials reduces the numbers and moves negative exponents below the bar.
// SetUp resets the engine state before each test and names variable slots 1 and 2 "x" and "y", so
// products list letters in slot order.
class Monomials : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetEngineState();
        TopicId = 102;
        VarNames(1) = "x";
        VarNames(2) = "y";
        VarCount = 3;
    }
};

TEST_F(Monomials, ProductAddsExponentsInTheOrderOfTheVariables) {
    const struct {
        const char* a;
        const char* b;
        const char* product;
    } cases[] = {
        {"", "", ""},
        {"y", "x", "x^1y^1"},
        {"x", "", "x^1"},
        {"x^2y", "xy^3", "x^3y^4"},
        {"x^.5", "x^.5", "x^1"},
        {"x^.5", "y", "x^.5y^1"},
        {"x", "x^-1", ""},
        {"a^-1y^2", "y^-3", "y^-1"},
        {"xx", "", "x^2"},
    };
    // Exponents that sum to zero drop the letter, so x times x^-1 gives the empty text.
    for (const auto& c : cases) EXPECT_EQ(MultiplyMonomialVars(c.a, c.b), c.product) << c.a << " * " << c.b;
    // The products leave NextStepTag at 2 and set no explanation.
    EXPECT_EQ(NextStepTag, 2);
    EXPECT_EQ(NextStepExplain, "");
}

TEST_F(Monomials, SquareRootsMultiplyUnderOneRoot) {
    EXPECT_EQ(MultiplyMonomialVars("~3", "~5"), "~15");
    EXPECT_EQ(NextStepExplain,
              "When multiplying square roots multiply values under radical to form the new square root.");
    // Multiplying "~2x" by the empty text keeps only the root and drops the x.
    EXPECT_EQ(MultiplyMonomialVars("~2x", ""), "~2");
}

TEST_F(Monomials, QuotientReducesTheNumbersAndMovesNegativeExponentsDown) {
    const struct {
        const char* numText;
        float num;
        const char* denText;
        float den;
        const char* quotient;
    } cases[] = {
        {"x^3", 6, "x", 4, "3x^2/2"}, {"x", 1, "x^3", 1, "1/x^2"}, {"", 3, "", 1, "3^1"},
        {"^3", 2, "", 1, "8^1"},      {"^-2", 2, "", 1, "1^1/4"},  {"", 0, "", 1, "0^1"},
        {"x", 0, "", 1, "0x^1"},      {"x^-2", 1, "", 1, "1/x^2"}, {"x^2y^-1", 4, "x", 2, "2x^1/y^1"},
    };
    // Traced: 6x^3 over 4x reduces 6/4 to 3/2 and x^3/x to x^2, giving "3x^2/2". A bare "^3"
    // raises the number, so 2 becomes 8.
    for (const auto& c : cases)
        EXPECT_EQ(DivideMonomials(c.numText, c.num, c.denText, c.den), c.quotient)
            << c.numText << "/" << c.denText;

    // With fractions turned off, 2/3 is written as the decimal ".67".
    UseFraction = false;
    EXPECT_EQ(DivideMonomials("", 2, "", 3), ".67^1");
}

TEST_F(Monomials, QuotientOfARootKeepsTheSignedNumberAndLetters) {
    EXPECT_EQ(DivideMonomials("~3", -2, "", 1), "-2~3");
}

// A zero denominator throws RuntimeError with kDivisionByZero instead of returning a text.
TEST_F(Monomials, QuotientByZeroIsADivisionError) {
    int error = 0;
    try {
        DivideMonomials("x", 3, "", 0);
    } catch (const RuntimeError& e) {
        error = e.Number();
    }
    EXPECT_EQ(error, kDivisionByZero);
}

}  // namespace
}  // namespace oz
