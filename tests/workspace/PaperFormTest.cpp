// The workspace window itself: keys typed on it reach the paper, the light and the pencil, and
// its timers tick by hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcutEvent>
#include <QTest>
#include <QToolButton>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "shell/Commands.h"
#include "shell/TopicTable.h"
#include "shell/qt/MainWindow.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {
namespace {

// Adds nothing to the fixture: the tests below get their own suite name and use the fixture's main
// window, its Open, its Save and its input helpers.
class PaperFormTest : public PaperFormFixture {};

// Counts the shortcut events an action receives, and keeps them from running its command: the
// test asks only whether a key reached its command.
class ShortcutCatcher : public QObject {
  public:
    // The filter sits on the action itself, so each shortcut event Qt sends the action passes
    // through eventFilter first. The destructor takes the filter off again, so a catcher must not
    // outlive its action.
    explicit ShortcutCatcher(QAction* action) : action_(action) { action->installEventFilter(this); }
    ~ShortcutCatcher() override { action_->removeEventFilter(this); }
    // hits counts shortcut events that came clean; ambiguous counts those Qt marked ambiguous,
    // which it does when more than one enabled action in reach holds the same key.
    int hits = 0, ambiguous = 0;

  protected:
    // Each shortcut event is counted and swallowed by returning true, so the action never
    // triggers; any other event type returns false and passes on. For example, one clean key press
    // leaves hits at 1 and ambiguous at 0.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        ++(static_cast<QShortcutEvent*>(event)->isAmbiguous() ? ambiguous : hits);
        return true;
    }

  private:
    QAction* action_;
};

// Every command's key reaches its command while a workspace is open, with the paper or one of
// its boxes focused: neither the workspace's sub-window nor a box may take a command's key.
TEST_F(PaperFormTest, EveryCommandKeyReachesItsCommandWithAWorkspaceOpen) {
    // Window shortcuts reach their actions only in the active window; qWaitForWindowActive fails
    // the test outright rather than letting every key below miss unnoticed.
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The first round focuses the paper form on Arithmetic; the second focuses a text box of a
    // topic with boxes, the widget most likely to consume a key itself.
    for (bool box : {false, true}) {
        SCOPED_TRACE(box ? "a box focused" : "the paper focused");
        PaperForm* form = Open(box ? "Volume of a Cone" : "Arithmetic");
        ASSERT_NE(form, nullptr);
        QWidget* target = box ? static_cast<QWidget*>(form->Text[1]) : form;
        target->setFocus();
        // processEvents lets the focus change land before hasFocus is asserted.
        QApplication::processEvents();
        ASSERT_TRUE(target->hasFocus());
        // An action inside the workspace sub-window holding a command's key would make that key
        // ambiguous against the main window's action, so no sub-window action may share any
        // command's shortcut.
        for (QAction* action : main.MdiArea()->activeSubWindow()->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                for (const frmMain::CommandInfo& info : frmMain::CommandInfos())
                    EXPECT_NE(key, QKeySequence(QString::fromUtf8(info.shortcut))) << info.name;
        for (const frmMain::CommandInfo& info : frmMain::CommandInfos()) {
            // A command whose shortcut string is empty has no key to try.
            if (!*info.shortcut) continue;
            SCOPED_TRACE(info.shortcut);
            QAction* action = main.Action(info.id);
            // A disabled action ignores its key, and many commands are off in a fresh, unsolved
            // problem, so each is switched on before its key is typed.
            action->setEnabled(true);
            // The catcher lives for this one command only, so counts never carry over and the
            // filter is gone before the next action is tried.
            ShortcutCatcher catcher(action);
            QTest::keySequence(target, QKeySequence(QString::fromUtf8(info.shortcut)));
            EXPECT_EQ(catcher.hits, 1);
            EXPECT_EQ(catcher.ambiguous, 0);
        }
    }
}

// Keys the typed-input filter does not take, control keys included, get its refusal.
TEST_F(PaperFormTest, APastedOrOtherControlKeyTurnsTheLightRed) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    // Two accepted digits first: the light is green (light2) and there is typed input that the
    // refused keys must leave alone.
    QTest::keyClicks(form, "12");
    ASSERT_EQ(form->Light->Picture(), "light2");
    for (Qt::Key key : {Qt::Key_V, Qt::Key_A}) {
        // The light goes back to green before each key, so light3 afterwards shows this key's own
        // refusal and not the one before it.
        form->Light->SetPicture("light2");
        QTest::keyClick(form, key, Qt::ControlModifier);
        EXPECT_EQ(form->Light->Picture(), "light3");
        EXPECT_EQ(JoinInputChars(), "12");
        EXPECT_EQ(InputErrorText,
                  "This key is not allowed in 'Arithmetic'.  Click the Zazedavaz Ari for details.");
    }
    Save(main, "workspace_refused_control_key.png");
}

TEST_F(PaperFormTest, TypingDrawsOnTheFirstSheetAndLightsTheLightGreen) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(main.MdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("New Problem"));
    EXPECT_EQ(form->Paper[0]->Label6->text(), QStringLiteral("Arithmetic"));
    // copy() detaches the pixels, so drawing on the sheet later cannot change the blank baseline
    // compared below.
    const QImage blank = form->Paper[0]->Surface().Image().copy();

    QTest::keyClicks(form, "12+3");
    EXPECT_EQ(JoinInputChars(), "12+3");
    EXPECT_NE(form->Paper[0]->Surface().Image(), blank);
    EXPECT_EQ(form->Light->Picture(), "light2");
    EXPECT_EQ(form->Light->toolTip(), QStringLiteral("Correct Input."));
    // The pencil's left edge sits 9 pixels left of the typed line's end, taken in sheet
    // coordinates and moved by the sheet's own x.
    EXPECT_EQ(form->Pencil->x(), qRound(form->Paper[0]->x() + LineEndX - 9));
    EXPECT_TRUE(form->TimerEnabled(frmPaper::Timer::Timer1));
    // However far the timer got by itself, the wiggle ends within ten ticks.
    for (int tick = 0; tick < 10 && form->TimerEnabled(frmPaper::Timer::Timer1); ++tick)
        form->Tick(frmPaper::Timer::Timer1);
    EXPECT_FALSE(form->TimerEnabled(frmPaper::Timer::Timer1));

    // More input to draw before the screenshot, and a last character, the 4, for Backspace to
    // remove.
    QTest::keyClicks(form, "*4");
    Save(main, "workspace_typed.png");

    QTest::keyClick(form, Qt::Key_Backspace);
    EXPECT_EQ(JoinInputChars(), "12+3*");
    // X is not valid input for Arithmetic, so the light turns red and the tooltip changes.
    QTest::keyClick(form, Qt::Key_X);
    EXPECT_EQ(form->Light->Picture(), "light3");
    EXPECT_EQ(form->Light->toolTip(), QStringLiteral("Incorrect input."));
    Save(main, "workspace_refused.png");
}

TEST_F(PaperFormTest, ReloadingBuildsAFreshWorkspace) {
    Open("Arithmetic");
    // The key goes to the active sub-window's widget, since Open's result is not kept here.
    QTest::keyClicks(main.MdiArea()->activeSubWindow()->widget(), "7");
    frmPaper::Unload();
    // processEvents lets events queued by the unload be handled before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(frmPaper::IsLoaded());
    EXPECT_FALSE(frmMain::IsEnabled(frmMain::Command::mnuErase));
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    // A single sub-window: the unloaded workspace's window is gone, not kept beside the new one.
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(JoinInputChars(), "");
    // Paper[9] is the tenth sheet: the Paper array counts from 0, while the sheet titles count
    // pages from 1.
    EXPECT_EQ(form->Paper[9]->Label6->text(), QStringLiteral("Fraction Arithmetic (Page 10)"));
    EXPECT_TRUE(frmMain::IsEnabled(frmMain::Command::mnuErase));
}

TEST_F(PaperFormTest, SolveFromItsCommandThenEnterWalksTheStepsToTheCheckMark) {
    // With Show Step on, Solve stops at the first step and each Enter shows one more.
    frmMain::SetChecked(frmMain::Command::mnuShowStep, true);
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form, "1/2+1/3");
    QAction* solve = main.Action(frmMain::Command::mnuSolve);
    ASSERT_NE(solve, nullptr);
    EXPECT_EQ(solve->shortcut(), QKeySequence(Qt::Key_F2));
    ASSERT_TRUE(solve->isEnabled());
    // trigger() runs the command directly; the F2 check above only confirms which key it holds.
    solve->trigger();
    EXPECT_EQ(CurStep, 2);
    EXPECT_FALSE(form->Paper[0]->blinker->isHidden());
    int presses = 0;
    // For 1/2+1/3 the steps run from 2 to StepCount - 1 = 5, so three Enters reach the last one;
    // the cap of 10 stops a walk that never ends.
    while (CurStep < StepCount - 1 && presses < 10) {
        QTest::keyClick(form, Qt::Key_Return);
        ++presses;
    }
    EXPECT_EQ(presses, 3);
    // PaperPage is the sheet holding the last step, and its next-step button is hidden once the
    // check mark is reached.
    EXPECT_TRUE(form->Paper[static_cast<size_t>(PaperPage)]->blinker->isHidden());
    Save(main, "workspace_fractions_stepped.png");
}

}  // namespace
}  // namespace oz::test
