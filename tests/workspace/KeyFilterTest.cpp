// Typing on the paper: the class test and its refusals, the key checker's verdicts, Backspace,
// the light and the pencil, and the filter without drawing as the example generator uses it.
#include <memory>
#include <random>
#include <string>

#include "WorkspaceFixture.h"
#include "engine/Engine.h"
#include "render/Paper.h"

namespace oz::test {
namespace {

using KeyFilter = WorkspaceTest;

// Each case types an accepted prefix and then one refused key. The line must stay as the prefix,
// KeyAccepted must be false, the reason must be in InputErrorText, and the light must turn to
// light3 with its tip.
TEST_F(KeyFilter, RefusedKeysLeaveTheLineAndTurnTheLightRedWithTheirReason) {
    struct Case {
        std::string topic, before;
        char key;
        std::string reason;
    };
    // The last case refuses Backspace on an empty line and gives its own reason, without the
    // assistant hint.
    const std::vector<Case> cases = {
        {"Arithmetic", "12", 'x',
         "Variables are not allowed in 'Arithmetic'.  Click the Zazedavaz Ari for details."},
        {"Converting Inches To Feet", "", '-',
         "The '-' sign is not allowed in 'Converting Inches To Feet'.  Enter a number without using + or -.  "
         "Click the Zazedavaz Ari for details."},
        {"Solving Equations", "2x", '[',
         "This symbol is not allowed in 'Solving Equations'.  Click the Zazedavaz Ari for details."},
        {"Negative Exponents", "x", '#',
         "This symbol is not allowed in 'Negative Exponents'.  Click the Zazedavaz Ari for details."},
        {"Arithmetic", "1", '^',
         "Exponents are not allowed in 'Arithmetic'.  Click the Zazedavaz Ari for details."},
        {"Arithmetic", "1", ' ',
         "The ' ' is not allowed in 'Arithmetic'.  Click the Zazedavaz Ari for details."},
        {"Fraction Arithmetic", "1", '.',
         "Decimals (.) are not allowed in 'Fraction Arithmetic'.  Click the Zazedavaz Ari for details."},
        {"Arithmetic", "", '\b', "Problem has already been erased."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic + ": " + c.before + " then " + std::string(1, c.key));
        // Cleared between cases so that marks and the refusal text of one topic do not carry into
        // the next.
        ResetEngineState();
        Open(c.topic);
        Type(c.before);
        Type(std::string(1, c.key));
        EXPECT_EQ(Typed(), c.before);
        EXPECT_FALSE(frmPaper::KeyAccepted);
        EXPECT_EQ(InputErrorText, c.reason);
        EXPECT_EQ(controls.light, "light3");
        EXPECT_EQ(controls.lightTip, "Incorrect input.");
    }
}

TEST_F(KeyFilter, AcceptedKeysAreStoredDrawnAndFollowedByThePencil) {
    Open("Simplifying Polynomials");
    // Taken before typing: accepted keys move the pencil only sideways, so its top must come back
    // to this value.
    const double pencilTop = controls.pencilTop;
    // The uppercase X is stored and drawn as lowercase x.
    Type("3X+1");
    EXPECT_EQ(Typed(), "3x+1");
    EXPECT_EQ(frmPaper::ProblemText, "3x+1");
    EXPECT_EQ(controls.light, "light2");
    EXPECT_EQ(controls.lightTip, "Correct Input.");
    EXPECT_EQ(controls.pencil, "pencil1");
    // Timer1 runs the pencil's wiggle after each accepted key.
    EXPECT_TRUE(controls.TimerEnabled(frmPaper::Timer::Timer1));
    // The line is redrawn on a cleared first sheet, from the typed line's row.
    EXPECT_NE(SheetText().find("3x"), std::string::npos);
    // The pencil rests 9 px left of the line's end, measured from sheet 0's left edge.
    EXPECT_EQ(controls.pencilLeft, paper.SheetLeft(0) + LineEndX - 9);
    EXPECT_EQ(controls.pencilTop, pencilTop);

    // Backspace changes the pencil picture to pencil2 and leaves the light as it was.
    Type("\b");
    EXPECT_EQ(Typed(), "3x+");
    EXPECT_EQ(controls.pencil, "pencil2");
    EXPECT_EQ(controls.light, "light2");
}

TEST_F(KeyFilter, AFractionAtTheLineEndPutsThePencilAfterItsDenominator) {
    Open("Fraction Arithmetic");
    Type("1/2");
    ASSERT_TRUE(EndsWithFraction);
    // A line that ends in a fraction places the pencil from FracEndX, 11 px left of it, and 122 px
    // above the sheet's top, instead of from LineEndX.
    EXPECT_EQ(controls.pencilLeft, FracEndX + paper.SheetLeft(0) - 11);
    EXPECT_EQ(controls.pencilTop, paper.SheetTop(0) - 122);
}

TEST_F(KeyFilter, BackspaceUndoesWhatTheErasedCharacterOpenedOrClosed) {
    Open("Simplifying Polynomials");
    Type("x^2");
    ASSERT_TRUE(ExpOpen);
    // Erasing the exponent's only digit also closes the exponent, so the next key is read as
    // outside it.
    Type("\b");  // the digit goes, and the exponent mark with it
    EXPECT_EQ(Typed(), "x");
    EXPECT_FALSE(ExpOpen);

    ResetEngineState();
    Open("Absolute Values");
    Type("|3|");
    ASSERT_FALSE(AbsOpen);
    // The count after the closing bar. Erasing that bar reopens the value and raises the count by
    // one; erasing the rest brings the count back to zero.
    const int16_t closed = AbsCount;
    Type("\b");
    EXPECT_TRUE(AbsOpen);
    EXPECT_EQ(AbsCount, closed + 1);
    Type("\b\b");
    EXPECT_EQ(Typed(), "");
    EXPECT_FALSE(AbsOpen);
    EXPECT_EQ(AbsCount, 0);
}

// The working problem whole and Solve's availability. The refusal shown is left out: it is the
// last refused key's, which typing the line afresh need not repeat.
struct TypedState {
    // A copy of the whole engine state for the line, compared with WorkingProblem's equality.
    WorkingProblem work;
    bool solve = false;
    // Kept in a state made once: a copy into it reuses its cells.
    void Take() {
        // Assigning into the one object made at the start reuses its storage for each line.
        work = Work;
        solve = frmMain::SolveEnabled();
    }
    bool SameAsNow() {
        // Copies the current refusal text into the snapshot, so that only the rest of the state is
        // compared.
        work.InputErrorText = InputErrorText;
        return work == Work && solve == frmMain::SolveEnabled();
    }
};

// Erasing a character leaves the line as if the shorter line had been typed afresh: the same
// state, and every following key gets the same verdict.
TEST_F(KeyFilter, BackspaceLeavesTheStateOfTheShorterLineTypedAfresh) {
    struct Line {
        std::string topic, keys;
    };
    // Hand-picked lines whose last key opens or closes something an erasure has to undo: an
    // exponent, a root, a fraction, a bar, a bracket or the equals sign.
    std::vector<Line> lines = {
        {"Negative Exponents", "20^2-"},
        {"Calculating Roots", "~8~+"},
        {"Fraction Arithmetic", "1/2+"},
        {"Absolute Values", "|-3|+"},
        {"Complex Arithmetic Expressions", "(2+3)*"},
        {"Solving Equations", "2x=4"},
        {"Calculating With Exponents", "2^3*"},
        {"Simplifying Polynomials", "3(x+1)^2"},
    };
    // And lines typed at random from each topic's own keys.
    const std::vector<std::pair<std::string, std::string>> pools = {
        {"Negative Exponents", "0123456789+-^()=x."},
        {"Calculating Roots", "0123456789+-*~()"},
        {"Fraction Arithmetic", "0123456789+-*/"},
        {"Complex Arithmetic Expressions", "0123456789+-*/^()"},
        {"Absolute Values", "0123456789+-*/|."},
        {"Simplifying Polynomials", "0123456789+-*/^()xy."},
        {"Evaluating Polynomials", "0123456789+-*/^()ab"},
    };
    // The fixed seed makes the random lines the same on every run: 21 lines, three for each of the
    // seven pools.
    std::mt19937 gen(12);
    for (int n = 0; n < 21; ++n) {
        const auto& [topic, pool] = pools[n % pools.size()];
        std::string keys;
        // Each line is 2 to 11 keys long, drawn from its topic's pool.
        const int length = 2 + static_cast<int>(gen() % 10);
        for (int k = 0; k < length; ++k) keys += pool[gen() % pool.size()];
        lines.push_back({topic, keys});
    }
    // Keys tried after each line, including some that the line's topic refuses, so refusals must
    // match too.
    const std::string following = "09+-*/^()=x~|.";
    const auto erased = std::make_unique<TypedState>();
    for (const Line& l : lines) {
        Open(l.topic);
        // Types the line and erases its last key; the characters left are the line to type afresh.
        Type(l.keys + "\b");
        erased->Take();
        const std::string line = JoinInputChars();
        SCOPED_TRACE(l.topic + ": " + l.keys + "<BS>, leaving \"" + line + "\"");

        Open(l.topic);
        Type(line);
        // The shorter line has to type back unchanged; otherwise comparing states would mean
        // nothing.
        ASSERT_EQ(JoinInputChars(), line);
        EXPECT_TRUE(erased->SameAsNow());

        for (char key : following) {
            Open(l.topic);
            // Each following key must get the same verdict and state after the erasure as after
            // the fresh line.
            Type(l.keys + "\b" + key);
            erased->Take();
            Open(l.topic);
            Type(line + key);
            EXPECT_TRUE(erased->SameAsNow()) << "key " << key;
        }
    }
}

TEST_F(KeyFilter, KeysAreIgnoredOutsideTheTypingWindow) {
    Open("Arithmetic");
    Type("1+");
    const std::string line = SheetText();
    const auto lightTip = controls.lightTip;

    // With input disabled, every key is ignored, Backspace included: nothing is stored, lit or
    // drawn.
    frmPaper::InputEnabled = false;  // after a Solve
    controls.light = "light1";
    Type("2x\b");
    EXPECT_EQ(Typed(), "1+");
    EXPECT_EQ(controls.light, "light1");
    EXPECT_EQ(SheetText(), line);

    // A full line takes only Backspace, silently.
    frmPaper::InputEnabled = true;
    // A line end this far right counts as a full line. Typed keys are dropped without turning the
    // light red, and Backspace still erases without touching the tip.
    LineEndX = 730;
    Type("2x");
    EXPECT_EQ(Typed(), "1+");
    EXPECT_EQ(controls.light, "light1");
    Type("\b");
    EXPECT_EQ(Typed(), "1");
    EXPECT_EQ(controls.lightTip, lightTip);
}

TEST_F(KeyFilter, ABoxTopicTakesNoKeysOnThePaper) {
    // A topic answered in boxes takes no keys on the paper, not even Backspace, and leaves the
    // light unlit.
    Open("Volume of a Cone");
    Type("3+x\b");
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(controls.light, "light1");
}

// Enter before the line can be solved says what the problem still lacks.
TEST_F(KeyFilter, EnterOnAnUnfinishedProblemSaysWhatItLacks) {
    struct Case {
        std::string topic, line, reason;
    };
    const std::vector<Case> cases = {
        {"Arithmetic", "3+4+", "The problem is not finished: the '+' needs a number after it."},
        {"Arithmetic", "1-", "The problem is not finished: the '-' needs a number after it."},
        {"Arithmetic", "6*", "The problem is not finished: the '*' needs a number after it."},
        {"Complex Arithmetic Expressions", "(3+4",
         "The problem is not finished: a '(' has not been closed with a ')'."},
        {"Complex Arithmetic Expressions", "2*(3+(4-1)",
         "The problem is not finished: a '(' has not been closed with a ')'."},
        {"Complex Arithmetic Expressions", "(3+",
         "The problem is not finished: the '+' needs a number after it."},
        {"Solving Equations", "2x+1", "The problem is not finished."},
        {"Fraction Arithmetic", "1/2/", "The problem is not finished: the '/' needs a number after it."},
        {"Fraction Arithmetic", "1/2/3/4/", "The problem is not finished: the '/' needs a number after it."},
        {"Arithmetic", "", "There is no problem to solve yet.  Type a problem first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic + ": " + c.line);
        ResetEngineState();
        Open(c.topic);
        Type(c.line);
        // Solve has to be off so that Enter takes the refusal path and does not solve.
        ASSERT_FALSE(frmMain::SolveEnabled());
        // "\r" is the Enter key.
        Type("\r");
        EXPECT_EQ(Typed(), c.line);
        EXPECT_EQ(InputErrorText, c.reason);
        EXPECT_EQ(controls.light, "light3");
        EXPECT_EQ(controls.lightTip, "Incorrect input.");
    }
}

// Typing the keys normally gives the sheet's text for the comparison at the end.
TEST_F(KeyFilter, WithoutDrawingTheFilterReturnsTheLineItWouldDraw) {
    const std::string keys = "1/2+3*4-5/6";
    Open("Fraction Arithmetic");
    Type(keys);
    const std::string drawn = SheetText();

    ResetEngineState();
    Open("Fraction Arithmetic");
    controls.pencil.clear();
    controls.timers.clear();
    const double pencilLeft = controls.pencilLeft;
    const size_t opsBefore = paper.Rec(0).ops.size();
    std::string markup;
    for (char key : keys) {
        int16_t ascii = key;
        // With true as its second argument the filter stores keys without drawing. Only the last
        // call's markup is kept, since the check below expects it to draw the whole line.
        markup = frmPaper::FormFilter(ascii, true);
    }
    EXPECT_EQ(Typed(), "1/2+3*4-5/6");
    // No drawing, no pencil picture, no wiggle timer and no pencil move when the filter runs
    // without drawing.
    EXPECT_EQ(paper.Rec(0).ops.size(), opsBefore);
    EXPECT_EQ(controls.pencil, "");
    EXPECT_FALSE(controls.TimerEnabled(frmPaper::Timer::Timer1));
    EXPECT_EQ(controls.pencilLeft, pencilLeft);

    // Drawn as the key handler draws it, the markup gives the same line.
    paper.Rec(0).Cls();
    // Clears sheet 0 and starts at row 81, the typed line's row, as the key handler does before it
    // redraws.
    paper.Rec(0).CurrentY = 81;
    FPrintLine(markup, 0);
    EXPECT_EQ(SheetText(), drawn);
}

TEST_F(KeyFilter, TheLightExplainsOnlyARefusal) {
    Open("Arithmetic");
    Type("x");
    // A left click on the light after a refusal sets ShowInputError and opens one explanation.
    frmPaper::Light_MouseUp(1, 0, 5, 5);
    EXPECT_TRUE(frmPaper::ShowInputError);
    EXPECT_EQ(controls.explanations, 1);

    // An accepted key clears the refusal, so the next left click explains nothing.
    Type("1");
    frmPaper::Light_MouseUp(1, 0, 5, 5);
    EXPECT_FALSE(frmPaper::ShowInputError);
    EXPECT_EQ(controls.explanations, 1);

    // Button 2 opens the light's menu instead of an explanation.
    frmPaper::Light_MouseUp(2, 0, 5, 5);
    EXPECT_EQ(controls.lightMenus, 1);
    EXPECT_EQ(controls.explanations, 1);
}

}  // namespace
}  // namespace oz::test
