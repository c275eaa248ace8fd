#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "graph/frmGraph.h"
#include "graph/qt/GraphWindow.h"
#include "platform/Windows.h"
#include "solver/SolveFixture.h"

namespace oz {
namespace {

using qt::GraphForm;

class GraphWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qt::InstallGraphWindow();
        GraphLineColor.clear();
        GraphGridColor.clear();
        GraphQuality = 0;
        test::Solve(kTopicGraphLinearEquation, "y=2x+3");
        TopicName = "Graphing A Linear Equation";
        GraphMode = 3;
    }
    void TearDown() override {
        UnloadWindow("frmGraph");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterWindow("frmGraph", nullptr);
    }

    GraphForm* Open() {
        ShowWindow("frmGraph");
        GraphForm* form = qt::LoadedGraphForm();
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        }
        return form;
    }
    static void Key(GraphForm* form, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, key, mods);
        QApplication::processEvents();
    }
    // The colour dialog, answered with `color` as soon as it opens.
    static void AnswerColorDialog(QColor color) {
        QTimer::singleShot(0, [color] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(color);
            dialog->accept();
        });
    }
};

TEST_F(GraphWindowTest, ShowsAsItsOwnWindowWithTheCurve) {
    EXPECT_FALSE(IsFormLoaded("frmGraph"));
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(IsFormLoaded("frmGraph"));
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle().toStdString(), "Graphing A Linear Equation");
    EXPECT_EQ(form->List()->count(), 20);
    EXPECT_EQ(form->List()->item(0)->text().toStdString(), "x=-11  y=-19");
    // The picture is the 8000-twip square, y up; the line passes through (5, 13) in red.
    const QImage& image = form->Image().Image();
    EXPECT_EQ(image.width(), 533);
    EXPECT_EQ(image.height(), 533);
    const frmGraph::Form& f = frmGraph::State();
    const int px = static_cast<int>(std::lround((5.0 - f.ScaleLeft) / f.ScaleWidth * image.width()));
    const int py = static_cast<int>(std::lround((13.0 - f.ScaleTop) / f.ScaleHeight * image.height()));
    bool red = false;
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor c = image.pixelColor(px + dx, py);
        red |= c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
    EXPECT_TRUE(red);
}

// F7, F8 and F9 toggle the zoom buttons, the coordinate list and the quadrant numerals.
TEST_F(GraphWindowTest, FunctionKeysToggle) {
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->ZoomInButton()->isVisible());
    Key(form, Qt::Key_F7);
    EXPECT_FALSE(form->ZoomInButton()->isVisible());
    EXPECT_FALSE(form->ZoomOutButton()->isVisible());
    EXPECT_FALSE(form->Action("mnuToggleZoomButtons")->isChecked());
    Key(form, Qt::Key_F7);
    EXPECT_TRUE(form->ZoomOutButton()->isVisible());
    EXPECT_TRUE(form->Action("mnuToggleZoomButtons")->isChecked());

    EXPECT_FALSE(form->List()->isVisible());
    Key(form, Qt::Key_F8);
    EXPECT_TRUE(form->List()->isVisible());
    EXPECT_TRUE(form->Action("mnuToggleCoordinates")->isChecked());
    Key(form, Qt::Key_F8);
    EXPECT_FALSE(form->List()->isVisible());

    Key(form, Qt::Key_F9);
    EXPECT_TRUE(frmGraph::State().QuadrantChecked);
    EXPECT_TRUE(form->Action("mnuGraphQuadrant")->isChecked());
    Key(form, Qt::Key_F9);
    EXPECT_FALSE(form->Action("mnuGraphQuadrant")->isChecked());
}

// Exit hides the window, which stays loaded; shown again it keeps its view and colours. Unloaded
// (as a new Solve does), it starts again from the load view with the run's colours.
TEST_F(GraphWindowTest, ExitHidesAndUnloadStartsAgain) {
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->ZoomOutButton(), Qt::LeftButton);
    EXPECT_EQ(frmGraph::State().View.xMax, 40);
    AnswerColorDialog(QColor(0, 160, 0));
    form->Action("mnuGraphColor")->trigger();
    EXPECT_EQ(GraphLineColor, std::to_string(160 * 256));
    Key(form, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(IsFormLoaded("frmGraph"));

    EXPECT_EQ(Open(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(frmGraph::State().View.xMax, 40);
    EXPECT_EQ(GraphLineColor, std::to_string(160 * 256));

    UnloadWindow("frmGraph");
    EXPECT_FALSE(IsFormLoaded("frmGraph"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(frmGraph::State().View.xMax, 20);
    EXPECT_EQ(GraphLineColor, std::to_string(160 * 256));
}

// The close button unloads; Small and Large change the picture's size.
TEST_F(GraphWindowTest, CloseUnloadsAndSizesChangeThePicture) {
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->Action("mnuGraphSmall")->trigger();
    EXPECT_EQ(form->Image().Image().width(), 267);
    form->Action("mnuGraphNormal")->trigger();
    EXPECT_EQ(form->Image().Image().width(), 533);
    form->close();
    EXPECT_FALSE(IsFormLoaded("frmGraph"));
}

// For the developer: y = 2x + 3 at the load view with the quadrant numerals and the list.
TEST_F(GraphWindowTest, Screenshot) {
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    Key(form, Qt::Key_F9);
    Key(form, Qt::Key_F8);
    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR);
    ASSERT_TRUE(QDir().mkpath(out));
    EXPECT_TRUE(form->grab().save(out + "/graph_window.png"));
}

}  // namespace
}  // namespace oz
