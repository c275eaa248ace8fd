// Prime factors, common factors, reduced fractions, radicals and the number text of explanations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "runtime/RuntimeError.h"
#include "solver/NumberText.h"

namespace oz {
namespace {

// Each test starts from ResetEngineState with TopicId 81, so the globals the tests set
// (UseFraction, TopicId, RadicandText, TryRadicalText) begin from the same values; the radical
// test relies on topic 81 giving no radical text.
class NumberServices : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetEngineState();
        TopicId = 81;
    }
};

// Returns the number of the RuntimeError that work throws, or 0 if it returns normally. Only
// captureless lambdas convert to this function pointer, which is why the lambdas passed here
// capture nothing.
int ErrorOf(void (*work)()) {
    try {
        work();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// The sign goes on the last factor, as with -12 giving 2*2*-3. The values 1 and 0 come back as
// they are, and exponent text such as 1.2E+01 is read as 12.
TEST_F(NumberServices, PrimeFactorsSmallestFirstWithTheSignOnTheLast) {
    const struct {
        const char* n;
        const char* factors;
    } cases[] = {{"12", "2*2*3"},
                 {"13", "13"},
                 {"1", "1"},
                 {"0", "0"},
                 {"-12", "2*2*-3"},
                 {"360", "2*2*2*3*3*5"},
                 {"1.2E+01", "2*2*3"},
                 // The largest prime of seven digits, and a neighbour with many small factors.
                 {"9999991", "9999991"},
                 {"9999990", "2*3*3*3*5*7*11*13*37"}};
    for (const auto& c : cases) EXPECT_EQ(PrimeFactorString(c.n), c.factors) << c.n;
    // Text that is not a number is a type mismatch, not an empty result.
    EXPECT_EQ(ErrorOf([] { PrimeFactorString("x"); }), kTypeMismatch);
}

TEST_F(NumberServices, GreatestCommonFactorIgnoresSignsAndNeedsAMinimumOfOne) {
    // Signs are dropped before the factor is found, so -30 counts as 30. A zero in the list gives
    // empty text, and a single number is its own factor.
    EXPECT_EQ(GCFOfList("12 18 -30"), "6");
    EXPECT_EQ(GCFOfList("0 5"), "");
    EXPECT_EQ(GCFOfList("7"), "7");
    EXPECT_EQ(GCFOfList("8 12 20"), "4");
    // Two spaces between numbers are a type mismatch, and 40000 with 80000 is an overflow.
    EXPECT_EQ(ErrorOf([] { GCFOfList("12  18"); }), kTypeMismatch);
    EXPECT_EQ(ErrorOf([] { GCFOfList("40000 80000"); }), kOverflow);
}

TEST_F(NumberServices, ReduceFractionToLowestTerms) {
    const struct {
        double num, den;
        const char* text;
    } cases[] = {{4, 6, "2/3"},          {8, 4, "2"},           {6, 1, "6"},
                 {3, 7, "3/7"},          {0, 4, "0/4"},         {5, 0, "5/0"},
                 {12, 18, "2/3"},        {182, 1000, "91/500"}, {9967, 9973, "9967/9973"},
                 {1000, 999, "1000/999"}};
    // A zero numerator or a zero denominator comes back unreduced, as with 0/4 and 5/0. A
    // denominator that divides evenly gives a whole number, as with 8/4 giving 2. Coprime parts
    // such as 9967/9973 stay as typed.
    for (const auto& c : cases) EXPECT_EQ(ReduceFraction(c.num, c.den), c.text) << c.num << "/" << c.den;
}

TEST_F(NumberServices, NumberTextAsFractionsOrDecimals) {
    const struct {
        bool fractions;
        float value;
        bool force;
        const char* text;
    } cases[] = {
        {true, 0.5F, false, "1/2"},
        {true, 0.75F, false, "3/4"},
        {true, 0.125F, false, "1/8"},
        {true, 1.0F / 3.0F, false, "1/3"},
        {true, 2.5F, false, "5/2"},
        {true, 3.0F, false, "3"},
        {true, 3.0F, true, "3/1"},
        {true, -4.0F, true, "-4/1"},
        {true, 0.00001F, false, "0"},
        {true, 0.000015F, false, "0"},
        {true, 0.000015F, true, "0/1"},
        {true, 1.5E+10F, false, "1.5E+10"},
        {true, 1.5E+10F, true, "1.5E+10/1"},
        {false, -0.5F, false, "-.5"},
        {false, 0.3333333F, false, ".33"},
        {false, 2.0F / 3.0F, true, ".67"},
        // Negative values keep their sign in fraction form.
        {true, -0.5F, false, "-1/2"},
        {true, -2.5F, true, "-5/2"},
        // Found only far into the search for a denominator.
        {true, 1.0F / 9828.0F, false, "1/9828"},
        {true, 621.000567F, false, "1060048/1707"},
    };
    // UseFraction picks fraction or decimal text. Decimals drop the leading zero and keep two
    // digits, so 2/3 gives .67. Setting force writes a whole value over 1, as in 3/1.
    for (const auto& c : cases) {
        UseFraction = c.fractions;
        // maxDen is passed by reference and filled in by the call, so it is reset to 0 for every
        // case.
        int32_t maxDen = 0;
        EXPECT_EQ(NumberToText(c.value, maxDen, c.force, kNoReference, kNoReference), c.text) << c.value;
    }
}

TEST_F(NumberServices, SearchLimitIsHandedBackAndTheReferenceFractionWins) {
    int32_t maxDen = 0;
    EXPECT_EQ(NumberToText(0.5F, maxDen, false, kNoReference, kNoReference), "1/2");
    // After 0.5 the call hands back 30 as the limit of its denominator search.
    EXPECT_EQ(maxDen, 30);
    // Given a whole reference numerator 2 and denominator 5, the text is 2/5 rather than the
    // value's 3/4. With the numerator 2.5 the value's own 3/4 is used. The value's sign is still
    // applied, giving -2/5.
    EXPECT_EQ(NumberText(0.75F, 2, 5), "2/5");
    EXPECT_EQ(NumberText(0.75F, 2.5F, 5), "3/4");
    EXPECT_EQ(NumberText(-0.75F, 2, 5), "-2/5");
    EXPECT_EQ(AbsNumberText(-0.75F), "3/4");
}

TEST_F(NumberServices, RadicalsOnlyForTheRootTopic) {
    EXPECT_EQ(ValueToRadical(std::sqrt(8.0F)), "");
    EXPECT_FALSE(RadicalFound);

    TopicId = 82;
    // In topic 82, the square root of 8 becomes 2~2 and RadicalFound is set. A perfect square such
    // as 4 gives plain 4 and clears the flag.
    EXPECT_EQ(ValueToRadical(std::sqrt(8.0F)), "2~2");
    EXPECT_TRUE(RadicalFound);
    EXPECT_EQ(ValueToRadical(4.0F), "4");
    EXPECT_FALSE(RadicalFound);
    EXPECT_EQ(ValueToRadical(std::sqrt(72.0F)), "6~2");

    // With the radicand known, one prime leaves the radical per call.
    RadicandText = "~48";
    EXPECT_EQ(ValueToRadical(std::sqrt(48.0F)), "4~3");
    RadicandText = "72";
    EXPECT_EQ(ValueToRadical(std::sqrt(72.0F)), "3~8");
    RadicandText = "~8";
    EXPECT_EQ(ValueToRadical(2 * std::sqrt(8.0F)), "4~2");

    // The number text offers every value to the radical writer once a root was read.
    RadicandText.clear();
    // With TryRadicalText set, NumberText tries the radical form first, so 2~3 is written even
    // when UseFraction is false.
    TryRadicalText = 1;
    EXPECT_EQ(NumberText(std::sqrt(12.0F)), "2~3");
    UseFraction = false;
    EXPECT_EQ(NumberText(std::sqrt(12.0F)), "2~3");
}

}  // namespace
}  // namespace oz
