// Root terms: never added to whole numbers, and large radicands split exactly.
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

// A root term is never added to a whole number: its coefficient is read back whole, and the factor
// before a root's value is multiplied before any sum.
TEST(RootTerms, RootTermsAreNotAddedToNumbers) {
    const char* const root200 =
        "Simplify the square root by removing any perfect square factors from under the radical.  In this "
        "problem (200=100*2) there is a perfect square factor (100) that can be moved outside the radical "
        "(~100~ = 10).";
    const char* const by10 = "Multiply 81 by 10 using the order of operations.";
    ExpectSolves({
        {82, "1+~58*9", {{"1+9~58~", "Multiply ~58~ by 9 using the order of operations."}}},
        // A whole coefficient times a whole radicand stays whole, however large.
        {82,
         "2183~5*3735-0",
         {{"8153505~5~-0", "Multiply 2183~5~ by 3735 using the order of operations."},
          {"8153505~5~",
           "Simplfy the square roots by removing any perfect squares from under the radical."}}},
        // A large coefficient is not searched for a radical of its own.
        {82, "1080~11*75", {{"81000~11~", "Multiply 1080~11~ by 75 using the order of operations."}}},
        {82,
         "~5*2~5+~2",
         {{"2~25~+~2~", "Multiply ~5~ by 2~5~ using the order of operations."},
          {"2*5+~2~",
           "Simplify the square root by removing any perfect squares from under the radical (~25~=5)."},
          {"10+~2~", "Multiply 2 by 5 using the order of operations."}}},
        {82,
         "0+81~200+~1200+81~200+~1",
         {{"0+81*10~2~+~1200~+81~200~+~1~", root200},
          {"0+810~2~+~1200~+81~200~+~1~", by10},
          {"0+810~2~+20~3~+81~200~+~1~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem (1200=400*3) there is a perfect square factor (400) that can be moved outside the "
           "radical "
           "(~400~ = 20)."},
          {"0+810~2~+20~3~+81*10~2~+~1~", root200},
          {"0+810~2~+20~3~+810~2~+~1~", by10},
          {"0+810~2~+20~3~+810~2~+1",
           "Simplify the square root by removing any perfect squares from under the radical (~1~=1)."},
          {"1620~2~+20~3~+1", "Add 810~2~ and 810~2~ to form the new term (1620~2~)."}}},
    });
}

// A product of roots past seven digits under the root has its square factors found exactly, not
// from the float value of its root.
TEST(RootTerms, LargeRadicandsAreSplitExactly) {
    ExpectSolves({
        {82, "~2587*1~4777", {{"~12358099~", "Multiply ~2587~ by ~4777~ using the order of operations."}}},
        {82,
         "~5001*1~5001",
         {{"~25010001~", "Multiply ~5001~ by ~5001~ using the order of operations."},
          {"5001",
           "Simplify the square root by removing any perfect squares from under the radical "
           "(~25010001~=5001)."}}},
        {82,
         "~3001*1~3001*1~3",
         {{"~9006001~*~3~", "Multiply ~3001~ by ~3001~ using the order of operations."},
          {"~27018003~", "Multiply 1~9006001~ by ~3~ using the order of operations."},
          {"3001~3~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem (27018003=9006001*3) there is a perfect square factor (9006001) that can be moved "
           "outside "
           "the radical (~9006001~ = 3001)."}}},
    });
}

}  // namespace
}  // namespace oz::test
