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
#include "fakes/RecordingSurface.h"
#include "graph/frmGraph.h"
#include "graph/qt/GraphWindow.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "solver/SolveFixture.h"

namespace oz {
namespace {

using qt::GraphForm;

// The picture shows the red line within `reach` pixels across of the point (x, y) of the view.
bool RedLineAt(const QImage& image, double x, double y, int reach) {
    const frmGraph::Form& f = frmGraph::State();
    const int px = static_cast<int>(std::lround((x - f.ScaleLeft) / f.ScaleWidth * image.width()));
    const int py = static_cast<int>(std::lround((y - f.ScaleTop) / f.ScaleHeight * image.height()));
    for (int dx = -reach; dx <= reach; ++dx) {
        const QColor c = image.pixelColor(px + dx, py);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
    }
    return false;
}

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
    EXPECT_TRUE(RedLineAt(image, 5, 13, 2));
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

// The zoom buttons stand beside the grid, not on it; the axis labels lie wholly inside the picture
// (no label's ink reaches its edges: only the axes themselves run to them).
TEST_F(GraphWindowTest, ZoomButtonsOffTheGridAndLabelsInsideIt) {
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QImage& image = form->Image().Image();
    const QWidget* canvas = form->List()->parentWidget();  // the list stands on the picture
    const QRect grid(canvas->mapTo(form, QPoint(0, 0)), image.size());
    for (const QWidget* button : {form->ZoomInButton(), form->ZoomOutButton()}) {
        ASSERT_TRUE(button->isVisible());
        EXPECT_FALSE(QRect(button->mapTo(form, QPoint(0, 0)), button->size()).intersects(grid));
    }
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    const int w = image.width(), h = image.height();
    for (int i = 0; i < 2; ++i) {
        for (int y = 0; y < h; ++y) {
            if (std::abs(y - h / 2) > 3) {
                EXPECT_FALSE(dark(i, y)) << "left edge at " << y;
                EXPECT_FALSE(dark(w - 1 - i, y)) << "right edge at " << y;
            }
        }
        for (int x = 0; x < w; ++x) {
            if (std::abs(x - w / 2) > 3) {
                EXPECT_FALSE(dark(x, i)) << "top edge at " << x;
                EXPECT_FALSE(dark(x, h - 1 - i)) << "bottom edge at " << x;
            }
        }
    }
}

// The printed graph is drawn afresh at 300 dots per inch, the same size on paper as the window's
// 533-pixel picture at 96, with the same line through (5, 13).
TEST_F(GraphWindowTest, PrintsTheGraphDrawnAtThreeHundredDotsPerInch) {
    GraphForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto owned = std::make_unique<testing::RecordingSurface>();
    testing::RecordingSurface& printer = *owned;
    SetPrinter(std::move(owned));
    frmGraph::PrintTheGraph(false);
    const qt::ImageSurface* picture = nullptr;
    for (const testing::DrawOp& op : printer.ops)
        if (op.kind == testing::DrawOp::SurfacePicture)
            picture = dynamic_cast<const qt::ImageSurface*>(op.source);
    ASSERT_NE(picture, nullptr);
    const QImage image = const_cast<qt::ImageSurface*>(picture)->Image();
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 0.5);
    EXPECT_EQ(image.width(), qRound(533 * 300 / 96.0));
    EXPECT_TRUE(RedLineAt(image, 5, 13, 4));
    SetPrinter(nullptr);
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
