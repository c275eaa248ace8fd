#include "workspace/MotionFixture.h"
#include "workspace/frmExplain.h"

namespace oz::test {
namespace {

// The window as plain fields, drawing on a recording surface: every character 6 wide, a text
// line 18 high, so a line holds 64 characters within the 387 of the window.
class RecordingExplainWindow : public frmExplain::ExplainWindow {
  public:
    RecordingExplainWindow() {
        canvas.FontName = "Book Antiqua";
        canvas.FontSize = 12;
        canvas.FontBold = true;
    }
    testing::RecordingSurface canvas;
    double left = 0, top = 0, innerHeight = 9, outerHeight = 40, frameHeight = 31;
    int moves = 0;

    Surface& Canvas() override { return canvas; }
    double InnerWidth() const override { return 387; }
    double OuterHeight() const override { return outerHeight; }
    double FrameHeight() const override { return frameHeight; }
    void MoveTo(double l, double t) override { left = l, top = t, ++moves; }
    void SetInnerHeight(double height) override { innerHeight = height; }

    // The lines drawn, each as the texts of its row joined.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines(1);
        for (const auto& op : canvas.ops) {
            if (op.kind != testing::DrawOp::Text) continue;
            lines.back() += op.text;
            if (op.lineBreak) lines.emplace_back();
        }
        lines.pop_back();
        for (auto& l : lines) l.erase(l.find_last_not_of(' ') + 1);  // the closing space
        return lines;
    }
};

class ExplainTest : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        frmExplain::SetWindow(&window);
        paper.placements[0] = {112, 40, 800, 657, true, -1};
        paper.placements[4] = {150, 60, 800, 657, true, -1};
        LineEndX = 200;
        LineEndY = 81;
        InputHint = "Type a fraction problem, then click Solve.";
    }
    void TearDown() override {
        frmExplain::SetWindow(nullptr);
        MotionTest::TearDown();
    }
    std::vector<std::string> Show() {
        window.canvas.ops.clear();
        frmExplain::ShowExplainText();
        return window.Lines();
    }

    RecordingExplainWindow window;
};

using Lines = std::vector<std::string>;

TEST_F(ExplainTest, ChoosesTheTextByKindAndDetail) {
    struct Case {
        const char* name;
        int16_t detail;
        bool inputError;
        std::string step;
        std::string shown;
    };
    const std::string step = "Find the least common denominator.";
    const std::string refusal = "A number cannot start with a decimal point.";
    const Case cases[] = {
        {"step, High", 1, false, step, step},
        {"step, Medium", 2, false, step, frmExplain::kAskHighDetail},
        {"step, Low", 3, false, step, frmExplain::kAskHighDetail},
        {"instruction, Low", 3, false, InputHint, InputHint},
        {"refusal, Medium", 2, true, step, refusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetailLevel = c.detail;
        StepExplains(2) = c.step;
        InputErrorText = refusal;
        frmPaper::ShowInputError = c.inputError;
        EXPECT_EQ(Show(), Lines{c.shown});
        EXPECT_FALSE(frmPaper::ShowInputError);
    }
    // The refusal is shown once; the next showing is the step's again.
    DetailLevel = 1;
    frmPaper::ShowInputError = true;
    EXPECT_EQ(Show(), Lines{refusal});
    EXPECT_EQ(Show(), Lines{step});
}

// Beside the line: 54 right of its end and twice the window's height below it, from the sheet's
// corner and the workspace's place on the screen; the instruction near the top of the sheet.
TEST_F(ExplainTest, OpensBesideTheLineOrNearTheTopForTheInstruction) {
    motion.originX = 30;
    motion.originY = 90;
    StepExplains(2) = "Add the numerators.";
    frmExplain::Form_Load();
    EXPECT_EQ(window.left, 30 + 112 + 200 + 54);
    EXPECT_EQ(window.top, 90 + 40 + 81 + 2 * 40);

    PaperPage = 4;
    StepExplains(2) = InputHint;
    frmExplain::Form_Load();
    EXPECT_EQ(window.left, 30 + 150 + 255);
    EXPECT_EQ(window.top, 90 + 60 + 70);
}

TEST_F(ExplainTest, LoadingBringsTheLineForwardAndStopsTheHint) {
    StepExplains(2) = "Add.";
    motion.click = true;
    controls.timers[Timer::clickMe] = true;
    frmExplain::Form_Load();
    EXPECT_EQ(paper.calls, (std::vector<std::string>{"ShowSheet", "RaiseLightAndWizard"}));
    EXPECT_TRUE(paper.placements[0].raisedAt >= 0);
    EXPECT_EQ(motion.pencilRaised, 1);
    EXPECT_FALSE(motion.click);
    EXPECT_FALSE(controls.TimerEnabled(Timer::clickMe));
}

TEST_F(ExplainTest, WrapsAtTheLastSpaceOrInsideAWordTooLong) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    const std::string x60(60, 'x'), x64(64, 'x');
    const Case cases[] = {
        {"fits", x64, {x64}},
        {"a word longer than a line", std::string(100, 'x'), {x64, std::string(36, 'x')}},
        // The line keeps the spaces before the last one; the next starts at its first letter.
        {"spaces at the break", x60 + "   yyyyyy zz", {x60, "yyyyyy zz"}},
        {"at the last space", "aaaa " + x60 + " bb", {"aaaa", x60 + " bb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepExplains(2) = c.text;
        EXPECT_EQ(Show(), c.lines);
    }
}

// A stacked fraction is narrower than its characters: from its slash on, a step explanation
// takes an "i" off the measure for the slash, its marks and each character of the denominator;
// a refusal's "/" is measured as written.
TEST_F(ExplainTest, FractionsInStepExplanationsAreMeasuredStacked) {
    const std::string x50(50, 'x');
    // 70 characters, 420 wide: 384 less the six "i" of #12/345#, still 390 less five.
    StepExplains(2) = x50 + " #12/345# " + std::string(10, 'y');
    EXPECT_EQ(Show().size(), 1u);
    StepExplains(2) = x50 + " #12/345# " + std::string(11, 'y');
    const Lines wrapped = Show();
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[1], std::string(11, 'y'));
    frmPaper::ShowInputError = true;
    InputErrorText = x50 + " #12/345# " + std::string(10, 'y');
    const Lines refusal = Show();
    ASSERT_EQ(refusal.size(), 2u);
    EXPECT_EQ(refusal[1], std::string(10, 'y'));
}

TEST_F(ExplainTest, TheWindowCoversTheLastLine) {
    std::string six;
    for (int i = 0; i < 6; ++i) six += std::string(60, 'a' + i) + " ";
    StepExplains(2) = six;
    ASSERT_EQ(Show().size(), 6u);
    const auto texts = window.canvas.Texts();
    const double lastBottom = texts.back().y + window.canvas.TextHeight("A");
    EXPECT_GE(window.innerHeight, lastBottom);
    // The margin below it: three and a half font sizes with the caption and borders in them.
    EXPECT_EQ(window.innerHeight, window.canvas.CurrentY + 3.5 * 12 - 31);
}

TEST_F(ExplainTest, TheLineAfterAFractionStartsBelowItsDenominator) {
    StepExplains(2) = std::string(40, 'a') + " #1/2# " + std::string(40, 'b');
    ASSERT_EQ(Show().size(), 2u);
    const auto texts = window.canvas.Texts();
    double denominatorBottom = 0, nextTop = 0;
    for (const auto& op : texts) {
        if (op.text == "2") denominatorBottom = op.y + window.canvas.TextHeight("2");
        if (op.text.starts_with("b") && nextTop == 0) nextTop = op.y;
    }
    ASSERT_GT(denominatorBottom, 0);
    EXPECT_LE(denominatorBottom, nextTop);
    EXPECT_GE(window.innerHeight, nextTop + window.canvas.TextHeight("b"));
}

}  // namespace
}  // namespace oz::test
