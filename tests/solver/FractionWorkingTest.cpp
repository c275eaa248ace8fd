// Fractions in typed problems: division by a fraction, letters below the bar, fraction powers,
// exact sums, and the marks that keep each fraction readable.
#include <memory>
#include <tuple>
#include <vector>

#include "SolveFixture.h"
#include "StepTexts.h"
#include "engine/TopicIds.h"
#include "runtime/RuntimeError.h"
#include "solver/AbsoluteValues.h"
#include "solver/GroupReduction.h"
#include "solver/Parentheses.h"
#include "solver/Polynomials.h"

namespace oz::test {
namespace {

// A divisor that is a fraction is not written as two bars: it is divided by as the product with its
// reciprocal, and a second bar divides again.
TEST(FractionWorking, DividingByAFractionMultipliesByItsReciprocal) {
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

// A fraction after a ")" that the line's markup multiplies, or after a negative power written out,
// keeps its own opening mark.
TEST(FractionWorking, FractionsAfterAWrittenOutNegativePowerKeepTheirMarks) {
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
         {{"4*4*4-#1/(1)#*#(2*2)/42#*#1/(9*9*9)#", kRemoveExponents},
          {"4*4*4-#1/1#*#(2*2)/42#*#1/(9*9*9)#", "Remove the parenthesis."},
          {"4*4*4-#1/1#*#(2*2)/42#*#1/(81*9)#", Multiplied("9", "9")},
          {"4*4*4-#1/1#*#(4)/42#*#1/(81*9)#", Multiplied("2", "2")},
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

// A fraction raised as a whole is written out as a product of the fraction itself.
TEST(FractionWorking, PowersOfAWrittenFractionRaiseTheWholeFraction) {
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
TEST(FractionWorking, LettersBelowTheBarStayWithTheirTerm) {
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
          {"#1/2x#+#1/2x#", "Reduce fraction by dividing the numerator and denominator by 2."},
          // Numbers over the same letters are like terms.
          {"#1/x#", "Add #1/2x# and #1/2x# to form the new term (#1/x#)."}}},
        {kTopicNegativeExponents,
         "t^-1-t^-1-1",
         {{"#1/t#-t^-1^-1",
           "Remove the negative exponent by moving the term to the denominator (ex. t^-1^=#1/t^1^#)."},
          {"#1/t#-#1/t#-1",
           "Remove the negative exponent by moving the term to the denominator (ex. t^-1^=#1/t^1^#)."},
          {"-1", "Subtract #1/t# from #1/t# to form the new term (0)."}}},
        {102,
         "1/3x+1",
         {{"1+#.33/x#",
           "Convert #1/3# to decimal notation by dividing the numerator by the denominator (.33)."}},
         {.useFraction = false}},
    });
}

TEST(FractionWorking, ProductKeepsLettersBelowAWholeDenominator) {
    RecordTypedProblem(102, "(3/x+1)(x+1)");
    MultiplyPolynomials(1, 0, 1);
    EXPECT_EQ(JoinTokens(), "+(+3x^1/x^1+3/x^1+1x^1+1)");
}

// With decimals on, a group of fractions whose letter went to 1 is worked by the reduction, not
// passed between it and the fraction arithmetic until the depth guard stops the Solve.
TEST(FractionWorking, AFractionGroupWhoseLetterWentIsWorkedInDecimals) {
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
TEST(FractionWorking, ManyFractionsAddUp) {
    const std::vector<Step> steps = Solve(76, "1/2+1/3+1/4+1/5+1/6+1/7+1/8+1/9+1/10+1/11+1/12+1/13");
    ASSERT_EQ(steps.size(), 4U);
    EXPECT_EQ(steps.back(),
              (Step{"#785633/360360#", "Combine all the terms in the numerator using arithmetic."}));
}

// Like terms add to their exact sum and a quotient keeps its exact fraction: a nearby fraction with a
// smaller denominator is not the value.
TEST(FractionWorking, LikeTermsAddToTheirExactFraction) {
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
TEST(FractionWorking, DivisionBetweenFractionsStaysOneWhenWrittenAgain) {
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

// A number's power beside a fraction is written out before the fractions are brought to a common
// denominator, which would read 2^2 as 2.
TEST(FractionWorking, ANumbersPowerIsWorkedBeforeTheFractions) {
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

// Of two numerators with their own powers in one product, only the first is written out in
// parentheses: a second group right after the first one's denominator could not be read.
TEST(FractionWorking, ASecondPoweredNumeratorInAProductIsWrittenWithoutAGroup) {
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
TEST(FractionWorking, AQuotedFactorsPowerClosesBeforeItsBar) {
    ExpectSolves({
        {150,
         "y^-9*y^-1/2*1",
         {{"#y^-10^/2#*1", Multiplied("y^-9^", "#y^-1^/2#")},
          {"#y^-10^/2#", Multiplied("#y^-10^/2#", "1")},
          {"#1/2y^10^#",
           "Remove the negative exponent by moving the term to the denominator (ex. y^-10^=#1/y^10^#)."}}},
    });
}

}  // namespace
}  // namespace oz::test
