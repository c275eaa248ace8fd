#include <string>
#include <vector>

#include "EquationFixture.h"
#include "fakes/RecordingSurface.h"
#include "render/Paper.h"
#include "solver/EquationSolver.h"

namespace oz {
namespace {

using test::EquationTest;
using test::StepList;

const char* const kSolving = "Solving Equations";
const char* const kGraphing = "Graphing A Linear Equation";
const char* const kMoveLeft =
    "Solve the left-hand side of the equation for [x] by moving all terms not containing [x] to the "
    "right-hand side.";
const char* const kMoveRight =
    "Solve the right-hand side of the equation for [x] by moving all terms containing [x] to the "
    "left-hand side.";

const char* const kMoveRightY =
    "Solve the right-hand side of the equation for [y] by moving all terms containing [y] to the "
    "left-hand side.";
const char* const kReorderPolynomial =
    "Polynomials are written in decreasing order of terms. The largest term or the term with the highest "
    "exponent in the polynomial is usually written first. The first term in a polynomial is called the "
    "leading term. ";

const char* const kTrue5 = "Since 5 equals 5, both sides are equal and this equation is true.";
const char* const kTrue2 = "Since 2 equals 2, both sides are equal and this equation is true.";
const char* const kNoSolutions23 = "Since  2 does not equal 3, this equation has no solutions.";

// A fresh problem of the topic typed and solved, the input boxes answered in order.
class EquationSolveTest : public EquationTest {
  protected:
    void SolveFresh(const char* topic, const char* typed, const std::vector<const char*>& answers) {
        test::ResetEngineState();
        dialogs = &ScriptedDialogs::Install();
        for (const char* answer : answers) dialogs->Type(answer);
        Type(topic, typed);
        EXPECT_TRUE(Solve());
    }
};

struct SolveCase {
    const char* topic;
    const char* typed;
    std::vector<const char*> answers;  // typed into the input boxes, in order
    StepList steps;                    // from step 2 on, as the paper shows them
};

// Whole Solves, from the typed line to the last step the student reads.
TEST_F(EquationSolveTest, WholeSolves) {
    const std::vector<SolveCase> cases = {
        {kSolving,
         "2x+5=11",
         {},
         {
             {"2x+5[-5]=11[-5]", kMoveLeft},
             {"2x=6", "Remove cancelled terms from both sides."},
             {"+#2x/[2]#=#6/[2]#", "Solve for x by dividing both sides of the equation by  2."},
             {"x=3", "Simplify the fractions to solve for [x]."},
         }},
        {kSolving,
         "3x=12",
         {},
         {
             {"+#3x/[3]#=#12/[3]#", "Solve for x by dividing both sides of the equation by  3."},
             {"x=4", "Simplify the fractions to solve for [x]."},
         }},
        {kSolving,
         "-x=5",
         {},
         {
             {"-#x/[-1]#=#5/[-1]#", "Solve for x by dividing both sides of the equation by -1."},
             {"x=-5", "Simplify the fractions to solve for [x]."},
         }},
        {kSolving,
         "5=3x",
         {},
         {
             {"3x=5", "Reorder the equation so that the x is on the left hand side."},
             {"+#3x/[3]#=#5/[3]#", "Solve for x by dividing both sides of the equation by  3."},
             {"x=#5/3#", "Simplify the fractions to solve for [x]."},
         }},
        {kSolving,
         "2x+1=x+4",
         {},
         {
             {"2x+1[-x]=x[-x]+4", kMoveRight},
             {"x+1=4", "Subtract x from 2x to form the new term (x)."},
             {"x+1[-1]=4[-1]", kMoveLeft},
             {"x=3", "Remove cancelled terms from both sides."},
         }},
        // Verdicts: with nothing to simplify they still stand as step 2, where the paper starts. With
        // no letter in the problem the sentence says what holds without one.
        {kSolving, "5=5", {}, {{"5=5", kTrue5}}},
        {kSolving, "2+3=5", {}, {{"5=5", kTrue5}}},
        {kSolving,
         "0-0=0",
         {},
         {{"0=0", "Since 0 equals 0, both sides are equal and this equation is true."}}},
        {kGraphing, "2=2", {}, {{"2=2", kTrue2}}},
        {kGraphing, "3-1=2", {}, {{"2=2", kTrue2}}},
        {kSolving, "5=3", {}, {{"5$3", "Since  5 does not equal 3, this equation has no solutions."}}},
        {kSolving, "-5=3", {}, {{"-5$3", "Since -5 does not equal 3, this equation has no solutions."}}},
        {kSolving, "1+1=3", {}, {{"2$3", kNoSolutions23}}},
        {kGraphing, "2=3", {}, {{"2$3", kNoSolutions23}}},
        {kGraphing, "1+1=3", {}, {{"2$3", kNoSolutions23}}},
        {kSolving,
         "x+2=x+5",
         {},
         {
             {"x+2[-x]=x[-x]+5", kMoveRight},
             {"2$5", "Since  2 does not equal 5, this equation has no solutions."},
         }},
        {kSolving,
         "x+2=x+2",
         {},
         {
             {"x+2[-x]=x[-x]+2", kMoveRight},
             {"2=2", "Since 2 equals 2 then x can be any real number."},
         }},
        // The quotient of two whole numbers is written exactly, never as a nearby fraction.
        {kSolving,
         "9973x=9967",
         {},
         {
             {"+#9973x/[9973]#=#9967/[9973]#",
              "Solve for x by dividing both sides of the equation by  9973."},
             {"x=#9967/9973#", "Simplify the fractions to solve for [x]."},
         }},
        {kGraphing,
         "943=x-5291y",
         {},
         {
             {"943[+5291y]=x-5291y[+5291y]", kMoveRightY},
             {"5291y+943[-943]=x[-943]",
              "Solve the left-hand side of the equation for [y] by moving all terms not containing [y] to "
              "the "
              "right-hand side."},
             {"5291y=x-943", "Remove cancelled terms from both sides."},
             {"+#5291y/[5291]#=#x/[5291]#-#943/[5291]#",
              "Solve for y by dividing both sides of the equation by  5291."},
             {"y=#x/5291#-#943/5291#", "Simplify the fractions to solve for [y]."},
         }},
        {kGraphing, "y=2x+3", {}, {}},
        // A verdict ends the solution: the equation it judged is not shown again as an answer.
        {kGraphing,
         "2y+3=2y+4",
         {},
         {
             {"2y+3[-2y]=2y[-2y]+4", kMoveRightY},
             {"2y-2y+3=4", kReorderPolynomial},
             {"0$1", "Since  0 does not equal 1, this equation has no solutions."},
         }},
        {kGraphing,
         "2y+3=2y+3",
         {},
         {
             {"2y+3[-2y]=2y[-2y]+3", kMoveRightY},
             {"2y-2y+3=3", kReorderPolynomial},
             {"2y-2y+3[-3]=3[-3]", "Since 0 equals 0 then y can be any real number."},
         }},
        {kGraphing,
         "2y=4x+6",
         {},
         {
             {"+#2y/[2]#=#4x/[2]#+#6/[2]#", "Solve for y by dividing both sides of the equation by  2."},
             {"y=2x+3", "Simplify the fractions to solve for [y]."},
         }},
        // Neither x nor y: the user names the letter; a letter not in the problem is asked again.
        {kGraphing,
         "a+b=5",
         {"q", "b"},
         {
             {"a[-a]+b=5[-a]",
              "Solve the left-hand side of the equation for [b] by moving all terms not containing [b] to "
              "the "
              "right-hand side."},
             {"b=-a+5", "Remove cancelled terms from both sides."},
         }},
        // The chosen letter cancels out: the Solve turns to the other one and says why.
        {kGraphing,
         "a+b=a+3",
         {"a"},
         {
             {"a+b[-a]=a[-a]+3",
              "Solve the right-hand side of the equation for [a] by moving all terms containing [a] to the "
              "left-hand side."},
             {"b=3",
              "This cannot be solved for a because it has been cancelled out of the equation. Instead we "
              "will "
              "solve for b."},
         }},
        {"Evaluating Polynomials",
         "x^2+3x",
         {"2"},
         {
             {"[(2)]^2^+3[(2)]", "Replace all the [x]'s in the expression with 2 ."},
             {"(2)(2)+3(2)",
              "Expand the term out by replacing it with the same number of factors as the power it is raised "
              "to."},
             {"(4)+3(2)", "Multiply the 2 by 2 to form the new term (4)."},
             {"4+3(2)", "Remove the parenthesis."},
             {"4+(6)", "Multiply the 3 by the term inside the parenthesis."},
             {"4+6", "Remove the parenthesis."},
             {"10", "Add 6 and 4 to form the new term (10)."},
         }},
        {"Exponential Notation",
         "12*18",
         {},
         {
             {"2*2*3*2*3*3", "Find all the prime factors."},
             {"3^3^*2^3^",
              "Count the number of times each factor appears in the expression and raise the term to that "
              "power."},
         }},
        // Already prime: the factor line repeats the problem and is not recorded.
        {"Exponential Notation",
         "2*2*2*3*3",
         {},
         {{"3^2^*2^3^",
           "Count the number of times each factor appears in the expression and raise the term to that "
           "power."}}},
        {"Exponential Notation",
         "2^3*5",
         {},
         {
             {"2*2*2*5",
              "Remove exponents by multiplying the number by itself the same number of times as the "
              "exponent."},
             {"5*2^3^",
              "Count the number of times each factor appears in the expression and raise the term to that "
              "power."},
         }},
        // The factor found last comes first; one seen more often than the last appended goes to the
        // end, the others to the front.
        {"Exponential Notation",
         "2*2*2*3*3*5",
         {},
         {{"5*3^2^*2^3^",
           "Count the number of times each factor appears in the expression and raise the term to that "
           "power."}}},
        {"Exponential Notation",
         "2*3*3*3*5*5",
         {},
         {{"2*5^2^*3^3^",
           "Count the number of times each factor appears in the expression and raise the term to that "
           "power."}}},
        // A product of ones has no prime factor: it stands as 1.
        {"Exponential Notation", "1*1", {}, {{"1", "Find all the prime factors."}}},
        {"Absolute Values",
         "|-3|+2",
         {},
         {
             {"3+2", "Since -3 < 0, the absolute value of -3 is 3."},
             {"5", "Add 2 and 3 to form the new term (5)."},
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SolveFresh(c.topic, c.typed, c.answers);
        EXPECT_EQ(StepsFrom(), c.steps);
        EXPECT_EQ(dialogs->prompts.size(), c.answers.size());
    }
}

TEST_F(EquationSolveTest, GraphVariableChoice) {
    struct Case {
        const char* typed;
        std::vector<const char*> answers;
        const char* prompt;  // "" when nothing is asked
    } cases[] = {
        {"y=2x+3", {}, ""},
        {"x=2y+1", {}, ""},
        {"2y=6", {}, ""},
        {"3x=6", {}, ""},
        {"a+b=5", {"", "B", "b"}, "Which variable do you want to solve for?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SolveFresh(kGraphing, c.typed, c.answers);
        ASSERT_EQ(dialogs->prompts.size(), c.answers.size());
        for (const auto& p : dialogs->prompts) {
            EXPECT_EQ(p.prompt, c.prompt);
            EXPECT_EQ(p.title, "");
        }
    }
}

std::vector<std::string> GraphElements() {
    std::vector<std::string> out;
    for (long i = 0; i <= 2000 && !GraphTokens(i).empty(); ++i) out.push_back(GraphTokens(i));
    return out;
}

// The worked equation handed to the graph: y (the solved letter) on the left, x on the right, each
// number one element, a vertical line when only x is left.
TEST_F(EquationSolveTest, GraphTokensOfTheWorkedEquation) {
    using Elements = std::vector<std::string>;
    struct Case {
        const char* typed;
        std::vector<const char*> answers;
        Elements elements;
    } cases[] = {
        {"y=2x+3", {}, {"+", "1/1", "y", "^", "+", "1", "=", "+", "2/1", "x", "+", "3/1"}},
        {"2y=4x+6", {}, {"+", "1/1", "y", "^", "+", "1", "=", "+", "2/1", "x", "+", "3/1"}},
        {"y+x=5", {}, {"+", "1/1", "y", "^", "+", "1", "=", "-", "1/1", "x", "+", "5/1"}},
        {"x=-3", {}, {"+", "1/1", "x", "^", "+", "1", "=", "-", "3/1"}},
        {"2x=5", {}, {"+", "1/1", "x", "^", "+", "1", "=", "+", "5/2"}},
        {"a+b=5", {"b"}, {"+", "1/1", "y", "^", "+", "1", "=", "-", "1/1", "x", "+", "5/1"}},
        // Solved for b after a cancelled out: b is the graph's x, a vertical line.
        {"a+b=a+3", {"a"}, {"+", "1/1", "x", "^", "+", "1", "=", "+", "3/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SolveFresh(kGraphing, c.typed, c.answers);
        EXPECT_EQ(GraphElements(), c.elements);
    }
}

// Cancel in an input box ends the Solve quietly: no message, nothing drawn or thinned, the
// problem as typed.
TEST_F(EquationTest, CancelEndsTheSolveQuietly) {
    struct Case {
        const char* topic;
        const char* typed;
    } cases[] = {
        {kGraphing, "a+b=5"},
        {"Evaluating Polynomials", "2x+3y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        testing::RecordingPaper paper;
        dialogs = &ScriptedDialogs::Install();
        dialogs->CancelInput();
        Type(c.topic, c.typed);
        EXPECT_FALSE(Solve(true));
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(paper.Rec(0).Texts().empty());
        EXPECT_EQ(GraphElements(), std::vector<std::string>{});
        EXPECT_LE(StepCount, 2);
    }
}

// The next Solve after a cancelled one runs to its end.
TEST_F(EquationTest, SolveAfterACancelledOne) {
    dialogs->CancelInput().Type("1").Type("2");
    Type("Evaluating Polynomials", "2x+3y");
    EXPECT_FALSE(Solve());
    EXPECT_TRUE(Solve());
    EXPECT_EQ(Steps(StepCount - 1), "8");
}

// Typed input cannot reach the square and higher powers: the equation is put in as the tokens
// would hold it and worked from there.
TEST_F(EquationTest, SquaresAndHigherPowers) {
    struct Case {
        const char* typed;
        StepList steps;
        const char* paperText;  // drawn straight onto the paper, "" when nothing
    } cases[] = {
        {"x^2-5x+6=0", {{"(x-3)(x-2)=0", "  -  factor "}}, ""},
        {"-x^2+5x-6=0",
         {
             {"-(-x^2^+5x-6)=-(0)",
              "Solve for x by multiplying both sides of the equation by a negative one."},
             {"x^2^-5x+6=-(0)", "Remove the parenthesis."},
             {"x^2^-5x+6=0", "Remove the parenthesis."},
             {"(x-3)(x-2)=0", "  -  factor "},
         },
         ""},
        {"x^2=4",
         {
             {"x^2^[-4]=4[-4]", kMoveRight},
             {"x^2^[-4]=0", "Subtract 4 from 4 to form the new term (0)."},
             {"(x-2)(x+2)=0", "  -  factor "},
         },
         ""},
        {"x^3-x=0", {{"x(x^2^-1)=0", "  -  Factor out the GCF"}, {"x(x-1)(x+1)=0", "  -  factor "}}, ""},
        {"2x^2+4x+2=0",
         {{"2(x^2^+2x+1)=0", "  -  Factor out the GCF"}, {"2(x+1)(x+1)=0", "  -  factor "}},
         ""},
        {"x^2+x+1=0", {}, " has imaginary solutions...cannot factor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        testing::RecordingPaper paper;
        paper.sheets[0].CurrentY = 81;
        TopicId = 101;
        Enter(c.typed);
        SimplifyBothSides("x");
        EXPECT_FALSE(SolveEquation("x"));
        EXPECT_EQ(StepsFrom(), c.steps);
        const std::string drawn = paper.Rec(0).AllText();
        if (*c.paperText) {
            EXPECT_NE(drawn.find(c.paperText), std::string::npos) << drawn;
        } else {
            EXPECT_TRUE(paper.Rec(0).Texts().empty()) << drawn;
        }
    }
}

}  // namespace
}  // namespace oz
