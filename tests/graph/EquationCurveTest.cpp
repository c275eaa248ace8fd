#include <algorithm>
#include <string>
#include <vector>

#include "GraphFixture.h"
#include "engine/TopicIds.h"
#include "solver/SolveFixture.h"

namespace oz {
namespace {

using testing::DrawOp;
using Items = std::vector<std::string>;
using Elements = std::vector<std::string>;

constexpr Color kLine = kRed;

// y = 1/1 x^n on the left, as Solve writes the solved letter.
Elements Left(const std::string& exponent) {
    return {"+", "1/1", "y", "^", "+", exponent, "="};
}
Elements operator+(Elements a, const Elements& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EquationCurveTest : public testing::GraphTest {
  protected:
    std::vector<DrawOp> Segments() const { return window.Lines(kLine); }
    bool AnySegmentAcrossZero() const {
        const auto s = Segments();
        return std::any_of(s.begin(), s.end(), [](const DrawOp& op) { return op.x < 0 && op.x2 > 0; });
    }
};

// The worked equation from the typed problem to the drawing: 201 x values at the load view,
// the points between y -20 and 20 joined, the whole x listed.
TEST_F(EquationCurveTest, LinearEquationFromSolveAtTheLoadView) {
    test::Solve(kTopicGraphLinearEquation, "y=2x+3");
    GraphMode = 3;
    frmGraph::Form_Load();

    EXPECT_DOUBLE_EQ(frmGraph::State().View.PlotStep, 0.2);
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 99u);  // x from -11.4 to 8.4: 100 points
    EXPECT_DOUBLE_EQ(segments.front().x, -11.4);
    EXPECT_NEAR(segments.front().y, -19.8, 1e-9);
    EXPECT_DOUBLE_EQ(segments.back().x2, 8.4);
    EXPECT_NEAR(segments.back().y2, 19.8, 1e-9);
    ASSERT_EQ(window.items.size(), 20u);
    EXPECT_EQ(window.items.front(), "x=-11  y=-19");
    EXPECT_EQ(window.items[14], "x=3  y=9");
    EXPECT_EQ(window.items.back(), "x=8  y=19");
}

// A horizontal line takes every x of the view, x = 0 too (a constant is x^0); Highest Quality
// takes 4001 of them.
TEST_F(EquationCurveTest, HorizontalLineAtEveryX) {
    LoadEquation(Left("1") + Elements{"+", "5/1"});
    EXPECT_EQ(Segments().size(), 200u);
    ASSERT_EQ(window.items.size(), 41u);
    EXPECT_EQ(window.items[20], "x=0  y=5");
    for (const DrawOp& op : Segments()) EXPECT_EQ(op.y2, 5);

    frmGraph::mnuGraphHighQuality_Click();
    EXPECT_EQ(Segments().size(), 4000u);
    EXPECT_EQ(window.items.size(), 41u);
    EXPECT_EQ(window.items.back(), "x=20  y=5");
}

// A vertical line stands at the right-hand value from bottom to top and lists every whole y,
// at Highest Quality too, where adding up the step would lose the top.
TEST_F(EquationCurveTest, VerticalLines) {
    struct Case {
        const char* typed;
        double at;
        const char* first;
        const char* last;
    } cases[] = {
        {"2x=5", 2.5, "x=2.5  y=-20", "x=2.5  y=20"},
        {"x=-3", -3, "x=-3  y=-20", "x=-3  y=20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::Solve(kTopicGraphLinearEquation, c.typed);
        GraphMode = 3;
        for (bool highQuality : {false, true}) {
            SCOPED_TRACE(highQuality ? "Highest Quality" : "Highest Speed");
            if (highQuality) {
                frmGraph::mnuGraphHighQuality_Click();
            } else {
                frmGraph::Form_Load();
            }
            const auto segments = Segments();
            ASSERT_FALSE(segments.empty());
            double top = -100, bottom = 100;
            for (const DrawOp& op : segments) {
                EXPECT_EQ(op.x, c.at);
                EXPECT_EQ(op.x2, c.at);
                top = std::max({top, op.y, op.y2});
                bottom = std::min({bottom, op.y, op.y2});
            }
            EXPECT_DOUBLE_EQ(bottom, -20);
            EXPECT_DOUBLE_EQ(top, 20);
            ASSERT_EQ(window.items.size(), 41u);
            EXPECT_EQ(window.items.front(), c.first);
            EXPECT_EQ(window.items[20],
                      std::string(c.first).substr(0, std::string(c.first).find("y=")) + "y=0");
            EXPECT_EQ(window.items.back(), c.last);
        }
        GraphQuality = kHighestSpeed;
    }
}

// y squared = x: no point left of 0; the first run draws -sqrt x, the second +sqrt x, both listed.
TEST_F(EquationCurveTest, EvenRootDrawsBothBranches) {
    LoadEquation(Left("2") + Elements{"+", "1/1", "x"});
    for (const DrawOp& op : Segments()) EXPECT_GE(std::min(op.x, op.x2), 0);
    ASSERT_EQ(window.items.size(), 42u);
    EXPECT_EQ(window.items[0], "x=0  y=0");
    EXPECT_EQ(window.items[4], "x=4  y=-2");
    EXPECT_EQ(window.items[20], "x=20  y=-4.47");
    EXPECT_EQ(window.items[21], "x=0  y=0");
    EXPECT_EQ(window.items[25], "x=4  y=2");
    // Two pieces of 100 segments each, the lower first.
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 200u);
    EXPECT_LT(segments[50].y2, 0);
    EXPECT_GT(segments[150].y2, 0);
}

// A cube root: one run, negative values give negative roots.
TEST_F(EquationCurveTest, OddRootIsOneRun) {
    LoadEquation(Left("3") + Elements{"+", "1/1", "x"});
    ASSERT_EQ(window.items.size(), 41u);
    EXPECT_EQ(window.items[12], "x=-8  y=-2");
    EXPECT_EQ(window.items[28], "x=8  y=2");
    EXPECT_EQ(Segments().size(), 200u);
}

// A negative exponent: x = 0 fails and is out of view; no segment joins the two sides of 0,
// also where the step does not land on 0.
TEST_F(EquationCurveTest, NegativeExponentBreaksAtZero) {
    LoadEquation(Left("1") + Elements{"+", "1/1", "x", "^", "-", "1"});
    EXPECT_FALSE(AnySegmentAcrossZero());
    EXPECT_EQ(std::count(window.items.begin(), window.items.end(), "x=0  y=0"), 0);
    EXPECT_EQ(std::count_if(window.items.begin(), window.items.end(),
                            [](const std::string& s) { return s.rfind("x=0 ", 0) == 0; }),
              0);
    EXPECT_EQ(window.items.front(), "x=-20  y=-0.05");
    EXPECT_EQ(window.items.back(), "x=20  y=0.05");

    // A view whose steps skip 0: x = -0.1 is followed by 0.1.
    frmGraph::State().View.xMin = -20.1;
    frmGraph::State().View.PlotStep = 0.2;
    window.picture.ops.clear();
    window.items.clear();
    frmGraph::PlotGraph();
    ASSERT_FALSE(Segments().empty());
    EXPECT_FALSE(AnySegmentAcrossZero());
}

// A point just outside the view breaks the curve and the next point inside starts a new piece:
// y = 21 - x^2 leaves the view above for |x| < 1.
TEST_F(EquationCurveTest, PointOutsideTheViewBreaksTheCurve) {
    LoadEquation(Left("1") + Elements{"+", "21/1", "-", "1/1", "x", "^", "+", "2"});
    const auto segments = Segments();
    ASSERT_FALSE(segments.empty());
    EXPECT_FALSE(AnySegmentAcrossZero());
    bool endsAtMinusOne = false, startsAtOne = false;
    for (const DrawOp& op : segments) {
        endsAtMinusOne |= op.x2 == -1;
        startsAtOne |= op.x == 1;
        EXPECT_FALSE(op.x == -1) << "a segment leaves the piece at x = -1";
    }
    EXPECT_TRUE(endsAtMinusOne);
    EXPECT_TRUE(startsAtOne);
    EXPECT_EQ(window.items.front(), "x=-6  y=-15");
}

// Groups: a factor before a group multiplies it, bars take the absolute value, a power after the
// group raises it; a nested group fails at every x.
TEST_F(EquationCurveTest, GroupsMultiplyAndRaise) {
    struct Case {
        Elements right;
        Items expected;  // the items at x = -2, 0 and 3
    } cases[] = {
        {{"+", "2", "(", "+", "x", "+", "1", ")"}, {"x=-2  y=-2", "x=0  y=2", "x=3  y=8"}},
        {{"(", "+", "x", "-", "1", ")"}, {"x=-2  y=-3", "x=0  y=-1", "x=3  y=2"}},
        {{"|", "+", "x", "-", "1", "|"}, {"x=-2  y=3", "x=0  y=1", "x=3  y=2"}},
        {{"(", "+", "x", ")", "^", "+", "2"}, {"x=-2  y=4", "x=0  y=0", "x=3  y=9"}},
        {{"+", "3", "+", "1/2", "x"}, {"x=-2  y=2", "x=0  y=3", "x=3  y=4.5"}},
        {{"(", "+", "x", "(", "+", "x", ")", ")"}, {}},
    };
    for (const auto& c : cases) {
        LoadEquation(Left("1") + c.right);
        Items picked;
        for (const auto& item : window.items) {
            if (item.rfind("x=-2 ", 0) == 0 || item.rfind("x=0 ", 0) == 0 || item.rfind("x=3 ", 0) == 0)
                picked.push_back(item);
        }
        EXPECT_EQ(picked, c.expected);
    }
}

// An equation with no letter ends in a verdict, not a line: the graph shows its grid, axes and
// labels and no curve, whether the two numbers are equal or not.
TEST_F(EquationCurveTest, AVerdictWithoutALetterDrawsNoCurve) {
    for (const char* typed : {"2=2", "0-0=0", "2=3"}) {
        SCOPED_TRACE(typed);
        test::Solve(kTopicGraphLinearEquation, typed);
        GraphMode = 3;
        frmGraph::Form_Load();
        EXPECT_TRUE(Segments().empty());
        EXPECT_TRUE(window.items.empty());
        EXPECT_EQ(window.Lines(kBlack).size(), 2u);
    }
}

// Equations that fail at every x draw the grid, axes and labels and list nothing: a left-hand
// coefficient of 0, an empty hand-over, a text that is no number, more terms than the lists hold.
TEST_F(EquationCurveTest, FailingEquationsDrawNoCurve) {
    Elements tooLong = Left("1");
    // Each "+x" takes two elements and three entries.
    for (int i = 0; i < 50; ++i) tooLong = tooLong + Elements{"+", "x"};
    const std::vector<Elements> cases = {
        {"+", "0/1", "y", "^", "+", "1", "=", "+", "2/1", "x"},
        {},
        Left("1") + Elements{"+", "2/q", "x"},
        tooLong,
    };
    for (const auto& elements : cases) {
        SCOPED_TRACE(elements.size());
        LoadEquation(elements);
        EXPECT_TRUE(Segments().empty());
        EXPECT_TRUE(window.items.empty());
        EXPECT_EQ(window.Lines(kBlack).size(), 2u);
    }
}

}  // namespace
}  // namespace oz
