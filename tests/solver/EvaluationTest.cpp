/*
 * Checks how the solver replaces letters with values it asks for one at a time through scripted
 * input boxes, and how it then works the result down to a number. Each test sets up an expression
 * with Enter, Type or TypeWithValues, queues answers on the fixture's dialogs object in the order
 * the boxes will ask for them, and runs EvaluateForValues or Solve. It then compares the recorded
 * steps, the joined tokens, and the prompts and messages that the dialogs object captured. Queued
 * answers are taken in order, one per box, and the letters are asked for in the order they first
 * appear in the expression. In step lines, square brackets mark the highlighted part, #a/b# writes
 * a fraction, and a power sits between two carets, as in ^2^.
 */
#include "EquationFixture.h"
#include "runtime/RuntimeError.h"
#include "solver/Evaluation.h"

namespace oz {
namespace {

using test::EquationTest;

// The single message text expected whenever a typed answer is refused as not a number; the retry
// test compares every entry in dialogs->messages with it.
const char* const kNotANumber = "Please enter a number to replace for x";

// Each case types an expression with one letter, answers its one box and expects exactly one
// substitution step. The value goes into the line in its written-as-a-number form, so the answer
// 0.50 shows as .5 in both the step line and the explanation.
TEST_F(EquationTest, EvaluateSubstitutesEachValueInRed) {
    // One row per case: the expression typed, the answer queued for the box, and the expected line
    // and explanation of the only step.
    struct Case {
        const char* typed;
        const char* answer;
        const char* line;
        const char* explain;
    } cases[] = {
        {"x^2+3x", "2", "[(2)]^2^+3[(2)]", "Replace all the [x]'s in the expression with 2 ."},
        // The value is written as its number: 007 is 7, 0.50 is .5.
        {"x+1", "007", "[(7)]+1", "Replace all the [x]'s in the expression with 7 ."},
        {"4x", "0.50", "4[(.5)]", "Replace all the [x]'s in the expression with .5 ."},
    };
    // Each case resets the engine and installs a fresh scripted dialogs object before Enter, so
    // prompts, messages and unused answers from the previous case are neither counted nor consumed
    // in this one.
    for (const auto& c : cases) {
        // Tags any failure inside the loop with the typed expression, so the failing row can be
        // told apart.
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        // The fixture's dialogs pointer is redirected to the newly installed object, because the
        // checks below read prompts and messages through it.
        dialogs = &ScriptedDialogs::Install();
        // The answer is queued after Enter and is taken by the box that EvaluateForValues opens.
        Enter(c.typed);
        dialogs->Type(c.answer);
        // True means the letter received a value; the cancel test shows the false case.
        EXPECT_TRUE(EvaluateForValues());
        // The list StepsFrom returns must be exactly this one pair, so any extra step, such as a
        // parenthesis removal, fails the row.
        EXPECT_EQ(StepsFrom(), (test::StepList{{c.line, c.explain}}));
        // The highlight brackets exist only in the recorded step line; the joined tokens after
        // evaluation must contain neither [ nor ].
        EXPECT_EQ(JoinTokens().find_first_of("[]"), std::string::npos);
        // ASSERT rather than EXPECT, because prompts[0] is read next and would be out of range on
        // an empty list; a valid first answer means exactly one box.
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        // The box text is the same for every letter, while its title names the letter, as "y = ?"
        // does for the second letter in the two-variable test.
        EXPECT_EQ(dialogs->prompts[0].prompt, "Enter a value for x");
        EXPECT_EQ(dialogs->prompts[0].title, "x = ?");
        // A valid first answer raises no message box at all.
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// Answers are taken one per box until one is accepted. Here 999999998 is accepted after five
// refusals, and 999999999 is among the refused answers, so the limit for positive values falls
// between these two numbers.
TEST_F(EquationTest, EvaluateAsksAgainUntilANumberBelowTheLimit) {
    // A single letter, so every box asks for x again until an answer is accepted.
    Enter("x+1");
    // Chained Type calls queue the six answers in the order the boxes take them; the empty text
    // and the exponent form 1E400 are both refused as well.
    dialogs->Type("abc").Type("").Type("1e").Type("999999999").Type("1E400").Type("999999998");
    EXPECT_TRUE(EvaluateForValues());
    // Six boxes: one for each of the five refused answers and one for the accepted answer.
    EXPECT_EQ(dialogs->prompts.size(), 6u);
    // Texts that are not numbers are refused with the message; the limit silently.
    ASSERT_EQ(dialogs->messages.size(), 3u);
    // Every message carries the same text, whichever kind of invalid answer produced it.
    for (const auto& m : dialogs->messages) EXPECT_EQ(m.text, kNotANumber);
    // Only the accepted value reaches the line; Steps(2) reads the substitution step, the same
    // index the coefficient-one test reads.
    EXPECT_EQ(Steps(2), "[(999999998)]+1");
}

// The limit that refused 999999999 does not refuse this eleven-digit negative value, which is
// accepted at its first box.
TEST_F(EquationTest, EvaluateAcceptsLargeNegativeValues) {
    // One letter, so the single queued answer decides the only substitution.
    Enter("x+1");
    dialogs->Type("-12345678901");
    EXPECT_TRUE(EvaluateForValues());
    // The explanation repeats the value exactly as typed: the sign and all eleven digits.
    EXPECT_EQ(StepExplains(2), "Replace all the [x]'s in the expression with -12345678901 .");
}

// Cancel ends the evaluation at once: no message, no further box, nothing substituted.
TEST_F(EquationTest, EvaluateCancelEndsQuietly) {
    // The first box gets abc, which is refused with a message; the second box, asking again for x,
    // is cancelled, so no box for y is ever opened.
    Enter("2x+3y");
    dialogs->Type("abc").CancelInput();
    // Cancel makes EvaluateForValues return false, unlike the refused answer, which only led to
    // the box being asked again.
    EXPECT_FALSE(EvaluateForValues());
    // Two boxes: the refused one and the cancelled one.
    EXPECT_EQ(dialogs->prompts.size(), 2u);
    // The single message comes from abc; the cancel adds none.
    EXPECT_EQ(dialogs->messages.size(), 1u);
    // StepCount is 2, the same count the no-variable test ends with, so no substitution step was
    // added.
    EXPECT_EQ(StepCount, 2);
    // The tokens are the expression as entered, written with a leading plus on its first term;
    // neither letter was replaced.
    EXPECT_EQ(JoinTokens(), "+2x+3y");
}

// Each letter gets its own step, in order of first appearance. The second step drops the brackets
// from the first value and highlights only the new one, so each line highlights only the letter
// being replaced.
TEST_F(EquationTest, EvaluateTwoVariablesOneStepEach) {
    Enter("2x+3y");
    // The first answer goes to x and the second to y, matching their order in 2x+3y.
    dialogs->Type("1").Type("2");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_EQ(StepsFrom(), (test::StepList{
                               {"2[(1)]+3y", "Replace all the [x]'s in the expression with 1 ."},
                               {"2(1)+3[(2)]", "Replace all the [y]'s in the expression with 2 ."},
                           }));
    // ASSERT guards the read of prompts[1] on the next line.
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    // The second box's title names y, so the title follows the letter being asked for.
    EXPECT_EQ(dialogs->prompts[1].title, "y = ?");
    // The final tokens keep each value in parentheses, with no highlight brackets left; the first
    // value appears with an explicit plus sign inside its parentheses.
    EXPECT_EQ(JoinTokens(), "+2(+1)+3(2)");
}

// A value substituted right after another one's highlight starts no term of its own: 2xy*xy with
// x = 1 and y = 2 is worked to 8 like any product of groups.
TEST_F(EquationTest, AValueAfterAHighlightedValueIsMultipliedIn) {
    // Type selects the "Evaluating Polynomials" mode and enters the keys; Solve then takes x and y
    // from the queued answers and works the product. From the expected steps: 1×2=2, then 2 times
    // that group gives 4, 4×1=4 and 4×2=8.
    Type("Evaluating Polynomials", "2xy*xy");
    // Two answers for the two distinct letters, x first because it appears first.
    dialogs->Type("1").Type("2");
    // ASSERT, so the step list is compared only when Solve finished; it includes both
    // substitutions ahead of the arithmetic.
    ASSERT_TRUE(Solve());
    EXPECT_EQ(StepsFrom(), (test::StepList{
                               {"2[(1)]y*[(1)]y", "Replace all the [x]'s in the expression with 1 ."},
                               {"2(1)[(2)](1)[(2)]", "Replace all the [y]'s in the expression with 2 ."},
                               {"2(2)(1)(2)", "Multiply the 1 by 2 to form the new term (2)."},
                               {"(4)(1)(2)", "Multiply the 2 by the term inside the parenthesis."},
                               {"(4)(2)", "Multiply the 4 by 1 to form the new term (4)."},
                               {"(8)", "Multiply the 4 by 2 to form the new term (8)."},
                               {"8", "Remove the parenthesis."},
                           }));
}

// Products of monomials and groups typed key by key, with values in the boxes: the values put in
// make groups after groups, powers of groups and letters after groups, and every step keeps the
// value at the values.
TEST_F(EquationTest, ValuesPutInForProductsOfMonomialsAndGroupsAreWorkedToTheirValue) {
    // Each row gives the keys typed, the answers in the order the letters first appear, and every
    // step expected from the first substitution to the final value. The first row traces as
    // 2·3²·3·3·1: the power is written out as (3)(3), then 3×3=9, 9×3=27, 2×27=54, 54×3=162 and
    // 162×1=162. Fractions stay exact, so in the x^4*1y^1 row .5 becomes 1/2 and four factors of
    // 1/2 give 1/16.
    const struct {
        // The keys as typed key by key; a power 1 in them does not show in the substitution lines,
        // as x^1 becomes x.
        const char* keys;
        // One answer per distinct letter, taken in order; for 6xay*xy^1 the three answers go to x,
        // a and y in turn.
        std::vector<const char*> values;
        // The full list that StepsFrom must equal, so an added, missing or reordered step fails
        // the row.
        test::StepList steps;
    } cases[] = {
        // A group after a group's power multiplies it.
        {"2a^2(3)*ax",
         {"3", "1"},
         {{"2[(3)]^2^(3)*[(3)]x", "Replace all the [a]'s in the expression with 3 ."},
          {"2(3)^2^(3)(3)[(1)]", "Replace all the [x]'s in the expression with 1 ."},
          {"2(3)(3)(3)(3)(1)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"2(9)(3)(3)(1)", "Multiply the 3 by 3 to form the new term (9)."},
          {"2(27)(3)(1)", "Multiply the 9 by 3 to form the new term (27)."},
          {"(54)(3)(1)", "Multiply the 2 by the term inside the parenthesis."},
          {"(162)(1)", "Multiply the 54 by 3 to form the new term (162)."},
          {"(162)", "Multiply the 162 by 1 to form the new term (162)."},
          {"162", "Remove the parenthesis."}}},
        {"2x^2(y)+2x^2(y)",
         {"2", "3"},
         {{"2[(2)]^2^(y)+2[(2)]^2^(y)", "Replace all the [x]'s in the expression with 2 ."},
          {"2(2)^2^([(3)])+2(2)^2^([(3)])", "Replace all the [y]'s in the expression with 3 ."},
          {"2(2)^2^(3)+2(2)^2^((3))", "Remove the parenthesis."},
          {"2(2)^2^(3)+2(2)^2^(3)", "Remove the parenthesis."},
          {"2(2)(2)(3)+2(2)^2^(3)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"2(4)(3)+2(2)^2^(3)", "Multiply the 2 by 2 to form the new term (4)."},
          {"2(4)(3)+2(2)(2)(3)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"2(12)+2(2)(2)(3)", "Multiply the 4 by 3 to form the new term (12)."},
          {"(24)+2(2)(2)(3)", "Multiply the 2 by the term inside the parenthesis."},
          {"24+2(2)(2)(3)", "Remove the parenthesis."},
          {"24+2(4)(3)", "Multiply the 2 by 2 to form the new term (4)."},
          {"24+(8)(3)", "Multiply the 2 by the term inside the parenthesis."},
          {"24+(24)", "Multiply the 8 by 3 to form the new term (24)."},
          {"24+24", "Remove the parenthesis."},
          {"48", "Add 24 and 24 to form the new term (48)."}}},
        // A typed power 1 leaves nothing behind.
        {"2x^1(2)+2x^1(y)",
         {"2", "3"},
         {{"2[(2)](2)+2[(2)](y)", "Replace all the [x]'s in the expression with 2 ."},
          {"2(2)(2)+2(2)([(3)])", "Replace all the [y]'s in the expression with 3 ."},
          {"2(2)(2)+2(2)(3)", "Remove the parenthesis."},
          {"2(4)+2(2)(3)", "Multiply the 2 by 2 to form the new term (4)."},
          {"(8)+2(2)(3)", "Multiply the 2 by the term inside the parenthesis."},
          {"8+2(2)(3)", "Remove the parenthesis."},
          {"8+2(6)", "Multiply the 2 by 3 to form the new term (6)."},
          {"8+(12)", "Multiply the 2 by the term inside the parenthesis."},
          {"8+12", "Remove the parenthesis."},
          {"20", "Add 12 and 8 to form the new term (20)."}}},
        // A letter after a value is a factor of its own.
        {"6xay*xy^1",
         {"0", "3", "-2"},
         {{"6[(0)]ay*[(0)]y", "Replace all the [x]'s in the expression with 0 ."},
          {"6(0)[(3)]y(0)y", "Replace all the [a]'s in the expression with 3 ."},
          {"6(0)(3)[(-2)](0)[(-2)]", "Replace all the [y]'s in the expression with -2 ."},
          {"6(0)(-2)(0)(-2)", "Multiply the 0 by 3 to form the new term (0)."},
          {"(0)(-2)(0)(-2)", "Multiply the 6 by the term inside the parenthesis."},
          {"(0)(0)(-2)", "Multiply the 0 by -2 to form the new term (0)."},
          {"(0)(-2)", "Multiply the 0 by 0 to form the new term (0)."},
          {"(0)", "Multiply the 0 by -2 to form the new term (0)."},
          {"0", "Remove the parenthesis."}}},
        // A power of a group is written out before the groups are multiplied.
        {"ya^0*4+(8^2)*8^0*1-b*(a^0)",
         {"-2", "7", "8"},
         {{"[(-2)]a^0^*4+(8^2^)*8^0^*1-b(a^0^)", "Replace all the [y]'s in the expression with -2 ."},
          {"(-2)[(7)]^0^*4+(8^2^)*8^0^*1-b([(7)]^0^)", "Replace all the [a]'s in the expression with 7 ."},
          {"(-2)(7)^0^*4+(8^2^)*8^0^*1-[(8)]((7)^0^)", "Replace all the [b]'s in the expression with 8 ."},
          {"(-2)(7)^0^*4+(8^2^)*8^0^*1-(8)((1))", "Any number raised to the 0th power is 1."},
          {"(-2)(7)^0^*4+(8^2^)*8^0^*1-(8)(1)", "Remove the parenthesis."},
          {"(-2)(1)*4+(8^2^)*8^0^*1-(8)(1)", "Any number raised to the 0th power is 1."},
          {"(-2)(1)*4+8^2^*8^0^*1-(8)(1)", "Remove the parenthesis."},
          {"(-2)*4+8^2^*8^0^*1-(8)(1)", "Multiply the -2 by 1 to form the new term (-2)."},
          {"-2*4+8^2^*8^0^*1-(8)(1)", "Remove the parenthesis."},
          {"-2*4+8^2^*8^0^*1+(-8)", "Multiply the -8 by 1 to form the new term (-8)."},
          {"-2*4+8^2^*8^0^*1-8", "Remove the parenthesis."},
          {"-8+8^2^*8^0^*1-8", "Multiply 2 by 4 using the order of operations."},
          {"-8+8^2^(1)*1-8", "Any number raised to the 0th power is 1."},
          {"-8+8*8(1)*1-8",
           "Remove exponents by multiplying the number by itself the same number of times as the exponent."},
          {"-8+8(8)*1-8", "Multiply the 8 by the term inside the parenthesis."},
          {"-8+(64)*1-8", "Multiply the 8 by the term inside the parenthesis."},
          {"-8+64*1-8", "Remove the parenthesis."},
          {"-8+64-8", "Multiply 64 by 1 using the order of operations."},
          {"56-8", "Add 64 and -8 to form the new term (56)."},
          {"48", "Subtract 8 from 56 to form the new term (48)."}}},
        // A group past the count a product left takes no terms of the line before.
        {"x(1^1)*(x)-y^3(1*1)",
         {"-21", "2"},
         {{"[(-21)](1)([(-21)])-y^3^(1*1)", "Replace all the [x]'s in the expression with -21 ."},
          {"(-21)(1)((-21))-[(2)]^3^(1*1)", "Replace all the [y]'s in the expression with 2 ."},
          {"(-21)(1)(-21)-(2)^3^(1*1)", "Remove the parenthesis."},
          {"(-21)(1)(-21)-(2)(2)(2)(1*1)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(-21)(1)(-21)-(2)(2)(2)(1)", "Multiply 1 by 1 using the order of operations."},
          {"(-21)(-21)-(2)(2)(2)(1)", "Multiply the -21 by 1 to form the new term (-21)."},
          {"(441)-(2)(2)(2)(1)", "Multiply the -21 by -21 to form the new term (441)."},
          {"441-(2)(2)(2)(1)", "Remove the parenthesis."},
          {"441+(-4)(2)(1)", "Multiply the -2 by 2 to form the new term (-4)."},
          {"441+(-8)(1)", "Multiply the -4 by 2 to form the new term (-8)."},
          {"441+(-8)", "Multiply the -8 by 1 to form the new term (-8)."},
          {"441-8", "Remove the parenthesis."},
          {"433", "Subtract 8 from 441 to form the new term (433)."}}},
        // A power after a value's highlight is the value's.
        {"2ax^1(1)+2ax",
         {"-7", "7"},
         {{"2[(-7)]x(1)+2[(-7)]x", "Replace all the [a]'s in the expression with -7 ."},
          {"2(-7)[(7)](1)+2(-7)[(7)]", "Replace all the [x]'s in the expression with 7 ."},
          {"2(-49)(1)+2(-7)(7)", "Multiply the -7 by 7 to form the new term (-49)."},
          {"(-98)(1)+2(-7)(7)", "Multiply the 2 by the term inside the parenthesis."},
          {"(-98)+2(-7)(7)", "Multiply the -98 by 1 to form the new term (-98)."},
          {"-98+2(-7)(7)", "Remove the parenthesis."},
          {"-98+(-14)(7)", "Multiply the 2 by the term inside the parenthesis."},
          {"-98+(-98)", "Multiply the -14 by 7 to form the new term (-98)."},
          {"-98-98", "Remove the parenthesis."},
          {"-196", "Subtract 98 from -98 to form the new term (-196)."}}},
        // A power 1 goes with the group it is written on when the groups are multiplied.
        {"((1))-(a^1+1)*x^1*2",
         {"-82", "8"},
         {{"((1))-([(-82)]+1)*x*2", "Replace all the [a]'s in the expression with -82 ."},
          {"((1))-((-82)+1)*[(8)]*2", "Replace all the [x]'s in the expression with 8 ."},
          {"(1)-((-82)+1)(8)*2", "Remove the parenthesis."},
          {"(1)-(-82+1)(8)*2", "Remove the parenthesis."},
          {"1-(-82+1)(8)*2", "Remove the parenthesis."},
          {"1+(656-8)*2", "Multiply the polynomial inside the parenthesis by 8."},
          {"1+(648)*2", "Subtract 8 from 656 to form the new term (648)."},
          {"1+648*2", "Remove the parenthesis."},
          {"1+1296", "Multiply 648 by 2 using the order of operations."},
          {"1297", "Add 1296 and 1 to form the new term (1297)."}}},
        // A 0 in front decides before a product past seven digits is formed.
        {"a*1x(2b*31x)",
         {"0", "-78", "27"},
         {{"[(0)]*x(2b*31x)", "Replace all the [a]'s in the expression with 0 ."},
          {"(0)*1[(-78)](2b*31[(-78)])", "Replace all the [x]'s in the expression with -78 ."},
          {"(0)*1(-78)(2[(27)]*31(-78))", "Replace all the [b]'s in the expression with 27 ."},
          {"(0)*1(-78)((54)*31(-78))", "Multiply the 2 by the term inside the parenthesis."},
          {"(0)*1(-78)(54*31(-78))", "Remove the parenthesis."},
          {"(0)*1(-78)(54(-2418))", "Multiply the 31 by the term inside the parenthesis."},
          {"(0)*1(-78)((-130572))", "Multiply the 54 by the term inside the parenthesis."},
          {"(0)*1(-78)(-130572)", "Remove the parenthesis."},
          {"0*1(-78)(-130572)", "Remove the parenthesis."},
          {"0(-78)(-130572)", "Multiply 0 by 1 using the order of operations."},
          {"(0)(-130572)", "Multiply the 0 by the term inside the parenthesis."},
          {"(0)", "Multiply the 0 by -130572 to form the new term (0)."},
          {"0", "Remove the parenthesis."}}},
        // A value with a fraction keeps its denominator when the power 1 of the letter after it is
        // left on the product: 1/16 to the power 1 is 1/16, not 1.
        {"x^4*1y^1",
         {".5", "1"},
         {{"[(.5)]^4^*y", "Replace all the [x]'s in the expression with .5 ."},
          {"(.5)^4^*1[(1)]", "Replace all the [y]'s in the expression with 1 ."},
          {"(#1/2#)^4^*1(1)", "Convert the decimal number to a fraction."},
          {"(#1/2#)(#1/2#)(#1/2#)(#1/2#)*1(1)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(#1/4#)(#1/2#)(#1/2#)*1(1)", "Multiply the #1/2# by #1/2# to form the new term (#1/4#)."},
          {"(#1/8#)(#1/2#)*1(1)", "Multiply the #1/4# by #1/2# to form the new term (#1/8#)."},
          {"(#1/16#)*1(1)", "Multiply the #1/8# by #1/2# to form the new term (#1/16#)."},
          {"#1/16#*1(1)", "Remove the parenthesis."},
          {"#1/16#*(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"(#1/16#)", "Multiply the #1/16# by the term inside the parenthesis."},
          {"#1/16#", "Remove the parenthesis."}}},
        {"a^5*3x^1",
         {".5", "1"},
         {{"[(.5)]^5^*3x", "Replace all the [a]'s in the expression with .5 ."},
          {"(.5)^5^*3[(1)]", "Replace all the [x]'s in the expression with 1 ."},
          {"(#1/2#)^5^*3(1)", "Convert the decimal number to a fraction."},
          {"(#1/2#)(#1/2#)(#1/2#)(#1/2#)(#1/2#)*3(1)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(#1/4#)(#1/2#)(#1/2#)(#1/2#)*3(1)", "Multiply the #1/2# by #1/2# to form the new term (#1/4#)."},
          {"(#1/8#)(#1/2#)(#1/2#)*3(1)", "Multiply the #1/4# by #1/2# to form the new term (#1/8#)."},
          {"(#1/16#)(#1/2#)*3(1)", "Multiply the #1/8# by #1/2# to form the new term (#1/16#)."},
          {"(#1/32#)*3(1)", "Multiply the #1/16# by #1/2# to form the new term (#1/32#)."},
          {"#1/32#*3(1)", "Remove the parenthesis."},
          {"#1/32#*(3)", "Multiply the 3 by the term inside the parenthesis."},
          {"(#3/32#)", "Multiply the #1/32# by the term inside the parenthesis."},
          {"#3/32#", "Remove the parenthesis."}}},
        {"-2x^9*1y^1+1*4^0",
         {"1.5", "9"},
         {{"-2[(1.5)]^9^*y+1*4^0^", "Replace all the [x]'s in the expression with 1.5 ."},
          {"-2(1.5)^9^*1[(9)]+1*4^0^", "Replace all the [y]'s in the expression with 9 ."},
          {"-2(#3/2#)^9^*1(9)+1*4^0^", "Convert the decimal number to a fraction."},
          {"-2(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"-2(#9/4#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #3/2# by #3/2# to form the new term (#9/4#)."},
          {"-2(#27/8#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #9/4# by #3/2# to form the new term (#27/8#)."},
          {"(-#54/8#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the -2 by the term inside the parenthesis."},
          {"(-#27/4#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Reduce #-54/8# by dividing the numerator and denominator by -2. ( #-54/8# = #-2*27/-2*4# )"},
          {"(-#81/8#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #-27/4# by #3/2# to form the new term (#-81/8#)."},
          {"(-#243/16#)(#3/2#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #-81/8# by #3/2# to form the new term (#-243/16#)."},
          {"(-#729/32#)(#3/2#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #-243/16# by #3/2# to form the new term (#-729/32#)."},
          {"(-#2187/64#)(#3/2#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #-729/32# by #3/2# to form the new term (#-2187/64#)."},
          {"(-#6561/128#)(#3/2#)*1(9)+1*4^0^",
           "Multiply the #-2187/64# by #3/2# to form the new term (#-6561/128#)."},
          {"(-#19683/256#)*1(9)+1*4^0^",
           "Multiply the #-6561/128# by #3/2# to form the new term (#-19683/256#)."},
          {"-#19683/256#*1(9)+1*4^0^", "Remove the parenthesis."},
          {"-#19683/256#*(9)+1*4^0^", "Multiply the 1 by the term inside the parenthesis."},
          {"(-#177147/256#)+1*4^0^", "Multiply the #-19683/256# by the term inside the parenthesis."},
          {"-#177147/256#+1*4^0^", "Remove the parenthesis."},
          {"-#177147/256#+1(1)", "Any number raised to the 0th power is 1."},
          {"-#177147/256#+(1)", "Multiply the 1 by the term inside the parenthesis."},
          {"-#177147/256#+1", "Remove the parenthesis."},
          {"-#[1/1#]*#177147/256#+[#256/256#]*#1/1#",
           "Find the least common denominator of all the fractions (256), then multiply all of the fractions "
           "by a number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the value of the fraction) that will produce the common denominator (256) in all the "
           "fractions."},
          {"-#177147/256#+#256/256#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #256/256#=#1/1#)."},
          {"#(-177147+256)/256#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"-#176891/256#", "Combine all the terms in the numerator using arithmetic."}}},
        // While fractions are wanted a product at a decimal value whose places pass the seven digits of
        // the number texts is the exact fraction it is, not its seven-digit text taken as exact:
        // 674145 times -1.5 is -2022435/2 (not -1011218), and 177147/2048 times .75 is 531441/8192 (not
        // 132860.2/2048).
        {"x^3-71x(6330x)",
         {"-1.5"},
         {{"x^3^+(-449430x^2^)", "Multiply the -71x by the term inside the parenthesis."},
          {"x^3^-449430x^2^", "Remove the parenthesis."},
          {"[(-1.5)]^3^-449430[(-1.5)]^2^", "Replace all the [x]'s in the expression with -1.5 ."},
          {"(-#3/2#)^3^-449430(-1.5)^2^", "Convert the decimal number to a fraction."},
          {"(-#3/2#)(-#3/2#)(-#3/2#)-449430(-1.5)^2^",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(#9/4#)(-#3/2#)-449430(-1.5)^2^", "Multiply the #-3/2# by #-3/2# to form the new term (#9/4#)."},
          {"(#9/4#)(-#3/2#)-449430(-1.5)(-1.5)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(-#27/8#)-449430(-1.5)(-1.5)", "Multiply the #9/4# by #-3/2# to form the new term (#-27/8#)."},
          {"-#27/8#-449430(-1.5)(-1.5)", "Remove the parenthesis."},
          {"-#27/8#-449430(-#3/2#)(-1.5)", "Convert the decimal number to a fraction."},
          {"-#27/8#+(#1348290/2#)(-1.5)", "Multiply the -449430 by the term inside the parenthesis."},
          {"-#27/8#+(674145)(-1.5)",
           "Reduce #1348290/2# by dividing the numerator and denominator by 2. ( #1348290/2# = "
           "#2*674145/2*1# )"},
          {"-#27/8#+(-#2022435/2#)", "Multiply the 674145 by -1.5 to form the new term (#-2022435/2#)."},
          {"-#27/8#-#2022435/2#", "Remove the parenthesis."},
          {"-#[1/1#]*#27/8#-#[4/4#]*#2022435/2#",
           "Find the least common denominator of all the fractions (8), then multiply all of the fractions "
           "by a number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the value of the fraction) that will produce the common denominator (8) in all the "
           "fractions."},
          {"-#27/8#-#8089740/8#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #8089740/8#=#2022435/2#)."},
          {"#(-27-8089740)/8#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"-#8089767/8#", "Combine all the terms in the numerator using arithmetic."}}},
        {"2a^4*3y^4",
         {"2.25", ".75"},
         {{"2[(2.25)]^4^*3y^4^", "Replace all the [a]'s in the expression with 2.25 ."},
          {"2(2.25)^4^*3[(.75)]^4^", "Replace all the [y]'s in the expression with .75 ."},
          {"2(#9/4#)^4^*3(.75)^4^", "Convert the decimal number to a fraction."},
          {"2(#9/4#)(#9/4#)(#9/4#)(#9/4#)*3(.75)^4^",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"2(#81/16#)(#9/4#)(#9/4#)*3(.75)^4^",
           "Multiply the #9/4# by #9/4# to form the new term (#81/16#)."},
          {"2(#81/16#)(#9/4#)(#9/4#)*3(.75)(.75)(.75)(.75)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"2(#729/64#)(#9/4#)*3(.75)(.75)(.75)(.75)",
           "Multiply the #81/16# by #9/4# to form the new term (#729/64#)."},
          {"(#1458/64#)(#9/4#)*3(.75)(.75)(.75)(.75)", "Multiply the 2 by the term inside the parenthesis."},
          {"(#729/32#)(#9/4#)*3(.75)(.75)(.75)(.75)",
           "Reduce #1458/64# by dividing the numerator and denominator by 2. ( #1458/64# = #2*729/2*32# )"},
          {"(#6561/128#)*3(.75)(.75)(.75)(.75)",
           "Multiply the #729/32# by #9/4# to form the new term (#6561/128#)."},
          {"#6561/128#*3(.75)(.75)(.75)(.75)", "Remove the parenthesis."},
          {"#6561/128#*3(#3/4#)(.75)(.75)(.75)", "Convert the decimal number to a fraction."},
          {"#6561/128#*(#9/4#)(.75)(.75)(.75)", "Multiply the 3 by the term inside the parenthesis."},
          {"#6561/128#*(#6.75/4#)(.75)(.75)", "Multiply the #9/4# by .75 to form the new term (#6.75/4#)."},
          {"#6561/128#*(#27/16#)(.75)(.75)", "Convert the decimal number to a fraction."},
          {"(#177147/2048#)(.75)(.75)", "Multiply the #6561/128# by the term inside the parenthesis."},
          {"(#531441/8192#)(.75)", "Multiply the #177147/2048# by .75 to form the new term (#531441/8192#)."},
          {"(#1594323/32768#)", "Multiply the #531441/8192# by .75 to form the new term (#1594323/32768#)."},
          {"#1594323/32768#", "Remove the parenthesis."}}},
        // A value's fraction that keeps the power 1 of the parentheses it came out of is that fraction:
        // no step writes it out as (3)/(4) and takes the parentheses off again.
        {"x^2*1y^1",
         {"-.5", "3"},
         {{"[(-.5)]^2^*y", "Replace all the [x]'s in the expression with -.5 ."},
          {"(-.5)^2^*1[(3)]", "Replace all the [y]'s in the expression with 3 ."},
          {"(-#1/2#)^2^*1(3)", "Convert the decimal number to a fraction."},
          {"(-#1/2#)(-#1/2#)*1(3)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(#1/4#)*1(3)", "Multiply the #-1/2# by #-1/2# to form the new term (#1/4#)."},
          {"#1/4#*1(3)", "Remove the parenthesis."},
          {"#1/4#*(3)", "Multiply the 1 by the term inside the parenthesis."},
          {"(#3/4#)", "Multiply the #1/4# by the term inside the parenthesis."},
          {"#3/4#", "Remove the parenthesis."}}},
        {"y(2x^1)",
         {"2", "2.5"},
         {{"[(2)](2x)", "Replace all the [y]'s in the expression with 2 ."},
          {"(2)(2[(2.5)])", "Replace all the [x]'s in the expression with 2.5 ."},
          {"(2)(2(#5/2#))", "Convert the decimal number to a fraction."},
          {"(2)((#10/2#))", "Multiply the 2 by the term inside the parenthesis."},
          {"(2)(#10/2#)", "Remove the parenthesis."},
          {"(2)(5)", "Reduce #10/2# by dividing the numerator and denominator by 2. ( #10/2# = #2*5/2*1# )"},
          {"(10)", "Multiply the 2 by 5 to form the new term (10)."},
          {"10", "Remove the parenthesis."}}},
        // Written out as (10)/(2) in a line of many groups, it opened a deeper level, the line's last group
        // was then looked for there, and the Solve ended in the format message.
        {"y(1^1)+axy+yax^9(2x^1)",
         {"1", "1", "2.5"},
         {{"[(1)](1)+ax[(1)]+[(1)]ax^9^(2x)", "Replace all the [y]'s in the expression with 1 ."},
          {"(1)(1)+[(1)]x(1)+(1)[(1)]x^9^(2x)", "Replace all the [a]'s in the expression with 1 ."},
          {"(1)(1)+(1)[(2.5)](1)+(1)(1)[(2.5)]^9^(2[(2.5)])",
           "Replace all the [x]'s in the expression with 2.5 ."},
          {"(1)(1)+(1)(2.5)(1)+(1)(1)(2.5)^9^(2(#5/2#))", "Convert the decimal number to a fraction."},
          {"(1)(1)+(1)(2.5)(1)+(1)(1)(2.5)^9^((#10/2#))",
           "Multiply the 2 by the term inside the parenthesis."},
          {"(1)(1)+(1)(2.5)(1)+(1)(1)(2.5)^9^(#10/2#)", "Remove the parenthesis."},
          {"(1)(1)+(1)(2.5)(1)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(#10/2#)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(1)(1)+(1)(2.5)(1)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Reduce #10/2# by dividing the numerator and denominator by 2. ( #10/2# = #2*5/2*1# )"},
          {"(1)+(1)(2.5)(1)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the 1 by 1 to form the new term (1)."},
          {"1+(1)(2.5)(1)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)", "Remove the parenthesis."},
          {"1+(2.5)(1)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the 1 by 2.5 to form the new term (2.5)."},
          {"1+(#5/2#)(1)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Convert the decimal number to a fraction."},
          {"1+(#5/2#)+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the #5/2# by 1 to form the new term (#5/2#)."},
          {"1+#5/2#+(1)(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)", "Remove the parenthesis."},
          {"1+#5/2#+(1)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the 1 by 1 to form the new term (1)."},
          {"1+#5/2#+(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the 1 by 2.5 to form the new term (2.5)."},
          {"1+#5/2#+(#5/2#)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#12.5/2#)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the #5/2# by 2.5 to form the new term (#12.5/2#)."},
          {"1+#5/2#+(#25/4#)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#62.5/4#)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the #25/4# by 2.5 to form the new term (#62.5/4#)."},
          {"1+#5/2#+(#125/8#)(2.5)(2.5)(2.5)(2.5)(2.5)(2.5)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#312.5/8#)(2.5)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the #125/8# by 2.5 to form the new term (#312.5/8#)."},
          {"1+#5/2#+(#625/16#)(2.5)(2.5)(2.5)(2.5)(2.5)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#1562.5/16#)(2.5)(2.5)(2.5)(2.5)(5)",
           "Multiply the #625/16# by 2.5 to form the new term (#1562.5/16#)."},
          {"1+#5/2#+(#3125/32#)(2.5)(2.5)(2.5)(2.5)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#7812.5/32#)(2.5)(2.5)(2.5)(5)",
           "Multiply the #3125/32# by 2.5 to form the new term (#7812.5/32#)."},
          {"1+#5/2#+(#15625/64#)(2.5)(2.5)(2.5)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#39062.5/64#)(2.5)(2.5)(5)",
           "Multiply the #15625/64# by 2.5 to form the new term (#39062.5/64#)."},
          {"1+#5/2#+(#78125/128#)(2.5)(2.5)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#195312.5/128#)(2.5)(5)",
           "Multiply the #78125/128# by 2.5 to form the new term (#195312.5/128#)."},
          {"1+#5/2#+(#390625/256#)(2.5)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#976562.5/256#)(5)",
           "Multiply the #390625/256# by 2.5 to form the new term (#976562.5/256#)."},
          {"1+#5/2#+(#1953125/512#)(5)", "Convert the decimal number to a fraction."},
          {"1+#5/2#+(#9765625/512#)",
           "Multiply the #1953125/512# by 5 to form the new term (#9765625/512#)."},
          {"1+#5/2#+#9765625/512#", "Remove the parenthesis."},
          {"[#256/256#]*#5/2#+#[1/1#]*#9765625/512#+[#512/512#]*#1/1#",
           "Find the least common denominator of all the fractions (512), then multiply all of the fractions "
           "by a number over itself (which will be equivalent to multiplying the fraction by 1 and will not "
           "affect the value of the fraction) that will produce the common denominator (512) in all the "
           "fractions."},
          {"#1280/512#+#9765625/512#+#512/512#",
           "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the value of the fractions, we've changed their form (ex. #512/512#=#1/1#)."},
          {"#(1280+9765625+512)/512#",
           "Combine the numerators of each fraction and place over the common denominator."},
          {"#9767417/512#", "Combine all the terms in the numerator using arithmetic."}}},
    };
    // Unlike the first test, this loop calls no reset or install between rows; each row goes
    // through TypeWithValues alone before Solve.
    for (const auto& c : cases) {
        // Tags a failure with the keys of the row that produced it.
        SCOPED_TRACE(c.keys);
        // Enters the keys and supplies the row's answers for the boxes that Solve opens.
        TypeWithValues(c.keys, c.values);
        // ASSERT stops at the first row whose Solve fails, so its partial steps are not compared.
        ASSERT_TRUE(Solve());
        // Compares every step, line and explanation, against the row's list.
        EXPECT_EQ(StepsFrom(), c.steps);
    }
}

// A value on the way that needs more than seven digits ends in the overflow, where it stands: a product
// at a decimal value whose exact fraction has eight digits above the bar (3720087/4096 times 2.25 is
// 33480783/16384), and a sum the values make that is multiplied on (316470+35/32 is 10127075/32).
// Taken on through its seven-digit text, each went on to a wrong answer.
TEST_F(EquationTest, AValueOnTheWayPastSevenDigitsEndsInTheOverflow) {
    // Each row gives the keys, the answers, and the last step that must be recorded when the
    // overflow is raised. In the first row that step is the product -413343/1024 × 2.25 =
    // -413343·9/4096 = -3720087/4096, and the next multiplication by 2.25 is where the work stops.
    const struct {
        const char* keys;
        std::vector<const char*> values;
        const char* line;  // the last step recorded
        const char* explain;
    } cases[] = {
        {"-7t^4*1^1*t^4*y^4+y^0*8^1",
         {"2.25", "1"},
         "(-#3720087/4096#)(2.25)(2.25)(1)(1)(1)(1)+1*8",
         "Multiply the #-413343/1024# by 2.25 to form the new term (#-3720087/4096#)."},
        {"(4110(77)-70yt^5)",
         {".5", "-.5"},
         "(#10127075/32#)",
         "Combine all the terms in the numerator using arithmetic."},
    };
    // Solve is expected to throw in every row, and the steps it recorded are checked afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Enters the keys and queues the answers, as in the previous test.
        TypeWithValues(c.keys, c.values);
        // Solve should not return; reaching ADD_FAILURE records a failure but still lets the step
        // checks below run.
        try {
            Solve();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            // Only a RuntimeError is caught here; its number must be kOverflow, so a runtime error
            // of any other number fails the expectation.
            EXPECT_EQ(e.Number(), kOverflow);
        }
        // The steps recorded before the throw stay readable after it.
        const test::StepList steps = StepsFrom();
        // ASSERT, so back() is never called on an empty list.
        ASSERT_FALSE(steps.empty());
        // Only the last step is compared, and both its line and its explanation must match.
        EXPECT_EQ(steps.back(), (std::pair<std::string, std::string>{c.line, c.explain}));
    }
}

// The typed coefficient 1 does not appear in the substitution line: 1x+2 with x = 5 gives [(5)]+2,
// not 1[(5)]+2.
TEST_F(EquationTest, EvaluateDropsACoefficientOne) {
    Enter("1x+2");
    // One answer for the only letter x.
    dialogs->Type("5");
    EXPECT_TRUE(EvaluateForValues());
    // Steps(2) is the substitution step, as in the retry test.
    EXPECT_EQ(Steps(2), "[(5)]+2");
}

// With no letters, EvaluateForValues opens no box and still returns true.
TEST_F(EquationTest, EvaluateWithoutVariablesAsksNothing) {
    Enter("2+3");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_TRUE(dialogs->prompts.empty());
    // StepCount is 2, the same as in the cancelled evaluation, so no step is added for an
    // expression without letters.
    EXPECT_EQ(StepCount, 2);
    // NextStepTag is checked alongside the count and must be 1 after an evaluation that replaced
    // nothing.
    EXPECT_EQ(NextStepTag, 1);
}

}  // namespace
}  // namespace oz
