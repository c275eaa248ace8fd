/*
 * Exercises the solver's single equation moves one at a time. Each case resets the shared engine
 * state and enters a typed equation as step 1 through the fixture's Enter. It then calls one move
 * and checks the joined tokens, the staged explanation, the tag and the current side. Most moves
 * only stage the next step in NextStepExplain and NextStepTag. DivideBothSides instead records its
 * own step, so its tests read StepCount and the step store. In the expected tokens, a bracketed
 * term is the one added to both sides.
 */
#include "EquationFixture.h"
#include "solver/EquationSolver.h"

namespace oz {
namespace {

using test::EquationTest;

// One typed equation with the tokens and sentence expected after SolveForLeft.
struct MoveCase {
    const char* typed;
    const char* tokens;   // the equation text after the move
    const char* explain;  // its sentence
};

TEST_F(EquationTest, SolveForLeftMovesConstantsOrSwapsALoneNumber) {
    const MoveCase cases[] = {
        {"2x+5=11", "+2x+5[-5]=+11[-5]",
         "Solve the left-hand side of the equation for [x] by moving all terms not containing [x] to the "
         "right-hand side."},
        {"5=3x", "+3x=+5",
         "Reorder the equation so the x is on the left hand side.  This step is not required but make the "
         "answer easier to see."},
        // Two terms on the right: no swap, the 5 moves.
        {"5=3x+1", "+5[-5]=+3x+1[-5]",
         "Solve the left-hand side of the equation for [x] by moving all terms not containing [x] to the "
         "right-hand side."},
        {"x-4=2", "+1x-4[+4]=+2[+4]",
         "Solve the left-hand side of the equation for [x] by moving all terms not containing [x] to the "
         "right-hand side."},
    };
    // Each case starts from a reset engine so tokens and steps from the previous case cannot leak
    // in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        Enter(c.typed);
        SolveForLeft("x");
        EXPECT_EQ(JoinTokens(), c.tokens);
        EXPECT_EQ(NextStepExplain, c.explain);
        // The tag is 2 whether the constants move or a lone number is swapped, and the left side
        // stays current.
        EXPECT_EQ(NextStepTag, 2);
        EXPECT_EQ(CurSide, 0);
    }
}

// A zero constant survives only as the last term: "x+0=5" keeps +0, while "0+x=5" drops it.
TEST_F(EquationTest, SolveForLeftWritesAZeroConstantOnlyAsTheLastTerm) {
    Enter("x+0=5");
    SolveForLeft("x");
    EXPECT_EQ(JoinTokens(), "+1x+0=+5");
    test::ResetEngineState();
    Enter("0+x=5");
    SolveForLeft("x");
    EXPECT_EQ(JoinTokens(), "+1x=+5");
}

TEST_F(EquationTest, SolveForRightMovesVariableTermsOrEverything) {
    struct Case {
        const char* typed;
        bool moveAll;
        const char* tokens;
        int tag;
    } cases[] = {
        {"2x+1=x+4", false, "+2x+1[-1x]=+1x[-1x]+4", 3},
        {"x^2+3x=4", true, "+x^2+3x[-4]=+4[-4]", 3},
        // Nothing to move: the right side is rebuilt from the term model, 0.5 as a fraction.
        {"x=0.5", false, "+x=+1/2", 3},
        // A right side that starts with 0 is left alone.
        {"x=0", false, "+x=+0", 3},
        {"5=3x", false, "+3x=+5", 2},
    };
    // The explanation is seeded before each call but only the tokens, tag and side are checked
    // here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        Enter(c.typed);
        NextStepExplain = "before";
        SolveForRight("x", c.moveAll);
        EXPECT_EQ(JoinTokens(), c.tokens);
        // Tag 3 when the right side is worked; the "5=3x" swap gives 2.
        EXPECT_EQ(NextStepTag, c.tag);
        EXPECT_EQ(CurSide, 1);
    }
}

TEST_F(EquationTest, SolveForRightSentences) {
    Enter("2x+1=x+4");
    SolveForRight("x", false);
    EXPECT_EQ(NextStepExplain,
              "Solve the right-hand side of the equation for [x] by moving all terms containing [x] to the "
              "left-hand side.");
    test::ResetEngineState();
    Enter("5=3x");
    SolveForRight("x", false);
    EXPECT_EQ(NextStepExplain, "Reorder the equation so that the x is on the left hand side.");
    test::ResetEngineState();
    // With nothing to move, the seeded explanation "kept" shows that SolveForRight leaves the
    // sentence untouched.
    Enter("x=0");
    NextStepExplain = "kept";
    SolveForRight("x", false);
    EXPECT_EQ(NextStepExplain, "kept");
}

TEST_F(EquationTest, MultiplyByNegativeWrapsOneSide) {
    Enter("-x^2+5x-6=0");
    CurSide = 0;
    MultiplyByNegative();
    EXPECT_EQ(JoinTokens(), "-(-x^2+5x-6)=+0");
    EXPECT_EQ(NextStepExplain, "Solve for x by multiplying both sides of the equation by a negative one.");
    EXPECT_EQ(NextStepTag, 3);
    // After recording a step and switching to the right side, a second call wraps that side too,
    // and the left wrap stays.
    CurSide = 1;
    RecordStep(true, 0, false);
    MultiplyByNegative();
    EXPECT_EQ(JoinTokens(), "-(-x^2+5x-6)=-(+0)");
}

TEST_F(EquationTest, DivideBothSidesWritesItsLineStraightIntoTheStore) {
    struct Case {
        const char* typed;
        float divisor;
        const char* tokens;
        const char* line;
        const char* explain;
    } cases[] = {
        {"3x=12", 3, "+3x/[3]=+12/[3]", "+#3x/[3]#=#12/[3]#",
         "Solve for x by dividing both sides of the equation by  3."},
        // A divisor of magnitude 1 writes no divisor, but -1 flips every sign.
        {"-x=5", -1, "+1x=-5", "-#x/[-1]#=#5/[-1]#",
         "Solve for x by dividing both sides of the equation by -1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        Enter(c.typed);
        // The new line lands at index before, since DivideBothSides records it itself.
        const int16_t before = StepCount;
        DivideBothSides(c.divisor, "x");
        EXPECT_EQ(JoinTokens(), c.tokens);
        // ASSERT stops the case before Steps(before) is read if no step was written.
        ASSERT_EQ(StepCount, before + 1);
        EXPECT_EQ(Steps(before), c.line);
        EXPECT_EQ(StepExplains(before), c.explain);
        EXPECT_EQ(CurSide, 1);
    }
}

// A divisor of 1 records nothing: StepCount stays at the 2 left by Enter, and "+x" is not
// rewritten as "+1x" the way "-x=5" is.
TEST_F(EquationTest, DivideBothSidesByOneWritesNoStep) {
    Enter("x=5");
    DivideBothSides(1, "x");
    EXPECT_EQ(StepCount, 2);
    EXPECT_EQ(JoinTokens(), "+x=+5");
}

}  // namespace
}  // namespace oz
