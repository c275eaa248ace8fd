// Every Solve ends: groups that stay end the work, runaway recursion stops with an error, and
// a Solve after a run-time error starts clean.
#include <memory>
#include <tuple>
#include <vector>

#include "SolveFixture.h"
#include "runtime/RuntimeError.h"
#include "solver/AbsoluteValues.h"
#include "solver/GroupReduction.h"
#include "solver/Parentheses.h"
#include "solver/Polynomials.h"

namespace oz::test {
namespace {

// Two groups that can never lose their parentheses end the work instead of restarting forever.
TEST(SolveTermination, GroupsThatStayEndTheWork) {
    ExpectSolves({{102, "2/(x+1)+3/(x+2)", {}}, {102, "2x/(x+1)", {}}});
}

// Past the depth the runtime allows, the family stops with error 28, which the Solve handler
// reports, instead of running out of stack.
TEST(SolveTermination, RunawayRecursionStopsWithAnError) {
    RecordTypedProblem(102, "2x+3x");
    std::vector<std::unique_ptr<DepthGuard>> held;
    while (DepthGuard::Depth() < DepthGuard::kLimit) held.push_back(std::make_unique<DepthGuard>());
    try {
        ReduceTerm(0, false, false);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kOutOfStackSpace);
    }
}

// A Solve that ends in an error with a group past its last term (the product of two polynomials of
// 16 terms written out, a data overflow) leaves the term counts past their tables; the reset of the
// next problem still runs and that problem is worked as on a fresh start.
TEST(SolveTermination, ASolveAfterARunTimeErrorStartsClean) {
    std::string sixteen;
    for (int e = 15; e >= 1; --e) sixteen += "x^" + std::to_string(e) + "+";
    sixteen = "(" + sixteen + "1)";
    try {
        Solve(102, sixteen + sixteen);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kOverflow);
    }
    EXPECT_GT(TermCount(CurLevel, 0), TermTable::kTerms - 1);
    ASSERT_NO_THROW(ClearTermModel(false));
    ClearProblem(true);
    TypeProblem("2x+3x");
    ASSERT_TRUE(SolveTypedProblem(102, false, false));
    EXPECT_EQ(RecordedSteps(), (std::vector<Step>{{"5x", "Add 3x and 2x to form the new term (5x)."}}));
}

}  // namespace
}  // namespace oz::test
