#include <functional>
#include <memory>
#include <set>

#include "fakes/MemoryStore.h"
#include "shell/Settings.h"
#include "shell/frmMain.h"
#include "shell/frmSelect.h"
#include "workspace/Motion.h"
#include "workspace/MotionFixture.h"

namespace oz::test {
namespace {

using frmPaper::kLeftButton;
using frmPaper::kRightButton;

// Zoom-in from a tenth: 19 ticks paint 10, 9.5, ... 1 and leave the full-size figure; the hint
// starts blinking only when the setting asks for it.
TEST_F(MotionTest, ZoomInEndsAtFullSizeAfterNineteenTicks) {
    for (bool notify : {true, false}) {
        SCOPED_TRACE(notify);
        ClickNotify = notify;
        Fresh();
        frmPaper::StartZoomIn();
        EXPECT_EQ(frmPaper::WizScale, 10);
        EXPECT_EQ(RunZooms(), 19);
        EXPECT_EQ(frmPaper::WizScale, 0.5);
        EXPECT_TRUE(controls.wizardVisible);
        EXPECT_EQ(motion.wizardWidth, 108);
        EXPECT_EQ(motion.wizardHeight, 128);
        ASSERT_EQ(motion.paints.size(), 20u);  // 19 zoom steps and the final natural size
        EXPECT_DOUBLE_EQ(motion.paints.front().width, 10.8);
        EXPECT_DOUBLE_EQ(motion.paints.front().height, 12.8);
        EXPECT_EQ(motion.paints.back().key, "wiz1");
        EXPECT_EQ(motion.paints.back().width, 108);
        EXPECT_EQ(controls.TimerEnabled(Timer::clickMe), notify);
    }
}

TEST_F(MotionTest, ZoomOutHidesTheAssistantAfterNineteenTicks) {
    controls.wizardVisible = true;
    motion.click = true;
    controls.timers[Timer::clickMe] = true;
    frmPaper::StartZoomOut();
    frmPaper::WizOut_Timer();
    EXPECT_FALSE(motion.click);
    EXPECT_FALSE(controls.TimerEnabled(Timer::clickMe));
    EXPECT_TRUE(controls.wizardVisible);
    EXPECT_EQ(RunZooms(), 18);
    EXPECT_FALSE(controls.wizardVisible);
    EXPECT_EQ(frmPaper::WizScale, 10.5);
    EXPECT_EQ(motion.paints.size(), 19u);
    EXPECT_DOUBLE_EQ(motion.paints.back().width, 10.8);
}

// Hiding and showing within 190 ms: the later zoom wins and both timers stop.
TEST_F(MotionTest, AZoomStartedDuringTheOtherStopsIt) {
    struct Case {
        bool showFirst;
        bool endsVisible;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.showFirst);
        Fresh();
        controls.wizardVisible = !c.showFirst;
        c.showFirst ? frmPaper::StartZoomIn() : frmPaper::StartZoomOut();
        EXPECT_EQ(RunZooms(10), -1);  // 100 ms in, still zooming
        c.showFirst ? frmPaper::StartZoomOut() : frmPaper::StartZoomIn();
        EXPECT_EQ(RunZooms(), 19);
        EXPECT_EQ(controls.wizardVisible, c.endsVisible);
        EXPECT_EQ(frmPaper::WizScale, c.endsVisible ? 0.5 : 10.5);
    }
}

TEST_F(MotionTest, ArrowAndHintBlink) {
    PaperPage = 3;
    std::vector<std::string> arrows;
    for (int i = 0; i < 3; ++i) {
        frmPaper::Timer2_Timer();
        arrows.push_back(motion.arrows[3]);
    }
    EXPECT_EQ(arrows, (std::vector<std::string>{"arrow2", "arrow1", "arrow2"}));
    EXPECT_TRUE(frmPaper::ArrowPhase);

    frmPaper::clickMe_Timer();
    EXPECT_TRUE(motion.click);
    frmPaper::clickMe_Timer();
    EXPECT_FALSE(motion.click);
}

// Press, drag by (dx, dy) and release: a move under 10 px both ways is a click.
TEST_F(MotionTest, AssistantClickOpensTheExplanationOnlyWhenItBarelyMoved) {
    struct Case {
        double dx, dy;
        bool opens;
    };
    const Case cases[] = {{0, 0, true},   {9, 9, true},   {-9, -9, true},
                          {10, 0, false}, {0, 10, false}, {-10, 3, false}};
    StepExplains(2) = "Find the least common denominator.";
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{c.dx, c.dy}));
        Fresh();
        frmPaper::Wizard_MouseDown(kLeftButton, 0, 20, 30);
        frmPaper::Wizard_MouseMove(kLeftButton, 0, static_cast<float>(20 + c.dx),
                                   static_cast<float>(30 + c.dy));
        EXPECT_EQ(controls.wizardLeft, 300 + c.dx);
        EXPECT_EQ(controls.wizardTop, 200 + c.dy);
        frmPaper::Wizard_MouseUp(kLeftButton, 0, static_cast<float>(20 + c.dx),
                                 static_cast<float>(30 + c.dy));
        EXPECT_EQ(controls.explanations, c.opens ? 1 : 0);
    }
}

TEST_F(MotionTest, AssistantClickWithoutExplanationOrWithTheRightButton) {
    frmPaper::Wizard_MouseDown(kLeftButton, 0, 20, 30);
    frmPaper::Wizard_MouseUp(kLeftButton, 0, 20, 30);
    EXPECT_EQ(controls.explanations, 0);  // nothing to explain

    StepExplains(2) = "Add.";
    frmPaper::Wizard_MouseMove(0, 0, 90, 90);  // no button held: no drag
    EXPECT_EQ(controls.wizardLeft, 300);
    frmPaper::Wizard_MouseDown(kRightButton, 0, 20, 30);
    frmPaper::Wizard_MouseUp(kRightButton, 0, 20, 30);
    EXPECT_EQ(controls.explanations, 0);
    EXPECT_EQ(motion.assistantMenus, 1);

    frmPaper::Click_MouseUp(kLeftButton, 0, 3, 3);
    EXPECT_EQ(controls.explanations, 1);
    frmPaper::Click_MouseUp(kRightButton, 0, 3, 3);
    EXPECT_EQ(motion.assistantMenus, 2);
}

// The window is 1000 x 700 outside; the assistant 108 x 128.
TEST_F(MotionTest, ReleasedAssistantIsKeptInsideTheWindow) {
    struct Case {
        double left, top, endLeft, endTop;
    };
    const Case cases[] = {
        {1000 - 5 - 108, 200, 1000 - 8 - 108, 200},  // right edge 5 inside: pulled back to 8 inside
        {300, -40, 300, 0},                          // above the top
        {-12, 200, 0, 200},                          // left of the left edge
        {300, 700 - 20 - 128, 300, 700 - 27 - 128},  // bottom edge 20 inside: 27 inside
        {1000 - 8 - 108, 700 - 27 - 128, 1000 - 8 - 108, 700 - 27 - 128},  // just inside stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{c.left, c.top}));
        controls.wizardLeft = c.left;
        controls.wizardTop = c.top;
        frmPaper::Wizard_MouseUp(kLeftButton, 0, 0, 0);
        EXPECT_EQ(controls.wizardLeft, c.endLeft);
        EXPECT_EQ(controls.wizardTop, c.endTop);
    }
}

TEST_F(MotionTest, PencilMenuOnlyForTypedTopics) {
    frmPaper::Pencil_MouseUp(kRightButton, 0, 0, 0);
    EXPECT_EQ(motion.pencilMenus, 0);  // Use Pencil is off at design
    frmMain::SetEnabled(frmMain::Command::mnuPencil, true);
    frmPaper::deskPencil_MouseUp(kLeftButton, 0, 0, 0);
    EXPECT_EQ(motion.pencilMenus, 0);
    frmPaper::Pencil_MouseUp(kRightButton, 0, 0, 0);
    frmPaper::deskPencil_MouseUp(kRightButton, 0, 0, 0);
    EXPECT_EQ(motion.pencilMenus, 2);
}

// Keys typed 30 ms apart (three 10 ms ticks) keep one wiggle going: ten ticks in all.
TEST_F(MotionTest, KeysTypedDuringTheWiggleContinueItsRun) {
    Open("Arithmetic");
    int ticks = 0;
    for (const char* key : {"1", "2", "3"}) {
        Type(key);
        for (int i = 0; i < 3 && controls.TimerEnabled(Timer::Timer1); ++i, ++ticks) frmPaper::Timer1_Timer();
    }
    while (controls.TimerEnabled(Timer::Timer1) && ticks < 100) {
        frmPaper::Timer1_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(frmPaper::PencilTick, 0);
}

// A line ending 40 px right of the sheet's edge: the pencil parks at 65, then rests 3 left of it.
TEST_F(MotionTest, ThePencilParksClearOfTheSheetsEdge) {
    paper.placements[0].left = 112;
    paper.placements[0].top = 40;
    controls.pencilLeft = 112 + 40 - 3;  // where a key leaves it
    controls.pencilTop = 40 - 100;
    controls.timers[Timer::Timer1] = true;
    for (int i = 0; i < 10; ++i) frmPaper::Timer1_Timer();
    EXPECT_FALSE(controls.TimerEnabled(Timer::Timer1));
    EXPECT_EQ(controls.pencilLeft, 112 + 62);
    EXPECT_EQ(controls.pencilTop, 40 - 137);
}

// Show Step-By-Step unchecked in the middle of a reveal: the next click on the still showing
// button draws every step from the first again, then the check mark.
TEST_F(MotionTest, NextStepAfterStepByStepIsUncheckedDrawsEveryStep) {
    Open("Arithmetic");
    Steps(2) = "2+3*4";
    Steps(3) = "2+12";
    Steps(4) = "14";
    StepCount = 5;
    frmMain::SetChecked(frmMain::Command::mnuShowStep, true);
    CurStep = 2;
    DisplaySteps();
    frmPaper::blinker_Click(0);
    ASSERT_EQ(CurStep, 3);
    ASSERT_TRUE(paper.buttons[0].visible);

    frmMain::SetChecked(frmMain::Command::mnuShowStep, false);
    CurStep = 0;
    paper.Rec(0).ops.clear();
    frmPaper::blinker_Click(0);
    std::vector<std::string> lines;
    bool check = false;
    for (const auto& op : paper.Rec(0).ops) {
        if (op.kind == testing::DrawOp::Picture && op.text == "check") check = true;
        if (op.kind == testing::DrawOp::Text && op.text.find_first_not_of(' ') != std::string::npos) {
            if (lines.empty() || op.lineBreak) lines.emplace_back();
            lines.back() += op.text;
        }
    }
    std::string drawn;
    for (const auto& l : lines) drawn += l;
    EXPECT_NE(drawn.find("2+3*4"), std::string::npos) << drawn;
    EXPECT_LT(drawn.find("2+3*4"), drawn.find("2+12"));
    EXPECT_LT(drawn.find("2+12"), drawn.find("14"));
    EXPECT_TRUE(check);
    EXPECT_FALSE(paper.buttons[0].visible);
}

// The Next Step button reveals the solution as the Show Step-By-Step mark says, whatever the
// order of start-up (which applies the stored mark after a command-line problem was solved),
// Solve and the menu's toggle: each step is drawn once, and the reveal ends with the check mark.
TEST_F(MotionTest, NextStepRevealsEveryStepOnceInEveryOrderOfMarkAndSolve) {
    using frmMain::Command;
    struct Order {
        const char* name;
        bool checkedAtSolve;
        std::function<void()> afterSolve;
        int presses;  // Next Step clicks until the check mark
    };
    const auto storedUnchecked = [] {
        auto store = std::make_unique<MemoryStore>();
        store->values["Corvanth/Orvandelle/mnuShowStep"] = "False";
        SetSettingsStore(std::move(store));
        ReadOptionMarks();
        SetSettingsStore(nullptr);
    };
    const std::vector<Order> orders = {
        {"unchecked before Solve", false, [] {}, 0},
        {"checked throughout", true, [] {}, 3},
        {"stored unchecked mark applied after a command-line Solve", true, storedUnchecked, 1},
        {"start-up unchecks, then the menu checks", true,
         [&] {
             storedUnchecked();
             frmMain::Command_Click(Command::mnuShowStep);
         },
         3},
    };
    std::vector<std::string> allAtOnce;
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        ResetEngineState();
        Open("Arithmetic");
        frmMain::SetChecked(Command::mnuShowStep, o.checkedAtSolve);
        paper.Rec(0).ops.clear();
        Type("2*3+4*5-6");
        paper.Rec(0).ops.clear();
        frmPaper::compute_Click();
        o.afterSolve();
        int presses = 0;
        while (paper.buttons[0].visible && presses < 20) {
            frmPaper::blinker_Click(0);
            ++presses;
        }
        EXPECT_EQ(presses, o.presses);
        // What was written where: the same writing in every order.
        std::vector<std::string> written;
        std::set<double> rows;
        int checks = 0;
        for (const auto& op : paper.Rec(0).ops) {
            if (op.kind == testing::DrawOp::Picture && op.text == "check") ++checks;
            if (op.kind == testing::DrawOp::Text && op.text.find_first_not_of(' ') != std::string::npos) {
                written.push_back(op.text + " at " + std::to_string(op.x) + "," + std::to_string(op.y));
                rows.insert(op.y);
            }
        }
        EXPECT_EQ(checks, 1);
        EXPECT_FALSE(controls.TimerEnabled(Timer::Timer2));
        if (allAtOnce.empty()) {
            allAtOnce = written;
            ASSERT_GE(rows.size(), 4u);
        } else {
            EXPECT_EQ(written, allAtOnce);
        }
    }
}

class SheetDragTest : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        for (int i = 0; i < 10; ++i)
            paper.placements[static_cast<size_t>(i)] = {100.0 + i, 50.0 + i, 800, 657, true, -1};
        controls.pencilLeft = 163;
        controls.pencilTop = -82;
    }
    double Left(int page) { return paper.placements[static_cast<size_t>(page)].left; }
    double Top(int page) { return paper.placements[static_cast<size_t>(page)].top; }
};

TEST_F(SheetDragTest, ASheetMovesAloneAndSheetZeroTakesThePencil) {
    frmPaper::Paper_MouseDown(3, kLeftButton, 0, 40, 60);
    EXPECT_EQ(paper.calls, (std::vector<std::string>{"ShowSheet", "RaiseLightAndWizard"}));
    EXPECT_EQ(motion.pencilRaised, 0);
    frmPaper::Paper_MouseMove(3, kLeftButton, 0, 70, 80);
    EXPECT_EQ(Left(3), 103 + 30);
    EXPECT_EQ(Top(3), 53 + 20);
    EXPECT_EQ(Left(0), 100);
    EXPECT_EQ(controls.pencilLeft, 163);

    // By its title strip: the strip behaves as its sheet, and sheet 0 carries the pencil.
    paper.calls.clear();
    frmPaper::buffer_MouseDown(0, kLeftButton, 0, 10, 10);
    EXPECT_EQ(paper.calls, (std::vector<std::string>{"ShowSheet", "RaiseLightAndWizard"}));
    EXPECT_EQ(motion.pencilRaised, 1);
    frmPaper::buffer_MouseMove(0, kLeftButton, 0, 15, 4);
    EXPECT_EQ(Left(0), 105);
    EXPECT_EQ(Top(0), 44);
    EXPECT_EQ(controls.pencilLeft, 168);
    EXPECT_EQ(controls.pencilTop, -88);
    EXPECT_EQ(Left(3), 133);

    // Moves without the left button, and right presses, move and anchor nothing.
    frmPaper::Paper_MouseDown(0, kRightButton, 0, 500, 500);
    frmPaper::Paper_MouseMove(0, 0, 0, 50, 50);
    EXPECT_EQ(Left(0), 105);
    EXPECT_EQ(frmPaper::DragAnchorX, 10);
}

TEST_F(SheetDragTest, AfterAResetTheFirstMoveOnlyAnchors) {
    frmPaper::Paper_MouseDown(2, kLeftButton, 0, 10, 10);
    frmPaper::Combo2_DropDown();
    EXPECT_TRUE(frmPaper::ResetDragAnchor);
    frmPaper::Paper_MouseMove(2, kLeftButton, 0, 300, 200);  // far from the stale anchor
    EXPECT_EQ(Left(2), 102);
    EXPECT_EQ(Top(2), 52);
    EXPECT_FALSE(frmPaper::ResetDragAnchor);
    frmPaper::Paper_MouseMove(2, kLeftButton, 0, 305, 190);
    EXPECT_EQ(Left(2), 107);
    EXPECT_EQ(Top(2), 42);
}

// The chooser's index double-click re-anchors the workspace's drag: the moves that follow the
// double-click, the button still down, do not drag the sheet from the anchor before it.
TEST_F(SheetDragTest, TheChoosersDoubleClickReanchorsTheSheetDrag) {
    frmPaper::Paper_MouseDown(2, kLeftButton, 0, 10, 10);
    frmSelect::IndexList_DblClick();
    frmPaper::Paper_MouseMove(2, kLeftButton, 0, 300, 200);
    EXPECT_EQ(Left(2), 102);
    EXPECT_EQ(Top(2), 52);
    frmPaper::Paper_MouseMove(2, kLeftButton, 0, 305, 190);
    EXPECT_EQ(Left(2), 107);
    EXPECT_EQ(Top(2), 42);
}

TEST_F(SheetDragTest, TheFigureDragsSheetZeroWithoutThePencil) {
    frmPaper::Picture3_MouseDown(kLeftButton, 0, 20, 20);
    EXPECT_EQ(motion.sentBack, std::vector<int>{1});
    frmPaper::Picture3_MouseMove(kLeftButton, 0, 26, 29);
    EXPECT_EQ(Left(0), 106);
    EXPECT_EQ(Top(0), 59);
    EXPECT_EQ(controls.pencilLeft, 163);
    frmPaper::Picture3_MouseDown(kRightButton, 0, 0, 0);
    EXPECT_EQ(motion.sentBack.size(), 1u);
}

}  // namespace
}  // namespace oz::test
