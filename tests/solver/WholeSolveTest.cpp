// Whole Solves of the expression topics: the typed problem, the settings, and every step line and
// explanation the student sees.
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "SolveFixture.h"
#include "engine/TopicIds.h"
#include "runtime/RuntimeError.h"

namespace oz::test {
namespace {

// Sentence for a power written out as a product of its base. The expectations below also use it
// where a negative power goes under a 1 (2^-2 → #1/(2*2)#), where a power 1 only loses its
// exponent (7^1 → (7)), and where a numerator's power is written in parentheses.
const char* const kRemoveExponents =
    "Remove exponents by multiplying the number by itself the same number of times as the exponent.";
// Sentence for a group raised to a power that is replaced by that many copies: (x+1)^2 →
// (x+1)(x+1), and (1/2)^2 → (#1/2#)(#1/2#).
const char* const kExpand =
    "Expand the term out by replacing it with the same number of factors as the power it is raised to.";
// Sentence for two groups multiplied term by term, the first group's terms in order: (x+2)(x-3) →
// x^2-3x+2x-6. The like terms are left for a later step.
const char* const kMultiplyEach =
    "Multiply the polynomials together by multiplying each term of the first by every term in the second.";
// The long reordering sentence, with its trailing space. The steps that use it put a term of
// higher degree in front (2+3x+12 → 3x+2+12) before the numbers are added.
const char* const kReorder =
    "Polynomials are written in decreasing order of terms. The largest term or the term with the highest "
    "exponent "
    "in the polynomial is usually written first. The first term in a polynomial is called the leading term. ";

// Products are taken one pair a step from the left, and sums follow (4+6, then 10-5). A power
// becomes its written-out product in one step, and several powers can change in the same step
// (3^2+4^2 → 3*3+4*4). In 2^3-5^0 that step carries the zero-power sentence. A negative power goes
// under a 1 with its product in parentheses, which are dropped once the product is 4. 1/2*4
// becomes 4/2 and reduces to 2, with the factor 2 shown.
TEST(WholeSolve, ProductsAndPowersOfNumbers) {
    ExpectSolves({
        {91,
         "4+2*3-5",
         {{"4+6-5", "Multiply 2 by 3 using the order of operations."},
          {"10-5", "Add 6 and 4 to form the new term (10)."},
          {"5", "Subtract 5 from 10 to form the new term (5)."}}},
        {81,
         "2^3-5^0",
         {{"2*2*2-1", "Any number raised to the 0th power is 1."},
          {"4*2-1", "Multiply 2 by 2 using the order of operations."},
          {"8-1", "Multiply 4 by 2 using the order of operations."},
          {"7", "Subtract 1 from 8 to form the new term (7)."}}},
        {81,
         "3^2+4^2",
         {{"3*3+4*4", kRemoveExponents},
          {"9+4*4", "Multiply 3 by 3 using the order of operations."},
          {"9+16", "Multiply 4 by 4 using the order of operations."},
          {"25", "Add 16 and 9 to form the new term (25)."}}},
        {81,
         "2^-2",
         {{"#1/(2*2)#", kRemoveExponents},
          {"#1/(4)#", "Multiply 2 by 2 using the order of operations."},
          {"#1/4#", "Remove the parenthesis."}}},
        {121,
         "1/2*4",
         {{"#4/2#", "Multiply #1/2# by 4 using the order of operations."},
          {"2", "Reduce #4/2# by dividing the numerator and denominator by 2. ( #4/2# = #2*2/2*1# )"}}},
        {102, "2x*3x", {{"6x^2^", "Multiply 2x by 3x using the order of operations."}}},
        {102, "x^2/3*x", {{"#x^3^/3#", "Multiply #x^2^/3# by x using the order of operations."}}},
        // Nothing to work: one pass, no step.
        {102, "x", {}},
    });
}

// (x+1)^2 is written as two copies, multiplied out and freed of its parentheses; then x+x becomes
// 2x. In 3(x+1)^2 the groups are multiplied first and the 3 is distributed after. In 2^3(4+1) the
// sum becomes 5 first, then each 2 next to the group goes in: 2*2*2(5) → 2*2(10) → 2(20) → (40).
// In 2^-2(4+4) the reciprocal becomes 1/4 before the group's sum, and 1/4*8 = 8/4 is reduced by 4
// to 2.
TEST(WholeSolve, PowersOfGroupsAndOfTheirFactors) {
    ExpectSolves({
        {102,
         "(x+1)^2",
         {{"(x+1)(x+1)", kExpand},
          {"(x^2^+x+x+1)", kMultiplyEach},
          {"x^2^+x+x+1", "Remove the parenthesis."},
          {"x^2^+2x+1", "Add x and x to form the new term (2x)."}}},
        {102,
         "3(x+1)^2",
         {{"3(x+1)(x+1)", kExpand},
          {"3(x^2^+x+x+1)", kMultiplyEach},
          {"(3x^2^+3x+3x+3)", "Multiply the 3 by each one of the terms inside the parenthesis."},
          {"3x^2^+3x+3x+3", "Remove the parenthesis."},
          {"3x^2^+6x+3", "Add 3x and 3x to form the new term (6x)."}}},
        {102,
         "(x+1)^0",
         {{"(1)", "Any number raised to the 0th power is 1."}, {"1", "Remove the parenthesis."}}},
        {121,
         "2^3(4+1)",
         {{"2*2*2(4+1)", kRemoveExponents},
          {"2*2*2(5)", "Add 1 and 4 to form the new term (5)."},
          {"2*2(10)", "Multiply the 2 by the term inside the parenthesis."},
          {"2(20)", "Multiply the 2 by the term inside the parenthesis."},
          {"(40)", "Multiply the 2 by the term inside the parenthesis."},
          {"40", "Remove the parenthesis."}}},
        {121,
         "5^0(4+1)",
         {{"1(4+1)", "Any variable or number raised to the 0th power is 1."},
          {"1(5)", "Add 1 and 4 to form the new term (5)."},
          {"(5)", "Multiply the 1 by the term inside the parenthesis."},
          {"5", "Remove the parenthesis."}}},
        {121,
         "2^-2(4+4)",
         {{"#1/(2*2)#*(4+4)", kRemoveExponents},
          {"#1/(4)#*(4+4)", "Multiply 2 by 2 using the order of operations."},
          {"#1/4#(4+4)", "Remove the parenthesis."},
          {"#1/4#(8)", "Add 4 and 4 to form the new term (8)."},
          {"#1/4#*8", "Remove the parenthesis."},
          {"#8/4#", "Multiply #1/4# by 8 using the order of operations."},
          {"2", "Reduce #8/4# by dividing the numerator and denominator by 4. ( #8/4# = #4*2/4*1# )"}}},
    });
}

// 3(x+4) becomes (3x+12) in one step; the parentheses go, the reorder puts 3x first, and 2+12 =
// 14. A reducible fraction in front is reduced first (6x/4 → 3x/2). 2/3 is in lowest terms, so
// with fractions on it is distributed at once and 6/3 is reduced to 2 afterwards. In decimal mode
// 2/3 is first written .67 at two digits, and .67 times 3 gives 2.01, not 2, because the rounded
// factor is distributed. A group times a monomial on its right gets the polynomial sentence.
TEST(WholeSolve, DistributingAndRemovingParentheses) {
    ExpectSolves({
        {102,
         "2+3(x+4)",
         {{"2+(3x+12)", "Multiply the 3 by each one of the terms inside the parenthesis."},
          {"2+3x+12", "Remove the parenthesis."},
          {"3x+2+12", kReorder},
          {"3x+14", "Add 12 and 2 to form the new term (14)."}}},
        {102,
         "5(x)",
         {{"(5x)", "Multiply the 5 by the term inside the parenthesis."}, {"5x", "Remove the parenthesis."}}},
        // A bare minus: the products leave no step of their own.
        {102, "-(x-5)", {{"-x+5", "Remove the parenthesis."}}},
        {102,
         "6x/4(x+1)",
         {{"#3x/2#(x+1)", "Reduce the term in front of the parenthesis before multiplying."},
          {"(#3x^2^/2#+#3x/2#)", "Multiply the #3x/2# by each one of the terms inside the parenthesis."},
          {"#3x^2^/2#+#3x/2#", "Remove the parenthesis."}}},
        {102,
         "2/3(x+3)",
         {{"(#2x/3#+#6/3#)", "Multiply the #2/3# by each one of the terms inside the parenthesis."},
          {"#2x/3#+#6/3#", "Remove the parenthesis."},
          {"#2x/3#+2", "Reduce #6/3# by dividing the numerator and denominator by 3."}}},
        {102,
         "2/3(x+3)",
         {{".67(x+3)", "Reduce the term in front of the parenthesis before multiplying."},
          {"(.67x+2.01)", "Multiply the .67 by each one of the terms inside the parenthesis."},
          {".67x+2.01", "Remove the parenthesis."}},
         {.useFraction = false}},
        {102,
         "(x+1)*2x^3-5",
         {{"(2x^4^+2x^3^)-5", "Multiply the polynomial inside the parenthesis by 2x^3^."},
          {"2x^4^+2x^3^-5", "Remove the parenthesis."}}},
    });
}

// In (x+2)(x-3), -3x and 2x are added to -x. Two groups of single numbers get "Multiply the 3 by 4
// ...", with the product named. When x and -x cancel, the sentence still quotes "(0)" while the
// line drops the term. In 3(x+1)(x-1) the two groups are multiplied and combined to x^2-1 before
// the 3 is distributed.
TEST(WholeSolve, PolynomialProducts) {
    ExpectSolves({
        {102,
         "(x+2)(x-3)",
         {{"(x^2^-3x+2x-6)", kMultiplyEach},
          {"x^2^-3x+2x-6", "Remove the parenthesis."},
          {"x^2^-x-6", "Add 2x and -3x to form the new term (-x)."}}},
        {121,
         "(3)(4)",
         {{"(12)", "Multiply the 3 by 4 to form the new term (12)."}, {"12", "Remove the parenthesis."}}},
        // Fractions are named whole, not by their numerators.
        {121,
         "(1/2)^2",
         {{"(#1/2#)(#1/2#)", kExpand},
          {"(#1/4#)", "Multiply the #1/2# by #1/2# to form the new term (#1/4#)."},
          {"#1/4#", "Remove the parenthesis."}}},
        {102,
         "(2x)(x-1)",
         {{"(2x^2^-2x)", "Multiply the polynomial inside the parenthesis by 2x."},
          {"2x^2^-2x", "Remove the parenthesis."}}},
        {102,
         "(-x+1)(x+1)",
         {{"(-x^2^-x+x+1)", kMultiplyEach},
          {"-x^2^-x+x+1", "Remove the parenthesis."},
          {"-x^2^+1", "Add x and -x to form the new term (0)."}}},
        {102,
         "3(x+1)(x-1)",
         {{"3(x^2^-x+x-1)", kMultiplyEach},
          {"3(x^2^-1)", "Add x and -x to form the new term (0)."},
          {"(3x^2^-3)", "Multiply the 3 by each one of the terms inside the parenthesis."},
          {"3x^2^-3", "Remove the parenthesis."}}},
    });
}

// A polynomial times a group over a number, (-x-1)(4)/5, takes the number below every product: the
// group after it is then multiplied as any other, and the answer keeps no group.
TEST(WholeSolve, APolynomialTimesAGroupOverANumberEndsWithoutGroups) {
    // In the first case 2^2 is written out inside the numerator's parentheses and made 4. The
    // leading minus then goes into the group as (-x-1), and 4/5 and 3 are taken in turn:
    // -4x/5-4/5, then -12x/5-12/5. With 2 in front, the minus becomes "+" before the negated
    // group, and at the end 2-12/5 = 10/5-12/5 = -2/5. The letter t is worked as x is. A factor of
    // 0 turns the group into (0).
    ExpectSolves({
        {102,
         "-(x+1)*1*2^2/5*(3)",
         {{"-(x+1)*#1(2*2)/5#(3)", kRemoveExponents},
          {"-(x+1)*#1(4)/5#(3)", "Multiply 2 by 2 using the order of operations."},
          {"#(-x-1)(4)/5#(3)", "Multiply the polynomial inside the parenthesis by 1."},
          {"(-#4x/5#-#4/5#)(3)", "Multiply the polynomial inside the parenthesis by #4/5#."},
          {"(-#12x/5#-#12/5#)", "Multiply the polynomial inside the parenthesis by 3."},
          {"-#12x/5#-#12/5#", "Remove the parenthesis."}}},
        {102,
         "2-(x+1)*1*2^2/5*(3)",
         {{"2-(x+1)*#1(2*2)/5#(3)", kRemoveExponents},
          {"2-(x+1)*#1(4)/5#(3)", "Multiply 2 by 2 using the order of operations."},
          {"2+#(-x-1)(4)/5#(3)", "Multiply the polynomial inside the parenthesis by 1."},
          {"2+(-#4x/5#-#4/5#)(3)", "Multiply the polynomial inside the parenthesis by #4/5#."},
          {"2+(-#12x/5#-#12/5#)", "Multiply the polynomial inside the parenthesis by 3."},
          {"2-#12x/5#-#12/5#", "Remove the parenthesis."},
          {"-#12x/5#+2-#12/5#", kReorder},
          {"-#12x/5#-#2/5#", "Combine fractions using fraction arithmetic."}}},
        {102,
         "-(t+1)*1*1^0/2*(1)",
         {{"-(t+1)*#1(1)/2#(1)", "Any variable or number raised to the 0th power is 1."},
          {"#(-t-1)(1)/2#(1)", "Multiply the polynomial inside the parenthesis by 1."},
          {"(-#t/2#-#1/2#)(1)", "Multiply the polynomial inside the parenthesis by #1/2#."},
          {"(-#t/2#-#1/2#)", "Multiply the polynomial inside the parenthesis by 1."},
          {"-#t/2#-#1/2#", "Remove the parenthesis."}}},
        {102,
         "1*1-(1-x)*1*1^1/2*(0)",
         {{"1*1-(-x+1)*#1(1)/2#(0)", kRemoveExponents},
          {"1*1+#(x-1)(1)/2#(0)", "Multiply the polynomial inside the parenthesis by 1."},
          {"1*1+(#x/2#-#1/2#)(0)", "Multiply the polynomial inside the parenthesis by #1/2#."},
          {"1*1+(0)", "Multiply the polynomial inside the parenthesis by 0."},
          {"1*1+0", "Remove the parenthesis."},
          {"1+0", "Multiply 1 by 1 using the order of operations."},
          {"1", "Add 0 and 1 to form the new term (1)."}}},
    });
}

// 3~50+~18 takes 25 out of 50 (3*5~2~ → 15~2~) and 9 out of 18 (3~2~), then adds 3~2~ and 15~2~ to
// 18~2~. In ~8+0 the +0 goes in a step of its own. ~2+~3 has no square factor and no like roots,
// so no step is recorded. 2*3 is still worked in this topic where no root is typed.
TEST(WholeSolve, CalculatingRoots) {
    ExpectSolves({
        {82,
         "3~8",
         {{"3*2~2~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem "
           "(8=4*2) there is a perfect square factor (4) that can be moved outside the radical (~4~ = 2)."},
          {"6~2~", "Multiply 3 by 2 using the order of operations."}}},
        {82,
         "~16",
         {{"4",
           "Simplify the square root by removing any perfect squares from under the radical (~16~=4)."}}},
        {82,
         "~72",
         {{"6~2~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem "
           "(72=36*2) there is a perfect square factor (36) that can be moved outside the radical (~36~ = "
           "6)."}}},
        {82,
         "3~50+~18",
         {{"3*5~2~+~18~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem "
           "(50=25*2) there is a perfect square factor (25) that can be moved outside the radical (~25~ = "
           "5)."},
          {"15~2~+~18~", "Multiply 3 by 5 using the order of operations."},
          {"15~2~+3~2~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem "
           "(18=9*2) there is a perfect square factor (9) that can be moved outside the radical (~9~ = 3)."},
          {"18~2~", "Add 3~2~ and 15~2~ to form the new term (18~2~)."}}},
        // A step that only drops a term keeps the step's default sentence, misspelling and all.
        {82,
         "~8+0",
         {{"2~2~+0",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem (8=4*2) there is a perfect square factor (4) that can be moved outside the radical (~4~ "
           "= 2)."},
          {"2~2~", "Simplfy the square roots by removing any perfect squares from under the radical."}}},
        // Nothing under a root to take out, and nothing to add.
        {82, "~2+~3", {}},
        {82, "2*3", {{"6", "Multiply 2 by 3 using the order of operations."}}},
    });
}

// A number typed with zeros in front is read as its number from the problem line on: it is worked,
// and quoted, as the same number typed without them, and no step takes out a perfect square factor
// of 1. Where nothing is left to work, one step shows the problem as read, so that the answer is
// the number and not the line as typed; 0 itself, and a line typed as it reads, get no such step.
TEST(WholeSolve, NumbersTypedWithZerosInFrontAreReadAsTheirNumbers) {
    // Sentence for the root of 0; it is expected wherever a radicand read without its leading
    // zeros is 0.
    const std::string zeroRoot =
        "Simplify the square root by removing any perfect squares from under the radical (~0~=0).";
    // Sentence of the single step that shows the problem as read when nothing else is left to
    // work.
    const std::string zeros = "Zeros in front of a number do not change its value.";
    const Settings decimals = {.useFraction = false};
    // Each case pairs the typed line with the problem line recorded as step 1 and the steps after
    // it. "~08" reads as ~8~ and goes straight to 2~2~. "2~00" reads as 2~0~, so the root becomes
    // 0 and 2*0 is then 0. "03/06" is read as 3/6 and reduced at once, with no zeros step. "00.5"
    // with fractions is read as .5 and converted to 1/2. "1~6035" is read as ~6035~. In decimal
    // mode ".5" and "0.0" are typed as they read and get no step.
    const struct {
        int16_t topic;
        std::string typed, problem;
        std::vector<Step> steps;
        Settings settings = {};
    } cases[] = {
        {kTopicRoots, "2~03", "2~3~", {{"2~3~", zeros}}},
        {kTopicRoots, "9781~0953", "9781~953~", {{"9781~953~", zeros}}},
        {kTopicRoots, "9999~0953", "9999~953~", {{"9999~953~", zeros}}},
        {kTopicRoots, "-~0713", "-~713~", {{"-~713~", zeros}}},
        {kTopicRoots, "03~3", "3~3~", {{"3~3~", zeros}}},
        {kTopicRoots,
         "~08",
         "~8~",
         {{"2~2~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In this "
           "problem (8=4*2) there is a perfect square factor (4) that can be moved outside the radical (~4~ "
           "= 2)."}}},
        {kTopicRoots,
         "2~00",
         "2~0~",
         {{"2*0", zeroRoot}, {"0", "Multiply 2 by 0 using the order of operations."}}},
        {kTopicRoots, "~0", "~0~", {{"0", zeroRoot}}},
        {kTopicRoots, "~00", "~0~", {{"0", zeroRoot}}},
        {kTopicRoots,
         "-5326*3~0561",
         "-5326*3~561~",
         {{"-15978~561~", "Multiply 5326 by 3~561~ using the order of operations."}}},
        {kTopicRoots,
         "0400-91*1~6035-~9989",
         "400-91*~6035~-~9989~",
         {{"400-91~6035~-~9989~", "Multiply 91 by ~6035~ using the order of operations."}}},
        {kTopicFractionArithmetic, "01", "1", {{"1", zeros}}},
        {kTopicFractionArithmetic, "-03", "-3", {{"-3", zeros}}},
        {kTopicFractionArithmetic, "01/02", "#1/2#", {{"#1/2#", zeros}}},
        {kTopicFractionArithmetic, "03/06", "#3/6#", {{"#1/2#", "Reduce fractions."}}},
        {kTopicExponents, "-048", "-48", {{"-48", zeros}}},
        {kTopicExponentialNotation, "03", "3", {{"3", zeros}}},
        {kTopicArithmetic, "04", "4", {{"4", zeros}}},
        {kTopicArithmetic, "00", "0", {{"0", zeros}}},
        {kTopicArithmetic, "0", "0", {}},
        {kTopicArithmetic, "1/02", "#1/2#", {{"#1/2#", zeros}}},
        {kTopicArithmetic, "04+1", "4+1", {{"5", "Add 1 and 4 to form the new term (5)."}}},
        {kTopicArithmetic, "08*1", "8*1", {{"8", "Multiply 8 by 1 using the order of operations."}}},
        {kTopicArithmetic, "00.5", ".5", {{"#1/2#", "Convert the decimal number to a fraction."}}},
        {kTopicArithmetic, "0.5", ".5", {{".5", zeros}}, decimals},
        {kTopicArithmetic,
         "00.5*1",
         ".5*1",
         {{".5", "Multiply .5 by 1 using the order of operations."}},
         decimals},
        {kTopicArithmetic, ".5", ".5", {}, decimals},
        {kTopicArithmetic, "0.0", "0.0", {}, decimals},
        {kTopicSolvingEquations, "x=03", "x=3", {{"x=3", zeros}}},
        {kTopicSimplifyingPolynomials, "055", "55", {{"55", zeros}}},
        {kTopicSimplifyingPolynomials, "05x", "5x", {{"5x", zeros}}},
        {kTopicGraphLinearEquation, "y=03x", "y=3x", {{"y=3x", zeros}}},
        {kTopicAbsoluteValues, "0553", "553", {{"553", zeros}}},
        {kTopicAbsoluteValues, "-00.25", "-.25", {{"-.25", zeros}}, decimals},
        {kTopicComplexArithmetic, "(04)", "(4)", {{"4", "Remove the parenthesis."}}},
        {kTopicNegativeExponents, "03", "3", {{"3", zeros}}},
    };
    // Both checks run for every case: the steps after the problem line, and Steps(1), the problem
    // line itself, which must show the numbers as read.
    for (const auto& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic) + ": " + c.typed);
        EXPECT_EQ(Solve(c.topic, c.typed, c.settings), c.steps);
        EXPECT_EQ(Steps(1), c.problem);
    }
}

// Negative exponents: the group is reduced without its negative-exponent work first, then simplified.
TEST(WholeSolve, NegativeExponents) {
    // Like terms with the same negative power are added first (2x^-1+3x^-1 → 5x^-1) and only then
    // moved below the bar as 5/x. Powers of one letter in a product add: x^-2 times x gives x^-1,
    // so 4x^-2*2x becomes 8x^-1 and then 8/x. The example in each sentence names the power being
    // moved (x^-1^=#1/x^1^#).
    ExpectSolves({
        {150,
         "x^-2",
         {{"#1/x^2^#",
           "Remove the negative exponent by moving the term to the denominator (ex. x^-2^=#1/x^2^#)."}}},
        {150,
         "2x^-1+3x^-1",
         {{"5x^-1^", "Add 3x^-1^ and 2x^-1^ to form the new term (5x^-1^)."},
          {"#5/x#",
           "Remove the negative exponent by moving the term to the denominator (ex. x^-1^=#1/x^1^#)."}}},
        {150,
         "4x^-2*2x",
         {{"8x^-1^", "Multiply 4x^-2^ by 2x using the order of operations."},
          {"#8/x#",
           "Remove the negative exponent by moving the term to the denominator (ex. x^-1^=#1/x^1^#)."}}},
    });
}

// A negative power moved below the bar before a product leaves the letter over itself: the quotient
// is reduced at the end, and a product's explanation closes the power on each side of its bar.
TEST(WholeSolve, NegativeExponentsThatMeetTheirLetterInAProduct) {
    // Sentence expected where a negative power in front of a group is moved below its bar before
    // the product.
    const char* const reduce = "Reduce the term in front of the parenthesis before multiplying.";
    // Sentence expected at the end, where the letter's power is cancelled between numerator and
    // denominator.
    const char* const commonFactors = "Remove common factors from fractions.";
    // In the first case 7^1 becomes (7), 5x^-6 becomes 5/x^6, and 5*7 = 35. Then x^5 and 9 go into
    // the numerator (35x^5/x^6, 315x^5/x^6), and the powers cancel to 315/x since 6-5 = 1. In the
    // long case, 39x^-5 times x is 39x^-4, 6^-2 is 1/36, 39/36 reduces by 3 to 13/12, and
    // 7x^2/3x^8 ends as 7/3x^6. A minus before a moved term shows as "+(-...)" until its
    // parentheses go.
    ExpectSolves({
        {kTopicNegativeExponents,
         "5x^-6*7^1*x^5*9",
         {{"5x^-6^(7)*x^5^*9", kRemoveExponents},
          {"#5/x^6^#(7)*x^5^*9", reduce},
          {"(#35/x^6^#)*x^5^*9", "Multiply the #5/x^6^# by the term inside the parenthesis."},
          {"#35/x^6^#*x^5^*9", "Remove the parenthesis."},
          {"#35x^5^/x^6^#*9", "Multiply #35/x^6^# by x^5^ using the order of operations."},
          {"#315x^5^/x^6^#", "Multiply #35x^5^/x^6^# by 9 using the order of operations."},
          {"#315/x#", commonFactors}}},
        {kTopicNegativeExponents,
         "1x^-2*2^1*x*3",
         {{"x^-2^(2)*x*3", kRemoveExponents},
          {"x^-2^(2x)*3", "Multiply 2 by x using the order of operations."},
          {"#1/x^2^#(2x)*3", reduce},
          {"(#2x/x^2^#)*3", "Multiply the #1/x^2^# by the term inside the parenthesis."},
          {"#2x/x^2^#*3", "Remove the parenthesis."},
          {"#6x/x^2^#", "Multiply #2x/x^2^# by 3 using the order of operations."},
          {"#6/x#", commonFactors}}},
        // Each term keeps its number over the letters that are left.
        {kTopicNegativeExponents,
         "7*x^-8*3^-1*x^2-39x^-5*x^1*6^-2",
         {{"7x^-8^*3^-1^*x^2^-39x^-5^*x*6^-2^", "Multiply 7 by x^-8^ using the order of operations."},
          {"7x^-8^(#1/(3)#)*x^2^-39x^-5^*x*6^-2^", kRemoveExponents},
          {"7x^-8^(#1/3#)*x^2^-39x^-5^*x*6^-2^", "Remove the parenthesis."},
          {"#7/x^8^#(#1/3#)*x^2^-39x^-5^*x*6^-2^", reduce},
          {"(#7/3x^8^#)*x^2^-39x^-5^*x*6^-2^", "Multiply the #7/x^8^# by the term inside the parenthesis."},
          {"#7/3x^8^#*x^2^-39x^-5^*x*6^-2^", "Remove the parenthesis."},
          {"#7x^2^/3x^8^#-39x^-5^*x*6^-2^", "Multiply #7/3x^8^# by x^2^ using the order of operations."},
          {"#7x^2^/3x^8^#-39x^-4^*6^-2^", "Multiply 39x^-5^ by x using the order of operations."},
          {"#7x^2^/3x^8^#-39x^-4^(#1/(6*6)#)", kRemoveExponents},
          {"#7x^2^/3x^8^#-39x^-4^(#1/(36)#)", "Multiply 6 by 6 using the order of operations."},
          {"#7x^2^/3x^8^#-39x^-4^(#1/36#)", "Remove the parenthesis."},
          {"#7x^2^/3x^8^#-#39/x^4^#(#1/36#)", reduce},
          {"#7x^2^/3x^8^#+(-#39/36x^4^#)", "Multiply the #-39/x^4^# by the term inside the parenthesis."},
          {"#7x^2^/3x^8^#-#39/36x^4^#", "Remove the parenthesis."},
          {"#7x^2^/3x^8^#-#13/12x^4^#", "Reduce #39/36# by dividing the numerator and denominator by 3."},
          {"#7/3x^6^#-#13/12x^4^#", commonFactors}}},
        // The power of x^2 closes before the minus: no negative exponent is left to name.
        {kTopicNegativeExponents,
         "x^2-3x^-2*2^1*x",
         {{"x^2^-3x^-2^(2)*x", kRemoveExponents},
          {"x^2^-#3/x^2^#(2)*x", reduce},
          {"x^2^+(-#6/x^2^#)*x", "Multiply the #-3/x^2^# by the term inside the parenthesis."},
          {"x^2^-#6/x^2^#*x", "Remove the parenthesis."},
          {"x^2^-#6x/x^2^#", "Multiply #6/x^2^# by x using the order of operations."},
          {"x^2^-#6/x#", commonFactors}}},
        // The letter cancels out: the number is what is left.
        {kTopicNegativeExponents,
         "5x^-6*7^1*x^6*9",
         {{"5x^-6^(7)*x^6^*9", kRemoveExponents},
          {"#5/x^6^#(7)*x^6^*9", reduce},
          {"(#35/x^6^#)*x^6^*9", "Multiply the #5/x^6^# by the term inside the parenthesis."},
          {"#35/x^6^#*x^6^*9", "Remove the parenthesis."},
          {"#35x^6^/x^6^#*9", "Multiply #35/x^6^# by x^6^ using the order of operations."},
          {"#315x^6^/x^6^#", "Multiply #35x^6^/x^6^# by 9 using the order of operations."},
          {"315", commonFactors}}},
    });
}

// A sum of fractions in another topic is handed to the fraction arithmetic and added over the LCD.
TEST(WholeSolve, FractionSumsOutsideTheFractionTopic) {
    // Only the count of steps and the last step are checked, here in topic 91. 1/2+1/3 is 5/6
    // after four steps, and 1.5+2.25 is 15/4 after six.
    for (const auto& [typed, last, count] : std::vector<std::tuple<std::string, std::string, std::size_t>>{
             {"1/2+1/3", "#5/6#", 4}, {"1.5+2.25", "#15/4#", 6}}) {
        SCOPED_TRACE(typed);
        const std::vector<Step> steps = Solve(91, typed);
        // ASSERT_EQ ends the case on a wrong count, so back() below is read only from a list of
        // the expected, non-zero size.
        ASSERT_EQ(steps.size(), count);
        EXPECT_EQ(steps.back(), (Step{last, "Combine all the terms in the numerator using arithmetic."}));
    }
}

// Detail 1 gives four steps for 2^3-5^0 (see ProductsAndPowersOfNumbers). Detail 2 keeps the first
// and third of them, detail 3 the second, and both end on the last step, 7. Counting the problem
// line as step 1, the kept steps in these cases are those whose number is a multiple of the level.
TEST(WholeSolve, DetailLevelKeepsEveryFewStepsAndTheLast) {
    ExpectSolves({
        {81,
         "2^3-5^0",
         {{"2*2*2-1", "Any number raised to the 0th power is 1."},
          {"8-1", "Multiply 4 by 2 using the order of operations."},
          {"7", "Subtract 1 from 8 to form the new term (7)."}},
         {.detail = 2}},
        {81,
         "2^3-5^0",
         {{"4*2-1", "Multiply 2 by 2 using the order of operations."},
          {"7", "Subtract 1 from 8 to form the new term (7)."}},
         {.detail = 3}},
    });
}

// Typed problems at the edge of what a topic takes: each is worked to its end.
TEST(WholeSolve, TypedEdgeCasesSolveToTheEnd) {
    // 9999991 is written as two factors and counted straight back to 9999991^2, with no
    // prime-factor step between. 999 = 9*111, so 3 comes out and 111 stays under the root. In
    // 95+~4962+4606 the root stays as it is, and 95+4606 = 4701 is written whole.
    ExpectSolves({
        // The largest prime of the longest number the topic takes, factored by trial division.
        {83,
         "9999991^2",
         {{"9999991*9999991", kRemoveExponents},
          {"9999991^2^",
           "Count the number of times each factor appears in the expression and raise the term to that "
           "power."}}},
        // A radicand that starts with a 9 stays under its root.
        {82,
         "~999",
         {{"3~111~",
           "Simplify the square root by removing any perfect square factors from under the radical.  In "
           "this problem (999=9*111) there is a perfect square factor (9) that can be moved outside the "
           "radical (~9~ = 3)."}}},
        // A whole sum whose square passes the float's exact range is written as the number it is.
        {82, "95+~4962+4606", {{"~4962~+4701", "Add 4606 and 95 to form the new term (4701)."}}},
    });
}

// The longest lines of prime factors the topic writes out: 90 and 63 factors, under the 100 a line
// holds.
TEST(WholeSolve, LongProductsOfPrimeFactorsSolve) {
    // Joins `times` copies of `one` with "*", so factors("7", 3) is "7*7*7" and a count of 1 gives
    // the text alone.
    auto factors = [](const std::string& one, int times) {
        std::string line = one;
        for (int k = 1; k < times; ++k) line += "*" + one;
        return line;
    };
    // Sentence for the step that counts each repeated prime into a power.
    const char* const kCount =
        "Count the number of times each factor appears in the expression and raise the term to that power.";
    // 100000 = 2^5*5^5 gives ten primes a copy, 90 for nine copies, counted to 5^45 and 2^45 since
    // 5*9 = 45. 999999 = 3^3*7*11*13*37 gives seven a copy, 63 in all, with 3 counted 27 times.
    // The counted line lists 5 before 2, and the single primes before 3.
    ExpectSolves({
        {83,
         "100000^9",
         {{factors("100000", 9), kRemoveExponents},
          {factors("2*2*2*2*2*5*5*5*5*5", 9), "Find all the prime factors."},
          {"5^45^*2^45^", kCount}}},
        {83,
         "999999^9",
         {{factors("999999", 9), kRemoveExponents},
          {factors("3*3*3*7*11*13*37", 9), "Find all the prime factors."},
          {"7^9^*11^9^*37^9^*13^9^*3^27^", kCount}}},
    });
}

// Powers written out into a chain of factors longer than the typed line, before a fraction whose
// numerator has a power: the chain goes one factor a pass, to the end.
TEST(WholeSolve, LongChainsOfWrittenOutPowersSolveToTheEnd) {
    // Sentence for a factor of 1 taken into the group after it.
    const std::string inside = "Multiply the 1 by the term inside the parenthesis.";
    // Writes `times` copies of the factor, each followed by "*", so chain("1", 2) is "1*1*" and a
    // count of 0 is empty. The fraction text appended after it completes the line.
    auto chain = [](const std::string& factor, int times) {
        std::string line;
        for (int k = 0; k < times; ++k) line += factor + "*";
        return line;
    };
    // In 1^5*1^9*1^1/2 the first step writes out every power. The fourteen 1s of 1^5 and 1^9 stand
    // as thirteen in the chain and one in front of the numerator's (1). Each later step takes one
    // more 1 into the fraction, from twelve left in the chain down to none. Then the last 1 goes
    // into (1), and the parentheses are dropped.
    std::vector<Step> ones = {{chain("1", 13) + "#1(1)/2#", kRemoveExponents}};
    for (int n = 12; n >= 0; --n) ones.push_back({chain("1", n) + "#1(1)/2#", inside});
    ones.push_back({"#(1)/2#", inside});
    ones.push_back({"#1/2#", "Remove the parenthesis."});

    // Sentence for a 3 of the written-out 3^6 taken into the numerator's group.
    const std::string threes = "Multiply the 3 by the term inside the parenthesis.";
    // In 1^9*3^6*1^3/2 the numerator's 1^3 becomes (1*1*1) and is multiplied down to (1). The six
    // 3s then go into it one at a time, 3, 9, 27, 81, 243, 729 = 3^6. After the last 3, one of the
    // nine 1s stands in front of the numerator.
    std::vector<Step> power = {
        {chain("1", 9) + chain("3", 5) + "#3(1*1*1)/2#", kRemoveExponents},
        {chain("1", 9) + chain("3", 5) + "#3(1*1)/2#", "Multiply 1 by 1 using the order of operations."},
        {chain("1", 9) + chain("3", 5) + "#3(1)/2#", "Multiply 1 by 1 using the order of operations."},
        {chain("1", 9) + chain("3", 4) + "#3(3)/2#", threes},
        {chain("1", 9) + chain("3", 3) + "#3(9)/2#", threes},
        {chain("1", 9) + chain("3", 2) + "#3(27)/2#", threes},
        {chain("1", 9) + chain("3", 1) + "#3(81)/2#", threes},
        {chain("1", 9) + "#3(243)/2#", threes},
        {chain("1", 8) + "#1(729)/2#", threes},
    };
    // The remaining eight 1s then go into (729) one a step, and its parentheses are dropped,
    // ending on 729/2.
    for (int n = 7; n >= 0; --n) power.push_back({chain("1", n) + "#1(729)/2#", inside});
    power.push_back({"#(729)/2#", inside});
    power.push_back({"#729/2#", "Remove the parenthesis."});

    // The chain of 1s is expected to give the same steps in both topics it is typed in.
    ExpectSolves({
        {kTopicExponents, "1^5*1^9*1^1/2", ones},
        {kTopicComplexArithmetic, "1^5*1^9*1^1/2", ones},
        {kTopicExponents, "1^9*3^6*1^3/2", power},
    });
}

// Sentence for a common denominator of 2, shared by the cases below that put a whole number over 2
// to add it to a half.
const char* const kLeastCommonDenominator2 =
    "Find the least common denominator of all the fractions (2), then multiply all of the fractions by a "
    "number "
    "over itself (which will be equivalent to multiplying the fraction by 1 and will not affect the value of "
    "the "
    "fraction) that will produce the common denominator (2) in all the fractions.";

// Problems whose working passes the rules where a value is easily lost: each ends on its exact value.
TEST(WholeSolve, WorkingWhereAValueIsEasilyLostEndsOnTheExactValue) {
    // 215^3 = 9938375, seven digits, kept whole below the bar. 3^-1/2 divides 1/3 by 2, giving
    // 1/6, and -7^-2 keeps its minus outside 1/49. 1/729*1/28 = 1/20412 and 1/99*1/999 = 1/98901
    // stay fractions. 1-1/9457 = 9456/9457, and .66/718 = 66/71800 = 33/35900. In
    // 4(9x+3x)-10x/2*7x, 10x*7x = 70x^2 and the 2 divides out to 35x^2. 0^0 becomes 1 where
    // reached: 1-1/6568 = 6567/6568, and in decimals 1-1/2 = .5.
    ExpectSolves({
        // A power written on the numerator raises the numerator only.
        {150, "1^2/2", {{"#1/2#", "Convert the decimal number to a fraction."}}},
        // A negative power takes its number below the bar, as a whole number: no fraction of seven digits.
        {150, "3^-1", {{"#1/3#", "Convert the decimal number to a fraction."}}},
        {150, "-7^-2", {{"-#1/49#", "Convert the decimal number to a fraction."}}},
        {150, "3^-1/2", {{"#1/6#", "Convert the decimal number to a fraction."}}},
        {150, "215^-3", {{"#1/9938375#", "Convert the decimal number to a fraction."}}},
        {121,
         "(1^2/2)+(1)",
         {{"#1^2^/2#+(1)", "Remove the parenthesis."},
          {"#1^2^/2#+1", "Remove the parenthesis."},
          {"#1/2#+1", "Convert the decimal number to a fraction."},
          {"#[1/1#]*#1/2#+#[2/2#]*#1/1#", kLeastCommonDenominator2},
          {"#1/2#+#2/2#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed "
           "the value of the fractions, we've changed their form (ex. #2/2#=#1/1#)."},
          {"#(1+2)/2#", "Combine the numerators of each fraction and place over the common denominator."},
          {"#3/2#", "Combine all the terms in the numerator using arithmetic."}}},
        // A fraction multiplied keeps its minus.
        {102, "-x/1*1", {{"-x", "Multiply #x/1# by 1 using the order of operations."}}},
        {102,
         "x/1*(-1)",
         {{"-#x/1#*1", "Remove the parenthesis."},
          {"-x", "Multiply #x/1# by 1 using the order of operations."}}},
        {102,
         "4-b/3*5",
         {{"4-#5b/3#", "Multiply #b/3# by 5 using the order of operations."}, {"-#5b/3#+4", kReorder}}},
        {150,
         "4-b/3*5",
         {{"4-#5b/3#", "Multiply #b/3# by 5 using the order of operations."}, {"-#5b/3#+4", kReorder}}},
        {102,
         "4(9x+3x)-10x/2*7x",
         {{"4(12x)-#10x/2#*7x", "Add 3x and 9x to form the new term (12x)."},
          {"(48x)-#10x/2#*7x", "Multiply the 4 by the term inside the parenthesis."},
          {"48x-#10x/2#*7x", "Remove the parenthesis."},
          {"48x-#70x^2^/2#", "Multiply #10x/2# by 7x using the order of operations."},
          {"-#70x^2^/2#+48x", kReorder},
          {"-35x^2^+48x", "Reduce fraction by dividing the numerator and denominator by 2."}}},
        // A product too small to show at four places is not 0.
        {81,
         "9^-3/28",
         {{"#1/(9*9*9)#*#1/28#", kRemoveExponents},
          {"#1/(81*9)#*#1/28#", "Multiply 9 by 9 using the order of operations."},
          {"#1/(729)#*#1/28#", "Multiply 81 by 9 using the order of operations."},
          {"#1/729#*#1/28#", "Remove the parenthesis."},
          {"#1/20412#", "Multiply #1/729# by #1/28# using the order of operations."}}},
        {81,
         "8^-1/4313",
         {{"#1/(8)#*#1/4313#", kRemoveExponents},
          {"#1/8#*#1/4313#", "Remove the parenthesis."},
          {"#1/34504#", "Multiply #1/8# by #1/4313# using the order of operations."}}},
        {81, "1/99*1/999", {{"#1/98901#", "Multiply #1/99# by #1/999# using the order of operations."}}},
        {91, "1/99*1/999", {{"#1/98901#", "Multiply #1/99# by #1/999# using the order of operations."}}},
        {102, "1/99*1/999", {{"#1/98901#", "Multiply #1/99# by #1/999# using the order of operations."}}},
        {121, "1/99*1/999", {{"#1/98901#", "Multiply #1/99# by #1/999# using the order of operations."}}},
        // Numbers added are written as their exact sum, not a nearby fraction.
        {150, "b+1-1/9457", {{"b+#9456/9457#", "Combine fractions using fraction arithmetic."}}},
        {102, "b+1-1/9457", {{"b+#9456/9457#", "Combine fractions using fraction arithmetic."}}},
        {91, ".66/718", {{"#33/35900#", "Convert the decimal number to a fraction."}}},
        {91, "512.53", {{"#51253/100#", "Convert the decimal number to a fraction."}}},
        // A power on the numerator after a product: the denominator is read as the term's own.
        {81,
         "1*2^2/3",
         {{"#1(2*2)/3#", kRemoveExponents},
          {"#1(4)/3#", "Multiply 2 by 2 using the order of operations."},
          {"#(4)/3#", "Multiply the 1 by the term inside the parenthesis."},
          {"#4/3#", "Remove the parenthesis."}}},
        {121,
         "1*1^1/2",
         {{"#1(1)/2#", kRemoveExponents},
          {"#(1)/2#", "Multiply the 1 by the term inside the parenthesis."},
          {"#1/2#", "Remove the parenthesis."}}},
        // 0 to the power 0 is 1: a step that ends before it reaches such a term keeps it.
        {kTopicNegativeExponents,
         "0+0^0",
         {{"0^0^", "Adding or subtracting 0 does not change the value."},
          {"1", "Any variable or number raised to the 0th power is 1."}}},
        {kTopicNegativeExponents,
         "1/1-0^0/6568",
         {{"1-#0^0^/6568#",
           "Reduce #1/1# by dividing the numerator and denominator by 1. ( #1/1# = #1*1/1*1# )"},
          {"-#1/6568#+1", "Any variable or number raised to the 0th power is 1."},
          {"-#[1/1#]*#1/6568#+[#6568/6568#]*#1/1#",
           "Find the least common denominator of all the fractions (6568), then multiply all of the "
           "fractions by a number over itself (which will be equivalent to multiplying the fraction by 1 and "
           "will not affect the value of the fraction) that will produce the common denominator (6568) in "
           "all the fractions."},
          {"-#1/6568#+#6568/6568#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #6568/6568#=#1/1#)."},
          {"#(-1+6568)/6568#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#6567/6568#", "Combine all the terms in the numerator using arithmetic."}}},
        {kTopicNegativeExponents,
         "0^0+0^0",
         {{"1+0^0^", "Any variable or number raised to the 0th power is 1."},
          {"1+1", "Any variable or number raised to the 0th power is 1."},
          {"2", "Add 1 and 1 to form the new term (2)."}}},
        {kTopicNegativeExponents,
         "1/1-0^0/2",
         {{"1-#0^0^/2#",
           "Convert #1/1# to decimal notation by dividing the numerator by the denominator. (1)."},
          {"-#1/2#+1", "Any variable or number raised to the 0th power is 1."},
          {"-.5+1", "Convert #-1/2# to decimal notation by dividing the numerator by the denominator (-.5)."},
          {".5", "Add 1 and -.5 to form the new term (.5)."}},
         {.useFraction = false}},
    });
}

// A power in parentheses, a product with a power over a number, and a factor in parentheses after it:
// the first power is worked where it stands, and no step cuts the group over the number open.
TEST(WholeSolve, APowerBeforeAGroupOverANumberAndAnotherGroup) {
    // In (2^1)*1*1^1/2*(1) the first group's 2^1 is shown as 2 when its parentheses go, while the
    // 1^1 in the numerator is written out as (1). The fraction is then a group that the 2 in front
    // is multiplied into. Worked values: 2*1/2 = 2/2, then 1. 16/6 reduces by 2 to 8/3 before
    // 2*8/3 = 16/3. 3*4/5 = 12/5, then 24/5. 5*3/7 = 15/7. In the last case 3*3^2/5 = 27/5 is
    // distributed over (x+1), and 2^2 goes in as two 2s: 27*4 = 108.
    ExpectSolves({
        {121,
         "(2^1)*1*1^1/2*(1)",
         {{"2*1*#1/2#(1)", "Remove the parenthesis."},
          {"2*#1(1)/2#(1)", kRemoveExponents},
          {"2*#(1)/2#(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"2*#1/2#(1)", "Remove the parenthesis."},
          {"2*#1/2#*1", "Remove the parenthesis."},
          {"2(#1/2#)*1", kRemoveExponents},
          {"(#2/2#)*1", "Multiply the 2 by the term inside the parenthesis."},
          {"#2/2#*1", "Remove the parenthesis."},
          {"#2/2#", "Multiply #2/2# by 1 using the order of operations."},
          {"1", "Reduce #2/2# by dividing the numerator and denominator by 2. ( #2/2# = #2*1/2*1# )"}}},
        {121,
         "(2^1)*4*4^1/6*(1)",
         {{"2*4*#4/6#(1)", "Remove the parenthesis."},
          {"2*#4(4)/6#(1)", kRemoveExponents},
          {"2*#(16)/6#(1)", "Multiply the 4 by the term inside the parenthesis."},
          {"2*#16/6#(1)", "Remove the parenthesis."},
          {"2*#16/6#*1", "Remove the parenthesis."},
          {"2(#16/6#)*1", kRemoveExponents},
          {"2(#8/3#)*1",
           "Reduce #16/6# by dividing the numerator and denominator by 2. ( #16/6# = #2*8/2*3# )"},
          {"(#16/3#)*1", "Multiply the 2 by the term inside the parenthesis."},
          {"#16/3#*1", "Remove the parenthesis."},
          {"#16/3#", "Multiply #16/3# by 1 using the order of operations."}}},
        {121,
         "(3^1)*2*2^1/5*(2)",
         {{"3*2*#2/5#(2)", "Remove the parenthesis."},
          {"3*#2(2)/5#(2)", kRemoveExponents},
          {"3*#(4)/5#(2)", "Multiply the 2 by the term inside the parenthesis."},
          {"3*#4/5#(2)", "Remove the parenthesis."},
          {"3*#4/5#*2", "Remove the parenthesis."},
          {"3(#4/5#)*2", kRemoveExponents},
          {"(#12/5#)*2", "Multiply the 3 by the term inside the parenthesis."},
          {"#12/5#*2", "Remove the parenthesis."},
          {"#24/5#", "Multiply #12/5# by 2 using the order of operations."}}},
        {121,
         "(5^1)*1*3^1/7*(1)",
         {{"5*1*#3/7#(1)", "Remove the parenthesis."},
          {"5*#1(3)/7#(1)", kRemoveExponents},
          {"5*#(3)/7#(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"5*#3/7#(1)", "Remove the parenthesis."},
          {"5*#3/7#*1", "Remove the parenthesis."},
          {"5(#3/7#)*1", kRemoveExponents},
          {"(#15/7#)*1", "Multiply the 5 by the term inside the parenthesis."},
          {"#15/7#*1", "Remove the parenthesis."},
          {"#15/7#", "Multiply #15/7# by 1 using the order of operations."}}},
        // Squares, and letters in the last group.
        {102,
         "(2^2)*3*3^2/5*(x+1)",
         {{"2^2^*3*#3^2^/5#(x+1)", "Remove the parenthesis."},
          {"2^2^*#3(3*3)/5#(x+1)", kRemoveExponents},
          {"2^2^*#3(9)/5#(x+1)", "Multiply 3 by 3 using the order of operations."},
          {"2^2^*#(27)/5#(x+1)", "Multiply the 3 by the term inside the parenthesis."},
          {"2^2^*#27/5#(x+1)", "Remove the parenthesis."},
          {"2^2^*(#27x/5#+#27/5#)", "Multiply the #27/5# by each one of the terms inside the parenthesis."},
          {"2*2(#27x/5#+#27/5#)", kRemoveExponents},
          {"2(#54x/5#+#54/5#)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"(#108x/5#+#108/5#)", "Multiply the 2 by each one of the terms inside the parenthesis."},
          {"#108x/5#+#108/5#", "Remove the parenthesis."}}},
    });
}

// A factor (or nothing) before written fractions whose numerators carry powers, and a parenthesis
// after them: each fraction stays its own while its power is written out, and the product is worked
// to its value.
TEST(WholeSolve, FractionsWithPowersBetweenAFactorAndAParenthesis) {
    // Sentence expected where a number's zero power becomes 1, here inside a numerator's
    // parentheses.
    const char* const kZerothPower = "Any variable or number raised to the 0th power is 1.";
    // 8*6^2/9*2^2/6*(2): 36/9 = 4, 8*4 = 32, 32*4/6 = 128/6, times 2 is 256/6, reduced by 2 to
    // 128/3. 2*3^2/5*7^0/4*(3): 18/5*1/4 = 18/20, times 3 is 54/20 = 27/10. 5*6^3/9*1^0/8*(4):
    // 216/9 = 24, 5*24 = 120, and 120/8*4 = 480/8 = 60. In the fourth case 1-6*9 = -53, and both
    // minus signs go when (-53) loses its parentheses; 9/11*1/9 = 9/99, times 53 is 477/99,
    // reduced by 9 to 53/11.
    ExpectSolves({
        {121,
         "8*6^2/9*2^2/6*(2)",
         {{"8*#6^2^/9#*#(2*2)/6#(2)", kRemoveExponents},
          {"8*#6^2^/9#*#(4)/6#(2)", "Multiply 2 by 2 using the order of operations."},
          {"8*#6^2^/9#*#4/6#(2)", "Remove the parenthesis."},
          {"8*#6^2^/9#*#4/6#*2", "Remove the parenthesis."},
          {"8(#(6*6)/9#)*#4/6#*2", kRemoveExponents},
          {"8(#(36)/9#)*#4/6#*2", "Multiply 6 by 6 using the order of operations."},
          {"8(#36/9#)*#4/6#*2", "Remove the parenthesis."},
          {"8(4)*#4/6#*2",
           "Reduce #36/9# by dividing the numerator and denominator by 9. ( #36/9# = #9*4/9*1# )"},
          {"(32)*#4/6#*2", "Multiply the 8 by the term inside the parenthesis."},
          {"32*#4/6#*2", "Remove the parenthesis."},
          {"#128/6#*2", "Multiply 32 by #4/6# using the order of operations."},
          {"#256/6#", "Multiply #128/6# by 2 using the order of operations."},
          {"#128/3#",
           "Reduce #256/6# by dividing the numerator and denominator by 2. ( #256/6# = #2*128/2*3# )"}}},
        {121,
         "2*3^2/5*7^0/4*(3)",
         {{"2*#3^2^/5#*#(1)/4#(3)", kZerothPower},
          {"2*#3^2^/5#*#1/4#(3)", "Remove the parenthesis."},
          {"2*#3^2^/5#*#1/4#*3", "Remove the parenthesis."},
          {"2(#(3*3)/5#)*#1/4#*3", kRemoveExponents},
          {"2(#(9)/5#)*#1/4#*3", "Multiply 3 by 3 using the order of operations."},
          {"2(#9/5#)*#1/4#*3", "Remove the parenthesis."},
          {"(#18/5#)*#1/4#*3", "Multiply the 2 by the term inside the parenthesis."},
          {"#18/5#*#1/4#*3", "Remove the parenthesis."},
          {"#18/20#*3", "Multiply #18/5# by #1/4# using the order of operations."},
          {"#54/20#", "Multiply #18/20# by 3 using the order of operations."},
          {"#27/10#",
           "Reduce #54/20# by dividing the numerator and denominator by 2. ( #54/20# = #2*27/2*10# )"}}},
        {102,
         "5*6^3/9*1^0/8*(4)",
         {{"5*#6^3^/9#*#(1)/8#(4)", kZerothPower},
          {"5*#6^3^/9#*#1/8#(4)", "Remove the parenthesis."},
          {"5*#6^3^/9#*#1/8#*4", "Remove the parenthesis."},
          {"5(#(6*6*6)/9#)*#1/8#*4", kRemoveExponents},
          {"5(#(36*6)/9#)*#1/8#*4", "Multiply 6 by 6 using the order of operations."},
          {"5(#(216)/9#)*#1/8#*4", "Multiply 36 by 6 using the order of operations."},
          {"5(#216/9#)*#1/8#*4", "Remove the parenthesis."},
          {"5(24)*#1/8#*4",
           "Reduce #216/9# by dividing the numerator and denominator by 9. ( #216/9# = #9*24/9*1# )"},
          {"(120)*#1/8#*4", "Multiply the 5 by the term inside the parenthesis."},
          {"120*#1/8#*4", "Remove the parenthesis."},
          {"#120/8#*4", "Multiply 120 by #1/8# using the order of operations."},
          {"#480/8#", "Multiply #120/8# by 4 using the order of operations."},
          {"60", "Reduce #480/8# by dividing the numerator and denominator by 8. ( #480/8# = #8*60/8*1# )"}}},
        // A parenthesis in front; the keys (-3)*6^1/(2^2*6^0)/9*(1-6*9) type this line.
        {121,
         "(-3)*6^1/22*6^0/9*(1-6*9)",
         {{"-3*#6/22#*#6^0^/9#(1-6*9)", "Remove the parenthesis."},
          {"-3*#6/22#*#6^0^/9#(1-54)", "Multiply 6 by 9 using the order of operations."},
          {"-3*#6/22#*#6^0^/9#(-53)", "Subtract 54 from 1 to form the new term (-53)."},
          {"-3*#6/22#*#(1)/9#(-53)", kZerothPower},
          {"-3*#6/22#*#1/9#(-53)", "Remove the parenthesis."},
          {"3*#6/22#*#1/9#*53", "Remove the parenthesis."},
          {"3(#(6)/22#)*#1/9#*53", kRemoveExponents},
          {"3(#6/22#)*#1/9#*53", "Remove the parenthesis."},
          {"3(#3/11#)*#1/9#*53",
           "Reduce #6/22# by dividing the numerator and denominator by 2. ( #6/22# = #2*3/2*11# )"},
          {"(#9/11#)*#1/9#*53", "Multiply the 3 by the term inside the parenthesis."},
          {"#9/11#*#1/9#*53", "Remove the parenthesis."},
          {"#9/99#*53", "Multiply #9/11# by #1/9# using the order of operations."},
          {"#477/99#", "Multiply #9/99# by 53 using the order of operations."},
          {"#53/11#",
           "Reduce #477/99# by dividing the numerator and denominator by 9. ( #477/99# = #9*53/9*11# )"}}},
        // No factor in front: the first fraction is never drawn over the second.
        {121,
         "3^2/5*7^0/4*(3)",
         {{"#3^2^/5#*#(1)/4#(3)", kZerothPower},
          {"#3^2^/5#*#1/4#(3)", "Remove the parenthesis."},
          {"#3^2^/5#*#1/4#*3", "Remove the parenthesis."},
          {"#(3*3)/5#(#1/4#)*3", kRemoveExponents},
          {"#(9)/5#(#1/4#)*3", "Multiply 3 by 3 using the order of operations."},
          {"#9/5#(#1/4#)*3", "Remove the parenthesis."},
          {"(#9/20#)*3", "Multiply the #9/5# by the term inside the parenthesis."},
          {"#9/20#*3", "Remove the parenthesis."},
          {"#27/20#", "Multiply #9/20# by 3 using the order of operations."}}},
    });
}

// A product of reciprocals is taken one pair at a time, left to right; no factor loses its bar to the
// group before it.
TEST(WholeSolve, ProductsOfThreeOrMoreReciprocals) {
    // Each reciprocal is written with its base in parentheses, which are dropped left to right,
    // one a step, before any product: 1/2*1/3 = 1/6, and 1/6*1/5 = 1/30.
    const std::vector<Step> thirtieth = {
        {"#1/(2)#*#1/(3)#*#1/(5)#", kRemoveExponents},
        {"#1/2#*#1/(3)#*#1/(5)#", "Remove the parenthesis."},
        {"#1/2#*#1/3#*#1/(5)#", "Remove the parenthesis."},
        {"#1/2#*#1/3#*#1/5#", "Remove the parenthesis."},
        {"#1/6#*#1/5#", "Multiply #1/2# by #1/3# using the order of operations."},
        {"#1/30#", "Multiply #1/6# by #1/5# using the order of operations."}};
    // The decimal version is the same steps plus one: 1/30 is .0333..., written .033 at three
    // digits.
    std::vector<Step> thirtiethInDecimals = thirtieth;
    thirtiethInDecimals.push_back(
        {".033", "Convert #1/30# to decimal notation by dividing the numerator by the denominator (.033)."});
    // 1/1*1/1 gives 1, which is then multiplied by 1/2. With four reciprocals, 1/30*1/7 = 1/210.
    // In (1+2)*1/(3+1) each sum is made first, and 3*1/4 = 3/4.
    ExpectSolves({
        {81, "2^-1*3^-1*5^-1", thirtieth},
        {121, "2^-1*3^-1*5^-1", thirtieth},
        {81, "2^-1*3^-1*5^-1", thirtiethInDecimals, {.useFraction = false, .roundDigits = 3}},
        {81,
         "1^-1*1^-1*2^-1",
         {{"#1/(1)#*#1/(1)#*#1/(2)#", kRemoveExponents},
          {"#1/1#*#1/(1)#*#1/(2)#", "Remove the parenthesis."},
          {"#1/1#*#1/1#*#1/(2)#", "Remove the parenthesis."},
          {"#1/1#*#1/1#*#1/2#", "Remove the parenthesis."},
          {"1*#1/2#", "Multiply #1/1# by #1/1# using the order of operations."},
          {"#1/2#", "Multiply 1 by #1/2# using the order of operations."}}},
        {81,
         "2^-1*3^-1*5^-1*7^-1",
         {{"#1/(2)#*#1/(3)#*#1/(5)#*#1/(7)#", kRemoveExponents},
          {"#1/2#*#1/(3)#*#1/(5)#*#1/(7)#", "Remove the parenthesis."},
          {"#1/2#*#1/3#*#1/(5)#*#1/(7)#", "Remove the parenthesis."},
          {"#1/2#*#1/3#*#1/5#*#1/(7)#", "Remove the parenthesis."},
          {"#1/2#*#1/3#*#1/5#*#1/7#", "Remove the parenthesis."},
          {"#1/6#*#1/5#*#1/7#", "Multiply #1/2# by #1/3# using the order of operations."},
          {"#1/30#*#1/7#", "Multiply #1/6# by #1/5# using the order of operations."},
          {"#1/210#", "Multiply #1/30# by #1/7# using the order of operations."}}},
        // A group before "*" and a reciprocal of a group: the 1 keeps its divisor.
        {121,
         "(1+2)*1/(3+1)",
         {{"(3)*#1/(3+1)#", "Add 2 and 1 to form the new term (3)."},
          {"3*#1/(3+1)#", "Remove the parenthesis."},
          {"3*#1/(4)#", "Add 1 and 3 to form the new term (4)."},
          {"3*#1/4#", "Remove the parenthesis."},
          {"#3/4#", "Multiply 3 by #1/4# using the order of operations."}}},
    });
}

// In decimal mode a number over a decimal written without its 0 (3/.5) after a minus is read as
// that quotient in every later step.
TEST(WholeSolve, DecimalDivisorsAfterAMinus) {
    // Expected steps for -1/0.5*3: the 3 goes into the numerator as -3/.5, which is then written
    // as the whole number -6.
    const std::vector<Step> minusSix = {{"-#3/.5#", "Multiply #1/.5# by 3 using the order of operations."},
                                        {"-6", "Convert the decimal number to a fraction."}};
    // 1-1/0.5*3 gives 1-6, written -6+1 and added to -5. In 3-1/0.2*2-9, 2/.2 = 10 and 3-10 = -7,
    // then -7-9 = -16.
    ExpectSolves({
        {91, "-1/0.5*3", minusSix, {.useFraction = false}},
        {120, "-1/0.5*3", minusSix, {.useFraction = false}},
        {91,
         "1-1/0.5*3",
         {{"1-#3/.5#", "Multiply #1/.5# by 3 using the order of operations."},
          {"-6+1", "Convert the decimal number to a fraction."},
          {"-5", "Add 1 and -6 to form the new term (-5)."}},
         {.useFraction = false}},
        {91,
         "3-1/0.2*2-9",
         {{"3-#2/.2#-9", "Multiply #1/.2# by 2 using the order of operations."},
          {"-10+3-9", "Convert the decimal number to a fraction."},
          {"-7-9", "Add 3 and -10 to form the new term (-7)."},
          {"-16", "Subtract 9 from -7 to form the new term (-16)."}},
         {.useFraction = false, .roundDigits = 3}},
    });
}

// A fraction divided again is written as the one fraction it is, also when that is in lowest terms.
TEST(WholeSolve, AFractionDividedAgainEndsAsOneFraction) {
    // 1/2*1/3 = 1/6. 1/2/3 is also 1/6 in one step, and in decimal mode 1/6 = .1666... is written
    // .17 at the default two digits.
    ExpectSolves({
        // A numerator written out over its number after a group is a fraction of its own.
        {81,
         "2^-1*1^1/3",
         {{"#1/(2)#*#(1)/3#", kRemoveExponents},
          {"#1/2#*#(1)/3#", "Remove the parenthesis."},
          {"#1/2#*#1/3#", "Remove the parenthesis."},
          {"#1/6#", "Multiply #1/2# by #1/3# using the order of operations."}}},
        {121, "1/2/3", {{"#1/6#", "Convert the decimal number to a fraction."}}},
        {121, "1/2/3", {{".17", "Convert the decimal number to a fraction."}}, {.useFraction = false}},
    });
}

// Groups before and after fractions whose numerators carry a power, nested, or multiplied together:
// each step keeps the value.
TEST(WholeSolve, GroupsAroundFractionsWithPowersKeepTheValue) {
    // Two pairs of problems that differ in the power of a numerator, 1 or 2, and in the lines that work
    // it out; the other lines follow from its value.
    struct Numerator {
        // The power typed on the numerator that varies, 1 or 2.
        int power;
        std::vector<Step> worked;  // the lines that work the power out
        // That numerator's value once worked out: 3 for power 1, 9 for power 2.
        int value;
        int second = 0, last = 0;  // the second numerator and the last group, where they differ
    };
    // How the numerator is shown before it is worked: "3" when the power is 1, "3^2^" otherwise.
    const auto written = [](const Numerator& n) { return n.power == 1 ? std::string("3") : "3^2^"; };
    // Decimal text of a whole number, used to build both lines and sentences from the varying
    // values.
    const auto text = [](int number) { return std::to_string(number); };
    std::vector<SolveCase> cases;

    // The factor of the group after a group over a number is not its own: the first group is worked
    // first.
    const Numerator afterAGroup[] = {
        {1, {{"6-#(3)/2#(5)-1", kRemoveExponents}}, 3},
        {2,
         {{"6-#(3*3)/2#(5)-1", kRemoveExponents},
          {"6-#(9)/2#(5)-1", "Multiply 3 by 3 using the order of operations."}},
         9},
    };
    // For each numerator, v is its value and p five times it, 15 or 45. The fixed steps before it
    // work (2*3) to 6 and (7^0-2) to -1. Those after multiply v/2 by 5, work 6-1 = 5 and add it as
    // 10/2. So the answer is -(p-10)/2: -5/2 for power 1, -35/2 for power 2.
    for (const Numerator& n : afterAGroup) {
        const std::string w = written(n), v = text(n.value), p = text(5 * n.value);
        std::vector<Step> steps = {
            {"(2*3)-#" + w + "/2#*5+(7^0^-2)", "Remove the parenthesis."},
            {"(6)-#" + w + "/2#*5+(7^0^-2)", "Multiply 2 by 3 using the order of operations."},
            {"(6)-#" + w + "/2#*5+(1-2)", "Any number raised to the 0th power is 1."},
            {"6-#" + w + "/2#*5+(1-2)", "Remove the parenthesis."},
            {"6-#" + w + "/2#*5+(-1)", "Subtract 2 from 1 to form the new term (-1)."},
            {"6-#" + w + "/2#*5-1", "Remove the parenthesis."},
        };
        // The lines that work the power out go between the fixed steps; they are the only lines
        // whose count differs between the two numerators.
        steps.insert(steps.end(), n.worked.begin(), n.worked.end());
        steps.insert(
            steps.end(),
            {
                {"6-#" + v + "/2#(5)-1", "Remove the parenthesis."},
                {"6-#" + v + "/2#*5-1", "Remove the parenthesis."},
                {"6-#" + p + "/2#-1", "Multiply #" + v + "/2# by 5 using the order of operations."},
                {"-#" + p + "/2#+5", "Subtract 1 from 6 to form the new term (5)."},
                {"-#[1/1#]*#" + p + "/2#+#[2/2#]*#5/1#", kLeastCommonDenominator2},
                {"-#" + p + "/2#+#10/2#",
                 "Multiply to form the fractions that all have the same denominator. Remember that we "
                 "haven't changed the value of the fractions, we've changed their form (ex. "
                 "#10/2#=#5/1#)."},
                {"#(-" + p + "+10)/2#",
                 "Combine the numerators of each fraction and place over the common denominator."},
                {"-#" + text(5 * n.value - 10) + "/2#",
                 "Combine all the terms in the numerator using arithmetic."},
            });
        // For power 1 the typed line is "((2*3))-3^1/2*5+(7^0-2)".
        cases.push_back({kTopicComplexArithmetic, "((2*3))-3^" + text(n.power) + "/2*5+(7^0-2)", steps});
    }

    // A numerator written out over its number after a group keeps its "*".
    const Numerator betweenGroups[] = {
        {1, {{"#2(3)/2#(3)*#2/2#(1)", kRemoveExponents}}, 3, 2, 1},
        {2,
         {{"#2(3*3)/2#(3)*#1/2#(2)", kRemoveExponents},
          {"#2(9)/2#(3)*#1/2#(2)", "Multiply 3 by 3 using the order of operations."}},
         9,
         1,
         2},
    };
    // For power 1 the value, second numerator and last group are 3, 2 and 1; for power 2 they are
    // 9, 1 and 2. twice is 2*value (6 or 18), and times3 is 6*value (18 or 54), the numerator
    // after the 2 and then the 3 are taken in.
    for (const Numerator& n : betweenGroups) {
        const std::string w = written(n), v = text(n.value), m = text(n.second), f = text(n.last);
        const std::string twice = text(2 * n.value), times3 = text(6 * n.value);
        // times3/2 times second/2 has denominator 4 and numerator 6*value*second: 36 for power 1,
        // 54 for power 2.
        const int top = 6 * n.value * n.second;
        // r is top times the last group (36 or 108). r/4 is whole in both cases (36/4 = 9, 108/4 =
        // 27), so the last step reduces by 4 to a whole number.
        const std::string q = text(top), r = text(top * n.last), answer = text(top * n.last / 4);
        std::vector<Step> steps = {
            {"2*#" + w + "/2#(3)*#" + m + "/2#(" + f + ")", "Remove the parenthesis."}};
        steps.insert(steps.end(), n.worked.begin(), n.worked.end());
        steps.insert(
            steps.end(),
            {
                {"#2(" + v + ")/2#(3)*#(" + m + ")/2#(" + f + ")", kRemoveExponents},
                {"#2(" + v + ")/2#(3)*#" + m + "/2#(" + f + ")", "Remove the parenthesis."},
                {"#2(" + v + ")/2#(3)*#" + m + "/2#*" + f, "Remove the parenthesis."},
                {"#(" + twice + ")/2#(3)*#" + m + "/2#*" + f,
                 "Multiply the 2 by the term inside the parenthesis."},
                {"#" + twice + "/2#(3)*#" + m + "/2#*" + f, "Remove the parenthesis."},
                {"#" + twice + "/2#*3*#" + m + "/2#*" + f, "Remove the parenthesis."},
                {"#" + times3 + "/2#*#" + m + "/2#*" + f,
                 "Multiply #" + twice + "/2# by 3 using the order of operations."},
                {"#" + q + "/4#*" + f,
                 "Multiply #" + times3 + "/2# by #" + m + "/2# using the order of operations."},
                {"#" + r + "/4#", "Multiply #" + q + "/4# by " + f + " using the order of operations."},
                {answer, "Reduce #" + r + "/4# by dividing the numerator and denominator by 4. ( #" + r +
                             "/4# = #4*" + answer + "/4*1# )"},
            });
        // The typed lines are "(2)*3^1/2*(3)*2^1/2*(1)" for power 1 and "(2)*3^2/2*(3)*1^1/2*(2)"
        // for power 2.
        cases.push_back(
            {kTopicComplexArithmetic, "(2)*3^" + text(n.power) + "/2*(3)*" + m + "^1/2*(" + f + ")", steps});
    }

    // The four generated cases run first, then the fixed ones below.
    ExpectSolves(cases);

    // In the first case the groups of one number are multiplied pairwise, 2*1 and then 2*2 = 4.
    // The minus goes into the next group as -2, and -2*2*2*1 = -8, so 4-8 = -4. In the second,
    // 1/2+1 = 3/2 inside the group over 2, and 3/2/2 = 3/4. In the third, 1-1 = 0 makes the
    // fraction 0/2 and the product 0. In the last, y*1/2 = y/2, which over 2 is y/4 and times 2 is
    // 2y/4, reduced to y/2.
    ExpectSolves({
        // A group past the count a product left takes no terms of the line before into the next.
        {kTopicComplexArithmetic,
         "(2)*(1^1)*(2)-(2)*(2)*(2)*(1*1)",
         {{"(2)(1)(2)-(2)(2)(2)(1)", "Multiply 1 by 1 using the order of operations."},
          {"(2)(2)-(2)(2)(2)(1)", "Multiply the 2 by 1 to form the new term (2)."},
          {"(4)-(2)(2)(2)(1)", "Multiply the 2 by 2 to form the new term (4)."},
          {"4-(2)(2)(2)(1)", "Remove the parenthesis."},
          {"4+(-4)(2)(1)", "Multiply the -2 by 2 to form the new term (-4)."},
          {"4+(-8)(1)", "Multiply the -4 by 2 to form the new term (-8)."},
          {"4+(-8)", "Multiply the -8 by 1 to form the new term (-8)."},
          {"4-8", "Remove the parenthesis."},
          {"-4", "Subtract 8 from 4 to form the new term (-4)."}}},
        // Fractions added inside a group over a number.
        {kTopicComplexArithmetic,
         "(1/2+1^1)*1*1^0/2*(1^1)",
         {{"(#1/2#+1)*#1(1)/2#(1)", "Any variable or number raised to the 0th power is 1."},
          {"#(1/2+1)(1)/2#(1)", "Multiply the polynomial inside the parenthesis by 1."},
          {"#(1/2+1)/2#(1)", "Multiply the polynomial inside the parenthesis by 1."},
          {"#([1/1]*1/2+[2/2]*1/1)/2#(1)", kLeastCommonDenominator2},
          {"#(1/2+2/2)/2#(1)",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #2/2#=#1/1#)."},
          {"#((1+2)/2)/2#(1)",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#(3/2)/2#(1)", "Combine all the terms in the numerator using arithmetic."},
          {"#3/2/2#(1)", "Remove the parenthesis."},
          {"(#3/4#)", "Multiply the #3/4# by the term inside the parenthesis."},
          {"#3/4#", "Remove the parenthesis."}}},
        // A group after a "*" is no factor to wrap in a group of its own.
        {kTopicComplexArithmetic,
         "(1-1^3)*1^2/2*(1^1)",
         {{"(1-1*1*1)*#1^2^/2#(1)", kRemoveExponents},
          {"(1-1*1)*#1^2^/2#(1)", "Multiply 1 by 1 using the order of operations."},
          {"(1-1)*#1^2^/2#(1)", "Multiply 1 by 1 using the order of operations."},
          {"(1-1)*#(1*1)/2#(1)", kRemoveExponents},
          {"(0)*#(1*1)/2#(1)", "Subtract 1 from 1 to form the new term (0)."},
          {"#0(1*1)/2#(1)", "Remove the parenthesis."},
          {"#0(1)/2#(1)", "Multiply 1 by 1 using the order of operations."},
          {"#(0)/2#(1)", "Multiply the 0 by the term inside the parenthesis."},
          {"#0/2#(1)", "Remove the parenthesis."},
          {"#0/2#*1", "Remove the parenthesis."},
          {"0", "Multiply #0/2# by 1 using the order of operations."}}},
        // A second bar divides the denominator, and the letters stay above.
        {kTopicSimplifyingPolynomials,
         "(y)*((1/2))*1^1/2*(2)",
         {{"(y)(#1/2#)*#1/2#(2)", "Remove the parenthesis."},
          {"(#y/2#)*#1/2#(2)", "Multiply y by #1/2# using the order of operations."},
          {"#y/2#*#1/2#(2)", "Remove the parenthesis."},
          {"#y/2#*#(1)/2#(2)", kRemoveExponents},
          {"#(y/2)/2#(2)", "Multiply the #y/2# by the term inside the parenthesis."},
          {"#y/2/2#(2)", "Remove the parenthesis."},
          {"(#2y/4#)", "Multiply the #y/4# by the term inside the parenthesis."},
          {"#2y/4#", "Remove the parenthesis."},
          {"#y/2#", "Reduce fraction by dividing the numerator and denominator by 2."}},
         {.useFraction = false, .roundDigits = 1}},
    });
}

// A fraction times a number's power in a group after the first: the power is written out in the
// group the product puts the factor in, then the product is made. Without the power written out the
// product would be put back as it was typed, again and again.
TEST(WholeSolve, AFractionTimesAPowerInALaterGroup) {
    // Shared by two topics. The 1^1 in the second group is written as (1) and then loses its
    // parentheses again, so the third line equals the first. After that 2/1*1 = 2, 1*2 = 2 and 2-1
    // = 1.
    const std::vector<Step> oneTimesTwo = {{"(1)(#2/1#*1)-1", "Remove the parenthesis."},
                                           {"(1)(#2/1#(1))-1", kRemoveExponents},
                                           {"(1)(#2/1#*1)-1", "Remove the parenthesis."},
                                           {"(1)(2)-1", "Multiply #2/1# by 1 using the order of operations."},
                                           {"(2)-1", "Multiply the 1 by 2 to form the new term (2)."},
                                           {"2-1", "Remove the parenthesis."},
                                           {"1", "Subtract 1 from 2 to form the new term (1)."}};
    // In (3^1)*(2/1*5^1)-(7^1), 2/1*5 = 10, 3*10 = 30 and 30-7 = 23. In -(7*4)-(1/1*9^1)+((7)) the
    // sum is -28-9+7 = -30. In (2^1)*(2/3*5^2)-(7^1), 5^2 = 25, 2/3*25 = 50/3 and 2*50/3 = 100/3;
    // 7 as 21/3 then leaves 79/3. In decimal mode 3*10/3 = 30/3 is written 10, so the answer is 3.
    ExpectSolves({
        {kTopicComplexArithmetic, "(1^1)*(2/1*1^1)-(1^1)", oneTimesTwo},
        {kTopicSimplifyingPolynomials, "(1^1)*(2/1*1^1)-(1^1)", oneTimesTwo},
        {kTopicComplexArithmetic,
         "(3^1)*(2/1*5^1)-(7^1)",
         {{"(3)(#2/1#*5)-7", "Remove the parenthesis."},
          {"(3)(#2/1#(5))-7", kRemoveExponents},
          {"(3)(#2/1#*5)-7", "Remove the parenthesis."},
          {"(3)(10)-7", "Multiply #2/1# by 5 using the order of operations."},
          {"(30)-7", "Multiply the 3 by 10 to form the new term (30)."},
          {"30-7", "Remove the parenthesis."},
          {"23", "Subtract 7 from 30 to form the new term (23)."}}},
        {kTopicComplexArithmetic,
         "-(7*4)-(1/1*9^1)+((7))",
         {{"-(7*4)-(#1/1#*9)+(7)", "Remove the parenthesis."},
          {"-(28)-(#1/1#*9)+(7)", "Multiply 7 by 4 using the order of operations."},
          {"-(28)-(#1/1#*9)+7", "Remove the parenthesis."},
          {"-(28)-(#1/1#(9))+7", kRemoveExponents},
          {"-(28)-(#1/1#*9)+7", "Remove the parenthesis."},
          {"-28-(#1/1#*9)+7", "Remove the parenthesis."},
          {"-28-(9)+7", "Multiply #1/1# by 9 using the order of operations."},
          {"-28-9+7", "Remove the parenthesis."},
          {"-37+7", "Subtract 9 from -28 to form the new term (-37)."},
          {"-30", "Add 7 and -37 to form the new term (-30)."}}},
        // Another fraction and another power.
        {kTopicComplexArithmetic,
         "(2^1)*(2/3*5^2)-(7^1)",
         {{"(2)(#2/3#*5^2^)-7", "Remove the parenthesis."},
          {"(2)(#2/3#(5*5))-7", kRemoveExponents},
          {"(2)(#2/3#(25))-7", "Multiply 5 by 5 using the order of operations."},
          {"(2)(#2/3#*25)-7", "Remove the parenthesis."},
          {"(2)(#50/3#)-7", "Multiply #2/3# by 25 using the order of operations."},
          {"(#100/3#)-7", "Multiply the 2 by #50/3# to form the new term (#100/3#)."},
          {"#100/3#-7", "Remove the parenthesis."},
          {"#[1/1#]*#100/3#-#[3/3#]*#7/1#",
           "Find the least common denominator of all the fractions (3), then multiply all of the fractions "
           "by a number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the value of the fraction) that will produce the common denominator (3) in all the "
           "fractions."},
          {"#100/3#-#21/3#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #21/3#=#7/1#)."},
          {"#(100-21)/3#", "Combine the numerators of each fraction and place over the common denominator."},
          {"#79/3#", "Combine all the terms in the numerator using arithmetic."}}},
        {kTopicComplexArithmetic,
         "(3^1)*(2/3*5^1)-(7^1)",
         {{"(3)(#2/3#*5)-7", "Remove the parenthesis."},
          {"(3)(#2/3#(5))-7", kRemoveExponents},
          {"(3)(#2/3#*5)-7", "Remove the parenthesis."},
          {"(3)(#10/3#)-7", "Multiply #2/3# by 5 using the order of operations."},
          {"(#30/3#)-7", "Multiply the 3 by #10/3# to form the new term (#30/3#)."},
          {"#30/3#-7", "Remove the parenthesis."},
          {"10-7", "Convert #30/3# to decimal notation by dividing the numerator by the denominator. (10)."},
          {"3", "Subtract 7 from 10 to form the new term (3)."}},
         {.useFraction = false}},
    });
}

// Numbers' powers written out into numerators between a factor and a group, 0(1)/2(1), two in one
// line: the number below the bar divides that factor, not the term before it, and each term is
// worked to its value.
TEST(WholeSolve, NumeratorsWrittenOutBetweenAFactorAndAGroup) {
    // In the first case 0 times the fraction gives 0/2, which times 1 is 0 and is dropped, leaving
    // 3/2. In the second both terms are 0, and 0+0 = 0. In the third, -1/2 and 1/2 cancel to 0
    // over their common denominator. In decimal mode 24/5*2 = 48/5 = 9.6 and 36/7*2 = 72/7 =
    // 10.2857..., written 10.29, so the sum is 19.89. With letters, 18x/5+x/2 = 36x/10+5x/10 =
    // 41x/10.
    ExpectSolves({
        {kTopicComplexArithmetic,
         "0*1^2/2*(1)+1*3^1/2*(1^0)",
         {{"#0(1*1)/2#(1)+1*#3/2#(1^0^)", kRemoveExponents},
          {"#0(1)/2#(1)+1*#3/2#(1^0^)", "Multiply 1 by 1 using the order of operations."},
          {"#0(1)/2#(1)+1*#3/2#(1)", "Any number raised to the 0th power is 1."},
          {"#0(1)/2#(1)+#1(3)/2#(1)", kRemoveExponents},
          {"#(0)/2#(1)+#1(3)/2#(1)", "Multiply the 0 by the term inside the parenthesis."},
          {"#0/2#(1)+#1(3)/2#(1)", "Remove the parenthesis."},
          {"#0/2#*1+#1(3)/2#(1)", "Remove the parenthesis."},
          {"#0/2#*1+#(3)/2#(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"#0/2#*1+#3/2#(1)", "Remove the parenthesis."},
          {"#0/2#*1+#3/2#*1", "Remove the parenthesis."},
          {"0+#3/2#*1", "Multiply #0/2# by 1 using the order of operations."},
          {"0+#3/2#", "Multiply #3/2# by 1 using the order of operations."},
          {"#3/2#", "Adding or subtracting 0 does not change the value."}}},
        // A fraction and a group before the term: their own power is written out after it.
        {kTopicComplexArithmetic,
         "1*1^1/2*1(0)+0*1^1/2*(1)",
         {{"1*#1/2#*1(0)+#0(1)/2#(1)", kRemoveExponents},
          {"1*#1/2#(0)+#0(1)/2#(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"#1(1)/2#(0)+#0(1)/2#(1)", kRemoveExponents},
          {"#(1)/2#(0)+#0(1)/2#(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"#1/2#(0)+#0(1)/2#(1)", "Remove the parenthesis."},
          {"#1/2#*0+#0(1)/2#(1)", "Remove the parenthesis."},
          {"#1/2#*0+#(0)/2#(1)", "Multiply the 0 by the term inside the parenthesis."},
          {"#1/2#*0+#0/2#(1)", "Remove the parenthesis."},
          {"#1/2#*0+#0/2#*1", "Remove the parenthesis."},
          {"0+#0/2#*1", "Multiply #1/2# by 0 using the order of operations."},
          {"0+0", "Multiply #0/2# by 1 using the order of operations."},
          {"0", "Add 0 and 0 to form the new term (0)."}}},
        {kTopicComplexArithmetic,
         "-(1)*1^1/2*((1^1))+((1))*1^1/2*(1^2)",
         {{"-(1)*#1/2#(1)+((1))*#1/2#(1^2^)", "Remove the parenthesis."},
          {"-(1)*#1/2#(1)+(1)*#1/2#(1^2^)", "Remove the parenthesis."},
          {"-(1)*#1/2#(1)+1*#1/2#(1^2^)", "Remove the parenthesis."},
          {"-(1)*#1/2#(1)+1*#1/2#(1*1)", kRemoveExponents},
          {"-(1)*#1/2#(1)+1*#1/2#(1)", "Multiply 1 by 1 using the order of operations."},
          {"-1*#1/2#(1)+1*#1/2#(1)", "Remove the parenthesis."},
          {"-1*#1/2#(1)+#1(1)/2#(1)", kRemoveExponents},
          {"-#1(1)/2#(1)+#1(1)/2#(1)", kRemoveExponents},
          {"-#1/2#(1)+#1(1)/2#(1)", "Remove the parenthesis."},
          {"-#1/2#*1+#1(1)/2#(1)", "Remove the parenthesis."},
          {"-#1/2#*1+#(1)/2#(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"-#1/2#*1+#1/2#(1)", "Remove the parenthesis."},
          {"-#1/2#*1+#1/2#*1", "Remove the parenthesis."},
          {"-#1/2#+#1/2#*1", "Multiply #1/2# by 1 using the order of operations."},
          {"-#1/2#+#1/2#", "Multiply #1/2# by 1 using the order of operations."},
          {"0", "Since #1/2# and #1/2# have common denominators, combine to form 0."}}},
        // Other numbers and powers, in decimals.
        {kTopicComplexArithmetic,
         "3*2^3/5*2(1)+4*3^2/7*(2)",
         {{"3*#2^3^/5#*2(1)+#4(3*3)/7#(2)", kRemoveExponents},
          {"3*#2^3^/5#*2(1)+#4(9)/7#(2)", "Multiply 3 by 3 using the order of operations."},
          {"3*#2^3^/5#(2)+#4(9)/7#(2)", "Multiply the 2 by the term inside the parenthesis."},
          {"#3(2*2*2)/5#(2)+#4(9)/7#(2)", kRemoveExponents},
          {"#3(4*2)/5#(2)+#4(9)/7#(2)", "Multiply 2 by 2 using the order of operations."},
          {"#3(8)/5#(2)+#4(9)/7#(2)", "Multiply 4 by 2 using the order of operations."},
          {"#(24)/5#(2)+#4(9)/7#(2)", "Multiply the 3 by the term inside the parenthesis."},
          {"#24/5#(2)+#4(9)/7#(2)", "Remove the parenthesis."},
          {"#24/5#*2+#4(9)/7#(2)", "Remove the parenthesis."},
          {"#24/5#*2+#(36)/7#(2)", "Multiply the 4 by the term inside the parenthesis."},
          {"#24/5#*2+#36/7#(2)", "Remove the parenthesis."},
          {"#24/5#*2+#36/7#*2", "Remove the parenthesis."},
          {"#48/5#+#36/7#*2", "Multiply #24/5# by 2 using the order of operations."},
          {"#48/5#+#72/7#", "Multiply #36/7# by 2 using the order of operations."},
          {"9.6+#72/7#",
           "Convert #48/5# to decimal notation by dividing the numerator by the denominator (9.6)."},
          {"10.29+9.6",
           "Convert #72/7# to decimal notation by dividing the numerator by the denominator (10.29)."},
          {"19.89", "Add 9.6 and 10.29 to form the new term (19.89)."}},
         {.useFraction = false}},
        {kTopicSimplifyingPolynomials,
         "2*3^2/5*x(1)+1*1^1/2*(x)",
         {{"2*#3^2^/5#*x(1)+#1(1)/2#(x)", kRemoveExponents},
          {"2*#3^2^/5#(x)+#1(1)/2#(x)", "Multiply the x by the term inside the parenthesis."},
          {"#2(3*3)/5#(x)+#1(1)/2#(x)", kRemoveExponents},
          {"#2(9)/5#(x)+#1(1)/2#(x)", "Multiply 3 by 3 using the order of operations."},
          {"#(18)/5#(x)+#1(1)/2#(x)", "Multiply the 2 by the term inside the parenthesis."},
          {"#18/5#(x)+#1(1)/2#(x)", "Remove the parenthesis."},
          {"#18/5#*x+#1(1)/2#(x)", "Remove the parenthesis."},
          {"#18/5#*x+#(1)/2#(x)", "Multiply the 1 by the term inside the parenthesis."},
          {"#18/5#*x+#1/2#(x)", "Remove the parenthesis."},
          {"#18/5#*x+#1/2#*x", "Remove the parenthesis."},
          {"#18x/5#+#1/2#*x", "Multiply #18/5# by x using the order of operations."},
          {"#18x/5#+#x/2#", "Multiply #1/2# by x using the order of operations."},
          {"#41x/10#", "Add #x/2# and #18x/5# to form the new term (#41x/10#)."}}},
    });
}

// Numbers on the way that the number texts write in a form of their own (decimals, exponent forms, a
// power 1 over a number) or would take past their seven digits: each step keeps the value.
TEST(WholeSolve, NumbersOnTheWayKeepTheValueWithinTheNumberTexts) {
    // 5/7276*1/866 = 5/6301016, since 7276*866 = 6301016; the 0/343 is then dropped. 0/4101*1/8 =
    // 0/32808 and 4/4 = 1; both 0 fractions are dropped, and 1-11 = -10. 27*4.9 = 132.3 and 911-6
    // = 905, so 1323/10+9050/10 = 10373/10. At five digits, 2/49 = .040816... is written .04082,
    // and .04082/431 = .0000947... is written 9E-05. In the bars, 2/.1 = 20, 12/.4 = 30 and 93-30
    // = 63.
    ExpectSolves({
        // A fraction 0 over a number is dropped before its denominator takes the common one past
        // seven digits.
        {kTopicFractionArithmetic,
         "0/343-5/7276/866",
         {{"#0/343#-#5/7276#*#1/866#",
           "To divide two fractions, flip the numerator and denominator of one of the fractions, then "
           "multiply the fractions."},
          {"#0/343#-#5/6301016#", "Multiply the numerators and denominators to form the new fraction."},
          {"-#5/6301016#", "0 divided by any number equals 0."}}},
        // With only whole numbers left after the 0 fractions are dropped, they are added up.
        {kTopicFractionArithmetic,
         "0/319+2*2/4+0/4101/8-11",
         {{"#0/319#+#4/4#+#0/4101#{8-11",
           "Multiply the numerators and denominators to form the new fraction."},
          {"#0/319#+#4/4#+#0/4101#*#1/8#-11",
           "To divide two fractions, flip the numerator and denominator of one of the fractions, then "
           "multiply the fractions."},
          {"#0/319#+#4/4#+#0/32808#-11",
           "Multiply the numerators and denominators to form the new fraction."},
          {"#0/319#+1+#0/32808#-11", "Reduce fractions."},
          {"1-11", "0 divided by any number equals 0."},
          {"-10", "Subtract 11 from 1 to form the new term (-10)."}}},
        // A decimal written out as a fraction leaves the sum of the others as it was.
        {kTopicArithmetic,
         "911-6+27*4.9",
         {{"911-6+132.3", "Multiply 27 by 4.9 using the order of operations."},
          {"905+132.3", "Subtract 6 from 911 to form the new term (905)."},
          {"#1323/10#+905", "Convert the decimal number to a fraction."},
          {"#[1/1#]*#1323/10#+[#10/10#]*#905/1#",
           "Find the least common denominator of all the fractions (10), then multiply all of the fractions "
           "by a number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the value of the fraction) that will produce the common denominator (10) in all the "
           "fractions."},
          {"#1323/10#+#9050/10#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #9050/10#=#905/1#)."},
          {"#(1323+9050)/10#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#10373/10#", "Combine all the terms in the numerator using arithmetic."}}},
        // A decimal below 1E-4 over a number is converted as a decimal.
        {kTopicNegativeExponents,
         "2*7^-2*431^-1*2^-1",
         {{"2(#1/(7*7)#)*431^-1^*2^-1^", kRemoveExponents},
          {"2(#1/(49)#)*431^-1^*2^-1^", "Multiply 7 by 7 using the order of operations."},
          {"2(#1/49#)*431^-1^*2^-1^", "Remove the parenthesis."},
          {"(#2/49#)*431^-1^*2^-1^", "Multiply the 2 by the term inside the parenthesis."},
          {"#2/49#*431^-1^*2^-1^", "Remove the parenthesis."},
          {"#2/49#(#1/(431)#)*2^-1^", kRemoveExponents},
          {"#2/49#(#1/431#)*2^-1^", "Remove the parenthesis."},
          {".04082(#1/431#)*2^-1^", "Reduce the term in front of the parenthesis before multiplying."},
          {"(#.04082/431#)*2^-1^", "Multiply the .04082 by the term inside the parenthesis."},
          {"#.04082/431#*2^-1^", "Remove the parenthesis."},
          {"#.04082/431#(#1/(2)#)", kRemoveExponents},
          {"#.04082/431#(#1/2#)", "Remove the parenthesis."},
          {"9E-05(#1/2#)", "Reduce the term in front of the parenthesis before multiplying."},
          {"(#9E-05/2#)", "Multiply the 9E-05 by the term inside the parenthesis."},
          {"#9E-05/2#", "Remove the parenthesis."},
          // Half of 9E-05 is a tie at five places, which rounds to even.
          {"4E-05",
           "Convert #9E-05/2# to decimal notation by dividing the numerator by the denominator (4E-05)."}},
         {.useFraction = false, .roundDigits = 5}},
        // A 0 over a number makes the product 0 without a denominator the number texts cannot write.
        {kTopicAbsoluteValues,
         "|0/1321.11*1/76|",
         {{"|0|", "Multiply #0/1321.11# by #1/76# using the order of operations."},
          {"0", "The absolute value of 0 is 0."}}},
        // A decimal below 1 after a bar is the denominator of the factor.
        {kTopicAbsoluteValues,
         "|1/0.1*1*2|",
         {{"|#1/.1#*2|", "Multiply #1/.1# by 1 using the order of operations."},
          {"|#2/.1#|", "Multiply #1/.1# by 2 using the order of operations."},
          {"|20|", "Convert the decimal number to a fraction."},
          {"20", "Since 20 > 0, the absolute value of 20 is 20."}}},
        // And so is one after the second factor, in bars worked after others.
        {kTopicAbsoluteValues,
         "|-93|-|2*6/0.4|",
         {{"93-|2*#6/.4#|", "Since -93 < 0, the absolute value of -93 is 93."},
          {"93-|#12/.4#|", "Multiply 2 by #6/.4# using the order of operations."},
          {"93-|30|", "Convert the decimal number to a fraction."},
          {"93-30", "Since 30 > 0, the absolute value of 30 is 30."},
          {"63", "Subtract 30 from 93 to form the new term (63)."}}},
        // The only number with its own power is written out where the line shows it otherwise.
        {kTopicNegativeExponents, "2^1/1", {{"2", "Convert the decimal number to a fraction."}}},
        {kTopicNegativeExponents, "0^1/2", {{"0", "0 divided by any number equals 0."}}},
    });
}

// Typed problems whose numbers leave the float range, or whose powers or prime factors written out
// are more than a line holds, end in the overflow error, whose message asks the student to erase
// the problem. A sum of more than 20 fractions is past what the engine adds: it ends in the message
// that the format was not recognized, while 20 solve. Fraction Arithmetic counts each whole number
// as a fraction; the other topics count their whole numbers together as one. A sum with a letter
// term adds its fractions two at a time, and has no such limit.
TEST(WholeSolve, TypedEdgeCasesEndInTheirRunTimeError) {
    // Writes `count` fractions joined by "+": all 1/2 when halves is true, otherwise 1/2, 1/3, ...
    // up to 1/(count+1), so sum(3, false) is "1/2+1/3+1/4".
    auto sum = [](int count, bool halves) {
        std::string line = "1/2";
        for (int k = 2; k <= count; ++k) line += "+1/" + std::to_string(halves ? 2 : k + 1);
        return line;
    };
    // Twelve factors of 2^9 in one typed line, expected to overflow in two topics.
    const std::string twoToTheNinth12Times = "2^9*2^9*2^9*2^9*2^9*2^9*2^9*2^9*2^9*2^9*2^9*2^9";
    // Topic, typed line and expected error number; 0 where the Solve must return without a
    // RuntimeError.
    struct Case {
        int16_t topic;
        std::string typed;
        int error;
    };
    // For topic 76, 20 fractions plus a whole number fail as 21 fractions do. 4441*9012/4 =
    // 10005573, eight digits, and adding -6220 would bring it back to 9999353. The denominators
    // 9973, 9967 and 9949 have a product of about 9.9*10^11, past 2^32, which is about 4.3*10^9.
    const Case cases[] = {
        {81, "179*479*6585^9/7", kOverflow},
        // 104 to 112 prime factors.
        {83, "800000^8", kOverflow},
        {83, "800000^9", kOverflow},
        {83, "7000000^8", kOverflow},
        {83, "8100000^8", kOverflow},
        {83, "8^8*8777088^8", kOverflow},
        // 108 factors of 2.
        {81, twoToTheNinth12Times, kOverflow},
        {121, twoToTheNinth12Times, kOverflow},
        {121, "1+80^-8", kOverflow},
        {76, sum(21, true), kSubscriptOutOfRange},
        {76, sum(21, false), kSubscriptOutOfRange},
        {76, sum(20, true), 0},
        {76, sum(20, false), 0},
        {76, sum(20, true) + "+1", kSubscriptOutOfRange},
        // A product past seven digits in lowest terms, before a sum that would bring it back.
        {76, "-2*3110+4441*9012/4", kOverflow},
        // A chain of written-out powers worked on to the product that passes seven digits.
        {kTopicExponents, "2^6*1^5*3^7*3^7/4", kOverflow},
        {kTopicComplexArithmetic, "1^6*3^9*3^7*1^4/4", kOverflow},
        // A common denominator past 32 bits.
        {kTopicFractionArithmetic, "1/9973+1/9967+1/9949", kOverflow},
        // 406^9 written out in the group of a product after the first.
        {kTopicComplexArithmetic, "(2^2*46^0)*(1-1(-3)*6^5/22*406^9/1-9)", kOverflow},
    };
    // A copy of the table, so that the loops below can add the same four sums for more topics.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // In each of these topics 21 halves fail and 20 solve. 20 halves and one whole number fail,
    // while 19 halves and five whole numbers solve, because the five count together as one, giving
    // 20.
    for (int16_t topic : {kTopicExponents, kTopicArithmetic, kTopicSimplifyingPolynomials,
                          kTopicAbsoluteValues, kTopicComplexArithmetic, kTopicNegativeExponents}) {
        all.push_back({topic, sum(21, true), kSubscriptOutOfRange});
        all.push_back({topic, sum(20, true) + "+1", kSubscriptOutOfRange});
        all.push_back({topic, sum(20, true), 0});
        all.push_back({topic, sum(19, true) + "+1+2+3+4+5", 0});
    }
    // A letter term removes the limit: 21 halves with x and 1 solve in these two topics.
    for (int16_t topic : {kTopicSimplifyingPolynomials, kTopicNegativeExponents})
        all.push_back({topic, sum(21, true) + "+x+1", 0});
    for (const auto& c : all) {
        // error stays 0 when Solve returns, so a case expected to fail that does not throw is
        // reported as 0.
        int error = 0;
        try {
            Solve(c.topic, c.typed);
        } catch (const RuntimeError& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, c.error) << "topic " << c.topic << ": " << c.typed;
    }
}

// 0 to a negative power is 1 over 0, wherever it stands: the Solve ends in the division by zero at
// the step that would move the 0 below a bar, drop it as a 0 or multiply it, with the steps before
// it shown and no line holding 1/0. A 0 times a letter's negative power is 0.
TEST(WholeSolve, ZeroToANegativePowerEndsInTheDivisionByZero) {
    const Settings decimals{.useFraction = false, .roundDigits = 2};
    // Each case lists the steps expected before the error; an empty list means the error comes
    // before any step is recorded.
    const struct {
        int16_t topic;
        std::string typed;
        std::vector<Step> before;  // the steps recorded before the error
        Settings settings = {};
    } cases[] = {
        // First in a product, before a group, in a group, in a numerator, and after another factor.
        {kTopicNegativeExponents, "0^-1*1*1^1", {}},
        {kTopicNegativeExponents, "0^-1*1*1^1", {}, decimals},
        {kTopicComplexArithmetic, "0^-1(1)*0", {}},
        {kTopicComplexArithmetic, "0^-1(0)", {}, decimals},
        {kTopicComplexArithmetic, "2(3+0^-1)", {}},
        {kTopicComplexArithmetic, "(2)*0^-2", {{"2*0^-2^", "Remove the parenthesis."}}},
        {kTopicExponents, "0^-3/4*1", {}},
        {kTopicExponents, "3*0^-1", {}},
        {kTopicNegativeExponents, "x*0^-1", {}},
        // Multiplied into a 0 that follows it.
        {kTopicNegativeExponents, "0^-1*0", {}},
        {kTopicNegativeExponents,
         "0^-1*6^-2*10^-3*0",
         {{"0^-1^*6^-2^*0", "Multiply 10^-3^ by 0 using the order of operations."},
          {"0^-1^*0", "Multiply 6^-2^ by 0 using the order of operations."}}},
        // A term of its own, which no rule may drop as a 0: after a number, alone beside a letter
        // term, after a minus, and left over by a sum.
        {kTopicNegativeExponents, "2^2+0^-1", {{"4+0^-1^", "Convert the decimal number to a fraction."}}},
        {kTopicNegativeExponents, "-57x^6+0^-2", {}},
        {kTopicNegativeExponents, "-0^-1", {}},
        {kTopicComplexArithmetic,
         "(1-0)*1-1+0^-1",
         {{"(1)(1)-1+0^-1^", "Add 0 and 1 to form the new term (1)."},
          {"(1)-1+0^-1^", "Multiply the 1 by 1 to form the new term (1)."},
          {"1-1+0^-1^", "Remove the parenthesis."},
          {"0^-1^", "Subtract 1 from 1 to form the new term (0)."}},
         decimals},
    };
    // Every case must end in kDivisionByZero with exactly the listed steps recorded. In
    // "0^-1*6^-2*10^-3*0" the products go right to left: 10^-3*0 and 6^-2*0 each give 0, and the
    // error comes at 0^-1*0. In "(1-0)*1-1+0^-1", 1-1 = 0 is dropped, leaving 0^-1 alone before
    // the error.
    for (const auto& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic) + ": " + c.typed);
        // error starts at 0, so a Solve that returns without throwing fails the check against
        // kDivisionByZero.
        int error = 0;
        try {
            Solve(c.topic, c.typed, c.settings);
        } catch (const RuntimeError& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, kDivisionByZero);
        EXPECT_EQ(RecordedSteps(), c.before);
    }
    // 0x^-1 has a 0 coefficient on a letter's power, so the term is 0 in one step and no division
    // by zero is reached.
    ExpectSolves({{kTopicNegativeExponents, "0x^-1", {{"0", "0 times any number is 0."}}}});
}

}  // namespace
}  // namespace oz::test
