/*
 * Tests DisplaySteps, which draws the recorded steps onto the recording paper and ends with a
 * check-mark picture. StepFixture fills the step store from index 2 and sets the current step, the
 * topic and the graph mode. A current step of 0 draws every step at once; a step of 2 or more
 * reveals steps one at a time behind a button. Lines and Pictures read back a sheet's recorded
 * text and pictures, so each test can check what was drawn, where the button and check mark sit,
 * and how sheets, messages and errors were handled.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/EngineTest.h"
#include "engine/TermModel.h"
#include "runtime/RuntimeError.h"

namespace oz::testing {
namespace {

struct StepFixture : PaperFixture {
    StepFixture(std::vector<std::string> steps, int16_t curStep, int16_t topic = 81) {
        // The store is filled from index 2, so Steps(1) is never drawn; two steps leave StepCount
        // at 4.
        StepCount = 2;
        for (const auto& s : steps) Steps(StepCount++) = s;
        CurStep = curStep;
        TopicId = topic;
        GraphMode = 0;
    }
    std::vector<DrawOp> Pictures(int sheet = 0) {
        std::vector<DrawOp> out;
        for (const auto& op : paper.Rec(sheet).ops) {
            if (op.kind == DrawOp::Picture) out.push_back(op);
        }
        return out;
    }
    std::vector<std::string> Lines(int sheet = 0) {
        std::vector<std::string> out;
        std::string line;
        for (const auto& op : paper.Rec(sheet).ops) {
            if (op.kind != DrawOp::Text) continue;
            // Text made only of spaces adds nothing to a line, but its lineBreak still ends the
            // line.
            if (op.text.find_first_not_of(' ') != std::string::npos) line += op.text;
            if (op.lineBreak) out.push_back(line), line.clear();
        }
        return out;
    }
};

TEST(DisplaySteps, ShowAllDrawsEveryStepThenTheCheckMark) {
    StepFixture f({"2x+3x", "5x"}, 0, 105);
    Steps(1) = "never drawn";
    DisplaySteps();
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"2x+3x", "5x"}));
    // Show-all leaves CurStep at the last filled index, StepCount - 1 (3 for two steps).
    EXPECT_EQ(CurStep, 3);
    auto pics = f.Pictures();
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].text, "check");
    // The check mark sits 5 right of and 15 above the last line's end.
    EXPECT_DOUBLE_EQ(pics[0].x, LineEndX + 5);
    EXPECT_DOUBLE_EQ(pics[0].y, LineEndY - 15);
    EXPECT_EQ(f.paper.graphShown, 0) << "show-all opens no graph";
    EXPECT_EQ(GraphMode, 0);
}

TEST(DisplaySteps, NoStepsShowsOnlyTheCheckMark) {
    StepFixture all({}, 0);
    // With no steps the line end is left as set, so the check mark lands at 300 + 5 = 305.
    LineEndX = 300, LineEndY = 100;
    DisplaySteps();
    EXPECT_EQ(CurStep, 0);
    EXPECT_TRUE(all.Lines().empty());
    ASSERT_EQ(all.Pictures().size(), 1u);
    EXPECT_DOUBLE_EQ(all.Pictures()[0].x, 305);

    // A second fixture in the same test resets the engine state before step mode runs.
    StepFixture step({}, 2, 107);
    DisplaySteps();
    EXPECT_TRUE(step.Lines().empty());
    EXPECT_EQ(step.Pictures().size(), 1u);
    EXPECT_EQ(step.Sheet().refreshes, 1);
    EXPECT_EQ(GraphMode, 1);
    EXPECT_EQ(step.paper.graphShown, 1);
}

TEST(DisplaySteps, StepByStepRevealsBehindTheButtonAndEndsWithTheGraph) {
    StepFixture f({"2x=4", "x=2"}, 2, 105);
    DisplaySteps();
    EXPECT_EQ(f.Lines(), std::vector<std::string>{"2x=4"});
    EXPECT_TRUE(f.paper.buttons[0].visible);
    // The button sits 10 right of and 13 above the line end; for 200, 90 that is 210, 77.
    EXPECT_DOUBLE_EQ(f.paper.buttons[0].left, LineEndX + 10);
    EXPECT_DOUBLE_EQ(f.paper.buttons[0].top, LineEndY - 13);
    EXPECT_EQ(f.paper.blinkEnabled, 1);
    EXPECT_EQ(f.paper.hintEnabled, 1);
    EXPECT_TRUE(f.Pictures().empty());

    // A second call with CurStep raised to the last step draws both lines, hides the button and
    // opens the graph.
    CurStep = 3;
    DisplaySteps();
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"2x=4", "x=2"}));
    EXPECT_FALSE(f.paper.buttons[0].visible);
    EXPECT_EQ(f.Pictures().size(), 1u);
    EXPECT_EQ(GraphMode, 3);
    EXPECT_EQ(f.paper.graphShown, 1);
}

TEST(DisplaySteps, WithoutClickNotifyTheHintTimerIsLeftAlone) {
    StepFixture f({"a", "b"}, 2);
    ClickNotify = false;
    DisplaySteps();
    EXPECT_EQ(f.paper.blinkEnabled, 1);
    EXPECT_EQ(f.paper.hintEnabled, 0);
}

TEST(DisplaySteps, AStepOnANewSheetTakesTheButtonAlong) {
    StepFixture f({"a", "b"}, 2);
    // At CurrentY 600 the next step goes on sheet 1, and the button moves from sheet 0 to sheet 1.
    f.Sheet().CurrentY = 600;
    f.paper.buttons[0].visible = true;
    DisplaySteps();
    EXPECT_EQ(PaperPage, 1);
    EXPECT_FALSE(f.paper.buttons[0].visible);
    EXPECT_TRUE(f.paper.buttons[1].visible);
}

// Mend: a middle step that cannot be drawn still leaves the button at the last good line end.
TEST(DisplaySteps, AFailedMiddleStepKeepsTheRevealGoing) {
    // "#1/2" logs one message when drawn, yet the button keeps the line end 200, 90 set
    // beforehand.
    StepFixture f({"#1/2", "x"}, 2);
    LineEndX = 200, LineEndY = 90;
    DisplaySteps();
    EXPECT_EQ(f.log->messages.size(), 1u);
    EXPECT_TRUE(f.paper.buttons[0].visible);
    EXPECT_DOUBLE_EQ(f.paper.buttons[0].left, 210);
    EXPECT_DOUBLE_EQ(f.paper.buttons[0].top, 77);
}

// Mend: when the tenth sheet is full the rest is dropped with one message and the check mark.
TEST(DisplaySteps, RunningOutOfSheetsReportsOnceAndStillFinishes) {
    // 198 steps fill indexes 2 to 199, so StepCount reaches 200, more than ten sheets hold.
    std::vector<std::string> steps(200 - 2, "x");
    StepFixture f(steps, 0);
    DisplaySteps();
    EXPECT_EQ(PaperPage, 9);
    EXPECT_EQ(f.log->messages.size(), 1u);
    auto pics = f.Pictures(9);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_DOUBLE_EQ(pics[0].y, LineEndY - 15);
    EXPECT_LE(LineEndY, 589 + 28.8);

    StepFixture g(steps, 2);
    // Step mode begins on the full last sheet (index 9), so the sheets run out before any step is
    // drawn.
    PaperPage = 9;
    g.paper.sheets[9].CurrentY = 600;
    DisplaySteps();
    EXPECT_EQ(g.log->messages.size(), 1u);
    EXPECT_EQ(g.Pictures(9).size(), 1u) << "step mode ends with the check mark too";
    EXPECT_FALSE(g.paper.buttons[9].visible);
}

TEST(DisplaySteps, ReleasesTheTermModelEvenWhenTheStepIndexIsBad) {
    StepFixture f({"a"}, 0);
    CurLevel = 3;
    DisplaySteps();
    EXPECT_EQ(CurLevel, 0);
    // CurStep 201 lies past the 200 steps the store holds, so the call throws, and CurLevel must
    // still return to 0.
    CurStep = 201;
    StepCount = 250;
    CurLevel = 3;
    EXPECT_THROW(DisplaySteps(), RuntimeError);
    EXPECT_EQ(CurLevel, 0);
}

}  // namespace
}  // namespace oz::testing
