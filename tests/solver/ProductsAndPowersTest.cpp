// Products and powers of numbers: multiplied before they are added, written out with their
// letters, exact for negative powers, and zero factors deciding first.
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

// A product is multiplied before like terms are added or groups are multiplied as polynomials, and a
// term's sign is not raised with its number.
TEST(ProductsAndPowers, FactorsOfOneAreMultipliedNotAdded) {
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

// A number's own power with letters after it is written out in full and keeps its letters:
// 3^2x is 3*3x, not 3.
TEST(ProductsAndPowers, PowerOfANumberBeforeLettersKeepsThem) {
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

// A number with a negative power is one over the power: its parts stay whole numbers, and a part
// past the number texts is an overflow, never a fraction found near its float.
TEST(ProductsAndPowers, NegativePowersOfNumbersStayExact) {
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
TEST(ProductsAndPowers, APowerThatKeepsTheValueIsStillWorkedOut) {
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

// A zero factor decides before the other product is formed, which might not fit the number texts.
TEST(ProductsAndPowers, AZeroFactorDecidesBeforeTheOtherProduct) {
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

// A factor 0 after others takes them one by one from its left: 2552*3920 would pass the number
// texts on the way to 0.
TEST(ProductsAndPowers, AZeroFactorIsMultipliedFirst) {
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

// Letters below a bar stay there while the exponents beside them are written out, and a zero number
// in front of a parenthesis makes every number's product 0, whatever its sign, in the step that names it.
TEST(ProductsAndPowers, WritingOutPowersAndZeroFactorsKeepTheirTerms) {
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

}  // namespace
}  // namespace oz::test
