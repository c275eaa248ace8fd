// The seven digits of the number texts: a value past them is reduced back within them when it
// can be, and is an overflow when it cannot, never a rounded answer.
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

// A product of fractions past the seven digits of the number texts is written in lowest terms when
// that brings it back within them.
TEST(NumberLimits, LargeFractionProductsAreReducedAsTheyAreMultiplied) {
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
TEST(NumberLimits, ValuesPastTheNumberTextsOverflow) {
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

// A number in front of a parenthesis that a number divides afterwards shares its common factor
// with the divisor before it is multiplied in, when the product would pass the seven digits of the
// number texts: the answer fits, and no overflow is shown for it.
TEST(NumberLimits, AFactorCancelsWithTheDivisorBeforeAProductPassesSevenDigits) {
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

// While fractions are wanted, a product of decimals whose places pass the seven digits of the number
// texts is written in whole numbers in lowest terms when that fits; else it is an overflow.
TEST(NumberLimits, ADecimalProductPastSevenDigitsIsWrittenInLowestTerms) {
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
        // Decimal answers keep the rounded product where cutting it leaves the answer as it is, and
        // write the quotient at once where it would not (111/2*1011.12 would end on 56117.15).
        {91,
         "123*813.14/6",
         {{"#100016.2/6#", "Multiply 123 by #813.14/6# using the order of operations."},
          {"16669.37",
           "Convert #100016.2/6# to decimal notation by dividing the numerator by the denominator "
           "(16669.37)."}},
         {.useFraction = false}},
        {91,
         "111/2*1011.12",
         {{"56117.16", "Multiply #111/2# by 1011.12 using the order of operations."}},
         {.useFraction = false, .roundDigits = 3}},
    });
    try {
        Solve(91, "21*5111.11");
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kOverflow);
    }
}

// A decimal sum past the seven digits of the number texts that more working takes on is an
// overflow when the answer would show the places it loses: cut, 39366-.875 would be 39365.12 and
// the answer 263.1211, not 263.125. Inside bars or parentheses the line works on, any such sum is,
// of two terms too: whatever comes after may bring the answer down to those places (cut, the
// 9111.0003 of -|1/3011+9111|+9111 would end on 0). As the answer itself, or on the way to an answer
// as long, it keeps the float's seven digits.
TEST(NumberLimits, ADecimalSumCutToSevenDigitsIsNotWorkedOn) {
    const struct {
        int16_t topic;
        std::string typed;
        int16_t places;
        std::vector<Step> before;
    } overflows[] = {
        {kTopicComplexArithmetic,
         "39366-7/8-39102",
         4,
         {{"-.875+39366-39102",
           "Convert #-7/8# to decimal notation by dividing the numerator by the denominator (-.875)."}}},
        // Combined before the fraction left beside them: 8.28125+92 is 100.28125.
        {kTopicComplexArithmetic,
         "(1/4-3)*1325/40+92",
         5,
         {{"(#1325/160#-#3975/40#)+92", "Multiply the polynomial inside the parenthesis by #1325/40#."},
          {"#1325/160#-#3975/40#+92", "Remove the parenthesis."},
          {"#265/32#-#3975/40#+92",
           "Convert #1325/160# to decimal notation by dividing the numerator by the denominator. (8.28125)."},
          {"#265/32#-#795/8#+92", "Reduce fractions."},
          {"8.28125-#795/8#+92",
           "Convert #265/32# to decimal notation by dividing the numerator by the denominator (8.28125)."}}},
        {kTopicAbsoluteValues,
         "-|1/3011+9111|+9111",
         4,
         {{"-|.0003+9111|+9111",
           "Convert #1/3011# to decimal notation by dividing the numerator by the denominator (.0003)."}}},
        {kTopicAbsoluteValues,
         "9111-|4111+5111+1/2223|",
         4,
         {{"9111-|9222+#1/2223#|", "Add 5111 and 4111 to form the new term (9222)."},
          {"9111-|.0004+9222|",
           "Convert #1/2223# to decimal notation by dividing the numerator by the denominator (.0004)."}}},
        // Combined as numbers over a common denominator: 10001-.004 is 10000.996.
        {kTopicAbsoluteValues,
         "-6111+|77+9924-4/1010|",
         4,
         {{"-6111+|10001-#4/1010#|", "Add 9924 and 77 to form the new term (10001)."},
          {"-6111+|10001-#2/505#|", "Reduce fractions."},
          {"-6111+|-.004+10001|",
           "Convert #-2/505# to decimal notation by dividing the numerator by the denominator (-.004)."}}},
        {kTopicComplexArithmetic,
         "-6111+1(77+9924-4/1010)",
         4,
         {{"-6111+1(10001-#4/1010#)", "Add 9924 and 77 to form the new term (10001)."},
          {"-6111+1(-#2/505#+10001)",
           "Convert #-4/1010# to decimal notation by dividing the numerator by the denominator. (-.004)."},
          {"-6111+1(-.004+10001)",
           "Convert #-2/505# to decimal notation by dividing the numerator by the denominator (-.004)."}}},
        // Fractions added exactly beside a letter, then written at the places: 9111.0003.
        {kTopicSimplifyingPolynomials, "x+1(9111+1/3011)-9111", 4, {}},
        // The number of a sum with a letter: -4555+.0003 is -4554.9997, and the answer x+.5003.
        {kTopicSimplifyingPolynomials,
         "x+1/3011+9111/2-4555",
         4,
         {{"x+#9111/2#-4555+.0003",
           "Convert #1/3011# to decimal notation by dividing the numerator by the denominator (.0003)."},
          {"x-4555+.0003+4555.5",
           "Convert #9111/2# to decimal notation by dividing the numerator by the denominator (4555.5)."}}},
    };
    for (const auto& c : overflows) {
        SCOPED_TRACE(c.typed);
        try {
            Solve(c.topic, c.typed, {.useFraction = false, .roundDigits = c.places});
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kOverflow);
        }
        EXPECT_EQ(RecordedSteps(), c.before);
    }
    const Settings fourPlaces{.useFraction = false, .roundDigits = 4};
    ExpectSolves(
        {{kTopicComplexArithmetic,
          "39366-7/8",
          {{"-.875+39366",
            "Convert #-7/8# to decimal notation by dividing the numerator by the denominator (-.875)."},
           {"39365.12", "Add 39366 and -.875 to form the new term (39365.12)."}},
          fourPlaces},
         {kTopicExponents,
          "7/3-32^2+1",
          {{"#7/3#-32*32+1", kRemoveExponents},
           {"#7/3#-1024+1", Multiplied("32", "32")},
           {"2.3333-1024+1",
            "Convert #7/3# to decimal notation by dividing the numerator by the denominator (2.3333)."},
           {"-1021.667+1", "Subtract 1024 from 2.3333 to form the new term (-1021.667)."},
           {"-1020.667", "Add 1 and -1021.667 to form the new term (-1020.667)."}},
          fourPlaces},
         // Bars that hold the whole line hold its answer.
         {kTopicAbsoluteValues,
          "|1/3011+9111|",
          {{"|.0003+9111|",
            "Convert #1/3011# to decimal notation by dividing the numerator by the denominator (.0003)."},
           {"|9111|", "Add 9111 and .0003 to form the new term (9111)."},
           {"9111", "Since 9111 > 0, the absolute value of 9111 is 9111."}},
          fourPlaces},
         // Sums that the number texts write go on as before.
         {kTopicAbsoluteValues,
          "-|911+1/3011|+911",
          {{"-|.0003+911|+911",
            "Convert #1/3011# to decimal notation by dividing the numerator by the denominator (.0003)."},
           {"-|911.0003|+911", "Add 911 and .0003 to form the new term (911.0003)."},
           {"-911.0003+911", "Since 911.0003 > 0, the absolute value of 911.0003 is 911.0003."},
           {"-.0003", "Add 911 and -911.0003 to form the new term (-.0003)."}},
          fourPlaces},
         {kTopicSimplifyingPolynomials,
          "x+1(911+1/3011)-911",
          {{"x+1(911.0003)-911", "Combine fractions using fraction arithmetic."},
           {"x+(911.0003)-911", "Multiply the 1 by the term inside the parenthesis."},
           {"x+911.0003-911", "Remove the parenthesis."},
           {"x+.0003", "Subtract 911 from 911.0003 to form the new term (.0003)."}},
          fourPlaces}});
}

}  // namespace
}  // namespace oz::test
