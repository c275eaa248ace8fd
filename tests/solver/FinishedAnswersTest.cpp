// The last line of a Solve is one simplified value.
#include <memory>
#include <tuple>
#include <vector>

#include "SolveFixture.h"
#include "StepTexts.h"
#include "runtime/RuntimeError.h"
#include "solver/AbsoluteValues.h"
#include "solver/GroupReduction.h"
#include "solver/Parentheses.h"
#include "solver/Polynomials.h"

namespace oz::test {
namespace {

// The last line is one simplified value: fractions that came to whole numbers are added up, and a 0
// left beside other terms or after a minus goes in a step of its own.
TEST(FinishedAnswers, AnswersAreFinished) {
    // Shared caption for the step that drops a 0 standing beside other terms. The a+0,
    // 8202*4/23+940*0 and t^1+0^2 cases each end on this step, so one string keeps their last
    // expected steps matched.
    const char* const zero = "Adding or subtracting 0 does not change the value.";
    // Each entry gives a topic id, the typed problem and the expected steps in order, each step
    // being a line and its caption. An empty list, as for 3/4, means the input is already finished
    // and no step is recorded. The topic decides how a zero goes. Under 76, 1/2*0+0 stays in
    // fraction form: the lone 0 is brought over the common denominator 2, and the sum 0/2 only
    // becomes 0 in the last step. Under 121, -0/5 takes two steps: the division gives -0, then the
    // opposite of 0 gives 0. In 1-2*0^1*3x the product reaches 0x and is put behind the constant
    // before it is removed.
    ExpectSolves({
        {76,
         "10/5+9/3-4*6/4",
         {{"#10/5#+#9/3#-#24/4#", "Multiply the numerators and denominators to form the new fraction."},
          {"2+3-6", "Reduce fractions."},
          {"5-6", "Add 3 and 2 to form the new term (5)."},
          {"-1", "Subtract 6 from 5 to form the new term (-1)."}}},
        {76, "6/8", {{"#3/4#", "Reduce fractions."}}},
        {76,
         "1/2*0+0",
         {{"#0/2#+0", "Multiply the numerators and denominators to form the new fraction."},
          {"[#1/1#]*#0/2#+[#2/2#]*#0/1#",
           "Find the least common denominator of all the fractions (2), then multiply all of the fractions "
           "by a "
           "number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the "
           "value of the fraction) that will produce the common denominator (2) in all the fractions."},
          {"#0/2#+#0/2#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed "
           "the value of the fractions, we've changed their form (ex. #0/2#=#0/1#)."},
          {"#(0+0)/2#", "Combine the numerators of each fraction and place over the common denominator."},
          {"#0/2#", "Combine all the terms in the numerator using arithmetic."},
          {"0", "0 divided by any number equals 0."}}},
        {76, "0/5", {{"0", "Reduce fractions."}}},
        {76, "-0", {{"0", "The opposite of 0 is 0."}}},
        {76, "3/4", {}},
        {81, "0/2", {{"0", "0 divided by any number equals 0."}}},
        {121, "-0/5", {{"-0", "0 divided by any number equals 0."}, {"0", "The opposite of 0 is 0."}}},
        {102, "a+0", {{"a", zero}}},
        {121, "-0", {{"0", "The opposite of 0 is 0."}}},
        {150,
         "8202*4/23+940*0",
         {{"#32808/23#+940*0", "Multiply 8202 by #4/23# using the order of operations."},
          {"#32808/23#+0", "Multiply 940 by 0 using the order of operations."},
          {"#32808/23#", zero}}},
        {102,
         "t^1+0^2",
         {{"t+0*0", kRemoveExponents},
          {"t+0", "Multiply 0 by 0 using the order of operations."},
          {"t", zero}}},
        // The roots topic adds up every sum, not only the first.
        {82,
         "4+6+7",
         {{"10+7", "Add 6 and 4 to form the new term (10)."},
          {"17", "Add 7 and 10 to form the new term (17)."}}},
        {82,
         "6-2-3303~9",
         {{"6-2-3303*3",
           "Simplify the square root by removing any perfect squares from under the radical (~9~=3)."},
          {"6-2-9909", Multiplied("-3303", "3")},
          {"4-9909", "Subtract 2 from 6 to form the new term (4)."},
          {"-9905", "Subtract 9909 from 4 to form the new term (-9905)."}}},
        {82,
         "2*3~4",
         {{"2*3*2",
           "Simplify the square root by removing any perfect squares from under the radical (~4~=2)."},
          {"2*6", Multiplied("3", "2")},
          {"12", Multiplied("2", "6")}}},
        // A term whose number is 0 vanishes in a step of its own.
        {150,
         "1-2*0^1*3x",
         {{"1-2(0)*3x", kRemoveExponents},
          {"1+(0)*3x", "Multiply the -2 by the term inside the parenthesis."},
          {"1+0*3x", "Remove the parenthesis."},
          {"1+0x", "Multiply 0 by 3x using the order of operations."},
          {"0x+1",
           "Polynomials are written in decreasing order of terms. The largest term or the term with the "
           "highest "
           "exponent in the polynomial is usually written first. The first term in a polynomial is called "
           "the "
           "leading term. "},
          {"1", "0 times any number is 0."}}},
    });
}

}  // namespace
}  // namespace oz::test
