/*
 * Runs the parts that every solving topic shares: the step store, the height at which box topics
 * begin drawing, the blank line under a typed rounding problem, errors from texts that are not
 * numbers, and fraction markup. Each test calls StartSolve first to reset the step state. It then
 * runs one topic function and checks StepCount, Steps/StepExplains, or the line starts recorded on
 * a RecordingPaper.
 */
#include "runtime/RuntimeError.h"
#include "topics/CompareTopics.h"
#include "topics/FactorTopics.h"
#include "topics/FormulaTopics.h"
#include "topics/FractionTopics.h"
#include "topics/PlaceValueTopics.h"
#include "topics/SolutionTable.h"
#include "topics/TopicFrame.h"
#include "topics/TriangleTopics.h"

namespace oz {
namespace {

// The store's last usable index is 200. With StepCount at 200, the next pair lands at index 200
// and the count becomes 201. One more pair raises kSubscriptOutOfRange instead of growing the
// store.
TEST(TopicFrame, PairsStopAtTheLastIndexOfTheStore) {
    StartSolve();
    // Setting the count directly reaches the end of the store without adding 199 pairs first.
    StepCount = 200;
    AddStep("last", "fits");
    EXPECT_EQ(Steps(200), "last");
    EXPECT_EQ(StepExplains(200), "fits");
    EXPECT_EQ(StepCount, 201);
    try {
        AddStep("one too many", "");
        FAIL() << "no error past the store";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kSubscriptOutOfRange);
    }
}

// Box topics start their first drawn line at a fixed height, whatever the paper's current y is.
// Proportions start at 243 and the other listed topics at 335.
TEST(TopicFrame, BoxTopicsDrawFromTheirOwnPosition) {
    struct Case {
        const char* name;
        std::function<void()> solve;
        double firstLine;
    };
    const Case cases[] = {
        {"figure topic", [] { CalcDiameter("2"); }, 335},
        {"figure topic, message pair", [] { CalcRadius("0"); }, 335},
        {"triangle", [] { SolvePythagorean("3", "4", ""); }, 335},
        {"proportion", [] { SolveProportion("3", "4", "x", "8"); }, 243},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingPaper paper;
        StartSolve();
        // The pen is placed at 500, below both expected starts, so a topic that followed CurrentY
        // would fail the check.
        paper.sheets[0].CurrentY = 500;
        c.solve();
        const std::vector<double> starts = LineStarts(paper.sheets[0]);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.front(), c.firstLine);
        // Steps from index 2 only: the restatement is printed, never drawn.
        EXPECT_EQ(starts.size(), static_cast<size_t>(StepCount - 2));
    }
}

// Rounding starts at the paper's current y (81 here). The first of its three lines holds only
// spaces or no text at all.
TEST(TopicFrame, RoundingLeavesABlankLineBelowTheTypedProblem) {
    // The unary plus turns each captureless lambda into a plain function pointer, so both items of
    // the initializer list have one type.
    for (auto solve : {+[] { RoundToPlace("1250", "100"); }, +[] { RoundToDecimals("2.5", "tenth", "1"); }}) {
        testing::RecordingPaper paper;
        StartSolve();
        paper.sheets[0].CurrentY = 81;
        solve();
        const std::vector<double> starts = LineStarts(paper.sheets[0]);
        ASSERT_EQ(starts.size(), 3u);  // the blank line and the two steps
        EXPECT_EQ(starts[0], 81);
        std::string firstLine;
        for (const auto& op : paper.sheets[0].ops) {
            // Only text drawn strictly between the first two line starts counts as part of the
            // first line.
            if (op.kind == testing::DrawOp::Text && op.y > starts[0] && op.y < starts[1])
                firstLine += op.text;
        }
        EXPECT_EQ(firstLine.find_first_not_of(' '), std::string::npos);
    }
}

// Each case names the RuntimeError number that its bad text must raise. The ratio without a second
// number gives kSubscriptOutOfRange, a value past 32 bits gives kOverflow, and the other cases
// give kTypeMismatch.
TEST(TopicFrame, TextsThatAreNoNumbersEndTheSolveWithAnError) {
    struct Case {
        const char* name;
        std::function<void()> solve;
        int error;
    };
    const Case cases[] = {
        {"a box that is not a number", [] { CalcDiameter("abc"); }, kTypeMismatch},
        {"an empty side where a value is needed", [] { SolvePythagorean("", "", "5"); }, kTypeMismatch},
        {"an empty list item", [] { FindGCF("5,,6"); }, kTypeMismatch},
        {"a fraction with two bars", [] { FractionToMixed("1/2/3"); }, kTypeMismatch},
        {"a ratio without its second number", [] { RatioToFraction("34"); }, kSubscriptOutOfRange},
        {"a number past the 32-bit range",
         [] {
             std::string p = "9999999999";
             FindFactors(p, true);
         },
         kOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingPaper paper;
        StartSolve();
        try {
            c.solve();
            // ADD_FAILURE records the miss and lets the loop go on to the next case; FAIL would
            // return from the whole test.
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.error);
        }
    }
}

// Only a text containing '/' is wrapped in '#' marks. A plain number or an empty text comes back
// unchanged.
TEST(TopicFrame, FractionMarkupNeedsABar) {
    EXPECT_EQ(FractionMarkup("3/4"), "#3/4#");
    EXPECT_EQ(FractionMarkup("5"), "5");
    EXPECT_EQ(FractionMarkup(""), "");
}

}  // namespace
}  // namespace oz
