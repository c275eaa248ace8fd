// Where the straightforward working went wrong, the sound behaviour: values kept, every group's
// own bars replaced, nothing that runs forever, and no table too small for a valid problem.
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

const char* const kRemoveExponents =
    "Remove exponents by multiplying the number by itself the same number of times as the exponent.";

std::string Multiplied(const std::string& a, const std::string& b) {
    return "Multiply " + a + " by " + b + " using the order of operations.";
}

// A "-" inside parentheses after "*", "/" or a fraction moves to the front of its term.
TEST(Mends, RemovingParenthesesKeepsTheSignInside) {
    ExpectSolves({
        {121,
         "2^3*(-3)",
         {{"-2^3^*3", "Remove the parenthesis."},
          {"-2*2*2*3", kRemoveExponents},
          {"-4*2*3", "Multiply 2 by 2 using the order of operations."},
          {"-8*3", "Multiply 4 by 2 using the order of operations."},
          {"-24", "Multiply 8 by 3 using the order of operations."}}},
        {121,
         "3/4(-8)",
         {{"-#3/4#*8", "Remove the parenthesis."},
          {"-#24/4#", "Multiply #3/4# by 8 using the order of operations."},
          {"-6",
           "Reduce #-24/4# by dividing the numerator and denominator by -4. ( #-24/4# = #-4*6/-4*1# )"}}},
        // The sign that turns is the term's own, not the one inside a powered group among its factors.
        {121,
         "-2((4)^0*(-1)*4)",
         {{"-2(-(4)^0^*1*4)", "Remove the parenthesis."},
          {"-2(-(1)*1*4)", "Any number raised to the 0th power is 1."},
          {"-2(-1*1*4)", "Remove the parenthesis."},
          {"-2(-1*4)", "Multiply 1 by 1 using the order of operations."},
          {"-2(-4)", "Multiply 1 by 4 using the order of operations."},
          {"(8)", "Multiply the -2 by the term inside the parenthesis."},
          {"8", "Remove the parenthesis."}}},
    });
}

// The number before "/(" divides; before a power, a product or a "*" followed by a number's power
// it is not multiplied into the terms one by one.
TEST(Mends, FactorsAreDistributedOnlyWhereThatKeepsTheValue) {
    ExpectSolves({
        {121,
         "6/(1+2)",
         {{"#6/(3)#", "Add 2 and 1 to form the new term (3)."},
          {"#6/3#", "Remove the parenthesis."},
          {"2", "Reduce #6/3# by dividing the numerator and denominator by 3. ( #6/3# = #3*2/3*1# )"}}},
        {121,
         "6/(-3)",
         {{"-#6/3#", "Remove the parenthesis."},
          {"-2", "Reduce #-6/3# by dividing the numerator and denominator by -3. ( #-6/3# = #-3*2/-3*1# )"}}},
        {121,
         "3(9^2)^0*4/6",
         {{"3(9*9)^0^*#4/6#", kRemoveExponents},
          {"3(81)^0^*#4/6#", "Multiply 9 by 9 using the order of operations."},
          {"3(1)*#4/6#", "Any number raised to the 0th power is 1."},
          {"(3)*#4/6#", "Multiply the 3 by the term inside the parenthesis."},
          {"3*#4/6#", "Remove the parenthesis."},
          {"#12/6#", "Multiply 3 by #4/6# using the order of operations."},
          {"2", "Reduce #12/6# by dividing the numerator and denominator by 6. ( #12/6# = #6*2/6*1# )"}}},
        {102,
         "3*6^2*(x-5*3)",
         {{"3*6^2^*(x-15)", "Multiply 5 by 3 using the order of operations."},
          {"3*6*6(x-15)", kRemoveExponents},
          {"3*6(6x-90)", "Multiply the 6 by each one of the terms inside the parenthesis."},
          {"3(36x-540)", "Multiply the 6 by each one of the terms inside the parenthesis."},
          {"(108x-1620)", "Multiply the 3 by each one of the terms inside the parenthesis."},
          {"108x-1620", "Remove the parenthesis."}}},
        {102,
         "1+((x^2)^0*3x)",
         {{"1+((1)*3x)", "Any number raised to the 0th power is 1."},
          {"1+(1*3x)", "Remove the parenthesis."},
          {"1+1*3x", "Remove the parenthesis."},
          {"1+3x", "Multiply 1 by 3x using the order of operations."},
          {"3x+1",
           "Polynomials are written in decreasing order of terms. The largest term or the term with the "
           "highest "
           "exponent in the polynomial is usually written first. The first term in a polynomial is called "
           "the leading "
           "term. "}}},
    });
}

// Longer problems that used to end on a wrong value: powers 0 beside groups, a group after ")",
// a factor made a group inside a powered group.
TEST(Mends, LongerProblemsEndOnTheirValue) {
    for (const auto& [topic, typed, last] : std::vector<std::tuple<int16_t, std::string, std::string>>{
             {121, "-(4/3+7)*3^0*4", "-#100/3#"},
             {121, "-3(8^0)*3(-4*11+(3-1)^0)", "387"},
             {121, "-2((4)^0*(-1)*4)", "8"},
             // The factor after ")*" stops at the enclosing group's close; the power stays outside.
             {102, "(3(x-2)*x)^2", "9x^4^-36x^3^+36x^2^"},
             // A fraction raised as a whole keeps its power and its denominator when it is written back.
             {150, "x+3/2^2", "x+#9/4#"},
             {150, "3/2^2+1", "#13/4#"},
             {150, "1/2^0+x", "x+1"},
             {150, "3^3/2^2+1", "#31/4#"},
             {150, "3^3/2^2+x", "x+#27/4#"},
             // A negative power moves its part across the bar.
             {81, "2^-1/3^2", "#1/18#"},
             {81, "2^2/3^-1", "12"},
             // A power on the denominator's number raises the denominator alone.
             {102, "3x/2^2", "#3x/4#"},
             {102, "x^2/2^3", "#x^2^/8#"},
             {102, "x/2^2+1", "#x/4#+1"},
             {102, "x/2^2y", "#x/4y#"},
             {102, "x/2^-2", "4x"},
             // A power on the number over a number raises it before the fraction is reduced.
             {121, "(6^2/8)+(1)+1^-1", "#13/2#"},
             {150, "6^2/8+1^-1", "#11/2#"},
             // A negative power moves the number below the bar exactly: 1/6, not 16667/100000.
             {121, "((1))-6^-1", "#5/6#"},
             {150, "9^-1", "#1/9#"},
             {150, "2^-1/3^2", "#1/18#"},
         }) {
        SCOPED_TRACE(typed);
        const std::vector<Step> steps = Solve(topic, typed);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().line, last);
    }
}

// A divisor that is a fraction is not written as two bars: it is divided by as the product with its
// reciprocal, and a second bar divides again.
TEST(Mends, DividingByAFractionMultipliesByItsReciprocal) {
    const char* const reciprocal = "Dividing by a fraction is the same as multiplying by its reciprocal.";
    ExpectSolves({
        {121,
         "(8-2)*2^2*(1+1)/(4/2)/5",
         {{"(8-2)*2^2^*(1+1)*#2/4/5#", reciprocal},
          {"(8-2)(2*2)(1+1)*#2/4/5#", kRemoveExponents},
          {"(8-2)(4)(1+1)*#2/4/5#", "Multiply 2 by 2 using the order of operations."},
          {"(8-2)(4)(2)*#2/4/5#", "Add 1 and 1 to form the new term (2)."},
          {"(6)(4)(2)*#2/4/5#", "Subtract 2 from 8 to form the new term (6)."},
          {"(24)(2)(#2/4/5#)", "Multiply the 6 by 4 to form the new term (24)."},
          {"(48)(#2/4/5#)", "Multiply the 24 by 2 to form the new term (48)."},
          {"(#96/20#)", "Multiply the 48 by #2/20# to form the new term (#96/20#)."},
          {"#96/20#", "Remove the parenthesis."},
          {"#24/5#",
           "Reduce #96/20# by dividing the numerator and denominator by 4. ( #96/20# = #4*24/4*5# )"}}},
        {121,
         "3/(-1/2)",
         {{"-3*#2/1#", reciprocal}, {"-6", "Multiply 3 by #2/1# using the order of operations."}}},
        {102,
         "3x/(2/5)",
         {{"3x*#5/2#", reciprocal}, {"#15x/2#", "Multiply 3x by #5/2# using the order of operations."}}},
        {121, "48/2/5", {{"#24/5#", "Convert the decimal number to a fraction."}}},
    });
}

// A product is multiplied before like terms are added or groups are multiplied as polynomials, and a
// term's sign is not raised with its number.
TEST(Mends, FactorsOfOneAreMultipliedNotAdded) {
    ExpectSolves({
        {121,
         "2*1^1*(1-0)",
         {{"2*1*(1)", "Add 0 and 1 to form the new term (1)."},
          {"2*1*1", "Remove the parenthesis."},
          {"2(1)*1", kRemoveExponents},
          {"(2)*1", "Multiply the 2 by the term inside the parenthesis."},
          {"2*1", "Remove the parenthesis."},
          {"2", "Multiply 2 by 1 using the order of operations."}}},
        {121,
         "(1)*(1)-1^2",
         {{"(1)-1^2^", "Multiply the 1 by 1 to form the new term (1)."},
          {"1-1^2^", "Remove the parenthesis."},
          {"0", "Subtract 1 from 1 to form the new term (0)."}}},
        {121,
         "(1+1)*1(1*1)",
         {{"(2)(1)(1*1)", "Add 1 and 1 to form the new term (2)."},
          {"(2)(1*1)", "Multiply the 2 by 1 to form the new term (2)."},
          {"(2)(1)", "Multiply 1 by 1 using the order of operations."},
          {"(2)", "Multiply the 2 by 1 to form the new term (2)."},
          {"2", "Remove the parenthesis."}}},
        {121,
         "(1*2)(3+1)",
         {{"(2)(3+1)", "Multiply 1 by 2 using the order of operations."},
          {"(2)(4)", "Add 1 and 3 to form the new term (4)."},
          {"(8)", "Multiply the 2 by 4 to form the new term (8)."},
          {"8", "Remove the parenthesis."}}},
    });
}

// A root term is never added to a whole number: its coefficient is read back whole, and the factor
// before a root's value is multiplied before any sum.
TEST(Mends, RootTermsAreNotAddedToNumbers) {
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
TEST(Mends, LargeRadicandsAreSplitExactly) {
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

// The last line is one simplified value: fractions that came to whole numbers are added up, and a 0
// left beside other terms or after a minus goes in a step of its own.
TEST(Mends, AnswersAreFinished) {
    const char* const zero = "Adding or subtracting 0 does not change the value.";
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

// A product of fractions past the seven digits of the number texts is written in lowest terms when
// that brings it back within them.
TEST(Mends, LargeFractionProductsAreReducedAsTheyAreMultiplied) {
    const char* const multiply = "Multiply the numerators and denominators to form the new fraction.";
    ExpectSolves({
        {76,
         "3*5+4815/60*9994",
         {{"#15/1#+#4815/60#*9994", multiply},
          {"#15/1#+#1604037/2#", multiply},
          {"[#2/2#]*#15/1#+[#1/1#]*#1604037/2#",
           "Find the least common denominator of all the fractions (2), then multiply all of the fractions "
           "by a "
           "number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the "
           "value of the fraction) that will produce the common denominator (2) in all the fractions."},
          {"#30/2#+#1604037/2#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed "
           "the value of the fractions, we've changed their form (ex. #1604037/2#=#1604037/2#)."},
          {"#(30+1604037)/2#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#1604067/2#", "Combine all the terms in the numerator using arithmetic."}}},
        // Multiplied in the order of operations, the product is written in lowest terms as well.
        {91,
         "1111/2*1812*5",
         {{"#2013132/2#*5", Multiplied("#1111/2#", "1812")}, {"5032830", Multiplied("#2013132/2#", "5")}}},
        {121,
         "1111/2*1812*5",
         {{"#2013132/2#*5", Multiplied("#1111/2#", "1812")}, {"5032830", Multiplied("#2013132/2#", "5")}}},
        {121,
         "3111(7/8)*512",
         {{"(#21777/8#)*512", "Multiply the 3111 by the term inside the parenthesis."},
          {"#21777/8#*512", "Remove the parenthesis."},
          {"1393728", Multiplied("#21777/8#", "512")}}},
        {102,
         "5/2*5911(342)",
         {{"#5/2#*(2021562)", "Multiply the 5911 by the term inside the parenthesis."},
          {"(5053905)", "Multiply the #5/2# by the term inside the parenthesis."},
          {"5053905", "Remove the parenthesis."}}},
        // And so is a term of a polynomial multiplied by a fraction.
        {102,
         "(x+4^7)*701/8",
         {{"(x+4*4*4*4*4*4*4)*#701/8#", kRemoveExponents},
          {"(x+16*4*4*4*4*4)*#701/8#", Multiplied("4", "4")},
          {"(x+64*4*4*4*4)*#701/8#", Multiplied("16", "4")},
          {"(x+256*4*4*4)*#701/8#", Multiplied("64", "4")},
          {"(x+1024*4*4)*#701/8#", Multiplied("256", "4")},
          {"(x+4096*4)*#701/8#", Multiplied("1024", "4")},
          {"(x+16384)*#701/8#", Multiplied("4096", "4")},
          {"(#701x/8#+1435648)", "Multiply the polynomial inside the parenthesis by #701/8#."},
          {"#701x/8#+1435648", "Remove the parenthesis."}}},
    });
}

// A value past the seven digits of the number texts ends the Solve with the overflow error, after
// the steps that still hold exact values, never with the format error or a rounded value.
TEST(Mends, ValuesPastTheNumberTextsOverflow) {
    struct Case {
        int16_t topic;
        std::string typed;
        std::vector<Step> before;
    };
    for (const Case& c : std::vector<Case>{
             {81,
              "8+5^3*9^-3*5^3*8^4",
              {{"8+5*5*5*#1/(9*9*9)#*5*5*5*8*8*8*8", kRemoveExponents},
               {"8+5*5*5*#1/(81*9)#*5*5*5*8*8*8*8", Multiplied("9", "9")},
               {"8+5*5*5*#1/(729)#*5*5*5*8*8*8*8", Multiplied("81", "9")},
               {"8+5*5*5*#1/729#*5*5*5*8*8*8*8", "Remove the parenthesis."},
               {"8+25*5*#1/729#*5*5*5*8*8*8*8", Multiplied("5", "5")},
               {"8+125*#1/729#*5*5*5*8*8*8*8", Multiplied("25", "5")},
               {"8+#125/729#*5*5*5*8*8*8*8", Multiplied("125", "#1/729#")},
               {"8+#625/729#*5*5*8*8*8*8", Multiplied("#125/729#", "5")},
               {"8+#3125/729#*5*8*8*8*8", Multiplied("#625/729#", "5")},
               {"8+#15625/729#*8*8*8*8", Multiplied("#3125/729#", "5")},
               {"8+#125000/729#*8*8*8", Multiplied("#15625/729#", "8")},
               {"8+#1000000/729#*8*8", Multiplied("#125000/729#", "8")},
               {"8+#8000000/729#*8", Multiplied("#1000000/729#", "8")}}},
             {121,
              "22^7/61",
              {{"#(22*22*22*22*22*22*22)/61#", kRemoveExponents},
               {"#(484*22*22*22*22*22)/61#", Multiplied("22", "22")},
               {"#(10648*22*22*22*22)/61#", Multiplied("484", "22")},
               {"#(234256*22*22*22)/61#", Multiplied("10648", "22")},
               {"#(5153632*22*22)/61#", Multiplied("234256", "22")}}},
             {76, "2011*9302", {}},
             // 1 over 17779581: not 0.
             {150, "261^-3", {}},
             // Lowest terms do not bring these back within seven digits.
             {121, "2221/4*4447*3", {{"#9876787/4#*3", Multiplied("#2221/4#", "4447")}}},
             {102,
              "21x*81^3",
              {{"21x*81*81*81", kRemoveExponents},
               {"1701x*81*81", Multiplied("21x", "81")},
               {"137781x*81", Multiplied("1701x", "81")}}},
             // A numerator past seven digits is not reduced or added as a rounded value.
             {76,
              "1+2473/2*6785",
              {{"1+#16779305/2#", "Multiply the numerators and denominators to form the new fraction."}}},
             {76,
              "9999/2*9999/2+1",
              {{"#99980001/4#+1", "Multiply the numerators and denominators to form the new fraction."}}},
             {150,
              "b+1-1^5/9452-88^8+7/4-6",
              {{"b+1-#(1*1*1*1*1)/9452#-88*88*88*88*88*88*88*88+#7/4#-6", kRemoveExponents},
               {"b+1-#(1*1*1*1)/9452#-88*88*88*88*88*88*88*88+#7/4#-6", Multiplied("1", "1")},
               {"b+1-#(1*1*1)/9452#-88*88*88*88*88*88*88*88+#7/4#-6", Multiplied("1", "1")},
               {"b+1-#(1*1)/9452#-88*88*88*88*88*88*88*88+#7/4#-6", Multiplied("1", "1")},
               {"b+1-#(1)/9452#-88*88*88*88*88*88*88*88+#7/4#-6", Multiplied("1", "1")},
               {"b+1-#1/9452#-88*88*88*88*88*88*88*88+#7/4#-6", "Remove the parenthesis."},
               {"b+1-#1/9452#-7744*88*88*88*88*88*88+#7/4#-6", Multiplied("88", "88")},
               {"b+1-#1/9452#-681472*88*88*88*88*88+#7/4#-6", Multiplied("7744", "88")}}},
             // Like terms whose exact sum in lowest terms has eight digits: 3311+1/5111 is
             // 16922522/5111, which seven digits would show as 3311.
             {102, "x(3311+1/5111)", {}},
             {102, "y+1/9999+1/9998", {}},
             // 311^3 over 4 has eight digits above the bar, in lowest terms.
             {121,
              "311^3/4+(1-1)*1",
              {{"#311^3^/4#+(0)(1)", "Subtract 1 from 1 to form the new term (0)."},
               {"#311^3^/4#+(0)", "Multiply the 0 by 1 to form the new term (0)."},
               {"#311^3^/4#+0", "Remove the parenthesis."}}},
             // 6^-9 is 1 over eight digits.
             {121,
              "(0)*(1)-6^-9",
              {{"(0)-6^-9^", "Multiply the 0 by 1 to form the new term (0)."},
               {"0-6^-9^", "Remove the parenthesis."}}},
         }) {
        SCOPED_TRACE(c.typed);
        try {
            Solve(c.topic, c.typed);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kOverflow);
        }
        EXPECT_EQ(RecordedSteps(), c.before);
    }
}

// A fraction after a ")" that the line's markup multiplies, or after a negative power written out,
// keeps its own opening mark.
TEST(Mends, FractionsAfterAWrittenOutNegativePowerKeepTheirMarks) {
    const std::string lcd =
        "Find the least common denominator of all the fractions (15309), then multiply all of the fractions "
        "by a "
        "number over itself (which will be equivalent to multiplying the fraction by 1 and will not affect "
        "the "
        "value of the fraction) that will produce the common denominator (15309) in all the fractions.";
    const std::string same =
        "Multiply to form the fractions that all have the same denominator. Remember that we haven't changed "
        "the value of the fractions, we've changed their form (ex. #979776/15309#=#64/1#).";
    ExpectSolves({
        {150,
         "1^-4*4+8/6-b/3",
         {{"#1/(1*1*1*1)#*(4)+#8/6#-#b/3#", kRemoveExponents},
          {"#1/(1*1*1)#*(4)+#8/6#-#b/3#", Multiplied("1", "1")},
          {"#1/(1*1)#*(4)+#8/6#-#b/3#", Multiplied("1", "1")},
          {"#1/(1)#*(4)+#8/6#-#b/3#", Multiplied("1", "1")},
          {"#1/1#(4)+#8/6#-#b/3#", "Remove the parenthesis."},
          {"#1/1#*4+#8/6#-#b/3#", "Remove the parenthesis."},
          {"4+#8/6#-#b/3#", Multiplied("#1/1#", "4")},
          {"-#b/3#+4+#8/6#",
           "Polynomials are written in decreasing order of terms. The largest term or the term with the "
           "highest "
           "exponent in the polynomial is usually written first. The first term in a polynomial is called "
           "the "
           "leading term. "},
          {"-#b/3#+4+#4/3#", "Reduce #8/6# by dividing the numerator and denominator by 2."},
          {"-#b/3#+#16/3#", "Combine fractions using fraction arithmetic."}}},
        {81,
         "4^3-1^-1*2^2/42*9^-3",
         {{"4*4*4-#1/(1)*(2*2)/42#*#1/(9*9*9)#", kRemoveExponents},
          {"4*4*4-#1/1(2*2)/42#*#1/(9*9*9)#", "Remove the parenthesis."},
          {"4*4*4-#1/1(2*2)/42#*#1/(81*9)#", Multiplied("9", "9")},
          {"4*4*4-#1/1(4)/42#*#1/(81*9)#", Multiplied("2", "2")},
          {"4*4*4-#1/1#*#4/42#*#1/(81*9)#", "Remove the parenthesis."},
          {"4*4*4-#1/1#*#4/42#*#1/(729)#", Multiplied("81", "9")},
          {"4*4*4-#1/1#*#4/42#*#1/729#", "Remove the parenthesis."},
          {"16*4-#1/1#*#4/42#*#1/729#", Multiplied("4", "4")},
          {"64-#1/1#*#4/42#*#1/729#", Multiplied("16", "4")},
          {"64-#4/42#*#1/729#", Multiplied("#1/1#", "#4/42#")},
          {"64-#4/30618#", Multiplied("#4/42#", "#1/729#")},
          {"-#2/15309#+64",
           "Reduce #-4/30618# by dividing the numerator and denominator by -2. ( #-4/30618# = "
           "#-2*2/-2*15309# )"},
          {"-#[1/1#]*#2/15309#+[#15309/15309#]*#64/1#", lcd},
          {"-#2/15309#+#979776/15309#", same},
          {"#(-2+979776)/15309#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#979774/15309#", "Combine all the terms in the numerator using arithmetic."}}},
    });
}

// A group power is multiplied out only while the group it belongs to is still there.
TEST(Mends, GroupPowerIsNotCarriedOverToAnotherGroup) {
    const std::vector<Step> steps = Solve(121, "7-2(4-2^0)^2-3(10/1+5+(10^2*3^0-2)^0)");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().line, "-59");
}

// Two groups that can never lose their parentheses end the work instead of restarting forever.
TEST(Mends, GroupsThatStayEndTheWork) {
    ExpectSolves({{102, "2/(x+1)+3/(x+2)", {}}, {102, "2x/(x+1)", {}}});
}

// A fraction raised as a whole is written out as a product of the fraction itself.
TEST(Mends, PowersOfAWrittenFractionRaiseTheWholeFraction) {
    ExpectSolves({
        {81,
         "1/2^2",
         {{"#1/2#*#1/2#", kRemoveExponents},
          {"#1/4#", "Multiply #1/2# by #1/2# using the order of operations."}}},
        {81,
         "3/2^-2",
         {{"#2/3#*#2/3#", kRemoveExponents},
          {"#4/9#", "Multiply #2/3# by #2/3# using the order of operations."}}},
        {81, "1/2^0", {{"1", "Any number raised to the 0th power is 1."}}},
        // A power on the numerator alone still leaves the denominator below.
        {81, "2^0/3", {{"#1/3#", "Any number raised to the 0th power is 1."}}},
        // A numerator and a denominator with powers of their own are each raised by their own.
        {81,
         "3^3/2^2",
         {{"#(3*3*3)/(2*2)#", kRemoveExponents},
          {"#(9*3)/(2*2)#", "Multiply 3 by 3 using the order of operations."},
          {"#(27)/(2*2)#", "Multiply 9 by 3 using the order of operations."},
          {"#27/(2*2)#", "Remove the parenthesis."},
          {"#27/(4)#", "Multiply 2 by 2 using the order of operations."},
          {"#27/4#", "Remove the parenthesis."}}},
    });
}

// A fraction whose letters stand below the bar is reduced or converted with its letters kept:
// 2/(4x) is 1/(2x), not 1/2.
TEST(Mends, LettersBelowTheBarStayWithTheirTerm) {
    const char* const reduceTwoFourths =
        "Reduce #2/4# by dividing the numerator and denominator by 2. ( #2/4# = #2*1/2*2# )";
    ExpectSolves({
        {102, "2/4x", {{"#1/2x#", reduceTwoFourths}}},
        {102,
         "4/2x+1",
         {{"1+#2/x#", "Reduce #4/2# by dividing the numerator and denominator by 2. ( #4/2# = #2*2/2*1# )"}}},
        {102, "x+2/4x", {{"x+#1/2x#", "Reduce fraction by dividing the numerator and denominator by 2."}}},
        {102,
         "2/4x+2/4x",
         {{"#2/4x#+#1/2x#", reduceTwoFourths},
          {"#1/2x#+#1/2x#", "Reduce fraction by dividing the numerator and denominator by 2."}}},
        {102,
         "1/3x+1",
         {{"1+#.33/x#",
           "Convert #1/3# to decimal notation by dividing the numerator by the denominator (.33)."}},
         {.useFraction = false}},
    });
}

TEST(Mends, ProductKeepsLettersBelowAWholeDenominator) {
    RecordTypedProblem(102, "(3/x+1)(x+1)");
    MultiplyPolynomials(1, 0, 1);
    EXPECT_EQ(JoinTokens(), "+(+3x^1/x^1+3/x^1+1x^1+1)");
}

// A factor written against an absolute value multiplies it: 2|-3| is 6, not the number 23.
TEST(Mends, FactorBeforeTheBarsMultipliesTheValue) {
    const char* const threeIsThree = "Since -3 < 0, the absolute value of -3 is 3.";
    const char* const twoByThree = "Multiply 2 by 3 using the order of operations.";
    ExpectSolves({
        {81, "2|-3|", {{"2*3", threeIsThree}, {"6", twoByThree}}},
        {81, "-2|-3|", {{"-2*3", threeIsThree}, {"-6", twoByThree}}},
        {121,
         "4-2|-3|",
         {{"4-2*3", threeIsThree},
          {"4-6", twoByThree},
          {"-2", "Subtract 6 from 4 to form the new term (-2)."}}},
        {121,
         "1/2|-3|",
         {{"#1/2#*3", threeIsThree}, {"#3/2#", "Multiply #1/2# by 3 using the order of operations."}}},
        {120,
         "2|x-5|",
         {{"2|-4|", "Combine 1 and -5 to form the new term (-4)."},
          {"2*4", "Since -4 < 0, the absolute value of -4 is 4."},
          {"8", "Multiply 2 by 4 using the order of operations."}}},
        {120, "x|-3|", {{"x*3", threeIsThree}, {"3x", "Multiply x by 3 using the order of operations."}}},
        // A group of several terms before the bars is worked out first, not opened into a sum.
        {121,
         "(1+1)|-3|",
         {{"(1+1)*3", threeIsThree},
          {"(2)(3)", "Add 1 and 1 to form the new term (2)."},
          {"(6)", "Multiply the 2 by 3 to form the new term (6)."},
          {"6", "Remove the parenthesis."}}},
        {121, "(2)|-3|", {{"2|-3|", "Remove the parenthesis."}, {"2*3", threeIsThree}, {"6", twoByThree}}},
    });
}

// What follows the closing bar is a factor or the power of the value, never a term added on.
TEST(Mends, FactorOrPowerAfterTheBarsActsOnTheValue) {
    const char* const threeIsThree = "Since -3 < 0, the absolute value of -3 is 3.";
    ExpectSolves({
        {81, "|-3|2", {{"3*2", threeIsThree}, {"6", "Multiply 3 by 2 using the order of operations."}}},
        {120,
         "|x-5|3",
         {{"|-4|*3", "Combine 1 and -5 to form the new term (-4)."},
          {"4*3", "Since -4 < 0, the absolute value of -4 is 4."},
          {"12", "Multiply 4 by 3 using the order of operations."}}},
        {120, "|-3|x", {{"3*x", threeIsThree}, {"3x", "Multiply 3 by x using the order of operations."}}},
        {81,
         "|-3||-2|",
         {{"3*|-2|", threeIsThree},
          {"3*2", "Since -2 < 0, the absolute value of -2 is 2."},
          {"6", "Multiply 3 by 2 using the order of operations."}}},
        {81, "(|-3|)", {{"(3)", threeIsThree}, {"3", "Remove the parenthesis."}}},
        {81,
         "2|-3|^2",
         {{"2*3^2^", threeIsThree},
          {"2*3*3", kRemoveExponents},
          {"6*3", "Multiply 2 by 3 using the order of operations."},
          {"18", "Multiply 6 by 3 using the order of operations."}}},
        {81,
         "-|-3|^2",
         {{"-3^2^", threeIsThree},
          {"-3*3", kRemoveExponents},
          {"-9", "Multiply 3 by 3 using the order of operations."}}},
        {81,
         "|-2|^3",
         {{"2^3^", "Since -2 < 0, the absolute value of -2 is 2."},
          {"2*2*2", kRemoveExponents},
          {"4*2", "Multiply 2 by 2 using the order of operations."},
          {"8", "Multiply 4 by 2 using the order of operations."}}},
        // The power raises the whole fraction.
        {81,
         "|-1/2|^2",
         {{"(#1/2#)^2^", "Since -#1/2# < 0, the absolute value of -#1/2# is #1/2#."},
          {"(#1/2#)(#1/2#)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(#1/4#)", "Multiply the #1/2# by #1/2# to form the new term (#1/4#)."},
          {"#1/4#", "Remove the parenthesis."}}},
        // A group after the bars is worked once the bars have given their value.
        {121,
         "|-3|(1+1)",
         {{"3(1+1)", threeIsThree},
          {"3(2)", "Add 1 and 1 to form the new term (2)."},
          {"(6)", "Multiply the 3 by the term inside the parenthesis."},
          {"6", "Remove the parenthesis."}}},
    });
}

// A number's own power with letters after it is written out in full and keeps its letters:
// 3^2x is 3*3x, not 3.
TEST(Mends, PowerOfANumberBeforeLettersKeepsThem) {
    ExpectSolves({
        {81,
         "2*3^2x",
         {{"2*3*3x", kRemoveExponents},
          {"6*3x", "Multiply 2 by 3 using the order of operations."},
          {"18x", "Multiply 6 by 3x using the order of operations."}}},
        {81,
         "2*3^2x^2",
         {{"2*3*3x^2^", kRemoveExponents},
          {"6*3x^2^", "Multiply 2 by 3 using the order of operations."},
          {"18x^2^", "Multiply 6 by 3x^2^ using the order of operations."}}},
        {81, "3^2x", {{"3*3x", kRemoveExponents}, {"9x", "Multiply 3 by 3x using the order of operations."}}},
        {81,
         "2^3y+1",
         {{"2*2*2y+1", kRemoveExponents},
          {"4*2y+1", "Multiply 2 by 2 using the order of operations."},
          {"8y+1", "Multiply 4 by 2y using the order of operations."}}},
        {81,
         "3^-2x",
         {{"#1/(3*3)#*x", kRemoveExponents},
          {"#1/(9)#*x", "Multiply 3 by 3 using the order of operations."},
          {"#1/9#*x", "Remove the parenthesis."},
          {"#x/9#", "Multiply #1/9# by x using the order of operations."}}},
        {81,
         "2*5^0x",
         {{"2*x", "Any number raised to the 0th power is 1."},
          {"2x", "Multiply 2 by x using the order of operations."}}},
        // Letters below the bar: the power is still the number's own.
        {81,
         "3^2/4x",
         {{"#(3*3)/4x#", kRemoveExponents},
          {"#(9)/4x#", "Multiply 3 by 3 using the order of operations."},
          {"#9/4x#", "Remove the parenthesis."}}},
        {81,
         "3^2x/4",
         {{"#(3*3x)/4#", kRemoveExponents},
          {"#(9x)/4#", "Multiply 3 by 3x using the order of operations."},
          {"#9x/4#", "Remove the parenthesis."}}},
        // A power on the denominator's number is the denominator's own.
        {102,
         "x/2^2",
         {{"#x/(2*2)#", kRemoveExponents},
          {"#x/(4)#", "Multiply 2 by 2 using the order of operations."},
          {"#x/4#", "Remove the parenthesis."}}},
        {102,
         "2x-x/2^2",
         {{"2x-#x/(2*2)#", kRemoveExponents},
          {"2x-#x/(4)#", "Multiply 2 by 2 using the order of operations."},
          {"2x-#x/4#", "Remove the parenthesis."},
          {"#7x/4#", "Subtract #x/4# from 2x to form the new term (#7x/4#)."}}},
    });
}

TEST(Mends, AbsoluteValueReplacesItsOwnBars) {
    RecordTypedProblem(120, "|-2|+|-3|");
    ReduceAbsoluteValue(1);
    EXPECT_EQ(JoinTokens(), "+|-2|+3");
    EXPECT_EQ(StepExplains(StepCount - 1), "Since -3 < 0, the absolute value of -3 is 3.");
}

// Past the depth the runtime allows, the family stops with error 28, which the Solve handler
// reports, instead of running out of stack.
TEST(Mends, RunawayRecursionStopsWithAnError) {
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

// With decimals on, a group of fractions whose letter went to 1 is worked by the reduction, not
// passed between it and the fraction arithmetic until the depth guard stops the Solve.
TEST(Mends, AFractionGroupWhoseLetterWentIsWorkedInDecimals) {
    ExpectSolves({{102,
                   "(3-x^0/90)*81+6",
                   {{"(3-#1/90#)(81)+6", "Any variable or number raised to the 0th power is 1."},
                    {"(-#81/90#+243)+6", "Multiply the polynomial inside the parenthesis by 81."},
                    {"-#81/90#+243+6", "Remove the parenthesis."},
                    {"-#9/10#+243+6",
                     "Convert #-81/90# to decimal notation by dividing the numerator by the denominator. "
                     "(-.9)."},
                    {"249-#9/10#", "Combine 243 and 6 to form the new term (249)."},
                    {"248.1", "Add 249 and -.9 to form the new term (248.1)."}},
                   {.useFraction = false, .roundDigits = 3}}});
}

// Twelve fractions, more than the sign table once held, add up over their common denominator.
TEST(Mends, ManyFractionsAddUp) {
    const std::vector<Step> steps = Solve(76, "1/2+1/3+1/4+1/5+1/6+1/7+1/8+1/9+1/10+1/11+1/12+1/13");
    ASSERT_EQ(steps.size(), 4U);
    EXPECT_EQ(steps.back(),
              (Step{"#785633/360360#", "Combine all the terms in the numerator using arithmetic."}));
}

// Groups of more terms than the old local tables held: a factor distributed into 22 terms, and
// 121 partial products of two 11-term groups.
TEST(Mends, WideGroupsAreWorked) {
    std::string group, distributed;
    for (int e = 21; e >= 1; --e) {
        group += "x^" + std::to_string(e) + "+";
        distributed += "+2x^" + std::to_string(e);
    }
    RecordTypedProblem(102, "2(" + group + "1)");
    EXPECT_NO_THROW(DistributeIntoParens(CurLevel, 0, true));
    EXPECT_EQ(JoinTokens(), "+(" + distributed + "+2)");

    std::string eleven;
    for (int e = 10; e >= 1; --e) eleven += "x^" + std::to_string(e) + "+";
    RecordTypedProblem(102, "(" + eleven + "1)(" + eleven + "1)");
    EXPECT_NO_THROW(MultiplyPolynomials(1, 0, 1));
    const std::string product = JoinTokens();
    EXPECT_EQ(product.rfind("+(+1x^20+1x^19+1x^18", 0), 0U);
    EXPECT_EQ(product.substr(product.size() - 8), "+1x^1+1)");
}

// A product of two five-term polynomials: 25 partial products, then every kind of like term.
TEST(Mends, ProductOfTwoLongPolynomials) {
    const std::vector<Step> steps = Solve(102, "(x^4+x^3+x^2+x+1)*(x^4+x^3+x^2+x+1)");
    ASSERT_EQ(steps.size(), 19U);
    EXPECT_EQ(steps.front().explain,
              "Multiply the polynomials together by multiplying each term of the first by every term in the "
              "second.");
    EXPECT_EQ(steps.back(), (Step{"x^8^+2x^7^+3x^6^+4x^5^+5x^4^+4x^3^+3x^2^+2x+1",
                                  "Add x and x to form the new term (2x)."}));
}

// A Solve that ends in a subscript error leaves the term counts past their tables; the reset of the
// next problem still runs and that problem is worked as on a fresh start.
TEST(Mends, ASolveAfterARunTimeErrorStartsClean) {
    std::string sixteen;
    for (int e = 15; e >= 1; --e) sixteen += "x^" + std::to_string(e) + "+";
    sixteen = "(" + sixteen + "1)";
    try {
        Solve(102, sixteen + sixteen);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kSubscriptOutOfRange);
    }
    ASSERT_NO_THROW(ClearTermModel(false));
    ClearProblem(true);
    TypeProblem("2x+3x");
    ASSERT_TRUE(SolveTypedProblem(102, false, false));
    EXPECT_EQ(RecordedSteps(), (std::vector<Step>{{"5x", "Add 3x and 2x to form the new term (5x)."}}));
}

// Like terms add to their exact sum and a quotient keeps its exact fraction: a nearby fraction with a
// smaller denominator is not the value.
TEST(Mends, LikeTermsAddToTheirExactFraction) {
    ExpectSolves({
        {102,
         "x-x/4142",
         {{"#4141x/4142#", "Subtract #x/4142# from x to form the new term (#4141x/4142#)."}}},
        {102,
         "2x-x/3+x/9973",
         {{"#5x/3#+#x/9973#", "Subtract #x/3# from 2x to form the new term (#5x/3#)."},
          {"#49868x/29919#", "Add #x/9973# and #5x/3# to form the new term (#49868x/29919#)."}}},
        {105,
         "x-8513y=1593x",
         {{"x[-x]-8513y=1593x[-x]",
           "Solve the left-hand side of the equation for [y] by moving all terms not containing [y] to the "
           "right-hand side."},
          {"-8513y=1592x", "Remove cancelled terms from both sides."},
          {"-#8513y/[-8513]#=#1592x/[-8513]#",
           "Solve for y by dividing both sides of the equation by -8513."},
          {"y=-#1592x/8513#", "Simplify the fractions to solve for [y]."}}},
        // A number folded in and taken out again leaves the fraction as it was: 8/7, not 585/512.
        {102,
         "(1/7-x)*8-91^2",
         {{"(-8x+#8/7#)-91^2^", "Multiply the polynomial inside the parenthesis by 8."},
          {"-8x+#8/7#-91^2^", "Remove the parenthesis."},
          {"-8x+#8/7#-8281", "Convert the decimal number to a fraction."},
          {"-8x-#57959/7#", "Subtract 8281 from #8/7# to form the new term (#-57959/7#)."}}},
        // Seven digits of the sum show no fraction at all: 1111+1/1821 is not 1111.
        {102, "y-1111-1/1821", {{"y-#2023132/1821#", "Combine fractions using fraction arithmetic."}}},
        // The fraction that solves for the second letter is written exactly too.
        {105,
         "3481+y-857x=y",
         {{"y-857x+3481=y",
           "Polynomials are written in decreasing order of terms. The largest term or the term with the "
           "highest "
           "exponent in the polynomial is usually written first. The first term in a polynomial is called "
           "the "
           "leading term. "},
          {"y-857x+3481[-y]=y[-y]",
           "Solve the right-hand side of the equation for [y] by moving all terms containing [y] to the "
           "left-hand side."},
          {"-857x+3481=0",
           "This cannot be solved for y because it has been cancelled out of the equation. Instead we will "
           "solve for x."},
          {"-857x+3481[-3481]=0[-3481]",
           "Solve the left-hand side of the equation for [x] by moving all terms not containing [x] to the "
           "right-hand side."},
          {"-857x=-3481", "Remove cancelled terms from both sides."},
          {"-#857x/[-857]#=-#3481/[-857]#", "Solve for x by dividing both sides of the equation by -857."},
          {"x=#3481/857#", "Simplify the fractions to solve for [x]."}}},
    });
}

// A bar after a fraction of numbers divides by the next fraction, also when a step writes the line
// again: 1*1/1 divided by 1/2 is 2.
TEST(Mends, DivisionBetweenFractionsStaysOneWhenWrittenAgain) {
    ExpectSolves({
        {76,
         "1*1/1/1/2",
         {{"#1/1#{#1/2#", "Multiply the numerators and denominators to form the new fraction."},
          {"#1/1#*#2/1#",
           "To divide two fractions, flip the numerator and denominator of one of the fractions, then "
           "multiply "
           "the fractions."},
          {"#2/1#", "Multiply the numerators and denominators to form the new fraction."},
          {"2", "Simplify the fraction."}}},
    });
}

// What follows a closed group is read afresh each time the line is read: the number over 50 after
// "(1)" is not divided by 50 again on every step.
TEST(Mends, ADenominatorAfterAGroupIsReadOnce) {
    ExpectSolves({
        {121,
         "1*1^4/50",
         {{"#1(1*1*1*1)/50#", kRemoveExponents},
          {"#1(1*1*1)/50#", "Multiply 1 by 1 using the order of operations."},
          {"#1(1*1)/50#", "Multiply 1 by 1 using the order of operations."},
          {"#1(1)/50#", "Multiply 1 by 1 using the order of operations."},
          {"#(1)/50#", "Multiply the 1 by the term inside the parenthesis."},
          {"#1/50#", "Remove the parenthesis."}}},
    });
}

// The factor after groups keeps the sign of its own power: 5^-2 is one factor, not 5 and -2.
TEST(Mends, ANegativePowerAfterGroupsStaysWithItsNumber) {
    ExpectSolves({
        {121,
         "(2)*(3)*5^-2",
         {{"(2)(3)(#1/(5*5)#)", kRemoveExponents},
          {"(2)(3)(#1/(25)#)", "Multiply 5 by 5 using the order of operations."},
          {"(2)(3)(#1/25#)", "Remove the parenthesis."},
          {"(6)(#1/25#)", "Multiply the 2 by 3 to form the new term (6)."},
          {"(#6/25#)", "Multiply the 6 by #1/25# to form the new term (#6/25#)."},
          {"#6/25#", "Remove the parenthesis."}}},
    });
}

// A number's power inside a group is written out before the group is multiplied by another.
TEST(Mends, PowersInsideAGroupComeBeforeItsProduct) {
    ExpectSolves({
        {102,
         "(3)*(2^2-(1))",
         {{"(3)(2^2^-1)", "Remove the parenthesis."},
          {"(3)(2*2-1)", kRemoveExponents},
          {"(3)(4-1)", "Multiply 2 by 2 using the order of operations."},
          {"(3)(3)", "Subtract 1 from 4 to form the new term (3)."},
          {"(9)", "Multiply the 3 by 3 to form the new term (9)."},
          {"9", "Remove the parenthesis."}}},
    });
}

// Every parse of a line reads it afresh: a denominator after a closed group is not divided by
// once more for each time the line was parsed before (937 to the 13th power overflowed).
TEST(Mends, ALineParsedAgainReadsTheSame) {
    ExpectSolves({
        {102,
         "x*4^2/937",
         {{"#x(4*4)/937#", kRemoveExponents},
          {"#x(16)/937#", Multiplied("4", "4")},
          {"#(16x)/937#", "Multiply the x by the term inside the parenthesis."},
          {"#16x/937#", "Remove the parenthesis."}}},
        {102,
         "(x)*4^2/9370",
         {{"x*#4^2^/9370#", "Remove the parenthesis."},
          {"#x(4*4)/9370#", kRemoveExponents},
          {"#x(16)/9370#", Multiplied("4", "4")},
          {"#(16x)/9370#", "Multiply the x by the term inside the parenthesis."},
          {"#16x/9370#", "Remove the parenthesis."},
          {"#8x/4685#", "Reduce fraction by dividing the numerator and denominator by 2."}}},
    });
}

// Decimal answers keep the places the student chose: no step rounds a term to fewer on the way.
TEST(Mends, DecimalModeKeepsTheChosenPlaces) {
    ExpectSolves({
        {150,
         "3*7^-3",
         {{"3(#1/(7*7*7)#)",
           "Remove exponents by multiplying the number by itself the same number of times as the "
           "exponent."},
          {"3(#1/(49*7)#)", "Multiply 7 by 7 using the order of operations."},
          {"3(#1/(343)#)", "Multiply 49 by 7 using the order of operations."},
          {"3(#1/343#)", "Remove the parenthesis."},
          {"(#3/343#)", "Multiply the 3 by the term inside the parenthesis."},
          {"#3/343#", "Remove the parenthesis."},
          {".00875",
           "Convert #3/343# to decimal notation by dividing the numerator by the denominator "
           "(.00875)."}},
         {.useFraction = false, .roundDigits = 5}},
        // The fraction a factor multiplies is converted after the product: rounded first, 9(1/22)
        // would be 9(.05), and 40b(1/49) at one place 40b(0).
        {150,
         "y-9*22^-1",
         {{"y-9(#1/(22)#)", kRemoveExponents},
          {"y-9(#1/22#)", "Remove the parenthesis."},
          {"y+(-#9/22#)", "Multiply the -9 by the term inside the parenthesis."},
          {"y-#9/22#", "Remove the parenthesis."},
          {"y-.41",
           "Convert #-9/22# to decimal notation by dividing the numerator by the denominator "
           "(-.41)."}},
         {.useFraction = false, .roundDigits = 2}},
        {150,
         "40b*7^-2",
         {{"40b(#1/(7*7)#)", kRemoveExponents},
          {"40b(#1/(49)#)", "Multiply 7 by 7 using the order of operations."},
          {"40b(#1/49#)", "Remove the parenthesis."},
          {"(#40b/49#)", "Multiply the 40b by the term inside the parenthesis."},
          {"#40b/49#", "Remove the parenthesis."}},
         {.useFraction = false, .roundDigits = 1}},
        // So is the fraction a group beside it multiplies, on either side: (11)(.1) would be 1.1.
        {121,
         "(11)*(7^-1)",
         {{"(11)(#1/(7)#)", kRemoveExponents},
          {"(11)(#1/7#)", "Remove the parenthesis."},
          {"(#11/7#)", "Multiply the 11 by #1/7# to form the new term (#11/7#)."},
          {"#11/7#", "Remove the parenthesis."},
          {"1.6", "Convert #11/7# to decimal notation by dividing the numerator by the denominator (1.6)."}},
         {.useFraction = false, .roundDigits = 1}},
        {121,
         "(1/7)(11)(2)",
         {{"(#11/7#)(2)", "Multiply the #1/7# by 11 to form the new term (#11/7#)."},
          {"(#22/7#)", "Multiply the #11/7# by 2 to form the new term (#22/7#)."},
          {"#22/7#", "Remove the parenthesis."},
          {"3.1", "Convert #22/7# to decimal notation by dividing the numerator by the denominator (3.1)."}},
         {.useFraction = false, .roundDigits = 1}},
        // Also a letter's fraction and a fraction with decimal parts: 2(x/6) is not 2(.17x) = .34x.
        {150,
         "2^3*x/6",
         {{"2*2*2(#x/6#)", kRemoveExponents},
          {"2*2(#2x/6#)", "Multiply the 2 by the term inside the parenthesis."},
          {"2*2(#x/3#)", "Reduce fraction by dividing the numerator and denominator by 2."},
          {"2(#2x/3#)", "Multiply the 2 by the term inside the parenthesis."},
          {"(#4x/3#)", "Multiply the 2 by the term inside the parenthesis."},
          {"#4x/3#", "Remove the parenthesis."}},
         {.useFraction = false, .roundDigits = 2}},
        {102,
         "2(x/6+1/3)",
         {{"(#2x/6#+#2/3#)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"#2x/6#+#2/3#", "Remove the parenthesis."},
          {"#x/3#+#2/3#", "Reduce fraction by dividing the numerator and denominator by 2."},
          {".33x+.67",
           "Convert #2/3# to decimal notation by dividing the numerator by the denominator (.67)."}},
         {.useFraction = false, .roundDigits = 2}},
        {102,
         "2(x/6+x/7)",
         {{"2(#13x/42#)", "Add #x/7# and #x/6# to form the new term (#13x/42#)."},
          {"(#26x/42#)", "Multiply the 2 by the term inside the parenthesis."},
          {"#26x/42#", "Remove the parenthesis."},
          {"#13x/21#", "Reduce fraction by dividing the numerator and denominator by 2."}},
         {.useFraction = false, .roundDigits = 2}},
        // A whole sum is named as the whole number it is.
        {102,
         "2(x/2+x/2)",
         {{"2(x)", "Add #x/2# and #x/2# to form the new term (x)."},
          {"(2x)", "Multiply the 2 by the term inside the parenthesis."},
          {"2x", "Remove the parenthesis."}},
         {.useFraction = false, .roundDigits = 2}},
        {121,
         "11(2.5/8)",
         {{"(#27.5/8#)", "Multiply the 11 by the term inside the parenthesis."},
          {"#27.5/8#", "Remove the parenthesis."},
          {"3.438",
           "Convert #27.5/8# to decimal notation by dividing the numerator by the denominator (3.438)."}},
         {.useFraction = false, .roundDigits = 3}},
        // And a number's negative power: rounded first, 11(3^-3+1) would be 11(0+1).
        {121,
         "11((3^-3)+(1))",
         {{"11(3^-3^+(1))", "Remove the parenthesis."},
          {"11(3^-3^+1)", "Remove the parenthesis."},
          {"11(#1/27#+1)", "Convert the decimal number to a fraction."},
          {"(#11/27#+11)", "Multiply the 11 by each one of the terms inside the parenthesis."},
          {"#11/27#+11", "Remove the parenthesis."},
          {".4+11", "Convert #11/27# to decimal notation by dividing the numerator by the denominator (.4)."},
          {"11.4", "Add 11 and .4 to form the new term (11.4)."}},
         {.useFraction = false, .roundDigits = 1}},
        // So is the fraction a factor after the group's "*" or a fraction in front multiplies.
        {121,
         "(1^1+1/6)*21",
         {{"(#21/6#+21)", "Multiply the polynomial inside the parenthesis by 21."},
          {"#21/6#+21", "Remove the parenthesis."},
          {"#7/2#+21",
           "Convert #21/6# to decimal notation by dividing the numerator by the denominator. (3.5)."},
          {"3.5+21", "Convert #7/2# to decimal notation by dividing the numerator by the denominator (3.5)."},
          {"24.5", "Add 21 and 3.5 to form the new term (24.5)."}},
         {.useFraction = false, .roundDigits = 3}},
        {121,
         "2^-1*22^-3(1)",
         {{"2^-1^*#1/(22*22*22)#*(1)", kRemoveExponents},
          {"2^-1^*#1/(484*22)#*(1)", Multiplied("22", "22")},
          {"2^-1^*#1/(10648)#*(1)", Multiplied("484", "22")},
          {"2^-1^*#1/10648#(1)", "Remove the parenthesis."},
          {"2^-1^*#1/10648#*1", "Remove the parenthesis."},
          {"#1/(2)#*(#1/10648#)*1", kRemoveExponents},
          {"#1/2#(#1/10648#)*1", "Remove the parenthesis."},
          {"#1/2#*#1/10648#*1", "Remove the parenthesis."},
          {"#1/21296#*1", Multiplied("#1/2#", "#1/10648#")},
          {"#1/21296#", Multiplied("#1/21296#", "1")},
          {"5E-05",
           "Convert #1/21296# to decimal notation by dividing the numerator by the denominator (5E-05)."}},
         {.useFraction = false, .roundDigits = 5}},
        {121,
         "2^4*(1-1/6)",
         {{"2*2*2*2(-#1/6#+1)", kRemoveExponents},
          {"2*2*2(-#2/6#+2)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"2*2*2(-#1/3#+2)",
           "Reduce #-2/6# by dividing the numerator and denominator by -2. ( #-2/6# = #-2*1/-2*3# )"},
          {"2*2(-#2/3#+4)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"2(-#4/3#+8)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"(-#8/3#+16)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"-#8/3#+16", "Remove the parenthesis."},
          {"-2.67+16",
           "Convert #-8/3# to decimal notation by dividing the numerator by the denominator (-2.67)."},
          {"13.33", "Add 16 and -2.67 to form the new term (13.33)."}},
         {.useFraction = false, .roundDigits = 2}},
        // A fraction kept for the product is only reduced: its sentence names no decimal it is not.
        {121,
         "(8/580-74)*3",
         {{"(#2/145#-74)(3)",
           "Reduce #8/580# by dividing the numerator and denominator by 4. ( #8/580# = #4*2/4*145# )"},
          {"(#6/145#-222)", "Multiply the polynomial inside the parenthesis by 3."},
          {"#6/145#-222", "Remove the parenthesis."},
          {".0414-222",
           "Convert #6/145# to decimal notation by dividing the numerator by the denominator (.0414)."},
          {"-221.9586", "Subtract 222 from .0414 to form the new term (-221.9586)."}},
         {.useFraction = false, .roundDigits = 4}},
        // A letter term too small to show at the chosen places keeps its fraction or its own decimal,
        // where rounded it would be 0a^2 and vanish as "0 times any number is 0.".
        {102, "a^2/201", {}, {.useFraction = false, .roundDigits = 2}},
        {102,
         "a/1000+a/2000+1",
         {{"#3a/2000#+1", "Add #a/2000# and #a/1000# to form the new term (#3a/2000#)."}},
         {.useFraction = false, .roundDigits = 2}},
        {102,
         ".001a+.002a",
         {{".003a", "Add .002a and .001a to form the new term (.003a)."}},
         {.useFraction = false, .roundDigits = 2}},
        {102,
         "a/201+a/402",
         {{".01a", "Add #a/402# and #a/201# to form the new term (.01a)."}},
         {.useFraction = false, .roundDigits = 2}},
    });
}

// Decimal numbers add and multiply as the decimals they are written as: their places are kept,
// and a value with more digits than a number text holds is an overflow, never a rounded answer.
TEST(Mends, DecimalNumbersAddAndMultiplyWithTheirPlaces) {
    const Settings fourPlaces{.useFraction = false, .roundDigits = 4};
    const Settings fivePlaces{.useFraction = false, .roundDigits = 5};
    const Settings twoPlaces{.useFraction = false, .roundDigits = 2};
    ExpectSolves({
        {81,
         "2-1-6/8",
         {{"1-#6/8#", "Subtract 1 from 2 to form the new term (1)."},
          {"1-#3/4#", "Reduce fractions."},
          {"-.75+1",
           "Convert #-3/4# to decimal notation by dividing the numerator by the denominator (-.75)."},
          {".25", "Combine -.75 and 1 to form the new term (.25)."}},
         fourPlaces},
        {91,
         "77.45*853",
         {{"66064.85", Multiplied("77.45", "853")},
          {"#1321297/20#", "Convert the decimal number to a fraction."}}},
        {91, "77.45*853", {{"66064.85", Multiplied("77.45", "853")}}, twoPlaces},
        {91,
         "|77.45*853|",
         {{"|66064.85|", Multiplied("77.45", "853")},
          {"|#1321297/20#|", "Convert the decimal number to a fraction."},
          {"#1321297/20#", "Since #1321297/20# > 0, the absolute value of #1321297/20# is #1321297/20#."}}},
        {91,
         "1.11*1.11*1.11",
         {{"1.2321*1.11", Multiplied("1.11", "1.11")},
          {"1.367631", Multiplied("1.2321", "1.11")},
          {"#1367631/1000000#", "Convert the decimal number to a fraction."}}},
        {91,
         "1.11*1.11*1.11",
         {{"1.2321*1.11", Multiplied("1.11", "1.11")}, {"1.36763", Multiplied("1.2321", "1.11")}},
         fivePlaces},
        // A decimal over a number has no common factor to divide by: .057b/2 stays, never 0b/2.
        {150,
         "41b/722*2^-1",
         {{"#41b/722#(#1/(2)#)", kRemoveExponents},
          {"#41b/722#(#1/2#)", "Remove the parenthesis."},
          {".057b(#1/2#)", "Reduce the term in front of the parenthesis before multiplying."},
          {"(#.057b/2#)", "Multiply the .057b by the term inside the parenthesis."},
          {"#.057b/2#", "Remove the parenthesis."}},
         {.useFraction = false, .roundDigits = 3}},
        // A decimal answer keeps the seven digits of the number texts.
        {91, "21*5111.11", {{"107333.3", Multiplied("21", "5111.11")}}, twoPlaces},
        {150,
         "-x*25/41*6^3",
         {{"-#25x/41#*6^3^", Multiplied("x", "#25/41#")},
          {"-#25x/41#(6*6*6)", kRemoveExponents},
          {"-#25x/41#(36*6)", Multiplied("6", "6")},
          {"-#25x/41#(216)", Multiplied("36", "6")},
          {"-.60976x(216)", "Reduce the term in front of the parenthesis before multiplying."},
          {"(-131.7082x)", "Multiply the -.60976x by the term inside the parenthesis."},
          {"-131.7082x", "Remove the parenthesis."}},
         fivePlaces},
        // Moved past the point from its text: the float of 272213.4 would give 27221341/36.
        {121, "272213.4/0.36", {{"#2268445/3#", "Convert the decimal number to a fraction."}}},
        {91,
         "4/1.1*6181",
         {{"#24724/1.1#", Multiplied("#4/1.1#", "6181")},
          {"#247240/11#", "Convert the decimal number to a fraction."}}},
    });
    // A fraction with a decimal part is written exactly in lowest terms, however large its parts
    // are before they are reduced: 1368704/718.54 is 136870400/71854, or 1849600/971.
    const std::vector<Step> exact = Solve(121, "544*68/718.54*37-1");
    ASSERT_GE(exact.size(), 3U);
    EXPECT_EQ(exact[1], (Step{"#1368704/718.54#-1", Multiplied("#36992/718.54#", "37")}));
    EXPECT_EQ(exact[2], (Step{"#1849600/971#-1", "Convert the decimal number to a fraction."}));
    EXPECT_EQ(exact.back(),
              (Step{"#1848629/971#", "Combine all the terms in the numerator using arithmetic."}));
    const struct {
        std::string typed;
        Settings settings;
        std::vector<Step> before;
    } overflows[] = {
        {"21*5111.11", {}, {}},
        // 1236200/1.1 is 12362000/11, not the 1123818 its float shows.
        {"4/1.1*6181*50",
         {},
         {{"#24724/1.1#*50", Multiplied("#4/1.1#", "6181")},
          {"#1236200/1.1#", Multiplied("#24724/1.1#", "50")}}},
        // 1792750/1.1 is 17927500/11: a numerator past the float's exact whole numbers.
        {"5/1.1*7171*50",
         {},
         {{"#35855/1.1#*50", Multiplied("#5/1.1#", "7171")},
          {"#1792750/1.1#", Multiplied("#35855/1.1#", "50")}}},
    };
    for (const auto& c : overflows) {
        SCOPED_TRACE(c.typed);
        try {
            Solve(91, c.typed, c.settings);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kOverflow);
        }
        EXPECT_EQ(RecordedSteps(), c.before);
    }
}

// A number with a negative power is one over the power: its parts stay whole numbers, and a part
// past the number texts is an overflow, never a fraction found near its float.
TEST(Mends, NegativePowersOfNumbersStayExact) {
    const char* const toFraction = "Convert the decimal number to a fraction.";
    ExpectSolves({
        {150, "31^-3", {{"#1/29791#", toFraction}}},
        {150, "3^-1", {{"#1/3#", toFraction}}},
        {150, "31^-3", {{"3E-05", toFraction}}, {.useFraction = false, .roundDigits = 5}},
    });
    // A number's own negative power over a number raises the numerator it is written on, not the
    // quotient: 3^-2/1587 is 1/14283, never 1/529 or .002^-2.
    const std::vector<Step> before = {
        {"(4(5*5))*6+#3^-2^/1587#", kRemoveExponents},
        {"(4(25))*6+#3^-2^/1587#", Multiplied("5", "5")},
        {"((100))*6+#3^-2^/1587#", "Multiply the 4 by the term inside the parenthesis."},
        {"(100)*6+#3^-2^/1587#", "Remove the parenthesis."},
        {"(600)+#3^-2^/1587#", "Multiply the 100 by 6 to form the new term (600)."},
        {"600+#3^-2^/1587#", "Remove the parenthesis."}};
    std::vector<Step> decimals = before;
    decimals.push_back({"0+600", toFraction});
    decimals.push_back({"600", "Add 600 and 0 to form the new term (600)."});
    EXPECT_EQ(Solve(121, "(4*(5^2))*6+3^-2/1587", {.useFraction = false, .roundDigits = 3}), decimals);
    const std::vector<Step> fractions = Solve(121, "(4*(5^2))*6+3^-2/1587");
    ASSERT_GT(fractions.size(), before.size());
    EXPECT_EQ(fractions[before.size()], (Step{"#1/14283#+600", toFraction}));
    EXPECT_EQ(fractions.back(),
              (Step{"#8569801/14283#", "Combine all the terms in the numerator using arithmetic."}));
    // 211^7 is past even a double's whole numbers: an overflow all the same, never the float's 0.
    for (const char* typed : {"31^-9", "211^-7"}) {
        SCOPED_TRACE(typed);
        try {
            Solve(150, typed);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kOverflow);
        }
        EXPECT_EQ(RecordedSteps(), std::vector<Step>{});
    }
}

// A lone number whose power leaves its value as written still loses the power in a step of its own,
// as 2^2 becomes 4; beside another number it is added up as before.
TEST(Mends, APowerThatKeepsTheValueIsStillWorkedOut) {
    const char* const toFraction = "Convert the decimal number to a fraction.";
    ExpectSolves({
        {150, "1^2", {{"1", toFraction}}},
        {150, "2^2", {{"4", toFraction}}},
        {150, "1^-1", {{"1", toFraction}}},
        {150, "1^-1", {{"1", toFraction}}, {.useFraction = false, .roundDigits = 2}},
        {150, "0^5", {{"0", toFraction}}, {.useFraction = false, .roundDigits = 2}},
        {150, "1-1^2", {{"0", "Subtract 1 from 1 to form the new term (0)."}}},
        // So does 0 over a number that a letter's power 0 left, in decimals too.
        {150,
         "0x^0/2",
         {{"#0/2#", "Any variable or number raised to the 0th power is 1."},
          {"0", "0 divided by any number equals 0."}},
         {.useFraction = false, .roundDigits = 2}},
    });
}

// Letters below the bar of the factor in front of parentheses go below the bar of the product, and
// the factor is named with them.
TEST(Mends, LettersBelowTheFactorsBarStayInTheProduct) {
    const char* const reduceFront = "Reduce the term in front of the parenthesis before multiplying.";
    ExpectSolves({
        {150,
         "a^-1*1*1^1",
         {{"a^-1^*1", "Multiply a^-1^ by 1 using the order of operations."},
          {"a^-1^(1)", kRemoveExponents},
          {"#1/a#(1)", reduceFront},
          {"(#1/a#)", "Multiply the #1/a# by the term inside the parenthesis."},
          {"#1/a#", "Remove the parenthesis."}}},
        {150,
         "65a^-1*21^3",
         {{"65a^-1^(21*21*21)", kRemoveExponents},
          {"65a^-1^(441*21)", Multiplied("21", "21")},
          {"65a^-1^(9261)", Multiplied("441", "21")},
          {"#65/a#(9261)", reduceFront},
          {"(#601965/a#)", "Multiply the #65/a# by the term inside the parenthesis."},
          {"#601965/a#", "Remove the parenthesis."}}},
        {102,
         "2x/(a^2)(3b)",
         {{"#2x/a^2^#(3b)", "Remove the parenthesis."},
          {"(#6xb/a^2^#)", "Multiply the #2x/a^2^# by the term inside the parenthesis."},
          {"#6xb/a^2^#", "Remove the parenthesis."}}},
    });
}

// A number's power beside a fraction is written out before the fractions are brought to a common
// denominator, which would read 2^2 as 2.
TEST(Mends, ANumbersPowerIsWorkedBeforeTheFractions) {
    const char* const toFraction = "Convert the decimal number to a fraction.";
    const auto commonDenominator = [](const std::string& d) {
        return "Find the least common denominator of all the fractions (" + d +
               "), then multiply all of the fractions by a number over itself (which will be equivalent to "
               "multiplying the fraction by 1 and will not affect the value of the fraction) that will "
               "produce "
               "the common denominator (" +
               d + ") in all the fractions.";
    };
    const auto sameDenominator = [](const std::string& example) {
        return "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
               "changed the value of the fractions, we've changed their form (ex. " +
               example + ").";
    };
    const char* const combine =
        "Combine the numerators of each fraction and place over the common denominator.";
    const char* const arithmetic = "Combine all the terms in the numerator using arithmetic.";
    ExpectSolves({
        {150,
         "2^-1-2^2",
         {{"#1/2#-2^2^", toFraction},
          {"#1/2#-4", toFraction},
          {"#[1/1#]*#1/2#-#[2/2#]*#4/1#", commonDenominator("2")},
          {"#1/2#-#8/2#", sameDenominator("#8/2#=#4/1#")},
          {"#(1-8)/2#", combine},
          {"-#7/2#", arithmetic}}},
        {121,
         "((1)*2/10)-2^2",
         {{"(1*#2/10#)-2^2^", "Remove the parenthesis."},
          {"(#2/10#)-2^2^", "Multiply 1 by #2/10# using the order of operations."},
          {"#2/10#-2^2^", "Remove the parenthesis."},
          {"#1/5#-2^2^",
           "Reduce #2/10# by dividing the numerator and denominator by 2. ( #2/10# = #2*1/2*5# )"},
          {"#1/5#-4", toFraction},
          {"#[1/1#]*#1/5#-#[5/5#]*#4/1#", commonDenominator("5")},
          {"#1/5#-#20/5#", sameDenominator("#20/5#=#4/1#")},
          {"#(1-20)/5#", combine},
          {"-#19/5#", arithmetic}}},
    });
}

// A number in front of a parenthesis that a number divides afterwards shares its common factor
// with the divisor before it is multiplied in, when the product would pass the seven digits of the
// number texts: the answer fits, and no overflow is shown for it.
TEST(Mends, AFactorCancelsWithTheDivisorBeforeAProductPassesSevenDigits) {
    const std::vector<Step> powerOf6 = {
        {"#36(36*6*6*6*6*6)/6#", Multiplied("6", "6")}, {"#36(216*6*6*6*6)/6#", Multiplied("36", "6")},
        {"#36(1296*6*6*6)/6#", Multiplied("216", "6")}, {"#36(7776*6*6)/6#", Multiplied("1296", "6")},
        {"#36(46656*6)/6#", Multiplied("7776", "6")},   {"#36(279936)/6#", Multiplied("46656", "6")}};
    std::vector<Step> sixes = {{"#36(6*6*6*6*6*6*6)/6#", kRemoveExponents}};
    sixes.insert(sixes.end(), powerOf6.begin(), powerOf6.end());
    for (const Step& s : std::vector<Step>{
             {"6(279936)",
              "Reduce #36/6# by dividing the numerator and denominator by 6. ( #36/6# = #6*6/6*1# )"},
             {"(1679616)", "Multiply the 6 by the term inside the parenthesis."},
             {"1679616", "Remove the parenthesis."}})
        sixes.push_back(s);
    ExpectSolves({
        {81, "36*6^7/6", sixes},
        {102,
         "x+6*1291^2/2",
         {{"x+#6(1291*1291)/2#", kRemoveExponents},
          {"x+#6(1666681)/2#", Multiplied("1291", "1291")},
          {"x+3(1666681)",
           "Reduce #6/2# by dividing the numerator and denominator by 2. ( #6/2# = #2*3/2*1# )"},
          {"x+(5000043)", "Multiply the 3 by the term inside the parenthesis."},
          {"x+5000043", "Remove the parenthesis."}}},
        // With no factor in common with the number in front, the divisor cancels with the number inside.
        {121,
         "-7(1679616)/6",
         {{"-7(279936)",
           "Reduce #1679616/6# by dividing the numerator and denominator by 6. ( #1679616/6# = "
           "#6*279936/6*1# )"},
          {"(-1959552)", "Multiply the -7 by the term inside the parenthesis."},
          {"-1959552", "Remove the parenthesis."}}},
        // And with a "*" after the divisor: 11(941192)/6*3 is 5176556.
        {81,
         "11*98^3/6*3",
         {{"#11(98*98*98)/6#*3", kRemoveExponents},
          {"#11(9604*98)/6#*3", Multiplied("98", "98")},
          {"#11(941192)/6#*3", Multiplied("9604", "98")},
          {"#11(470596)/3#*3",
           "Reduce #941192/6# by dividing the numerator and denominator by 2. ( #941192/6# = "
           "#2*470596/2*3# )"},
          {"#(5176556)/3#*3", "Multiply the 11 by the term inside the parenthesis."},
          {"#5176556/3#*3", "Remove the parenthesis."},
          {"5176556", "Multiply #5176556/3# by 3 using the order of operations."}}},
        // After a "*", and with letters after the number in front.
        {102,
         "3y*8*75^3/2",
         {{"3y*#8(75*75*75)/2#", kRemoveExponents},
          {"3y*#8(5625*75)/2#", Multiplied("75", "75")},
          {"3y*#8(421875)/2#", Multiplied("5625", "75")},
          {"#3y(3375000)/2#", "Multiply the 8 by the term inside the parenthesis."},
          {"3y(1687500)",
           "Reduce #3375000/2# by dividing the numerator and denominator by 2. ( #3375000/2# = "
           "#2*1687500/2*1# )"},
          {"(5062500y)", "Multiply the 3y by the term inside the parenthesis."},
          {"5062500y", "Remove the parenthesis."}}},
        // A factor cancelled down to 1 stays written: a fraction before it is no factor of the group.
        {121,
         "1/7*3(4199040)/57",
         {{"#1/7#*#1(4199040)/19#",
           "Reduce #3/57# by dividing the numerator and denominator by 3. ( #3/57# = #3*1/3*19# )"},
          {"#1/7#*#(4199040)/19#", "Multiply the 1 by the term inside the parenthesis."},
          {"#1/7#*#4199040/19#", "Remove the parenthesis."},
          {"#4199040/133#", "Multiply #1/7# by #4199040/19# using the order of operations."}}},
        // A product that fits is formed first, as before.
        {121,
         "4(1679616)/12",
         {{"#(6718464)/12#", "Multiply the 4 by the term inside the parenthesis."},
          {"#6718464/12#", "Remove the parenthesis."},
          {"559872",
           "Reduce #6718464/12# by dividing the numerator and denominator by 12. ( #6718464/12# = "
           "#12*559872/12*1# )"}}},
    });
    // Where nothing cancels, the product that does not fit is an overflow.
    try {
        Solve(121, "7(1679616)/5");
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kOverflow);
    }
}

// A zero factor decides before the other product is formed, which might not fit the number texts.
TEST(Mends, AZeroFactorDecidesBeforeTheOtherProduct) {
    ExpectSolves({
        {121,
         "0*5(8^7)",
         {{"0*5(8*8*8*8*8*8*8)", kRemoveExponents},
          {"0*5(64*8*8*8*8*8)", Multiplied("8", "8")},
          {"0*5(512*8*8*8*8)", Multiplied("64", "8")},
          {"0*5(4096*8*8*8)", Multiplied("512", "8")},
          {"0*5(32768*8*8)", Multiplied("4096", "8")},
          {"0*5(262144*8)", Multiplied("32768", "8")},
          {"0*5(2097152)", Multiplied("262144", "8")},
          {"0(2097152)", Multiplied("0", "5")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        // The zero's power 1 is not shown.
        {121,
         "0^1*21(611*801)",
         {{"0*21(489411)", Multiplied("611", "801")},
          {"0(489411)", Multiplied("0", "21")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        // A zero to a positive power is a zero factor too; its power is shown and goes with it.
        {121,
         "0^2*5(3)",
         {{"0(3)", Multiplied("0^2^", "5")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        {121,
         "2*0^3*7(4)",
         {{"0^3^*7(4)", Multiplied("2", "0^3^")},
          {"0(4)", Multiplied("0^3^", "7")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        // Numbers between the zero and the parenthesis are taken one by one, also with a power 1.
        {121,
         "0*1^1*21(611*801)",
         {{"0*1*21(489411)", Multiplied("611", "801")},
          {"0*21(489411)", Multiplied("0", "1")},
          {"0(489411)", Multiplied("0", "21")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        // 0 over a number is a zero factor as well: 7*2100875 would pass the number texts.
        {121,
         "0/2*7^6*5^3/2",
         {{"#0/2#*7*7*7*7*7*#7(5*5*5)/2#", kRemoveExponents},
          {"#0/2#*7*7*7*7*7*#7(25*5)/2#", Multiplied("5", "5")},
          {"#0/2#*7*7*7*7*7*#7(125)/2#", Multiplied("25", "5")},
          {"0*7*7*7*7*#7(125)/2#", Multiplied("#0/2#", "7")},
          {"0*7*7*7*#7(125)/2#", Multiplied("0", "7")},
          {"0*7*7*#7(125)/2#", Multiplied("0", "7")},
          {"0*7*#7(125)/2#", Multiplied("0", "7")},
          {"0*#7(125)/2#", Multiplied("0", "7")},
          {"#0(125)/2#", Multiplied("0", "7")},
          {"#(0)/2#", "Multiply the 0 by the term inside the parenthesis."},
          {"#0/2#", "Remove the parenthesis."},
          {"0", "0 divided by any number equals 0."}}},
        // A zero anywhere among the numbers in front takes the numbers before it first.
        {121,
         "2*0*21(611*801)",
         {{"2*0*21(489411)", Multiplied("611", "801")},
          {"0*21(489411)", Multiplied("2", "0")},
          {"0(489411)", Multiplied("0", "21")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        // A zero in front of a group that a factor follows: 489411*21 would pass the number texts.
        {121,
         "2*0(611*801)*21",
         {{"2*0(489411)*21", Multiplied("611", "801")},
          {"2(0)(21)", "Multiply the 0 by the term inside the parenthesis."},
          {"(0)(21)", "Multiply the 2 by the term inside the parenthesis."},
          {"(0)", "Multiply the 0 by 21 to form the new term (0)."},
          {"0", "Remove the parenthesis."}}},
        // A fraction 0 over a number is a zero factor too: 311*32466 and 1024*9999 would pass the number
        // texts.
        {102,
         "0/1*311(5411*6)",
         {{"#0/1#*311(32466)", Multiplied("5411", "6")},
          {"0(32466)", Multiplied("#0/1#", "311")},
          {"(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
        {102,
         "0/1*(1024)*9999",
         {{"(0)(9999)", "Multiply the 0 by the term inside the parenthesis."},
          {"(0)", "Multiply the 0 by 9999 to form the new term (0)."},
          {"0", "Remove the parenthesis."}}},
        // The 0 of an exponent is no factor of the term.
        {121,
         "2^-0*1(5)",
         {{"2^-0^(5)", "Multiply the 1 by the term inside the parenthesis."},
          {"1(5)", "Any variable or number raised to the 0th power is 1."},
          {"(5)", "Multiply the 1 by the term inside the parenthesis."},
          {"5", "Remove the parenthesis."}}},
        // So does a zero times letters: 1024*9999 would pass the number texts.
        {102,
         "0x(1024)*9999",
         {{"(0x)(9999)", "Multiply the 0x by the term inside the parenthesis."},
          {"(0)(9999)", "0 times any number is 0."},
          {"(0)", "Multiply the 0 by 9999 to form the new term (0)."},
          {"0", "Remove the parenthesis."}}},
        {102,
         "x+0(2311)*4331",
         {{"x+(0)(4331)", "Multiply the 0 by the term inside the parenthesis."},
          {"x+(0)", "Multiply the 0 by 4331 to form the new term (0)."},
          {"x+0", "Remove the parenthesis."},
          {"x", "Adding or subtracting 0 does not change the value."}}},
    });
}

// A 0 after "^-" is the exponent of the factor before it, not a zero factor of the term: the number
// between it and the parenthesis is multiplied in, never dropped.
TEST(Mends, AZeroExponentBeforeAParenthesisIsNoZeroFactor) {
    const char* const zeroPower = "Any variable or number raised to the 0th power is 1.";
    ExpectSolves({
        {121,
         "1^-0*2(1)",
         {{"1^-0^(2)", "Multiply the 2 by the term inside the parenthesis."},
          {"1(2)", zeroPower},
          {"(2)", "Multiply the 1 by the term inside the parenthesis."},
          {"2", "Remove the parenthesis."}},
         {.useFraction = false}},
        {121,
         "1/2*1^-0*2(1)",
         {{"#1/2#*1^-0^(2)", "Multiply the 2 by the term inside the parenthesis."},
          {"#1/2#*1(2)", zeroPower},
          {"#1/2#*(2)", "Multiply the 1 by the term inside the parenthesis."},
          {"(#2/2#)", "Multiply the #1/2# by the term inside the parenthesis."},
          {"#2/2#", "Remove the parenthesis."},
          {"1", "Reduce #2/2# by dividing the numerator and denominator by 2. ( #2/2# = #2*1/2*1# )"}}},
        // A true zero factor after the power still makes the product 0.
        {121,
         "2^-0*0(1)",
         {{"2^-0^(0)", "Multiply the 0 by the term inside the parenthesis."},
          {"1(0)", zeroPower},
          {"(0)", "Multiply the 1 by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
    });
}

// A long chain of factors takes one pass per factor: it is worked to the end, not left at 1(.5).
TEST(Mends, ALongChainOfFactorsIsWorkedToTheEnd) {
    const char* const one = "Multiply the 1 by the term inside the parenthesis.";
    const char* const oneEach = "Multiply the 1 by each one of the terms inside the parenthesis.";
    std::vector<Step> decimals = {
        {"1*1*1*1*1*1*1*1*1*1(-#1/2#+1)", kRemoveExponents},
        {"1*1*1*1*1*1*1*1*1*1(-.5+1)",
         "Convert #-1/2# to decimal notation by dividing the numerator by the denominator (-.5)."},
        {"1*1*1*1*1*1*1*1*1*1(.5)", "Add 1 and -.5 to form the new term (.5)."}};
    for (const char* chain :
         {"1*1*1*1*1*1*1*1*1(.5)", "1*1*1*1*1*1*1*1(.5)", "1*1*1*1*1*1*1(.5)", "1*1*1*1*1*1(.5)",
          "1*1*1*1*1(.5)", "1*1*1*1(.5)", "1*1*1(.5)", "1*1(.5)", "1(.5)", "(.5)"})
        decimals.push_back({chain, one});
    decimals.push_back({".5", "Remove the parenthesis."});
    ExpectSolves({
        {121, "1*1^9*(1-1/2)", decimals, {.useFraction = false}},
        {121,
         "1*1^9*(1-1/2)",
         {{"1*1*1*1*1*1*1*1*1(-#1/2#+1)", oneEach},
          {"1*1*1*1*1*1(-#1/2#+1)", oneEach},
          {"1*1*1(-#1/2#+1)", oneEach},
          {"(-#1/2#+1)", oneEach},
          {"-#1/2#+#2/2#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #2/2#=#1/1#)."},
          {"#1/2#", "Combine all the terms in the numerator using arithmetic."}},
         {.detail = 3}},
    });
}

// A factor 0 after others takes them one by one from its left: 2552*3920 would pass the number
// texts on the way to 0.
TEST(Mends, AZeroFactorIsMultipliedFirst) {
    ExpectSolves({
        {82,
         "2552*980~96*0",
         {{"2552*980*4~6~*0",
           "Simplify the square root by removing any perfect square factors from under the radical.  In "
           "this problem (96=16*6) there is a perfect square factor (16) that can be moved outside the "
           "radical (~16~ = 4)."},
          {"2552*3920~6~*0", Multiplied("980", "4")},
          {"2552*0", Multiplied("3920~6~", "0")},
          {"0", Multiplied("2552", "0")}}},
        {121,
         "5*2552*3920*0+1",
         {{"5*2552*0+1", Multiplied("3920", "0")},
          {"5*0+1", Multiplied("2552", "0")},
          {"0+1", Multiplied("5", "0")},
          {"1", "Add 1 and 0 to form the new term (1)."}}},
    });
}

// Of two numerators with their own powers in one product, only the first is written out in
// parentheses: a second group right after the first one's denominator could not be read.
TEST(Mends, ASecondPoweredNumeratorInAProductIsWrittenWithoutAGroup) {
    ExpectSolves({
        {81,
         "2*3^2/2*3^2/2",
         {{"#2(3*3)/2#*3*#3/2#", kRemoveExponents},
          {"#2(9)/2#*3*#3/2#", Multiplied("3", "3")},
          {"#(18)/2#*3*#3/2#", "Multiply the 2 by the term inside the parenthesis."},
          {"#18/2#*3*#3/2#", "Remove the parenthesis."},
          {"#54/2#*#3/2#", Multiplied("#18/2#", "3")},
          {"#162/4#", Multiplied("#54/2#", "#3/2#")},
          {"#81/2#",
           "Reduce #162/4# by dividing the numerator and denominator by 2. ( #162/4# = #2*81/2*2# )"}}},
        {81,
         "1*1^1/2*0^1/2",
         {{"#1(1)/2#*#0/2#", kRemoveExponents},
          {"#(1)/2#*#0/2#", "Multiply the 1 by the term inside the parenthesis."},
          {"#1/2#*#0/2#", "Remove the parenthesis."},
          {"0", Multiplied("#1/2#", "#0/2#")}}},
    });
}

// A quoted factor's raised part closes after its exponent, before the bar, however long the exponent.
TEST(Mends, AQuotedFactorsPowerClosesBeforeItsBar) {
    ExpectSolves({
        {150,
         "y^-9*y^-1/2*1",
         {{"#y^-10^/2#*1", Multiplied("y^-9^", "#y^-1^/2#")},
          {"#y^-10^/2#", Multiplied("#y^-10^/2#", "1")},
          {"#1/2y^10^#",
           "Remove the negative exponent by moving the term to the denominator (ex. y^-10^=#1/y^10^#)."}}},
    });
}

// While fractions are wanted, a product of decimals whose places pass the seven digits of the number
// texts is written in whole numbers in lowest terms when that fits; else it is an overflow.
TEST(Mends, ADecimalProductPastSevenDigitsIsWrittenInLowestTerms) {
    ExpectSolves({
        {91,
         "123*813.14/6",
         {{"#1666937/100#", "Multiply 123 by #813.14/6# using the order of operations."}}},
        {91,
         "2418/7058*51.44-3",
         {{"#1554774/88225#-3", "Multiply #2418/7058# by 51.44 using the order of operations."},
          {"#[1/1#]*#1554774/88225#-[#88225/88225#]*#3/1#",
           "Find the least common denominator of all the fractions (88225), then multiply all of the "
           "fractions by "
           "a number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect "
           "the value of the fraction) that will produce the common denominator (88225) in all the "
           "fractions."},
          {"#1554774/88225#-#264675/88225#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed "
           "the value of the fractions, we've changed their form (ex. #264675/88225#=#3/1#)."},
          {"#(1554774-264675)/88225#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#1290099/88225#", "Combine all the terms in the numerator using arithmetic."}}},
        // Decimal answers keep the rounded product, as before.
        {91,
         "123*813.14/6",
         {{"#100016.2/6#", "Multiply 123 by #813.14/6# using the order of operations."},
          {"16669.37",
           "Convert #100016.2/6# to decimal notation by dividing the numerator by the denominator "
           "(16669.37)."}},
         {.useFraction = false}},
    });
    try {
        Solve(91, "21*5111.11");
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kOverflow);
    }
}

// Letters below a bar stay there while the exponents beside them are written out, and a zero number
// in front of a parenthesis makes every number's product 0, whatever its sign, in the step that names it.
TEST(Mends, WritingOutPowersAndZeroFactorsKeepTheirTerms) {
    ExpectSolves({
        {150,
         "1^1+1x^-1*1^1",
         {{"1+x^-1^(1)", kRemoveExponents},
          {"1+#1/x#(1)", "Reduce the term in front of the parenthesis before multiplying."},
          {"1+(#1/x#)", "Multiply the #1/x# by the term inside the parenthesis."},
          {"1+#1/x#", "Remove the parenthesis."}}},
        {102,
         "-0/3*(1024)*9999",
         {{"(0)(9999)", "Multiply the #0/3# by the term inside the parenthesis."},
          {"(0)", "Multiply the 0 by 9999 to form the new term (0)."},
          {"0", "Remove the parenthesis."}}},
        {102,
         "-0/3*(1024)",
         {{"(0)", "Multiply the #0/3# by the term inside the parenthesis."},
          {"0", "Remove the parenthesis."}}},
    });
}

// A decimal sum past the seven digits of the number texts that more working takes on is an
// overflow when the answer would show the places it loses: cut, 39366-.875 would be 39365.12 and
// the answer 263.1211, not 263.125. As the answer itself, or on the way to an answer as long, it
// keeps the float's seven digits.
TEST(Mends, ADecimalSumCutToSevenDigitsIsNotWorkedOn) {
    const struct {
        std::string typed;
        int16_t places;
        std::vector<Step> before;
    } overflows[] = {
        {"39366-7/8-39102",
         4,
         {{"-.875+39366-39102",
           "Convert #-7/8# to decimal notation by dividing the numerator by the denominator (-.875)."}}},
        // Combined before the fraction left beside them: 8.28125+92 is 100.28125.
        {"(1/4-3)*1325/40+92",
         5,
         {{"(#1325/160#-#3975/40#)+92", "Multiply the polynomial inside the parenthesis by #1325/40#."},
          {"#1325/160#-#3975/40#+92", "Remove the parenthesis."},
          {"#265/32#-#3975/40#+92",
           "Convert #1325/160# to decimal notation by dividing the numerator by the denominator. (8.28125)."},
          {"#265/32#-#795/8#+92", "Reduce fractions."},
          {"8.28125-#795/8#+92",
           "Convert #265/32# to decimal notation by dividing the numerator by the denominator (8.28125)."}}},
    };
    for (const auto& c : overflows) {
        SCOPED_TRACE(c.typed);
        try {
            Solve(121, c.typed, {.useFraction = false, .roundDigits = c.places});
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kOverflow);
        }
        EXPECT_EQ(RecordedSteps(), c.before);
    }
    ExpectSolves(
        {{121,
          "39366-7/8",
          {{"-.875+39366",
            "Convert #-7/8# to decimal notation by dividing the numerator by the denominator (-.875)."},
           {"39365.12", "Add 39366 and -.875 to form the new term (39365.12)."}},
          {.useFraction = false, .roundDigits = 4}},
         {81,
          "7/3-32^2+1",
          {{"#7/3#-32*32+1", kRemoveExponents},
           {"#7/3#-1024+1", Multiplied("32", "32")},
           {"2.3333-1024+1",
            "Convert #7/3# to decimal notation by dividing the numerator by the denominator (2.3333)."},
           {"-1021.667+1", "Subtract 1024 from 2.3333 to form the new term (-1021.667)."},
           {"-1020.667", "Add 1 and -1021.667 to form the new term (-1020.667)."}},
          {.useFraction = false, .roundDigits = 4}}});
}

}  // namespace
}  // namespace oz::test
