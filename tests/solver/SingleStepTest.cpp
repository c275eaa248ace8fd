// The single simplification step, recorded after each call until a call changes nothing, and the
// reordering by degree.
#include <string>
#include <vector>

#include "solver/ReduceStep.h"
#include "solver/SolverTest.h"

namespace oz::test {
namespace {

// The long reordering sentence, trailing space included. It is expected for the first step that
// puts terms in decreasing degree; TheLongReorderingSentenceIsGivenOncePerProblem shows that a
// later reorder in the same problem gets the short "Reorder the polynomial." instead.
const char* const kLong =
    "Polynomials are written in decreasing order of terms. The largest term or the term with the highest "
    "exponent in "
    "the polynomial is usually written first. The first term in a polynomial is called the leading term. ";
const char* const kToFraction = "Convert the decimal number to a fraction.";
const char* const kZeroPower = "Any variable or number raised to the 0th power is 1.";

// Calls the step on group 0 of the current level and records its result, until nothing changes.
void StepUntilSettled(bool skipNeg = false) {
    // The cap of 10 passes keeps a step that never sets NoChange from looping forever. The record
    // is made before NoChange is read, and SkippingNegativeExponentsLeavesThem, which expects no
    // steps, shows that recording an unchanged line adds none.
    for (int pass = 0; pass < 10; ++pass) {
        ReducePolynomialStep(0, false, skipNeg);
        RecordStep(false, 0, false);
        if (NoChange) return;
    }
}

// The topic, fraction mode, typed line and expected steps of one parameterized case. fractions is
// handed to StartProblem as UseFraction, so false works the case in decimal mode.
struct StepCase {
    int16_t topic;
    bool fractions;
    const char* typed;
    std::vector<Step> steps;
};

// Parameterized by StepCase, so that each INSTANTIATE_TEST_SUITE_P below runs the same body over
// its own list of cases.
class SingleStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SingleStep, RecordsTheWorkedSteps) {
    const StepCase& c = GetParam();
    StartProblem(c.topic, c.typed, c.fractions);
    StepUntilSettled();
    EXPECT_EQ(RecordedSteps(), c.steps) << c.typed;
}

// Like terms are added with the later term named first ("Add 5x and 3x"). A pair that cancels
// leaves 0 rather than an empty line, and in "3x-3x=5" the right side stays 5. "5+x^2+3x" takes
// one step, the reorder to x^2+3x+5 with the long sentence. In "2^3+5" the power becomes 8 under
// the decimal-conversion sentence, and then 8 and 5 are added to 13.
INSTANTIATE_TEST_SUITE_P(
    LikeTermsAndConstants, SingleStep,
    ::testing::Values(
        StepCase{81, true, "3+5", {{"8", "Add 5 and 3 to form the new term (8)."}}},
        StepCase{102, true, "3x+5x", {{"8x", "Add 5x and 3x to form the new term (8x)."}}},
        StepCase{102, true, "2x+3y+4x", {{"6x+3y", "Add 4x and 2x to form the new term (6x)."}}},
        StepCase{102, true, "3x-3x", {{"0", "Subtract 3x from 3x to form the new term (0)."}}},
        StepCase{102, true, "3x-5x", {{"-2x", "Subtract 5x from 3x to form the new term (-2x)."}}},
        StepCase{101, true, "3x-3x=5", {{"0=5", "Subtract 3x from 3x to form the new term (0)."}}},
        StepCase{102, true, "5+x^2+3x", {{"x^2^+3x+5", kLong}}},
        StepCase{81, true, "0.5", {{"#1/2#", kToFraction}}},
        // A number with a power is written as its raised value.
        StepCase{
            150, true, "2^3+5", {{"8+5", kToFraction}, {"13", "Add 5 and 8 to form the new term (13)."}}}));

// With fractions on, 6/8 reduces by 2 to 3/4 in one step, with the factor shown. In decimal mode
// it is first written as 3/4 under the decimal sentence and then becomes .75, so two steps. In
// "2+0/5" the 0/5 is shown as 0 in front of the 2 and then added. A zero power turns only the
// power into 1, so 3x^0 keeps its 3.
INSTANTIATE_TEST_SUITE_P(
    WrittenFractionsAndZeroPowers, SingleStep,
    ::testing::Values(
        StepCase{81,
                 true,
                 "6/8",
                 {{"#3/4#",
                   "Reduce #6/8# by dividing the numerator and denominator by 2. ( #6/8# = #2*3/2*4# )"}}},
        StepCase{81,
                 false,
                 "6/8",
                 {{"#3/4#",
                   "Convert #6/8# to decimal notation by dividing the numerator by the denominator. (.75)."},
                  {".75",
                   "Convert #3/4# to decimal notation by dividing the numerator by the denominator (.75)."}}},
        StepCase{102,
                 true,
                 "2x+0/5",
                 {{"2x+0", "0 divided by any number equals 0."},
                  {"2x", "Adding or subtracting 0 does not change the value."}}},
        StepCase{102,
                 true,
                 "2x+6/8",
                 {{"2x+#3/4#", "Reduce #6/8# by dividing the numerator and denominator by 2."}}},
        // In decimal mode a fraction in lowest terms is still written.
        StepCase{
            81,
            false,
            "2+0/5",
            {{"0+2", "Convert #0/5# to decimal notation by dividing the numerator by the denominator (0)."},
             {"2", "Add 2 and 0 to form the new term (2)."}}},
        StepCase{102, true, "3x^0", {{"3", kZeroPower}}}, StepCase{150, true, "5^0", {{"1", kZeroPower}}},
        // Only the power becomes 1: the term keeps its sign.
        StepCase{
            150, true, "2-5^0", {{"-1+2", kZeroPower}, {"1", "Add 2 and -1 to form the new term (1)."}}}));

// In "2x/4=3" the 2 divides out of 2x/4, leaving x/2 under the common-factors sentence. In "x^-2"
// the power moves below the bar as 1/x^2, with the example sentence.
INSTANTIATE_TEST_SUITE_P(
    NegativeExponents, SingleStep,
    ::testing::Values(
        // Without a negative exponent the sentence comes from what the line shows.
        StepCase{101, true, "2x/4=3", {{"#x/2#=3", "Remove common factors from fractions."}}},
        StepCase{
            91,
            true,
            "x^-2",
            {{"#1/x^2^#",
              "Remove the negative exponent by moving the term to the denominator (ex. x^-2^=#1/x^2^#)."}}}));

// The only like pair, 2x and 3x, sits after sixteen terms that each have no partner. The step
// still finds the pair and adds it to 5x, and since the rest is already in decreasing degree, no
// other step follows.
TEST(SingleStepState, SixteenKindsOfLikeTermsInOneGroup) {
    StartProblem(102, "2x^9+2y^8+2x^8+2y^7+2x^7+2y^6+2x^6+2y^5+2x^5+2y^4+2x^4+2y^3+2x^3+2y^2+2x^2+2y+2x+3x");
    StepUntilSettled();
    const std::vector<Step> expected = {
        {"2x^9^+2y^8^+2x^8^+2y^7^+2x^7^+2y^6^+2x^6^+2y^5^+2x^5^+2y^4^+2x^4^+2y^3^+2x^3^+2y^2^+2x^2^+2y+5x",
         "Add 3x and 2x to form the new term (5x)."}};
    EXPECT_EQ(RecordedSteps(), expected);
}

// After the first reorder of "5+x^2+3x", ReorderExplained(0) reports that the long sentence was
// given. New tokens are then split in and recorded. The next reorder writes explicit +1
// coefficients ("+1x^2") and leaves only the short sentence in NextStepExplain.
TEST(SingleStepState, TheLongReorderingSentenceIsGivenOncePerProblem) {
    StartProblem(102, "5+x^2+3x");
    StepUntilSettled();
    EXPECT_TRUE(ReorderExplained(0));
    SplitToTokens("+4+3x+x^2");
    RecordStep(false, 0, false);
    ReducePolynomialStep(0, false, false);
    EXPECT_EQ(JoinTokens(), "+1x^2+3x+4");
    EXPECT_EQ(NextStepExplain, "Reorder the polynomial.");
}

// "2(3+x^2)" starts at level 1, the group inside the parentheses. The step reorders that group to
// +1x^2+3 in place, and ReorderExplained(0) stays false.
TEST(SingleStepState, InsideParenthesesTheGroupIsReorderedWithoutTheLongSentence) {
    StartProblem(102, "2(3+x^2)");
    ASSERT_EQ(CurLevel, 1);
    ReducePolynomialStep(0, false, false);
    EXPECT_EQ(JoinTokens(), "+2(+1x^2+3)");
    EXPECT_FALSE(ReorderExplained(0));
}

// Subtracting x from x inside the parentheses leaves "2(0)", not empty parentheses.
TEST(SingleStepState, TermsThatCancelInsideParenthesesLeaveAZero) {
    StartProblem(102, "2(x-x)");
    StepUntilSettled();
    EXPECT_EQ(RecordedSteps(), (std::vector<Step>{{"2(0)", "Subtract x from x to form the new term (0)."}}));
}

// With skipNeg true the step leaves x^-2 as it is, so the first pass changes nothing and no step
// is recorded.
TEST(SingleStepState, SkippingNegativeExponentsLeavesThem) {
    StartProblem(91, "x^-2");
    StepUntilSettled(true);
    EXPECT_EQ(RecordedSteps(), std::vector<Step>{});
}

// ReorderPolynomial returns the reordered tokens joined as text. Terms come by decreasing whole
// degree, then numbers, then terms with no whole degree (x^-1, 2^3), which keep their text as
// typed. Equal degrees keep their order (3x before 4x), and numbers alone keep theirs (3+1+2). For
// "x=3+x^2" on the default side, only the left side is reordered.
TEST(Reorder, TermsByDecreasingDegreeNumbersLast) {
    const struct {
        const char* typed;
        const char* ordered;
    } cases[] = {
        {"5+x^2+3x", "+1x^2+3x+5"},
        {"3x-2x^2+4x", "-2x^2+3x+4x"},
        {"3+1+2", "+3+1+2"},
        {"2(3+x-x^2)", "+2(-1x^2+1x+3)"},
        // Terms of no whole degree follow the placed ones and keep their letters.
        {"x^-1+x", "+1x+1x^-1"},
        {"2^3+x", "+1x+2^3"},
        {"x=3+x^2", "+1x=+3+x^2"},
    };
    for (const auto& c : cases) {
        StartProblem(102, c.typed);
        EXPECT_EQ(ReorderPolynomial(0), c.ordered) << c.typed;
    }
    // On the right-hand side the left-hand side and its "=" come first.
    StartProblem(102, "x=3+x^2");
    // CurSide 1 selects the right-hand side. The line is recorded first, and the result keeps
    // "+x=" in front of the reordered +1x^2+3.
    CurSide = 1;
    RecordStep(true, 0, false);
    EXPECT_EQ(ReorderPolynomial(0), "+x=+1x^2+3");
}

}  // namespace
}  // namespace oz::test
