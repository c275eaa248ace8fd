/*
 * Checks that CompareValues writes a restatement and a relation step, and that the number line it
 * draws matches exact coordinates. Recorded draw operations are flattened into readable "line" and
 * "text" strings so whole figures compare in order. The tests also check the sheet's position and
 * pen width after drawing, because the steps that follow start from there.
 */
#include <sstream>

#include "render/PaperHooks.h"
#include "topics/CompareTopics.h"
#include "topics/SolutionTable.h"

namespace oz {
namespace {

using testing::DrawOp;

// The restatement joins the values with "?". The relation step picks <, > or = from the numeric
// values, and numbers print without trailing zeros while keeping a leading zero, as in 0.5.
TEST(CompareValues, WholeSolutions) {
    ExpectSolutions({
        {"less",
         [] { CompareValues(3, 5); },
         {{"3 ? 5", ""},
          {"3 < 5", "3 is less than 5 because 3 appears further left on a number line than 5."}}},
        {"greater",
         [] { CompareValues(-3, -8); },
         {{"-3 ? -8", ""},
          {"-3 > -8", "-3 is greater than -8 because -3 appears further right on a number line than -8."}}},
        {"equal",
         [] { CompareValues(5, 5); },
         {{"5 ? 5", ""},
          {"5 = 5", "5 equals 5 because they both appear at the same location on a number line."}}},
        {"number text, not the typed text",
         [] { CompareValues(7, 12); },
         {{"7 ? 12", ""},
          {"7 < 12", "7 is less than 12 because 7 appears further left on a number line than 12."}}},
        {"fractions keep their leading zero",
         [] { CompareValues(0.5, -0.25); },
         {{"0.5 ? -0.25", ""},
          {"0.5 > -0.25",
           "0.5 is greater than -0.25 because 0.5 appears further right on a number line than -0.25."}}},
    });
}

// The figure as "line x1,y1-x2,y2" and "text x,y [text]" entries, in drawing order.
std::vector<std::string> Figure(const testing::RecordingSurface& sheet) {
    std::vector<std::string> out;
    for (const DrawOp& op : sheet.ops) {
        std::ostringstream s;
        if (op.kind == DrawOp::LineOp) {
            s << "line " << op.x << "," << op.y << "-" << op.x2 << "," << op.y2;
        } else if (op.kind == DrawOp::Text) {
            s << "text " << op.x << "," << op.y << " [" << op.text << "]";
        } else {
            // Operations other than lines and text, such as pen settings, are left out of the
            // figure.
            continue;
        }
        out.push_back(s.str());
    }
    return out;
}

// A tick is a 10-pixel vertical line crossing the axis at y 150. Callers take its only entry with
// [0].
std::vector<std::string> Tick(int x) {
    return {"line " + std::to_string(x) + ",145-" + std::to_string(x) + ",155"};
}

// The axis runs from x 150 to 550 with 5-pixel arrowheads, and zero sits at 350. Same-sign values
// use ticks 67 and 133 pixels from zero, with the larger magnitude outermost: -8 at 217, -3 at
// 284. Mixed signs use 250 and 450. A zero value gets no label beyond the "0", and equal values
// share one label.
TEST(DrawNumberLine, TicksAndLabels) {
    const std::vector<std::string> axis = {
        "line 150,150-550,150", "line 150,150-155,155", "line 150,150-155,145", "line 550,150-545,145",
        "line 550,150-545,155", "line 350,145-350,155", "text 345,158 [0]"};
    struct Case {
        double a, b;
        std::vector<std::string> marks;  // after the axis and the zero tick
    };
    const Case cases[] = {
        {3,
         5,
         {Tick(217)[0], Tick(284)[0], Tick(417)[0], "text 418,158 [ 3 ]", Tick(484)[0],
          "text 485,158 [ 5 ]"}},
        {-3,
         -8,
         {Tick(217)[0], "text 211,158 [-8 ]", Tick(284)[0], "text 278,158 [-3 ]", Tick(417)[0],
          Tick(484)[0]}},
        {-2, 4, {Tick(250)[0], "text 244,158 [-2 ]", Tick(450)[0], "text 451,158 [ 4 ]"}},
        {0, 7, {Tick(250)[0], Tick(450)[0], "text 451,158 [ 7 ]"}},
        {5, 5, {Tick(250)[0], Tick(450)[0], "text 451,158 [ 5 ]"}},
        {0, 0, {Tick(250)[0], Tick(450)[0]}},
        {12.5,
         100,
         {Tick(217)[0], Tick(284)[0], Tick(417)[0], "text 397,158 [ 12.5 ]", Tick(484)[0],
          "text 471,158 [ 100 ]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        testing::RecordingPaper paper;
        Surface& sheet = paper.sheets[0];
        // Starting position preset to check that the figure restores CurrentX to 12 and leaves
        // CurrentY at 146.
        sheet.CurrentX = 12;
        sheet.CurrentY = 100;
        DrawNumberLine(c.a, c.b);
        std::vector<std::string> expected = axis;
        expected.insert(expected.end(), c.marks.begin(), c.marks.end());
        EXPECT_EQ(Figure(paper.sheets[0]), expected);
        // The steps that follow start below the figure, from where the line left off.
        EXPECT_EQ(sheet.CurrentX, 12);
        EXPECT_EQ(sheet.CurrentY, 146);
        EXPECT_EQ(sheet.DrawWidth, 2);
    }
}

TEST(CompareValues, DrawsTheFigureAboveTheComparison) {
    testing::RecordingPaper paper;
    // CurrentY is set after StartSolve, so the expected step line starts 46 pixels below 81, at
    // 127.
    StartSolve();
    paper.sheets[0].CurrentY = 81;
    CompareValues(3, 5);
    const auto& ops = paper.sheets[0].ops;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, DrawOp::LineOp);
    // One line drawn, 46 pixels lower than without the figure; the restatement never is.
    EXPECT_EQ(LineStarts(paper.sheets[0]), std::vector<double>{81 + 46});
    const std::string drawn = paper.sheets[0].AllText();
    EXPECT_NE(drawn.find("3 < 5"), std::string::npos);
    // No "?" appears in the drawn text, so the restatement is recorded as a step but never drawn.
    EXPECT_EQ(drawn.find("?"), std::string::npos);
}

}  // namespace
}  // namespace oz
