// The numeric boxes of the box topics: the key rule, their width, and when they make Solve
// available.
#include "WorkspaceFixture.h"
#include "workspace/Boxes.h"

namespace oz::test {
namespace {

using Boxes = WorkspaceTest;

constexpr int16_t kMinus = 189, kPoint = 190, kBackspace = 8;

// Keys pressed in one box of a topic, and the text they leave.
TEST_F(Boxes, TheKeyRuleTakesOneLeadingMinusOnePointAndDigits) {
    struct Case {
        std::string topic;
        int16_t box;
        std::vector<int16_t> keys;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"Volume of a Cone", 1, {'1', kMinus}, "1"},
        {"Volume of a Cone", 1, {kMinus, '5'}, "-5"},
        {"Volume of a Cone", 1, {kPoint, '5'}, ".5"},
        {"Volume of a Cone", 1, {kMinus, kPoint}, "-."},
        {"Volume of a Cone", 2, {'1', kPoint, '2', kPoint, '3'}, "1.23"},
        {"Volume of a Cone", 2, {'1', 'A', 96, 13, kBackspace, kBackspace}, ""},
        {"Converting Scientific To Regular Notation", 2, {kPoint, '4'}, "4"},
        {"Multiplying Scientific Notation", 4, {kMinus, kPoint, '2'}, "-2"},
        {"Dividing Scientific Notation", 1, {'2', kPoint, '5'}, "2.5"},
        {"Dividing Scientific Notation", 3, {kPoint, '5'}, ".5"},
        {"Volume of a Cone",
         1,
         {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', kMinus},
         "1234567890"},
        {"Volume of a Cone", 1, {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', kBackspace}, "123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic + " box " + std::to_string(c.box) + " leaves " + c.text);
        Open(c.topic);
        for (int16_t key : c.keys) frmPaper::Text_KeyDown(c.box, key);
        EXPECT_EQ(frmPaper::BoxText(c.box), c.text);
        EXPECT_EQ(controls.boxWidth[static_cast<size_t>(c.box)], frmPaper::BoxWidth(c.text.size()));
        frmPaper::Form_Unload();
    }
    EXPECT_EQ(frmPaper::BoxWidth(3), 54);
    EXPECT_EQ(frmPaper::BoxWidth(4), 66);
    EXPECT_EQ(frmPaper::BoxWidth(10), 138);
}

TEST_F(Boxes, SolveIsAvailableWhenTheBoxesTheTopicNeedsHoldNumbers) {
    struct Case {
        std::string topic;
        std::vector<std::string> boxes;  // Text1 onwards
        bool solve;
    };
    const std::vector<Case> cases = {
        {"Similar Triangles", {"3", "4", "5", "6", "7", ""}, false},
        {"Similar Triangles", {"3", "4", "5", "6", "", ""}, true},
        {"Similar Triangles", {"3", "4", "", "6", "", ""}, false},
        {"Proportions", {"1", "2", "3", "4"}, false},
        {"Proportions", {"1", "2", "", "4"}, true},
        {"Proportions", {"1", "-", "", "4"}, false},
        {"Pythagorean Theorem", {"3", "4", "", "5"}, false},
        {"Pythagorean Theorem", {"", "4", "", "5"}, true},
        {"Pythagorean Theorem", {"", "4", "9", ""}, false},
        {"Volume of a Cone", {"3", "2"}, true},
        {"Volume of a Cone", {"3", "-."}, false},
        {"Volume of a Sphere", {"", "7."}, true},
        {"Volume of a Box/Cube", {"1", "2", ""}, false},
        {"Meter Conversions", {"", "", "", "5"}, true},
        {"Multiplying Scientific Notation", {"2", "3", "4", ""}, false},
        {"Arithmetic", {"1", "2", "3", "4", "5", "6"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic + ": " + ::testing::PrintToString(c.boxes));
        Open(c.topic);
        for (size_t i = 0; i < c.boxes.size(); ++i)
            frmPaper::SetBoxText(static_cast<int16_t>(i + 1), c.boxes[i]);
        EXPECT_EQ(frmMain::SolveEnabled(), c.solve);
        frmPaper::Form_Unload();
    }
}

// The hint asks for what Solve takes: one box on the right, not two.
TEST_F(Boxes, TheSimilarTrianglesHintAsksForOneBoxOnTheRight) {
    Open("Similar Triangles");
    EXPECT_EQ(InputHint,
              "Enter numbers into all three boxes on the left triangle, and one of the three boxes on the "
              "right triangle.");
    for (int16_t box = 1; box <= 4; ++box) frmPaper::SetBoxText(box, std::to_string(box + 2));
    EXPECT_TRUE(frmMain::SolveEnabled());
    frmPaper::SetBoxText(5, "7");
    EXPECT_FALSE(frmMain::SolveEnabled());
}

TEST_F(Boxes, ABoxTopicsLayoutShowsItsFigureBoxesAndCaptions) {
    Open("Similar Triangles");
    ASSERT_NE(controls.layout, nullptr);
    EXPECT_EQ(controls.layout->shape, "similartriangles");
    EXPECT_EQ(controls.layout->shapeX, 25);
    Open("Volume of a Sphere");
    ASSERT_NE(controls.layout, nullptr);
    ASSERT_EQ(controls.layout->controls.size(), 2u);
    EXPECT_EQ(controls.layout->controls[0].caption, "radius=");
    EXPECT_EQ(controls.layout->controls[1].index, 2);
    Open("Calculating Radius Using Diameter");
    EXPECT_EQ(controls.layout->controls[1].caption, "=diameter");
    Open("Gram Conversions");
    EXPECT_EQ(controls.layout->units.front(), "mg (0.001 grams)");
    Open("Arithmetic");
    EXPECT_EQ(controls.layout, nullptr);
}

// A row of an empty box, an operator, a box and a power's caption with its raised box reaching
// over the caption's end, and a box on a row of its own below: where each stands as the boxes
// widen, on paper from `left` to `right`.
TEST(BoxRow, GrownBoxesPushTheirRowRightAndALongRowMovesLeftWholeToStayOnThePaper) {
    const std::vector<Area> design = {{100, 25, 54, 25}, {160, 30, 10, 20}, {180, 25, 54, 25},
                                      {240, 30, 40, 20}, {270, 5, 54, 25},  {100, 100, 54, 25}};
    struct Case {
        const char* what;
        std::vector<double> widths;
        double left, right;
        std::vector<double> lefts;
    };
    const std::vector<Case> cases = {
        {"at rest", {54, 10, 54, 40, 54, 54}, 0, 330, {100, 160, 180, 240, 270, 100}},
        // The operator keeps the 6 pixels the design left it, the box after it 10; the raised box
        // stays over the caption's end.
        {"first box grown", {138, 10, 54, 40, 54, 54}, 0, 1000, {100, 244, 264, 324, 354, 100}},
        {"past the right", {138, 10, 54, 40, 138, 54}, 0, 450, {58, 202, 222, 282, 312, 100}},
        {"past the right, little room left",
         {138, 10, 54, 40, 138, 54},
         90,
         450,
         {90, 234, 254, 314, 344, 100}},
        {"the row below alone past the right",
         {54, 10, 54, 40, 54, 250},
         0,
         330,
         {100, 160, 180, 240, 270, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmPaper::FlowRow(design, c.widths, c.left, c.right), c.lefts) << c.what;
}

}  // namespace
}  // namespace oz::test
