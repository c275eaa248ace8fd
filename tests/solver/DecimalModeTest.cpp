// Decimal answers and decimal numbers: the places chosen and the places written are kept.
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

// Decimal answers keep the places the student chose: no step rounds a term to fewer on the way.
TEST(DecimalMode, DecimalModeKeepsTheChosenPlaces) {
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
        // And one a factor 1 multiplies when a product leads into it: 20*1(7/15) is 20 times 7/15,
        // not 20 times .47.
        {102,
         "20*1(7/15)",
         {{"20(#7/15#)", "Multiply the 1 by the term inside the parenthesis."},
          {"(#140/15#)", "Multiply the 20 by the term inside the parenthesis."},
          {"#140/15#", "Remove the parenthesis."},
          {"#28/3#",
           "Convert #140/15# to decimal notation by dividing the numerator by the denominator. (9.33)."},
          {"9.33",
           "Convert #28/3# to decimal notation by dividing the numerator by the denominator (9.33)."}},
         {.useFraction = false, .roundDigits = 2}},
        {150,
         "1^-1*11*1^-1*1^-1/4",
         {{"#1/(1)#*(11)*1^-1^*#1^-1^/4#", kRemoveExponents},
          {"#1/1#(11)*1^-1^*#1^-1^/4#", "Remove the parenthesis."},
          {"#1/1#*11*1^-1^*#1^-1^/4#", "Remove the parenthesis."},
          {"1*11*#1/(1)#*#1/(1)#*#1/4#", kRemoveExponents},
          {"1*11*#1/1#*#1/(1)#*#1/4#", "Remove the parenthesis."},
          {"1*11*#1/1#*#1/1#*#1/4#", "Remove the parenthesis."},
          {"11*#1/1#*#1/1#*#1/4#", Multiplied("1", "11")},
          {"11*#1/1#*#1/4#", Multiplied("11", "#1/1#")},
          {"11*#1/4#", Multiplied("11", "#1/1#")},
          {"#11/4#", Multiplied("11", "#1/4#")},
          {"2.8", "Convert #11/4# to decimal notation by dividing the numerator by the denominator (2.8)."}},
         {.useFraction = false, .roundDigits = 1}},
        // The factor in front of a parenthesis is rounded where it stands: 1/2 is not the start of
        // 1/2165.
        {81,
         "1^-1*1^-1*2165^-1*2^-1*9",
         {{"#1/(1)#*#1/(1)#*#1/(2165)#*#1/(2)#*9", kRemoveExponents},
          {"#1/1#*#1/(1)#*#1/(2165)#*#1/(2)#*9", "Remove the parenthesis."},
          {"#1/1#*#1/1#*#1/(2165)#*#1/(2)#*9", "Remove the parenthesis."},
          {"#1/1#*#1/1#*#1/2165#*#1/(2)#*9", "Remove the parenthesis."},
          {"#1/1#*#1/1#*#1/2165#*.5(9)", "Reduce the term in front of the parenthesis before multiplying."},
          {"#1/1#*#1/1#*#1/2165#*(4.5)", "Multiply the .5 by the term inside the parenthesis."},
          {"#1/1#*#1/1#*(#4.5/2165#)", "Multiply the #1/2165# by the term inside the parenthesis."},
          {"#1/1#*(#4.5/2165#)", "Multiply the 1 by the term inside the parenthesis."},
          {"(#4.5/2165#)", "Multiply the 1 by the term inside the parenthesis."},
          {"#4.5/2165#", "Remove the parenthesis."},
          {".0021",
           "Convert #4.5/2165# to decimal notation by dividing the numerator by the denominator (.0021)."}},
         {.useFraction = false, .roundDigits = 4}},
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
TEST(DecimalMode, DecimalNumbersAddAndMultiplyWithTheirPlaces) {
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
        // A number below 1E-04 that starts the sum is written, not lost, when the next one is rounded.
        {91,
         ".00002-.000015",
         {{"-2E-05+2E-05", "Convert the decimal number to a fraction."},
          {"0", "Add 2E-05 and -2E-05 to form the new term (0)."}},
         fivePlaces},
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

// A difference of two close decimals is the difference of the numbers as written: the float of
// 9111.1 is 9111.0996, and its difference with 9111 would show .09961 at five places. Products,
// quotients and absolute values of such a difference go on from the value written.
TEST(DecimalMode, DifferencesOfCloseDecimalsKeepTheirValue) {
    const Settings fourPlaces{.useFraction = false, .roundDigits = 4};
    const Settings fivePlaces{.useFraction = false, .roundDigits = 5};
    ExpectSolves({
        {kTopicArithmetic,
         "9111.1-9111",
         {{".1", "Subtract 9111 from 9111.1 to form the new term (.1)."}},
         fivePlaces},
        {kTopicArithmetic,
         "-9111.1+9111",
         {{"-.1", "Add 9111 and -9111.1 to form the new term (-.1)."}},
         fourPlaces},
        {kTopicArithmetic,
         "9111-9111.6",
         {{"-.6", "Subtract 9111.6 from 9111 to form the new term (-.6)."}},
         fourPlaces},
        {kTopicArithmetic,
         ".1-9111+9111+1",
         {{"-9110.9+9111+1", "Subtract 9111 from .1 to form the new term (-9110.9)."},
          {".1+1", "Add 9111 and -9110.9 to form the new term (.1)."},
          {"1.1", "Add 1 and .1 to form the new term (1.1)."}},
         fourPlaces},
        {kTopicArithmetic,
         "9111.1*1-9111",
         {{"9111.1-9111", Multiplied("9111.1", "1")},
          {".1", "Subtract 9111 from 9111.1 to form the new term (.1)."}},
         fivePlaces},
        {kTopicArithmetic,
         "4*6111/3-.1+9*3111-6*6101-1",
         {{"#24444/3#-.1+9*3111-6*6101-1", Multiplied("4", "#6111/3#")},
          {"#24444/3#-.1+27999-6*6101-1", Multiplied("9", "3111")},
          {"#24444/3#-.1+27999-36606-1", Multiplied("6", "6101")},
          {"8148-.1+27999-36606-1",
           "Convert #24444/3# to decimal notation by dividing the numerator by the denominator. (8148)."},
          {"8147.9+27999-36606-1", "Subtract .1 from 8148 to form the new term (8147.9)."},
          {"36146.9-36606-1", "Add 27999 and 8147.9 to form the new term (36146.9)."},
          {"-459.1-1", "Subtract 36606 from 36146.9 to form the new term (-459.1)."},
          {"-460.1", "Subtract 1 from -459.1 to form the new term (-460.1)."}},
         fourPlaces},
        {kTopicAbsoluteValues,
         "|9111.1-9111|",
         {{"|.1|", "Subtract 9111 from 9111.1 to form the new term (.1)."},
          {".1", "Since .1 > 0, the absolute value of .1 is .1."}},
         fivePlaces},
        {kTopicComplexArithmetic,
         "(9112/5-1822)*3",
         {{"(#27336/5#-5466)", "Multiply the polynomial inside the parenthesis by 3."},
          {"#27336/5#-5466", "Remove the parenthesis."},
          {"5467.2-5466",
           "Convert #27336/5# to decimal notation by dividing the numerator by the denominator (5467.2)."},
          {"1.2", "Subtract 5466 from 5467.2 to form the new term (1.2)."}},
         fivePlaces},
        {kTopicComplexArithmetic,
         "(9111.1-9111)/3",
         {{"#(.1)/3#", "Subtract 9111 from 9111.1 to form the new term (.1)."},
          {"#.1/3#", "Remove the parenthesis."},
          {".03333",
           "Convert #.1/3# to decimal notation by dividing the numerator by the denominator (.03333)."}},
         fivePlaces},
        // A sum of seven digits and more is written with its own seven digits: the float nearest
        // 9745.7223 is 9745.72266, which would write 9745.723.
        {kTopicArithmetic,
         "9753.889-8.1667",
         {{"9745.722", "Subtract 8.1667 from 9753.889 to form the new term (9745.722)."}},
         fourPlaces},
        // Like terms add the same way, and an equation divides by the sum written.
        {kTopicSimplifyingPolynomials,
         "9111.1x-9111x",
         {{".1x", "Subtract 9111x from 9111.1x to form the new term (.1x)."}},
         fivePlaces},
        {kTopicSolvingEquations,
         "9111.1x=9111x+1",
         {{"9111.1x[-9111x]=9111x[-9111x]+1",
           "Solve the right-hand side of the equation for [x] by moving all terms containing [x] to the "
           "left-hand side."},
          {".1x=1", "Subtract 9111x from 9111.1x to form the new term (.1x)."},
          {"+#.1x/[.1]#=#1/[.1]#", "Solve for x by dividing both sides of the equation by  .1."},
          {"x=10", "Simplify the fractions to solve for [x]."}},
         fivePlaces},
    });
}

// Each number a line writes is the exact value of the line before rounded once: a product of three
// decimals kept to four places and then to seven digits would round 1218.22947 through the tie
// 1218.2295 to 1218.23. A rounding that is a line of its own rounds the line before it.
TEST(DecimalMode, EachNumberIsRoundedOnceFromTheExactValue) {
    ExpectSolves({
        {kTopicArithmetic,
         "4.57*32.91*8.1",
         {{"150.3987*8.1", Multiplied("4.57", "32.91")}, {"1218.229", Multiplied("150.3987", "8.1")}},
         {.useFraction = false, .roundDigits = 3}},
        {kTopicArithmetic,
         "69.14*6.3*5.97",
         {{"435.582*5.97", Multiplied("69.14", "6.3")},
          {"2600.425", Multiplied("435.582", "5.97")},
          {"2600.4", "Convert the decimal number to a fraction."}},
         {.useFraction = false, .roundDigits = 1}},
        {kTopicArithmetic,
         ".05*.11*9.1",
         {{".0055*9.1", Multiplied(".05", ".11")},
          {".05", Multiplied(".0055", "9.1")},
          {"0", "Convert the decimal number to a fraction."}},
         {.useFraction = false, .roundDigits = 1}},
    });
}

// A letter term whose number rounds to 0 at the places keeps its fraction, with its letters below
// the bar as above it, and like terms over the same letters still join it; a number left when the
// letters cancel is written as a decimal in a step of its own.
TEST(DecimalMode, SmallLetterTermsKeepTheirFractionAndNumbersEndAsDecimals) {
    ExpectSolves({
        {kTopicNegativeExponents,
         "2x^-1/999",
         {{"#2/999x#",
           "Remove the negative exponent by moving the term to the denominator (ex. "
           "x^-1^=#1/x^1^#)."}},
         {.useFraction = false, .roundDigits = 2}},
        {kTopicNegativeExponents,
         "x^-1/999-x^-1/999",
         {{"#1/999x#-#x^-1^/999#",
           "Remove the negative exponent by moving the term to the denominator "
           "(ex. x^-1^=#1/x^1^#)."},
          {"#1/999x#-#1/999x#",
           "Remove the negative exponent by moving the term to the denominator "
           "(ex. x^-1^=#1/x^1^#)."},
          {"0", "Subtract #1/999x# from #1/999x# to form the new term (0)."}},
         {.useFraction = false, .roundDigits = 2}},
        {kTopicSimplifyingPolynomials,
         "x-x+1/3",
         {{"#1/3#", "Subtract x from x to form the new term (0)."},
          {".33", "Convert #1/3# to decimal notation by dividing the numerator by the denominator (.33)."}},
         {.useFraction = false, .roundDigits = 2}},
        {kTopicNegativeExponents,
         "1/3+x^-1",
         {{"#1/3#+#1/x#",
           "Remove the negative exponent by moving the term to the denominator (ex. "
           "x^-1^=#1/x^1^#)."},
          {"#1/x#+.33",
           "Convert #1/3# to decimal notation by dividing the numerator by the denominator (.33)."}},
         {.useFraction = false, .roundDigits = 2}},
    });
}

}  // namespace
}  // namespace oz::test
