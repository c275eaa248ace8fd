// Parentheses and groups: a sign or factor moves only where the value stays, a group power stays
// with its group, and wide groups are worked whole.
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

// A "-" inside parentheses after "*", "/" or a fraction moves to the front of its term.
TEST(GroupsAndParentheses, RemovingParenthesesKeepsTheSignInside) {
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
TEST(GroupsAndParentheses, FactorsAreDistributedOnlyWhereThatKeepsTheValue) {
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

// Longer problems whose working passes the rules where a value is easily lost: powers 0 beside
// groups, a group after ")", a factor made a group inside a powered group.
TEST(GroupsAndParentheses, LongerProblemsEndOnTheirValue) {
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

// A group power is multiplied out only while the group it belongs to is still there.
TEST(GroupsAndParentheses, GroupPowerIsNotCarriedOverToAnotherGroup) {
    const std::vector<Step> steps = Solve(121, "7-2(4-2^0)^2-3(10/1+5+(10^2*3^0-2)^0)");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().line, "-59");
}

// Groups of many terms: a factor distributed into 22 terms, and 121 partial products of two 11-term
// groups.
TEST(GroupsAndParentheses, WideGroupsAreWorked) {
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
TEST(GroupsAndParentheses, ProductOfTwoLongPolynomials) {
    const std::vector<Step> steps = Solve(102, "(x^4+x^3+x^2+x+1)*(x^4+x^3+x^2+x+1)");
    ASSERT_EQ(steps.size(), 19U);
    EXPECT_EQ(steps.front().explain,
              "Multiply the polynomials together by multiplying each term of the first by every term in the "
              "second.");
    EXPECT_EQ(steps.back(), (Step{"x^8^+2x^7^+3x^6^+4x^5^+5x^4^+4x^3^+3x^2^+2x+1",
                                  "Add x and x to form the new term (2x)."}));
}

// What follows a closed group is read afresh each time the line is read: the number over 50 after
// "(1)" is not divided by 50 again on every step.
TEST(GroupsAndParentheses, ADenominatorAfterAGroupIsReadOnce) {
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
TEST(GroupsAndParentheses, ANegativePowerAfterGroupsStaysWithItsNumber) {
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
TEST(GroupsAndParentheses, PowersInsideAGroupComeBeforeItsProduct) {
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
TEST(GroupsAndParentheses, ALineParsedAgainReadsTheSame) {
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

// Letters below the bar of the factor in front of parentheses go below the bar of the product, and
// the factor is named with them.
TEST(GroupsAndParentheses, LettersBelowTheFactorsBarStayInTheProduct) {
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

// A 0 after "^-" is the exponent of the factor before it, not a zero factor of the term: the number
// between it and the parenthesis is multiplied in, never dropped.
TEST(GroupsAndParentheses, AZeroExponentBeforeAParenthesisIsNoZeroFactor) {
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
TEST(GroupsAndParentheses, ALongChainOfFactorsIsWorkedToTheEnd) {
    const char* const one = "Multiply the 1 by the term inside the parenthesis.";
    const char* const oneEach = "Multiply the 1 by each one of the terms inside the parenthesis.";
    // In decimals the half is converted once no product leads into the group: rounded before the
    // factors in front multiply it, it would be multiplied rounded.
    std::vector<Step> decimals = {{"1*1*1*1*1*1*1*1*1*1(-#1/2#+1)", kRemoveExponents}};
    for (const char* chain : {"1*1*1*1*1*1*1*1*1(-#1/2#+1)", "1*1*1*1*1*1*1*1(-#1/2#+1)",
                              "1*1*1*1*1*1*1(-#1/2#+1)", "1*1*1*1*1*1(-#1/2#+1)", "1*1*1*1*1(-#1/2#+1)",
                              "1*1*1*1(-#1/2#+1)", "1*1*1(-#1/2#+1)", "1*1(-#1/2#+1)", "1(-#1/2#+1)"})
        decimals.push_back({chain, oneEach});
    decimals.push_back(
        {"1(-.5+1)",
         "Convert #-1/2# to decimal notation by dividing the numerator by the denominator (-.5)."});
    decimals.push_back({"1(.5)", "Add 1 and -.5 to form the new term (.5)."});
    decimals.push_back({"(.5)", one});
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

}  // namespace
}  // namespace oz::test
