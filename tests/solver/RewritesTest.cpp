// The single text rewrites of the family, each on a recorded problem: what the expression becomes
// and what the rewrite reports.
#include "SolveFixture.h"
#include "solver/Parentheses.h"
#include "solver/Powers.h"
#include "solver/Products.h"

namespace oz::test {
namespace {

TEST(Rewrites, NextPairRewritesOnlyTheFirstProduct) {
    RecordTypedProblem(102, "2x*3y*4");
    // The returned text names the multiplied pair as 2x,3y. The second factor is left in
    // parentheses after the first, and the trailing *4 is not touched.
    EXPECT_EQ(MultiplyNextPair(0, 0), "2x,3y");
    EXPECT_EQ(JoinTokens(), "+2x(+3y)*4");

    // Between bars the numbers are multiplied at once.
    RecordTypedProblem(120, "|2*3/4|");
    // Between bars, 2*3 becomes 6 at once and 6/4 is left unreduced.
    EXPECT_EQ(MultiplyNextPair(1, 0), "2,3/4");
    EXPECT_EQ(JoinTokens(), "+|+6/4|");
}

TEST(Rewrites, NumberPowersAreWrittenOut) {
    struct Case {
        std::string typed, text, explain;
    };
    const char* const removeExponents =
        "Remove exponents by multiplying the number by itself the same number of times as the exponent.";
    for (const Case& c : std::vector<Case>{
             {"2^3-5^0", "+2*2*2-1", "Any number raised to the 0th power is 1."},
             {"2^-2", "+1/(+2*2)", removeExponents},
             {"3+2^2", "+3+2*2", removeExponents},
         }) {
        SCOPED_TRACE(c.typed);
        RecordTypedProblem(81, c.typed);
        // A zero power becomes 1 and a negative power becomes 1 over the written-out product. The
        // last step's explanation is the zero-power text when one was present, otherwise the text
        // for removing exponents.
        ExpandPowers(0);
        EXPECT_EQ(JoinTokens(), c.text);
        EXPECT_EQ(StepExplains(StepCount - 1), c.explain);
    }
}

TEST(Rewrites, GroupPowersBecomeCopiesOrOne) {
    struct Case {
        std::string typed;
        bool expanded;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {"(x+1)^2", true, "+(+x+1)(+x+1)"},
             {"3(x+1)^3", true, "+3(+x+1)(+x+1)(+x+1)"},
             {"3(x-2)^0", true, "+3(+1)"},
             {"(x+1)^-1", false, "+(+x+1)^-1"},
         }) {
        SCOPED_TRACE(c.typed);
        RecordTypedProblem(102, c.typed);
        // The call returns whether it rewrote the group. Power 0 turns the group into (+1), while
        // a negative power is left as typed and returns false.
        EXPECT_EQ(ExpandGroupPower(1, 0), c.expanded);
        EXPECT_EQ(JoinTokens(), c.text);
    }
}

TEST(Rewrites, FactorExponentsAreWrittenOut) {
    struct Case {
        std::string typed;
        bool done;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {"2^3(x+1)", true, "2*2*2(x+1)"},
             {"5^0(x+1)", true, "1(x+1)"},
             {"3x(x+1)", false, "3x(x+1)"},
         }) {
        SCOPED_TRACE(c.typed);
        RecordTypedProblem(102, c.typed);
        // Returns false when no number with a power stands before the group. Steps(StepCount - 1)
        // is the last recorded line, written without the token signs.
        EXPECT_EQ(RemoveTermExponent(0), c.done);
        EXPECT_EQ(Steps(StepCount - 1), c.line);
    }
}

TEST(Rewrites, ParenthesesGoOnlyWhereTheValueStays) {
    struct Case {
        std::string typed, text;
    };
    for (const Case& c : std::vector<Case>{
             {"2+(3x-1)", "+2+3x-1"},
             {"x^2*(3)", "+x^2*3"},
             {"3/4(x)", "+3/4*x"},
             {"(x+1)^2", "+(+x+1)^2"},
             {"(x+1)(x+2)", "+(+x+1)(+x+2)"},
             {"2/(x+1)", "+2/(+x+1)"},
         }) {
        SCOPED_TRACE(c.typed);
        RecordTypedProblem(102, c.typed);
        // The call reports true in every case, yet the parentheses stay wherever dropping them
        // would change the value: a powered group, a product of groups, or a denominator. 3/4(x)
        // gains an explicit *.
        EXPECT_TRUE(RemoveParentheses(false));
        EXPECT_EQ(JoinTokens(), c.text);
    }
}

}  // namespace
}  // namespace oz::test
