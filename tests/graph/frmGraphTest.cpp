#include <memory>
#include <string>
#include <vector>

#include "GraphFixture.h"
#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "fakes/FakeWindow.h"
#include "platform/Printer.h"
#include "solver/SolveFixture.h"

namespace oz {
namespace {

using testing::DrawOp;
using testing::RecordingSurface;

constexpr Color kGrid = 16766596;

class frmGraphTest : public testing::GraphTest {
  protected:
    frmGraph::Form& F() { return frmGraph::State(); }
    std::vector<DrawOp> Texts() const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : window.LastDrawing()) {
            if (op.kind == DrawOp::Text) out.push_back(op);
        }
        return out;
    }
    void LoadPoint(double x, double y) {
        GraphMode = 1;
        GraphX1 = x;
        GraphY1 = y;
        frmGraph::Form_Load();
    }
    // The graph of y=2x+3 after its Solve, and the printer recording what reaches it.
    RecordingSurface& GraphToPrint() {
        test::Solve(kTopicGraphLinearEquation, "y=2x+3");
        GraphMode = 3;
        frmGraph::Form_Load();
        auto owned = std::make_unique<RecordingSurface>();
        RecordingSurface& printer = *owned;
        SetPrinter(std::move(owned));
        return printer;
    }
};

// The load view: +-20, Highest Speed, the run's colours set once, the window 8000 twips square.
TEST_F(frmGraphTest, LoadStartsFromTheSquareView) {
    LoadPoint(0, 0);
    EXPECT_EQ(F().Caption, "Graphing A Linear Equation");
    EXPECT_EQ(F().View.xMin, -20);
    EXPECT_EQ(F().View.yMax, 20);
    EXPECT_DOUBLE_EQ(F().View.PlotStep, 0.2);
    EXPECT_EQ(GraphQuality, kHighestSpeed);
    EXPECT_EQ(GraphLineColor, "255");
    EXPECT_EQ(GraphGridColor, "16766596");
    EXPECT_TRUE(F().HighSpeedChecked);
    EXPECT_FALSE(F().HighQualityChecked);
    EXPECT_FALSE(F().QuadrantChecked);
    EXPECT_FALSE(F().ListVisible);
    EXPECT_TRUE(F().ZoomButtonsVisible);
    ASSERT_FALSE(window.moves.empty());
    EXPECT_EQ(window.moves.back().width, 8000);
    EXPECT_EQ(window.moves.back().height, 8000);
    // The user scale has y growing upwards.
    EXPECT_EQ(window.picture.ScaleLeft(), -20);
    EXPECT_EQ(window.picture.ScaleTop(), 20);
    EXPECT_LT(window.picture.height, 0);
}

// The plot step by half-width and quality.
TEST_F(frmGraphTest, PlotStepFollowsZoomAndQuality) {
    LoadPoint(0, 0);
    EXPECT_DOUBLE_EQ(F().View.PlotStep, 0.2);
    for (int i = 0; i < 7; ++i) frmGraph::Command2_Click();
    EXPECT_EQ(F().View.xMax, 2560);
    EXPECT_DOUBLE_EQ(F().View.PlotStep, 200);

    GraphMode = 3;
    GraphTokens = {};
    frmGraph::Form_Load();
    frmGraph::mnuGraphHighQuality_Click();
    EXPECT_DOUBLE_EQ(F().View.PlotStep, 0.01);
    EXPECT_TRUE(F().HighQualityChecked);
    EXPECT_FALSE(F().HighSpeedChecked);

    const struct {
        double xMax;
        double speed, quality;
    } rows[] = {{5, 0.2, 0.01}, {39, 0.2, 0.01}, {40, 2, 0.1},
                {320, 20, 1},   {2560, 200, 10}, {20480, 2000, 100}};
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(PlotStepFor(r.xMax, kHighestSpeed), r.speed) << r.xMax;
        EXPECT_DOUBLE_EQ(PlotStepFor(r.xMax, kHighestQuality), r.quality) << r.xMax;
    }
}

// Zoom In stops at half-width 5 and Zoom Out at 81920, without a redraw.
TEST_F(frmGraphTest, ZoomLimits) {
    LoadPoint(0, 0);
    frmGraph::mnuGraphZoomIn_Click();
    frmGraph::Command1_Click();
    EXPECT_EQ(F().View.xMax, 5);
    EXPECT_EQ(F().View.yMin, -5);
    int drawings = window.Drawings();
    frmGraph::Command1_Click();
    EXPECT_EQ(F().View.xMax, 5);
    EXPECT_EQ(window.Drawings(), drawings);

    while (F().View.xMax < 81920) frmGraph::mnuGraphZoomOut_Click();
    EXPECT_EQ(F().View.xMin, -81920);
    drawings = window.Drawings();
    frmGraph::Command2_Click();
    EXPECT_EQ(F().View.xMax, 81920);
    EXPECT_EQ(window.Drawings(), drawings);
}

// Grid lines at every whole unit up to half-width 160; from 320 on the background is the grid
// colour and no grid line is drawn.
TEST_F(frmGraphTest, GridByHalfWidth) {
    LoadPoint(0, 0);
    EXPECT_EQ(window.Lines(kGrid).size(), 82u);
    for (int i = 0; i < 3; ++i) frmGraph::Command2_Click();
    EXPECT_EQ(F().View.xMax, 160);
    EXPECT_EQ(window.LastDrawing().front().back, kWhite);
    ASSERT_EQ(window.Lines(kGrid).size(), 642u);
    EXPECT_EQ(window.Lines(kGrid).front().width, 1);
    frmGraph::Command2_Click();
    EXPECT_EQ(window.LastDrawing().front().back, kGrid);
    EXPECT_TRUE(window.Lines(kGrid).empty());
}

// The axes in black at width 2 and their five labels printed as numbers.
TEST_F(frmGraphTest, AxesAndLabels) {
    LoadPoint(0, 0);
    const auto axes = window.Lines(kBlack);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].width, 2);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    // The recording font: 8.25 points, characters half as wide, lines 1.5 times as high.
    const double h = 1.5 * 8.25, w = 0.5 * 8.25 * 4;
    const struct {
        const char* text;
        double x, y;
    } expected[] = {
        {"-20 ", -20, 0}, {" 0 ", 0, 0}, {" 20 ", 0, 20}, {"-20 ", 0, -20 + h}, {" 20 ", 20 - w - 0.4, 0}};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text) << i;
        EXPECT_DOUBLE_EQ(texts[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(texts[i].y, expected[i].y) << i;
        EXPECT_EQ(texts[i].font, "MS Sans Serif");
    }
}

// The quadrant topic opens with the numerals; F9 turns them off and on.
TEST_F(frmGraphTest, QuadrantNumerals) {
    TopicId = kTopicPointQuadrant;
    LoadPoint(3, 4);
    EXPECT_TRUE(F().QuadrantChecked);
    std::vector<std::string> numerals;
    for (const DrawOp& op : Texts()) {
        if (op.font == "Courier") {
            EXPECT_EQ(op.size, 16);
            EXPECT_TRUE(op.bold);
            numerals.push_back(op.text);
        }
    }
    EXPECT_EQ(numerals, (std::vector<std::string>{"I", "II", "III", "IV"}));
    EXPECT_EQ(window.picture.FontName, "MS Sans Serif");
    EXPECT_FALSE(window.picture.FontBold);

    frmGraph::mnuGraphQuadrant_Click();
    EXPECT_EQ(Texts().size(), 5u);

    TopicId = kTopicPlottingPoint;
    frmGraph::Form_Load();
    EXPECT_FALSE(F().QuadrantChecked);
}

// One point: a filled circle, one item with y to two places, the quality items disabled.
// Two points: both circles, the segment, both items.
TEST_F(frmGraphTest, PointsAndSegment) {
    LoadPoint(3, 4.567);
    std::vector<DrawOp> circles;
    for (const DrawOp& op : window.LastDrawing()) {
        if (op.kind == DrawOp::CircleOp) circles.push_back(op);
    }
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x, 3);
    EXPECT_EQ(circles[0].y, 4.567);
    EXPECT_EQ(circles[0].x2, 0.2);
    EXPECT_EQ(circles[0].color, kRed);
    EXPECT_TRUE(circles[0].filled);
    EXPECT_EQ(circles[0].fill, kRed);
    EXPECT_EQ(window.items, (std::vector<std::string>{"x=3  y=4.57"}));
    EXPECT_FALSE(F().QualityItemsEnabled);

    GraphMode = 2;
    GraphX1 = 1, GraphY1 = 2, GraphX2 = -30, GraphY2 = 0.5;
    frmGraph::Form_Load();
    EXPECT_EQ(window.items, (std::vector<std::string>{"x=1  y=2", "x=-30  y=0.5"}));
    ASSERT_EQ(window.Lines(kRed).size(), 1u);
    EXPECT_EQ(window.Lines(kRed)[0].x2, -30);
    EXPECT_FALSE(F().QualityItemsEnabled);
}

// Window sizes on a 1024 x 768 screen (15360 x 11520 twips).
TEST_F(frmGraphTest, WindowSizes) {
    LoadPoint(0, 0);
    frmGraph::mnuGraphSmall_Click();
    EXPECT_EQ(window.moves.back().width, 4000);
    EXPECT_EQ(window.moves.back().left, (15360 - 4000) / 2);
    EXPECT_EQ(window.moves.back().top, (11520 - 4000) / 2);
    frmGraph::mnuGraphNormal_Click();
    EXPECT_EQ(window.moves.back().height, 8000);
    EXPECT_EQ(window.moves.back().top, (11520 - 8000) / 2);
    frmGraph::mnuGraphMax_Click();
    EXPECT_EQ(window.moves.back().width, 11520);
    EXPECT_EQ(window.moves.back().height, 11520);
    EXPECT_EQ(window.moves.back().top, 0);
    EXPECT_EQ(window.moves.back().left, 1920);
}

// The controls in graph units: the list in the top right quarter, the zoom buttons side by side
// in the bottom right corner.
TEST_F(frmGraphTest, ControlsFollowTheView) {
    LoadPoint(0, 0);
    const double unit = F().ScaleWidth / 533;
    EXPECT_DOUBLE_EQ(F().List1.top, 20);
    EXPECT_DOUBLE_EQ(F().List1.height, 20);
    EXPECT_DOUBLE_EQ(F().List1.left, 20 - 120 * unit);
    EXPECT_DOUBLE_EQ(F().Command2.left, 20 - 80 * unit);
    EXPECT_DOUBLE_EQ(F().Command1.left, 20 - 160 * unit);
    EXPECT_DOUBLE_EQ(F().Command1.top, -20 + 26 * std::abs(F().ScaleHeight) / 533);
    frmGraph::Command2_Click();
    EXPECT_DOUBLE_EQ(F().List1.top, 40);
}

// F7 and F8 toggle the zoom buttons and the list with their checks; Exit hides.
TEST_F(frmGraphTest, TogglesAndExit) {
    LoadPoint(0, 0);
    frmGraph::mnuToggleZoomButtons_Click();
    EXPECT_FALSE(F().ZoomButtonsVisible);
    EXPECT_FALSE(F().ZoomButtonsChecked);
    frmGraph::mnuToggleZoomButtons_Click();
    EXPECT_TRUE(F().ZoomButtonsVisible && F().ZoomButtonsChecked);
    frmGraph::mnuToggleCoordinates_Click();
    EXPECT_TRUE(F().ListVisible && F().CoordinatesChecked);
    frmGraph::mnuToggleCoordinates_Click();
    EXPECT_FALSE(F().ListVisible || F().CoordinatesChecked);
    frmGraph::mnuGraphExit_Click();
    EXPECT_EQ(window.hides, 1);
}

// The colour dialog changes a colour, a cancelled one keeps it, and the defaults come back; the
// run's colours and quality outlive a reload.
TEST_F(frmGraphTest, ColoursAndQualityOutliveAReload) {
    LoadPoint(0, 0);
    window.answer = 65280;  // green
    frmGraph::mnuGraphColor_Click();
    EXPECT_EQ(GraphLineColor, "65280");
    window.answer = -1;
    frmGraph::mnuGraphGridColor_Click();
    EXPECT_EQ(GraphGridColor, "16766596");
    window.answer = 8421504;
    frmGraph::mnuGraphGridColor_Click();
    EXPECT_EQ(window.Lines(8421504).size(), 82u);
    frmGraph::mnuGraphHighQuality_Click();

    frmGraph::Form_Unload();
    GraphMode = 3;
    frmGraph::Form_Load();
    EXPECT_EQ(GraphLineColor, "65280");
    EXPECT_EQ(GraphGridColor, "8421504");
    EXPECT_TRUE(F().HighQualityChecked);
    EXPECT_FALSE(F().HighSpeedChecked);
    EXPECT_DOUBLE_EQ(F().View.PlotStep, 0.01);

    frmGraph::mnuGraphDefault_Click();
    EXPECT_EQ(GraphLineColor, "255");
    EXPECT_EQ(window.Lines(kGrid).size(), 82u);
}

// Print: with the print options there they open modeless beside the graph (an open one shows as it
// was opened) and print nothing themselves; without them the graph goes to the printer plainly.
TEST_F(frmGraphTest, PrintOpensThePrintOptionsModelessOrPrintsPlainly) {
    RecordingSurface& printer = GraphToPrint();
    {
        FakeWindow options(kPrintSetupWindow);
        frmGraph::mnuGraphPrint_Click();
        EXPECT_EQ(options.loads, 1);
        EXPECT_EQ(options.modelessShowings, 1);
        EXPECT_EQ(options.showings, 0);
        frmGraph::mnuGraphPrint_Click();
        EXPECT_EQ(options.loads, 1);
        EXPECT_EQ(options.modelessShowings, 1);
        EXPECT_EQ(options.showings, 1);
        EXPECT_TRUE(printer.ops.empty());
    }
    frmGraph::mnuGraphPrint_Click();
    ASSERT_FALSE(printer.ops.empty());
    EXPECT_EQ(printer.ops.back().kind, DrawOp::EndDocOp);
    SetPrinter(nullptr);
}

// Printing: three empty lines, the headings when asked, the problem line, then the picture at
// (12, 70), or (12, 110) below the headings.
TEST_F(frmGraphTest, PrintsTheProblemAndThePicture) {
    RecordingSurface& printer = GraphToPrint();

    frmGraph::PrintTheGraph(false);
    std::vector<DrawOp> pictures;
    for (const DrawOp& op : printer.ops) {
        if (op.kind == DrawOp::SurfacePicture) pictures.push_back(op);
    }
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x, 12);
    EXPECT_EQ(pictures[0].y, 70);
    EXPECT_EQ(pictures[0].source, &window.picture);
    EXPECT_EQ(printer.ops.back().kind, DrawOp::EndDocOp);
    EXPECT_EQ(printer.AllText().substr(0, 3), "\n\n\n");
    EXPECT_NE(printer.AllText().find("y=2x+3"), std::string::npos);

    printer.ops.clear();
    frmGraph::PrintTheGraph(true, {"Name: Ada", "Class 7", "Graphs"});
    const auto texts = printer.Texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "   Name: Ada");
    EXPECT_EQ(texts[1].text, "   Class 7");
    EXPECT_EQ(texts[2].text, "   Graphs");
    EXPECT_EQ(texts[0].font, "CorvanthFont");
    EXPECT_EQ(texts[0].size, 12);
    bool picture = false;
    for (const DrawOp& op : printer.ops) {
        if (op.kind == DrawOp::SurfacePicture) picture = op.x == 12 && op.y == 110;
    }
    EXPECT_TRUE(picture);
    SetPrinter(nullptr);
}

}  // namespace
}  // namespace oz
