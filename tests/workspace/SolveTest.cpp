// Solve and Erase: the dispatch to the engine and the topic solvers, the error handler, what the
// commands show afterwards, and the return to a fresh problem.
#include <map>

#include "WorkspaceFixture.h"
#include "engine/Engine.h"
#include "render/Paper.h"
#include "topics/PlaceValueTopics.h"
#include "workspace/Boxes.h"

namespace oz::test {
namespace {

using frmMain::Command;

// Show Step is turned off before each test, so a Solve shows every step at once unless a test
// turns it back on.
class Solve : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        frmMain::SetChecked(Command::mnuShowStep, false);
    }
    // Collects Steps(from) up to StepCount - 1; the default of 2 starts at the first worked line,
    // and the Rounding test passes 1.
    static std::vector<std::string> StepLines(int from = 2) {
        std::vector<std::string> lines;
        for (int i = from; i < StepCount; ++i) lines.push_back(Steps(i));
        return lines;
    }
    // Boxes are numbered from 1, so texts[0] goes into box 1.
    static void FillBoxes(const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i) frmPaper::SetBoxText(static_cast<int16_t>(i + 1), texts[i]);
    }
};

TEST_F(Solve, FractionArithmeticIsWorkedDrawnAndTurnsSolveOff) {
    Open("Fraction Arithmetic");
    Type("1/2+1/3");
    ASSERT_TRUE(frmMain::SolveEnabled());
    // Fractions are switched off and the button set to its decimal picture first, so the checks
    // below show that Solve itself switched them back.
    UseFraction = false;
    frmMain::SetButtonImage(frmMain::ButtonIndex("fracdec"), "fracdec2");
    Type("\r");
    // The topic works in fractions, and the toolbar's picture says so.
    EXPECT_TRUE(UseFraction);
    EXPECT_EQ(frmMain::ButtonImage(frmMain::ButtonIndex("fracdec")), "fracdec");
    // The worked example: each fraction is brought to the common denominator 6, the numerators are
    // added, and the sum 5/6 is reached.
    EXPECT_EQ(StepLines(),
              (std::vector<std::string>{"[#3/3#]*#1/2#+[#2/2#]*#1/3#", "#3/6#+#2/6#", "#(3+2)/6#", "#5/6#"}));
    bool check = false;
    // The check mark is found among sheet 0's recorded draw operations as a Picture named "check".
    for (const auto& op : paper.Rec(0).ops)
        check = check || (op.kind == testing::DrawOp::Picture && op.text == "check");
    EXPECT_TRUE(check);
    EXPECT_FALSE(frmMain::SolveEnabled());
    EXPECT_FALSE(frmPaper::InputEnabled);
    EXPECT_EQ(controls.light, "light1");
    for (Command on : {Command::mnuPrint, Command::mnuPrintSetup, Command::mnuSave})
        EXPECT_TRUE(frmMain::IsEnabled(on));
    EXPECT_TRUE(frmMain::ButtonEnabled(frmMain::ButtonIndex("print")));
    EXPECT_TRUE(frmMain::ButtonEnabled(frmMain::ButtonIndex("save")));
    // Keys after a Solve change nothing.
    Type("5");
    EXPECT_EQ(JoinInputChars(), "1/2+1/3");
}

TEST_F(Solve, StepByStepEnterWalksToTheCheckMark) {
    frmMain::SetChecked(Command::mnuShowStep, true);
    Open("Fraction Arithmetic");
    Type("1/2+1/3\r");
    EXPECT_EQ(CurStep, 2);
    EXPECT_TRUE(paper.buttons[0].visible);
    int presses = 0;
    // The loop runs while the next-step button of the current sheet is visible; three Enters take
    // CurStep from 2 to StepCount - 1.
    while (paper.buttons[static_cast<size_t>(PaperPage)].visible && presses < 10) {
        Type("\r");
        ++presses;
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(CurStep, StepCount - 1);
}

// A number typed with zeros in front: the typed line stays on the paper as the student typed it,
// and the problem as read is the answer below it, with the check mark, shown all at once or step
// by step.
TEST_F(Solve, ANumberTypedWithZerosInFrontEndsAsItsNumberBelowTheTypedLine) {
    for (bool stepByStep : {false, true}) {
        SCOPED_TRACE(stepByStep ? "step by step" : "all at once");
        frmMain::SetChecked(Command::mnuShowStep, stepByStep);
        Open("Arithmetic");
        Type("04\r");
        // Step by step, up to three Enters walk on; shown all at once, no button is visible and
        // the loop never runs.
        for (int presses = 0; paper.buttons[0].visible && presses < 3; ++presses) Type("\r");
        // The texts drawn since the sheet was last cleared, a line to each height, and where the
        // check mark stands.
        std::map<double, std::string> lines;
        double check = -1;
        for (const auto& op : paper.Rec(0).ops) {
            // A Clear empties the map, so only text drawn since the last clear counts; blank texts
            // are skipped, and texts at the same height are joined into one line.
            if (op.kind == testing::DrawOp::Clear) lines.clear();
            if (op.kind == testing::DrawOp::Text && op.text.find_first_not_of(' ') != std::string::npos)
                lines[op.y] += op.text;
            if (op.kind == testing::DrawOp::Picture && op.text == "check") check = op.y;
        }
        // Two lines: the typed "04" at the smaller y, and "4" below it, with the check mark under
        // the typed line.
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines.begin()->second, "04");
        EXPECT_EQ(lines.rbegin()->second, "4");
        EXPECT_GT(check, lines.begin()->first);
        EXPECT_EQ(StepExplains(2), "Zeros in front of a number do not change its value.");
        // Unloading between rounds lets the next Open start with an empty problem.
        frmPaper::Form_Unload();
    }
}

TEST_F(Solve, ThePointTopicsHandTheirPointsToTheGraph) {
    struct Case {
        std::string topic, typed;
        int16_t mode;
        std::vector<double> coordinates;
    };
    for (const Case& c :
         std::vector<Case>{{"Plotting A Point", "(3,4)", 1, {3, 4}},
                           {"Graphing A Line Using Two Points", "(1,2)-(3,4)", 2, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.typed);
        // GraphMode is reset and the graph's show count is remembered, so each case proves its own
        // mode and exactly one new showing.
        GraphMode = 0;
        const int shown = paper.graphShown;
        Open(c.topic);
        Type(c.typed + "\r");
        EXPECT_EQ(GraphMode, c.mode);
        EXPECT_EQ(GraphX1, c.coordinates[0]);
        EXPECT_EQ(GraphY1, c.coordinates[1]);
        if (c.mode == 2) {
            EXPECT_EQ(GraphX2, c.coordinates[2]);
            EXPECT_EQ(GraphY2, c.coordinates[3]);
        }
        // StepCount stays 1: the point topics record no worked lines and hand their result to the
        // graph.
        EXPECT_EQ(StepCount, 1);
        EXPECT_EQ(paper.graphShown, shown + 1);
        EXPECT_TRUE(frmMain::IsEnabled(Command::mnuGraph));
        frmPaper::Form_Unload();
    }
}

// A Solve shown all at once still tells the graph what to plot: the equation of the linear
// topic, the point of the quadrant topic, never what the problem before left.
TEST_F(Solve, ShowAllHandsTheGraphItsModeToo) {
    struct Case {
        std::string topic, typed;
        int16_t mode;
    };
    for (const Case& c : std::vector<Case>{{"Graphing A Linear Equation", "y=2x+3", 3},
                                           {"Calculating A Point's Quadrant", "(3,-4)", 1}}) {
        SCOPED_TRACE(c.topic);
        // A stale mode of 2 from the problem before must be replaced: 3 for the linear equation, 1
        // for the quadrant point.
        GraphMode = 2;  // two stale points
        const int shown = paper.graphShown;
        Open(c.topic);
        Type(c.typed + "\r");
        EXPECT_EQ(GraphMode, c.mode);
        EXPECT_EQ(paper.graphShown, shown);  // shown all at once, the graph stays closed
        EXPECT_TRUE(frmMain::IsEnabled(Command::mnuGraph));
        frmPaper::Form_Unload();
    }
}

TEST_F(Solve, ErrorsShowTheirMessageAndLeaveSolveOn) {
    struct Case {
        std::string topic, typed, text, title;
    };
    // Every message ends with the same hint to erase and try again; the format error's message has
    // an empty title.
    const std::string again = "  Click the 'Erase' button and try again.";
    const std::string byZero =
        "The problem entered caused division by 0 (which is not mathematically possible)." + again;
    const std::vector<Case> cases = {
        {"Fraction Arithmetic", "1/0", byZero, "Division by 0!"},
        // Divided by 0, however the 0 is written: 0/1 over 0/1 is no overflow.
        {"Fraction Arithmetic", "0/1/0/1", byZero, "Division by 0!"},
        {"Fraction Arithmetic", "0/1/0", byZero, "Division by 0!"},
        {"Fraction Arithmetic", "1/1/0/1", byZero, "Division by 0!"},
        // 0 to a negative power is 1 over 0.
        {"Negative Exponents", "2^2+0^-1", byZero, "Division by 0!"},
        {"Complex Arithmetic Expressions", "0^-1(1)*0", byZero, "Division by 0!"},
        {"Plotting A Point", "(3)", "The format of the entered problem was not recognized." + again, ""},
        {"Calculating With Exponents", "179*479*6585^9/7",
         "The entered problem caused a data overflow." + again, "Overflow!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Engine state and earlier messages are cleared, so each case is judged by its single
        // message.
        ResetEngineState();
        dialogs->messages.clear();
        Open(c.topic);
        Type(c.typed);
        // A line the key checker would not let through, as a problem file can bring it.
        frmPaper::ProblemText = c.typed;
        // Solve is switched on by hand, because the key checker may have refused the typed line
        // and left it off.
        frmMain::SetSolveEnabled(true);
        frmPaper::compute_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.text);
        EXPECT_EQ(dialogs->messages[0].title, c.title);
        // After an error Solve stays on, so the student can Erase and try again.
        EXPECT_TRUE(frmMain::SolveEnabled());
        frmPaper::Form_Unload();
    }
}

TEST_F(Solve, ALinearEquationInOtherLettersAsksWhichOneAndHonoursCancel) {
    Open("Graphing A Linear Equation");
    Type("2a+b=4");
    // The number of draw operations is kept, so the check after the cancelled question can show
    // that nothing was drawn.
    const size_t drawn = paper.Rec(0).ops.size();
    // The letter question is answered with Cancel: no message, no drawing, and Solve stays on.
    dialogs->CancelInput();
    frmPaper::compute_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(frmMain::SolveEnabled());
    EXPECT_EQ(paper.Rec(0).ops.size(), drawn);

    // Answered with "b", the graph tokens, read until the first empty one, hold x and y and no a.
    dialogs->Type("b");
    frmPaper::compute_Click();
    std::string graph;
    for (int i = 0; !GraphTokens(i).empty(); ++i) graph += GraphTokens(i);
    EXPECT_NE(graph.find('y'), std::string::npos);
    EXPECT_NE(graph.find('x'), std::string::npos);
    EXPECT_EQ(graph.find('a'), std::string::npos);
    EXPECT_FALSE(frmMain::SolveEnabled());
}

TEST_F(Solve, ListsReachTheirSolverWithoutTheOuterCommas) {
    for (const auto& [typed, reached] :
         std::vector<std::pair<std::string, std::string>>{{",4,6,", "4,6"}, {",,4,6", ",4,6"}}) {
        Open("Greatest Common Factors");
        frmPaper::ProblemText = typed;  // as a problem file can bring it
        frmPaper::compute_Click();
        EXPECT_EQ(frmPaper::ProblemText, reached);
        frmPaper::Form_Unload();
    }
}

TEST_F(Solve, RoundingTakesThePlaceFromTheList) {
    Open("Rounding");
    Type("12.345");
    // List 3's entry 4 picks the place; the checks below compare the result with a direct rounding
    // to "tenth".
    controls.listIndex[3] = 4;
    // The typed text is kept before Solve, since compute_Click can change ProblemText.
    const std::string typed = frmPaper::ProblemText;
    frmPaper::compute_Click();
    const auto solved = StepLines(1);
    // StepCount goes back to 1, so the direct call records its lines from the same index as the
    // Solve did.
    StepCount = 1;
    RoundToDecimals(typed, "tenth", "1");
    EXPECT_EQ(StepLines(1), solved);
}

TEST_F(Solve, NoTopicRecordsNothingAndSwitchesSolveOff) {
    // Form_Load with no topic chosen: Solve records nothing and switches itself off.
    frmPaper::Form_Load();
    frmMain::SetSolveEnabled(true);
    frmPaper::compute_Click();
    EXPECT_EQ(StepCount, 1);
    EXPECT_FALSE(frmMain::SolveEnabled());
}

TEST_F(Solve, ProportionsSolveForTheEmptyBox) {
    Open("Proportions");
    // The third box is the unknown: 3/4 = x/8 gives x = 6, so some step ends in "6 = x".
    FillBoxes({"3", "4", "", "8"});
    ASSERT_TRUE(frmMain::SolveEnabled());
    frmPaper::compute_Click();
    bool found = false;
    for (const auto& line : StepLines())
        found = found || (line.size() >= 5 && line.substr(line.size() - 5) == "6 = x");
    EXPECT_TRUE(found) << ::testing::PrintToString(StepLines());
}

TEST_F(Solve, ASecondSolveOfChangedBoxesStartsOnACleanFirstSheet) {
    Open("Similar Triangles");
    FillBoxes({"3", "4", "5", "6", "", ""});
    frmPaper::compute_Click();
    const auto first = paper.Rec(0).Texts();
    ASSERT_FALSE(first.empty());
    const double firstY = first.front().y;
    // The first solution's last sheet and the height of its first text are kept, so the second
    // Solve can be compared against them.
    const int16_t lastPage = PaperPage;
    frmPaper::SetBoxText(4, "9");
    ASSERT_TRUE(frmMain::SolveEnabled());
    // A stale page of 5 and a visible seventh sheet stand in the way; the second Solve must return
    // to the first solution's last page and hide every sheet after it.
    PaperPage = 5;  // as a longer solution would have left it
    controls.sheetVisible[6] = true;
    frmPaper::compute_Click();
    EXPECT_EQ(PaperPage, lastPage);
    const auto second = paper.Rec(0).Texts();
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().y, firstY);
    for (int page = lastPage + 1; page < 10; ++page)
        EXPECT_FALSE(controls.sheetVisible[static_cast<size_t>(page)]) << page;
}

TEST_F(Solve, EraseAsksThenReturnsToAFreshProblem) {
    Open("Arithmetic");
    Type("1+2");
    // Erase answered with Cancel keeps the typed input.
    dialogs->Answer(MsgAnswer::Cancel);
    frmPaper::clear_Click();
    EXPECT_EQ(JoinInputChars(), "1+2");

    Type("\r");
    // Stale extra sheets, a visible next-step button and a page and line end out of place, all of
    // which Erase must reset.
    controls.sheetVisible[1] = controls.sheetVisible[2] = true;
    paper.buttons[2].visible = true;
    PaperPage = 2;
    LineEndX = 400;
    frmPaper::clear_Click();
    EXPECT_EQ(dialogs->messages.back().text, "This will erase your entire problem.");
    EXPECT_EQ(dialogs->messages.back().title, "Clear Problem");
    EXPECT_EQ(JoinInputChars(), "");
    EXPECT_EQ(PaperPage, 0);
    EXPECT_EQ(LineEndX, 0);
    EXPECT_FALSE(controls.sheetVisible[1]);
    EXPECT_FALSE(controls.sheetVisible[2]);
    EXPECT_FALSE(paper.buttons[2].visible);
    EXPECT_TRUE(frmPaper::InputEnabled);
    EXPECT_EQ(controls.light, "light1");
    for (Command off : {Command::mnuSolve, Command::mnuGraph, Command::mnuPrint, Command::mnuSave})
        EXPECT_FALSE(frmMain::IsEnabled(off));
    // Each of the six boxes is emptied and set back to a width of 54; the first sheet returns to a
    // left of 112 and the pencil to 175.
    for (int16_t box = 1; box <= 6; ++box) {
        EXPECT_EQ(frmPaper::BoxText(box), "");
        EXPECT_EQ(controls.boxWidth[static_cast<size_t>(box)], 54);
    }
    EXPECT_EQ(paper.SheetLeft(0), 112);
    EXPECT_EQ(controls.pencilLeft, 175);
    // Input is on again, so a new key is taken as a fresh problem.
    Type("7");
    EXPECT_EQ(JoinInputChars(), "7");
}

}  // namespace
}  // namespace oz::test
