/*
 * Checks three of the engine's text conversions under the EngineTest fixture, which resets engine
 * state before each test: writing exponent-form numbers out plainly, turning a fraction's text
 * into a decimal, and finding the least common multiple of a comma-separated list. The first three
 * tests each run a table of input and expected text through one conversion. The last test runs
 * failing inputs wrapped in lambdas and expects each to raise a RuntimeError that carries its own
 * error number.
 */
#include <functional>

#include "EngineTest.h"
#include "engine/Conversions.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;

// One table row: the text handed to the conversion and the exact text it must return; the input is
// streamed on failure to name the row.
struct TextCase {
    std::string in;
    std::string out;
};

TEST_F(EngineTest, ExpandENotationWritesPlainNumbers) {
    // Only an upper-case E is expanded, so "1.5e+03" comes back unchanged; "1.5E+03/2" expands its
    // numerator but "9E-05/2" is returned as given.
    for (const TextCase& c : std::vector<TextCase>{{"1.5E+03", "1500"},
                                                   {"2.5E-02", "0.025"},
                                                   {"12", "12"},
                                                   {"1.5e+03", "1.5e+03"},
                                                   {"-2E+00", "-2"},
                                                   // A fraction's numerator in exponent form.
                                                   {"1.5E+03/2", "1500/2"},
                                                   {"9E-05/2", "9E-05/2"}}) {
        EXPECT_EQ(ExpandENotation(c.in), c.out) << c.in;
    }
}

TEST_F(EngineTest, FractionToDecimalStrDividesAndRounds) {
    // RoundDigits applies only when the second argument is true: "1/3" then gives "0.33", and
    // otherwise fifteen significant digits. A zero denominator gives empty text instead of
    // raising, and text with no bar comes back as it is.
    RoundDigits = 2;
    EXPECT_EQ(FractionToDecimalStr("3/4", false), "0.75");
    EXPECT_EQ(FractionToDecimalStr("-3/4", false), "-0.75");
    EXPECT_EQ(FractionToDecimalStr("1/3", true), "0.33");
    EXPECT_EQ(FractionToDecimalStr("1/3", false), "0.333333333333333");
    EXPECT_EQ(FractionToDecimalStr("5/0", false), "");
    EXPECT_EQ(FractionToDecimalStr("7", false), "7");
}

TEST_F(EngineTest, CalcLCMOfLists) {
    // A zero anywhere gives "0", a repeated item counts once, and a minus sign is ignored ("-2,3"
    // gives "6"). Worked: 12, 18 and 30 give 2*2*3*3*5 = 180, and 1073741823*2 = 2147483646 sits
    // just under the 32-bit limit of 2147483647.
    for (const TextCase& c : std::vector<TextCase>{{"4,6", "12"},
                                                   {"6,4,8", "24"},
                                                   {"5", "5"},
                                                   {"2,2", "2"},
                                                   {"0", "0"},
                                                   {"3,0", "0"},
                                                   {"-2,3", "6"},
                                                   {"12,18,30", "180"},
                                                   // The first common multiple far out, and just
                                                   // inside the 32-bit range.
                                                   {"2,3,5,7,11,13,17,19,23", "223092870"},
                                                   {"1073741823,2", "2147483646"},
                                                   // A fractional largest item rounds its multiples.
                                                   {"2.5,7", "14"},
                                                   {"23.5,23,22,21,19,17,13,11", "803134332"}}) {
        EXPECT_EQ(CalcLCM(c.in), c.out) << c.in;
    }
}

// Note that "5,0.0" raises kDivisionByZero while "3,0" in the table above returns "0";
// "1073741825,2" needs 2147483650, past the 32-bit limit, so it overflows.
TEST_F(EngineTest, ConversionFailuresRaiseTheirErrors) {
    struct ErrorCase {
        std::function<void()> call;
        int number;
    };
    const std::vector<ErrorCase> cases = {
        {[] { ExpandENotation("xE+03"); }, kTypeMismatch},
        {[] { ExpandENotation("1E+99999"); }, kOverflow},
        {[] { FractionToDecimalStr("a/2", false); }, kTypeMismatch},
        {[] { CalcLCM("2,x"); }, kTypeMismatch},
        {[] { CalcLCM("5,0.0"); }, kDivisionByZero},
        {[] { CalcLCM("99991,99989,99971"); }, kOverflow},
        {[] { CalcLCM("97,89,83,79,73"); }, kOverflow},
        {[] { CalcLCM("1073741825,2"); }, kOverflow},
        {[] { CalcLCM("99991.5,99989,99971"); }, kOverflow},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        try {
            cases[i].call();
            // ADD_FAILURE rather than FAIL, so one silent case does not stop the remaining cases
            // from running.
            ADD_FAILURE() << "case " << i << " raised nothing";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), cases[i].number) << "case " << i;
        }
    }
}

}  // namespace
}  // namespace oz
