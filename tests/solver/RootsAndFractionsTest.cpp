// Square roots taken out one radical per step, and fractions over a common denominator combined.
#include <string>
#include <vector>

#include "solver/Fractions.h"
#include "solver/SolverTest.h"
#include "solver/SquareRoots.h"

namespace oz::test {
namespace {

// Head of the sentence for a radicand that is itself a perfect square; each use appends the
// "~n~=root)." tail, so ~16 expects "...radical (~16~=4)." and ~0 expects "...radical (~0~=0).".
const char* const kPerfectSquare =
    "Simplify the square root by removing any perfect squares from under the radical (";

// Builds the sentence for a radicand with a perfect square factor: FactorSentence("72", "36", "2",
// "6") gives "...In this problem (72=36*2) there is a perfect square factor (36) that can be moved
// outside the radical (~36~ = 6)." The square is quoted twice, and the double space after
// "radical." is part of the expected text.
std::string FactorSentence(const std::string& radicand, const std::string& square, const std::string& left,
                           const std::string& root) {
    return "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem (" +
           radicand + "=" + square + "*" + left + ") there is a perfect square factor (" + square +
           ") that can be moved outside the radical (~" + square + "~ = " + root + ").";
}

// One typed line and the steps expected after the problem line; an empty list means the routine
// must record no step at all.
struct Case {
    const char* typed;
    std::vector<Step> steps;
};

// Each case starts a fresh problem of topic 82, runs the root simplification once and compares
// every step after the problem line. A whole coefficient is multiplied by the root taken out in a
// second step (3~8 → 3*2~2~ → 6~2~, and -3 stays negative). A 0 coefficient is multiplied out
// without touching the root. Radicands with no square factor (~2, 3~5) leave nothing recorded.
TEST(SquareRoots, PerfectSquaresLeaveTheRadicalOneStepAtATime) {
    const Case cases[] = {
        {"3~8",
         {{"3*2~2~", FactorSentence("8", "4", "2", "2")},
          {"6~2~", "Multiply 3 by 2 using the order of operations."}}},
        {"-3~8",
         {{"-3*2~2~", FactorSentence("8", "4", "2", "2")},
          {"-6~2~", "Multiply -3 by 2 using the order of operations."}}},
        {"~16", {{"4", std::string(kPerfectSquare) + "~16~=4)."}}},
        {"~72", {{"6~2~", FactorSentence("72", "36", "2", "6")}}},
        {"0~5", {{"0", "Multiply the 0 by the ~5~ using the order of operations."}}},
        {"~0", {{"0", std::string(kPerfectSquare) + "~0~=0)."}}},
        {"~2", {}},
        {"3~5", {}},
        {"~2+~8", {{"~2~+2~2~", FactorSentence("8", "4", "2", "2")}}},
        // The product step keeps the sign of the term it rebuilds.
        {"3~8-5",
         {{"3*2~2~-5", FactorSentence("8", "4", "2", "2")},
          {"6~2~-5", "Multiply 3 by 2 using the order of operations."}}},
    };
    for (const Case& c : cases) {
        StartProblem(82, c.typed);
        SimplifySquareRoots();
        EXPECT_EQ(RecordedSteps(), c.steps) << c.typed;
    }
}

// Each case starts a problem of topic 76 and runs the combination once on group 0. Pairs over one
// denominator combine left to right, one pair a step (1/5+2/5+3/5 → 3/5+3/5 → 6/5). A different
// denominator in between is left in place. A result equal to a whole number is reduced in a
// following step: 32767/4+1/4 gives 32768/4, one past the 16-bit maximum, and then 8192.
TEST(CommonDenominators, PairsCombineThenFractionsReduce) {
    const Case cases[] = {
        {"1/4+2/4", {{"#3/4#", "Since #1/4# and #2/4# have common denominators, combine to form #3/4#."}}},
        {"1/4+3/4",
         {{"#4/4#", "Since #1/4# and #3/4# have common denominators, combine to form #4/4#."},
          {"1", "Reduce fractions."}}},
        {"3+4", {{"7", "Combine 3 and 4 to form the new term (7)."}}},
        {"1/4-1/4", {{"0", "Since #1/4# and #1/4# have common denominators, combine to form 0."}}},
        {"1/5+2/5+3/5",
         {{"#3/5#+#3/5#", "Since #1/5# and #2/5# have common denominators, combine to form #3/5#."},
          {"#6/5#", "Since #3/5# and #3/5# have common denominators, combine to form #6/5#."}}},
        {"1/4+1/3+2/4",
         {{"#3/4#+#1/3#", "Since #1/4# and #2/4# have common denominators, combine to form #3/4#."}}},
        // Sums beyond the 16-bit range.
        {"32767/4+1/4",
         {{"#32768/4#", "Since #32767/4# and #1/4# have common denominators, combine to form #32768/4#."},
          {"8192", "Reduce fractions."}}},
        // Whole numbers that cancel get the whole-number sentence.
        {"3-3", {{"0", "Combine 3 and -3 to form the new term (0)."}}},
    };
    for (const Case& c : cases) {
        StartProblem(76, c.typed);
        int16_t group = 0;
        CombineCommonDenominators(group);
        EXPECT_EQ(RecordedSteps(), c.steps) << c.typed;
    }
}

}  // namespace
}  // namespace oz::test
