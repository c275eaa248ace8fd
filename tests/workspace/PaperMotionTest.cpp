// The workspace window's moving parts with the real widgets: the assistant zooms in, a click on
// it opens the explanation window, F4 opens it only with something to explain, sheets follow the
// mouse; the timers tick by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/Motion.h"
#include "workspace/frmExplain.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/ExplainForm.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {
namespace {

using frmPaper::Timer;

// Adds the explanation window to the shared workspace fixture, so a click on the assistant or F4
// has a window to open.
class PaperMotionTest : public PaperFormFixture {
  protected:
    void SetUp() override {
        PaperFormFixture::SetUp();
        InstallExplanation(main);
    }
    // The explanation form is unloaded before the fixture tears down the main window, and its
    // registration is cleared last, so the next test cannot find a stale window under that name.
    void TearDown() override {
        frmExplain::Unload();
        PaperFormFixture::TearDown();
        RegisterWindow("frmExplain", nullptr);
    }

    // Ticks the zoom-in to its end; the ticks it took.
    static int ZoomIn(PaperForm& form) {
        int ticks = 0;
        // The cap of 100 ticks stops a timer that never switches itself off; the caller receives
        // the number of ticks that were taken.
        while (form.TimerEnabled(Timer::wizIn) && ticks < 100) {
            form.Tick(Timer::wizIn);
            ++ticks;
        }
        return ticks;
    }
    // Searches only the visible top-level widgets and returns null when none is an ExplainForm;
    // that null is how the tests check that nothing opened.
    static ExplainForm* Explanation() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<ExplainForm*>(w);
            if (form && form->isVisible()) return form;
        }
        return nullptr;
    }
    // Builds the mouse event by hand and delivers it at once with sendEvent; the button held
    // during a move is named separately from the button that changed, which a drag needs.
    static void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(PaperMotionTest, TheAssistantZoomsInAndAClickOnItExplains) {
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->TimerEnabled(Timer::wizIn));
    // Nine ticks stop partway through the zoom, while the assistant is still under 40 pixels wide.
    for (int i = 0; i < 9; ++i) form->Tick(Timer::wizIn);
    EXPECT_LT(form->Wizard->width(), 40);
    form->Wizard->raise();
    Save(*form, "workspace/assistant-mid-zoom.png",
         QRect(form->Wizard->pos() - QPoint(20, 20), QSize(150, 170)));
    ZoomIn(*form);  // the live timer may have ticked too
    // The zoom ends at half scale, which gives the 108 by 128 size checked next.
    EXPECT_EQ(frmPaper::WizScale, 0.5);
    EXPECT_EQ(form->Wizard->size(), QSize(108, 128));
    // The finished zoom starts the clickMe timer, and one tick shows the balloon.
    EXPECT_TRUE(form->TimerEnabled(Timer::clickMe));
    form->Tick(Timer::clickMe);
    EXPECT_TRUE(form->Click->isVisible());
    Save(*form, "workspace/assistant-balloon.png",
         QRect(form->Wizard->pos() - QPoint(20, 20), QSize(150, 170)));

    // Before a Solve the instruction is the explanation.
    ASSERT_FALSE(StepExplains(CurStep).empty());
    // Press and release at the same point with no move in between count as a click, unlike the
    // drag test below.
    QTest::mousePress(form->Wizard, Qt::LeftButton, {}, QPoint(60, 90));
    QTest::mouseRelease(form->Wizard, Qt::LeftButton, {}, QPoint(60, 90));
    QApplication::processEvents();
    ExplainForm* shown = Explanation();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Zazedavaz Ari"));
    // Opening the explanation hides the balloon and stops its timer.
    EXPECT_FALSE(form->Click->isVisible());
    EXPECT_FALSE(form->TimerEnabled(Timer::clickMe));

    // Activating the explanation and then the main window takes activation away from it, which
    // unloads it; QTRY_VERIFY keeps polling while the events involved are handled.
    QApplication::setActiveWindow(shown);
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QTRY_VERIFY(!frmExplain::IsLoaded());
}

// A fraction sum solved step by step: the arrow and the balloon blink, and a click on the
// assistant opens the step's explanation beside its line.
TEST_F(PaperMotionTest, AStepOfASolutionIsExplainedBesideItsLine) {
    frmMain::SetChecked(frmMain::Command::mnuShowStep, true);
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    ZoomIn(*form);
    QTest::keyClicks(form, "1/2+1/3");
    // Enter solves the problem; with Show Step on it stops at step 2.
    QTest::keyClick(form, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(CurStep, 2);
    ASSERT_FALSE(StepExplains(2).empty());
    // Timer2 blinks the next-step arrow and clickMe blinks the balloon.
    EXPECT_TRUE(form->TimerEnabled(Timer::Timer2));
    EXPECT_TRUE(form->TimerEnabled(Timer::clickMe));

    QTest::mouseClick(form->Wizard, Qt::LeftButton, {}, QPoint(60, 90));
    QApplication::processEvents();
    ExplainForm* shown = Explanation();
    ASSERT_NE(shown, nullptr);
    // Beside the line: right of its end, below it, and on the screen.
    const QPoint lineEnd =
        form->mapToGlobal(form->Paper[0]->pos() + QPoint(qRound(LineEndX), qRound(LineEndY)));
    const QRect area = shown->screen()->availableGeometry();
    // The left edge is at least the line end's x, unless the window would then run off the screen;
    // in that case the bound is the screen's right edge minus the width. On a 1920-wide area with
    // a 400-wide window and the line ending at 1800, the bound is min(1800, 1519) = 1519.
    EXPECT_TRUE(shown->frameGeometry().left() >= std::min(lineEnd.x(), area.right() - shown->width()));
    EXPECT_TRUE(area.contains(shown->frameGeometry()));
    // The window is tall enough for everything drawn on its canvas, whose CurrentY marks how far
    // the drawing went down.
    EXPECT_GE(shown->height(), shown->Canvas().CurrentY);

    // The workspace with the window over it, as the student sees them.
    QImage scene = main.grab().toImage();
    QPainter p(&scene);
    // The explanation is painted onto the main window's grab at its own position, mapped from
    // global into main's coordinates.
    p.drawPixmap(main.mapFromGlobal(shown->pos()), shown->grab());
    p.end();
    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR "/workspace");
    QDir().mkpath(out);
    EXPECT_TRUE(scene.save(out + "/explained-step.png"));
}

TEST_F(PaperMotionTest, TheAssistantDraggedAwayOpensNothing) {
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    ZoomIn(*form);
    const QPoint start = form->Wizard->pos();
    // Press at (50,50), move to (20,80) with the button held, then release: the assistant moves by
    // (-30,30), and a drag opens nothing.
    Mouse(form->Wizard, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    Mouse(form->Wizard, QEvent::MouseMove, {20, 80}, Qt::NoButton, Qt::LeftButton);
    Mouse(form->Wizard, QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(form->Wizard->pos(), start + QPoint(-30, 30));
    EXPECT_EQ(Explanation(), nullptr);
}

TEST_F(PaperMotionTest, F4OpensTheExplanationOnlyWhenThereIsOne) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(&main);
    // With no explanation text, F4 must open nothing.
    frmPaper::clearExplain();
    QTest::keyClick(&main, Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(Explanation(), nullptr);

    StepExplains(CurStep) = "Multiply before you add.";
    // Main is made active again before the second key, so F4 reaches the main window's shortcut.
    QApplication::setActiveWindow(&main);
    QTest::keyClick(&main, Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_NE(Explanation(), nullptr);
}

TEST_F(PaperMotionTest, TheFirstSheetDraggedByItsTitleTakesThePencil) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    QWidget* strip = form->Paper[0]->buffer;
    const QPoint sheet = form->Paper[0]->pos(), pencil = form->Pencil->pos();
    // The drag on the sheet's title strip goes from (100,20) to (130,45), a move of (30,25), which
    // the pencil follows too.
    Mouse(strip, QEvent::MouseButtonPress, {100, 20}, Qt::LeftButton, Qt::LeftButton);
    Mouse(strip, QEvent::MouseMove, {130, 45}, Qt::NoButton, Qt::LeftButton);
    Mouse(strip, QEvent::MouseButtonRelease, {130, 45}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->Paper[0]->pos(), sheet + QPoint(30, 25));
    EXPECT_EQ(form->Pencil->pos(), pencil + QPoint(30, 25));

    // A move with no button after a list was dropped down only takes a fresh anchor.
    frmPaper::Combo1_DropDown();
    // The move with no button only takes (400,300) as the anchor; the next move, with the button
    // held, shifts the sheet by (2,1), making (32,26) in all.
    Mouse(form->Paper[0], QEvent::MouseMove, {400, 300}, Qt::NoButton, Qt::NoButton);
    Mouse(form->Paper[0], QEvent::MouseMove, {402, 301}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form->Paper[0]->pos(), sheet + QPoint(32, 26));
}

TEST_F(PaperMotionTest, TheNextStepArrowBlinks) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    // Places sheet 0's next-step arrow at (300,90) and shows it, so the blink has something to
    // draw.
    Desk().MoveNextStep(0, 300, 90);
    Desk().SetNextStepVisible(0, true);
    QToolButton* button = form->Paper[0]->blinker;
    const QRect around = QRect(button->pos() - QPoint(10, 10), button->size() + QSize(20, 20));
    // Each Timer2 tick flips ArrowPhase, true and then false, and the two phases draw different
    // pictures.
    form->Tick(Timer::Timer2);
    EXPECT_TRUE(frmPaper::ArrowPhase);
    Save(*form->Paper[0], "workspace/next-step-arrow2.png", around);
    const QImage lit = button->grab().toImage();
    form->Tick(Timer::Timer2);
    EXPECT_FALSE(frmPaper::ArrowPhase);
    Save(*form->Paper[0], "workspace/next-step-arrow1.png", around);
    EXPECT_NE(button->grab().toImage(), lit);
}

}  // namespace
}  // namespace oz::test
