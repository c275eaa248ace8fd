// The workspace window itself: keys typed on it reach the paper, the light and the pencil, and
// its timers tick by hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {
namespace {

class PaperFormTest : public PaperFormFixture {};

TEST_F(PaperFormTest, TypingDrawsOnTheFirstSheetAndLightsTheLightGreen) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(main.MdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("New Problem"));
    EXPECT_EQ(form->Paper[0]->Label6->text(), QStringLiteral("Arithmetic"));
    const QImage blank = form->Paper[0]->Surface().Image().copy();

    QTest::keyClicks(form, "12+3");
    EXPECT_EQ(JoinInputChars(), "12+3");
    EXPECT_NE(form->Paper[0]->Surface().Image(), blank);
    EXPECT_EQ(form->Light->Picture(), "light2");
    EXPECT_EQ(form->Light->toolTip(), QStringLiteral("Correct Input."));
    EXPECT_EQ(form->Pencil->x(), qRound(form->Paper[0]->x() + LineEndX - 9));
    EXPECT_TRUE(form->TimerEnabled(frmPaper::Timer::Timer1));
    // However far the timer got by itself, the wiggle ends within ten ticks.
    for (int tick = 0; tick < 10 && form->TimerEnabled(frmPaper::Timer::Timer1); ++tick)
        form->Tick(frmPaper::Timer::Timer1);
    EXPECT_FALSE(form->TimerEnabled(frmPaper::Timer::Timer1));

    QTest::keyClicks(form, "*4");
    Save(main, "workspace_typed.png");

    QTest::keyClick(form, Qt::Key_Backspace);
    EXPECT_EQ(JoinInputChars(), "12+3*");
    QTest::keyClick(form, Qt::Key_X);
    EXPECT_EQ(form->Light->Picture(), "light3");
    EXPECT_EQ(form->Light->toolTip(), QStringLiteral("Incorrect input."));
    Save(main, "workspace_refused.png");
}

TEST_F(PaperFormTest, ReloadingBuildsAFreshWorkspace) {
    Open("Arithmetic");
    QTest::keyClicks(main.MdiArea()->activeSubWindow()->widget(), "7");
    frmPaper::Unload();
    QApplication::processEvents();
    EXPECT_FALSE(frmPaper::IsLoaded());
    EXPECT_FALSE(frmMain::IsEnabled(frmMain::Command::mnuErase));
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(JoinInputChars(), "");
    EXPECT_EQ(form->Paper[9]->Label6->text(), QStringLiteral("Fraction Arithmetic (Page 10)"));
    EXPECT_TRUE(frmMain::IsEnabled(frmMain::Command::mnuErase));
}

TEST_F(PaperFormTest, SolveFromItsCommandThenEnterWalksTheStepsToTheCheckMark) {
    frmMain::SetChecked(frmMain::Command::mnuShowStep, true);
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form, "1/2+1/3");
    QAction* solve = main.Action(frmMain::Command::mnuSolve);
    ASSERT_NE(solve, nullptr);
    EXPECT_EQ(solve->shortcut(), QKeySequence(Qt::Key_F2));
    ASSERT_TRUE(solve->isEnabled());
    solve->trigger();
    EXPECT_EQ(CurStep, 2);
    EXPECT_FALSE(form->Paper[0]->blinker->isHidden());
    int presses = 0;
    while (CurStep < StepCount - 1 && presses < 10) {
        QTest::keyClick(form, Qt::Key_Return);
        ++presses;
    }
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(form->Paper[static_cast<size_t>(PaperPage)]->blinker->isHidden());
    Save(main, "workspace_fractions_stepped.png");
}

}  // namespace
}  // namespace oz::test
