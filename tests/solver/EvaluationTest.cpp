#include "EquationFixture.h"
#include "solver/Evaluation.h"

namespace oz {
namespace {

using test::EquationTest;

const char* const kNotANumber = "Please enter a number to replace for x";

TEST_F(EquationTest, EvaluateSubstitutesEachValueInRed) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        dialogs = &ScriptedDialogs::Install();
        Enter(c.typed);
        dialogs->Type(c.answer);
        EXPECT_TRUE(EvaluateForValues());
        EXPECT_EQ(StepsFrom(), (test::StepList{{c.line, c.explain}}));
        EXPECT_EQ(JoinTokens().find_first_of("[]"), std::string::npos);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].prompt, "Enter a value for x");
        EXPECT_EQ(dialogs->prompts[0].title, "x = ?");
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

TEST_F(EquationTest, EvaluateAsksAgainUntilANumberBelowTheLimit) {
    Enter("x+1");
    dialogs->Type("abc").Type("").Type("1e").Type("999999999").Type("1E400").Type("999999998");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_EQ(dialogs->prompts.size(), 6u);
    // Texts that are not numbers are refused with the message; the limit silently.
    ASSERT_EQ(dialogs->messages.size(), 3u);
    for (const auto& m : dialogs->messages) EXPECT_EQ(m.text, kNotANumber);
    EXPECT_EQ(Steps(2), "[(999999998)]+1");
}

TEST_F(EquationTest, EvaluateAcceptsLargeNegativeValues) {
    Enter("x+1");
    dialogs->Type("-12345678901");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_EQ(StepExplains(2), "Replace all the [x]'s in the expression with -12345678901 .");
}

// Cancel ends the evaluation at once: no message, no further box, nothing substituted.
TEST_F(EquationTest, EvaluateCancelEndsQuietly) {
    Enter("2x+3y");
    dialogs->Type("abc").CancelInput();
    EXPECT_FALSE(EvaluateForValues());
    EXPECT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(StepCount, 2);
    EXPECT_EQ(JoinTokens(), "+2x+3y");
}

TEST_F(EquationTest, EvaluateTwoVariablesOneStepEach) {
    Enter("2x+3y");
    dialogs->Type("1").Type("2");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_EQ(StepsFrom(), (test::StepList{
                               {"2[(1)]+3y", "Replace all the [x]'s in the expression with 1 ."},
                               {"2(1)+3[(2)]", "Replace all the [y]'s in the expression with 2 ."},
                           }));
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[1].title, "y = ?");
    EXPECT_EQ(JoinTokens(), "+2(+1)+3(2)");
}

// A value substituted right after another one's highlight starts no term of its own: 2xy*xy with
// x = 1 and y = 2 is worked to 8 like any product of groups.
TEST_F(EquationTest, AValueAfterAHighlightedValueIsMultipliedIn) {
    Type("Evaluating Polynomials", "2xy*xy");
    dialogs->Type("1").Type("2");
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

TEST_F(EquationTest, EvaluateDropsACoefficientOne) {
    Enter("1x+2");
    dialogs->Type("5");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_EQ(Steps(2), "[(5)]+2");
}

TEST_F(EquationTest, EvaluateWithoutVariablesAsksNothing) {
    Enter("2+3");
    EXPECT_TRUE(EvaluateForValues());
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(StepCount, 2);
    EXPECT_EQ(NextStepTag, 1);
}

}  // namespace
}  // namespace oz
