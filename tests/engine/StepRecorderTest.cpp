#include <functional>
#include <utility>

#include "EngineTest.h"
#include "engine/StepRecorder.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;

// Records Text as the next step, as an engine operation does.
void Record(const std::string& text, const std::string& explain = "", bool noRecord = false,
            bool countCheck = false) {
    SplitToTokens(text);
    NextStepExplain = explain;
    RecordStep(noRecord, 0, countCheck);
}

// Records Text as a step of the given kind.
void RecordKind(const std::string& text, StepKind kind, const std::string& explain) {
    SplitToTokens(text);
    NextStepExplain.Set(kind, explain);
    RecordStep(false, 0, false);
}

TEST_F(EngineTest, RecordStepAppendsChangedLinesOnly) {
    NextStepTag = 2;
    Record("3x^2+1", "The problem.");
    EXPECT_EQ(StepCount, 2);
    EXPECT_EQ(Steps(1), "3x^2^+1");
    EXPECT_EQ(StepExplains(1), "The problem.");
    EXPECT_EQ(StepTags(1), 2);
    EXPECT_FALSE(NoChange);
    EXPECT_EQ(JoinTokens(), "+3x^2+1");

    Record("3x^2+1", "Again.");
    EXPECT_EQ(StepCount, 2);
    EXPECT_TRUE(NoChange);

    // A silent re-parse of a changed line records nothing and leaves NoChange alone.
    Record("x+1", "", true);
    EXPECT_EQ(StepCount, 2);
    EXPECT_TRUE(NoChange);
    EXPECT_EQ(TermCount(0, 0), 2);
}

// The kind of step decides, never its sentence: a step that only reorders is left out, and so is
// one that removes parentheses but leaves as many.
TEST_F(EngineTest, RecordStepSkipsReorderAndParenthesisStepsAfterTheFirst) {
    const std::string reorder = "Reorder the polynomial.";
    const std::string remove = "Remove the parenthesis.";
    RecordKind("x+2", StepKind::kReorderPolynomial, reorder);
    EXPECT_EQ(StepCount, 2);  // the problem itself is always recorded
    Record("2+x", "Something.");
    EXPECT_EQ(StepCount, 3);
    NoChange = true;
    RecordKind("x+2", StepKind::kReorderPolynomial, reorder);
    EXPECT_EQ(StepCount, 3);
    EXPECT_TRUE(NoChange);
    Record("(x+2)+1", "Something.");
    EXPECT_EQ(StepCount, 4);
    RecordKind("(x+3)", StepKind::kRemoveParenthesis, remove);
    EXPECT_EQ(StepCount, 4);
    RecordKind("x+2+1", StepKind::kRemoveParenthesis, remove);
    EXPECT_EQ(StepCount, 5);
    // The same sentences on steps of no such kind are recorded, and a sentence assigned anew is a
    // step of no kind.
    Record("x+3", reorder);
    EXPECT_EQ(StepCount, 6);
    NextStepExplain.Set(StepKind::kReorderPolynomial, reorder);
    SplitToTokens("(x+4)");
    NextStepExplain = remove;
    RecordStep(false, 0, false);
    EXPECT_EQ(StepCount, 7);
    EXPECT_EQ(StepExplains(6), remove);
}

TEST_F(EngineTest, RecordStepCountCheckComparesTermCounts) {
    Record("x+2+3");
    Record("x+5", "", false, true);
    EXPECT_EQ(StepCount, 3);
    Record("x+6", "", false, true);  // two terms again
    EXPECT_EQ(StepCount, 3);
    EXPECT_TRUE(NoChange);
    PassChanged = true;
    Record("x+7", "", false, true);
    EXPECT_EQ(StepCount, 4);
}

TEST_F(EngineTest, RecordStepDropsCoefficientOneFromExplanations) {
    InputChars(0) = "x";
    InputChars(1) = "y";
    InputCharCount = 2;
    Record("x+y", "Add 1x and -1x to (1x) and #1y/2# but not 11x or 1X.");
    EXPECT_EQ(StepExplains(1), "Add x and -x to (x) and #y/2# but not 11x or 1X.");
}

TEST_F(EngineTest, RecordStepIgnoresHighlightOnlyChangesInEvaluation) {
    TopicId = 103;
    Record("[3]x");
    Record("3x");
    EXPECT_EQ(StepCount, 2);
}

TEST_F(EngineTest, NewSolveRecordsItsProblemEvenWhenItMatchesTheLastLine) {
    Record("x+1");
    Record("x");
    EXPECT_EQ(StepCount, 3);
    // The next problem's first line equals the last line recorded before.
    StepCount = 1;
    Record("x");
    EXPECT_EQ(StepCount, 2);
    EXPECT_EQ(Steps(1), "x");
    EXPECT_FALSE(NoChange);
}

TEST_F(EngineTest, RecordingALineAgainLeavesItsOwnLayoutAndSwitchesSolveAnew) {
    Record("3x+1");
    const std::string laidOut = JoinLayout();
    const int16_t count = LayoutCount;
    // Between two records of the same line something else writes Layout and the typed line empties.
    Layout(4) = "7";
    Layout(count + 8) = "9";
    InputCharCount = 0;
    solveEnabled.clear();
    Record("3x+1", "Again.");
    EXPECT_TRUE(NoChange);
    EXPECT_EQ(LayoutCount, count);
    EXPECT_EQ(JoinLayout(), laidOut);
    EXPECT_EQ(Layout(count + 8), "");
    ASSERT_EQ(solveEnabled.size(), 1u);
    EXPECT_FALSE(solveEnabled.back());
    // Recorded once more with Layout untouched: the same cells, and Solve follows the typed line.
    InputCharCount = 4;
    Record("3x+1", "Again.");
    EXPECT_EQ(LayoutCount, count);
    EXPECT_EQ(JoinLayout(), laidOut);
    ASSERT_EQ(solveEnabled.size(), 2u);
    EXPECT_TRUE(solveEnabled.back());
}

TEST_F(EngineTest, RecordingPastStep200Raises) {
    StepCount = 200;
    Record("1");
    EXPECT_EQ(Steps(200), "1");
    EXPECT_THROW(Record("2"), RuntimeError);
}

// Steps 2 to last-1 recorded as "s2", "s3", ..., with engine tags.
void FillSteps(int last) {
    Steps(1) = "problem";
    for (int i = 2; i <= last; ++i) {
        Steps(i) = "s" + std::to_string(i);
        StepExplains(i) = "e" + std::to_string(i);
        StepTags(i) = 1;
    }
    StepCount = static_cast<int16_t>(last + 1);
}

TEST_F(EngineTest, CompactStepsByDetailKeepsStepsByLevel) {
    struct Case {
        int detail;
        int last;
        std::vector<std::string> kept;
    };
    auto every = [](int from, int to) {
        std::vector<std::string> steps;
        for (int i = from; i <= to; ++i) steps.push_back("s" + std::to_string(i));
        return steps;
    };
    const std::vector<Case> cases = {
        {2, 7, {"s2", "s4", "s6", "s7"}},
        {1, 4, {"s2", "s3", "s4"}},
        {3, 8, {"s3", "s6", "s8"}},
        // Only the last step is left: it is still counted, so printing shows the answer.
        {3, 3, {"s3"}},
        {2, 3, {"s2", "s3"}},
        // A full store keeps every step at High detail; there is no cell past the last.
        {1, 200, every(2, 200)},
    };
    for (const Case& c : cases) {
        test::ResetEngineState();
        DetailLevel = static_cast<int16_t>(c.detail);
        FillSteps(c.last);
        CompactStepsByDetail();
        EXPECT_EQ(StepCount, static_cast<int16_t>(c.kept.size() + 2)) << c.detail << "/" << c.last;
        for (std::size_t k = 0; k < c.kept.size(); ++k) {
            EXPECT_EQ(Steps(k + 2), c.kept[k]);
            EXPECT_EQ(StepExplains(k + 2), "e" + c.kept[k].substr(1));
        }
        for (int k = StepCount; k <= c.last; ++k) EXPECT_EQ(Steps(k), "") << k;
        EXPECT_EQ(Steps(1), "problem");
    }
}

TEST_F(EngineTest, CompactStepsByDetailLeavesSolverStepsAlone) {
    DetailLevel = 2;
    FillSteps(5);
    StepTags(2) = 99;
    CompactStepsByDetail();
    EXPECT_EQ(StepCount, 6);
    EXPECT_EQ(Steps(3), "s3");
}

// Another line, or cells written after the text, are parsed.
TEST_F(EngineTest, RecordingAnotherLineParsesIt) {
    StepCount = 2;
    Record("3x+1", "", true);
    Record("3x+1", "", true);
    Record("3x+2", "", true);
    EXPECT_EQ(JoinTokens(), "+3x+2");
    SplitToTokens("3x+2");
    Tokens(1) = "y";
    RecordStep(true, 0, false);
    EXPECT_EQ(JoinTokens(), "+3y+2");
}

// A line recorded again lays out as it did; the next line is laid out anew even where only one cell
// differs.
TEST_F(EngineTest, ALineRecordedAgainWhileItRepeatsKeepsItsLayout) {
    InputChars(0) = "x";
    InputCharCount = 1;
    StepCount = 2;
    const std::string first = "x^2+2x+3x^2+4x+5x^2+6x+7x^2+8x+9";
    Record(first, "", true);
    const std::string laidOut = JoinLayout();
    ASSERT_EQ(laidOut.back(), '9');
    for (int k = 0; k < 3; ++k) {
        Record(first, "", true);
        EXPECT_EQ(JoinLayout(), laidOut) << k;
    }
    std::string changed = laidOut;
    changed.back() = '8';
    for (int k = 0; k < 2; ++k) {
        Record(first.substr(0, first.size() - 1) + "8", "", true);
        EXPECT_EQ(JoinLayout(), changed) << k;
    }
}

}  // namespace
}  // namespace oz
