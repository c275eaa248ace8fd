// The print options headless: the defaults and the OK rule, and the printouts on a recording
// printer, line by line.
#include "PrintingTest.h"
#include "engine/State.h"
#include "printing/frmPrintSetup.h"
#include "solver/SolveFixture.h"

namespace oz::testing {
namespace {

using frmPrintSetup::Form;

constexpr int16_t kFractionArithmetic = 76;

class PrintOptionsTest : public PrintingTest {
  protected:
    // Fills the step store with `count` - 1 plain steps "s1", "s2", ... and explanations "e1", ...
    static void FillSteps(int count) {
        Steps = {};
        StepExplains = {};
        for (int i = 1; i < count; ++i) {
            Steps(i) = "s" + std::to_string(i);
            StepExplains(i) = "e" + std::to_string(i);
        }
        StepCount = static_cast<int16_t>(count);
    }
    void Load(int16_t topic, bool graphOpen) {
        TopicId = topic;
        graph.loaded = graphOpen;
        frmPrintSetup::Form_Load();
    }
};

TEST_F(PrintOptionsTest, Defaults) {
    struct Case {
        int16_t topic;
        bool graphOpen;
        frmPrintSetup::CheckBox graph, problem, explanation;
        bool ok;
    };
    const std::vector<Case> cases = {
        {kFractionArithmetic, false, {0, false}, {1, true}, {0, true}, true},
        {kFractionArithmetic, true, {1, true}, {1, true}, {0, true}, true},
        {105, true, {1, true}, {1, true}, {0, true}, true},
        {106, false, {0, false}, {0, false}, {0, false}, false},
        {108, false, {0, false}, {0, false}, {0, false}, false},
        {106, true, {1, true}, {0, false}, {0, false}, true},
        {108, true, {1, true}, {0, false}, {0, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic) + (c.graphOpen ? " with graph" : ""));
        Form().Text1 = "edited";
        Load(c.topic, c.graphOpen);
        const auto& f = Form();
        EXPECT_EQ(f.Check1.Value, c.graph.Value);
        EXPECT_EQ(f.Check1.Enabled, c.graph.Enabled);
        EXPECT_EQ(f.Check2.Value, c.problem.Value);
        EXPECT_EQ(f.Check2.Enabled, c.problem.Enabled);
        EXPECT_EQ(f.Check3.Value, c.explanation.Value);
        EXPECT_EQ(f.Check3.Enabled, c.explanation.Enabled);
        EXPECT_EQ(f.Command2Enabled, c.ok);
        EXPECT_EQ(f.Text1, "Corvanth Orvandelle Zintra!") << "edits last one printout only";
        EXPECT_EQ(f.Text2, "Fraction Arithmetic");
        EXPECT_EQ(f.Text3, "12/13/2026");
    }
}

TEST_F(PrintOptionsTest, OkNeedsGraphOrProblemChecked) {
    Load(kFractionArithmetic, true);
    auto& f = Form();
    f.Check3.Value = 1;  // Explanation takes no part
    f.Check1.Value = 0;
    frmPrintSetup::Check1_Click();
    EXPECT_TRUE(f.Command2Enabled);
    f.Check2.Value = 0;
    frmPrintSetup::Check2_Click();
    EXPECT_FALSE(f.Command2Enabled);
    f.Check1.Value = 1;
    frmPrintSetup::Check1_Click();
    EXPECT_TRUE(f.Command2Enabled);
    f.Check1.Value = 0;
    frmPrintSetup::Check1_Click();
    f.Check2.Value = 1;
    frmPrintSetup::Check2_Click();
    EXPECT_TRUE(f.Command2Enabled);
}

TEST_F(PrintOptionsTest, SolutionWithExplanationsInOrder) {
    test::Solve(kFractionArithmetic, "1/2+1/3");
    ASSERT_EQ(StepCount, 6);
    Load(kFractionArithmetic, false);
    Form().Check3.Value = 1;
    ASSERT_TRUE(frmPrintSetup::Command2_Click());

    std::vector<PrintedLine> expected = {
        Plain(""),
        Plain(""),
        Plain(""),
        Plain("   Corvanth Orvandelle Zintra!"),
        Plain("   Fraction Arithmetic"),
        Plain("   12/13/2026"),
        Plain(""),
    };
    for (int i = 1; i <= 5; ++i) {
        expected.push_back(Rendered(Steps(i), "CorvanthFont", 12, kFalse));
        expected.push_back(Rendered(StepExplains(i + 1), "Book Antiqua", 10, kTrue));
        expected.push_back(Plain("", "Book Antiqua", 12));
    }
    EXPECT_EQ(Lines(printer->ops), expected);
    // The last line's explanation is the empty slot after the last step.
    EXPECT_EQ(expected[7 + 3 * 4 + 1].text, " ");
    for (int i = 1; i <= 4; ++i) {
        const PrintedLine& explain = expected[7 + 3 * (i - 1) + 1];
        EXPECT_EQ(explain.color, kBlue);
        EXPECT_EQ(explain.font, "Book Antiqua");
        EXPECT_EQ(explain.size, 10);
    }
    EXPECT_NE(Lines(printer->ops)[17].text.find("Combine all the terms"), std::string::npos);
    ASSERT_FALSE(printer->ops.empty());
    EXPECT_EQ(printer->ops.back().kind, DrawOp::EndDocOp);
    EXPECT_EQ(Count(DrawOp::EndDocOp), 1);
    EXPECT_EQ(Count(DrawOp::AbandonDocOp), 0);
    EXPECT_TRUE(windows.graphPrints.empty());
    EXPECT_TRUE(dialogs->messages.empty()) << "no message after a printer job";
}

TEST_F(PrintOptionsTest, WithoutExplanationsOnlyTheLines) {
    FillSteps(4);
    Load(kFractionArithmetic, false);
    ASSERT_TRUE(frmPrintSetup::Command2_Click());
    auto lines = Lines(printer->ops);
    ASSERT_EQ(lines.size(), 7u + 3u);
    EXPECT_EQ(lines[7], Rendered("s1", "CorvanthFont", 12, kFalse));
    EXPECT_EQ(lines[9], Rendered("s3", "CorvanthFont", 12, kFalse));
}

// The explanation under the last line is the slot after the last step. Mend: with a full store
// of 200 steps that slot is past the store; the printout goes to its end with an empty one.
TEST_F(PrintOptionsTest, LastLineIsFollowedByTheSlotAfterTheLastStep) {
    struct Case {
        int stepCount;
        std::string lastExplain;  // what the slot after the last step holds, when within the store
    };
    for (const Case& c : std::vector<Case>{{8, "after"}, {201, ""}}) {
        SCOPED_TRACE(c.stepCount);
        UsePrinter(std::make_unique<RecordingSurface>());
        FillSteps(c.stepCount);
        if (c.stepCount <= 200) StepExplains(c.stepCount) = c.lastExplain;
        Load(kFractionArithmetic, false);
        Form().Check3.Value = 1;
        ASSERT_TRUE(frmPrintSetup::Command2_Click());
        auto lines = Lines(printer->ops);
        const size_t steps = static_cast<size_t>(c.stepCount - 1);
        ASSERT_EQ(lines.size(), 7u + steps * 3u);
        EXPECT_EQ(lines[lines.size() - 3], Rendered("s" + std::to_string(steps), "CorvanthFont", 12, kFalse));
        EXPECT_EQ(lines[lines.size() - 2], Rendered(c.lastExplain, "Book Antiqua", 10, kTrue));
        EXPECT_EQ(Count(DrawOp::EndDocOp), 1);
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

TEST_F(PrintOptionsTest, WhatIsPrinted) {
    struct Case {
        bool problem, explanation, graph;
        int solutionLines;              // 0: no solution document
        std::vector<bool> graphPrints;  // WithHeader of the graph printouts
    };
    const std::vector<Case> cases = {
        {true, false, false, 7 + 3, {}},
        {false, true, true, 0, {true}},  // explanations never without their steps
        {true, false, true, 7 + 3, {false}},
        {true, true, true, 7 + 9, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.problem) + std::to_string(c.explanation) + std::to_string(c.graph));
        UsePrinter(std::make_unique<RecordingSurface>());
        windows.graphPrints.clear();
        FillSteps(4);
        Load(kFractionArithmetic, true);
        auto& f = Form();
        f.Check2.Value = c.problem;
        f.Check3.Value = c.explanation;
        f.Check1.Value = c.graph;
        ASSERT_TRUE(frmPrintSetup::Command2_Click());
        EXPECT_EQ(windows.graphPrints, c.graphPrints);
        if (c.graph) {
            EXPECT_EQ(windows.graphHeadings.Text2, "Fraction Arithmetic");
        }
        auto lines = Lines(printer->ops);
        int documents = (c.solutionLines ? 1 : 0) + (c.graph ? 1 : 0);
        EXPECT_EQ(Count(DrawOp::EndDocOp), documents);
        EXPECT_EQ(static_cast<int>(lines.size()), c.solutionLines + (c.graph ? 1 : 0));
        if (c.solutionLines) {
            EXPECT_EQ(lines[3].text, "   Corvanth Orvandelle Zintra!");
            // The solution is ended before the graph starts its own document.
            EXPECT_EQ(printer->ops[printer->ops.size() - (c.graph ? 3 : 1)].kind, DrawOp::EndDocOp);
        }
    }
}

// Mend: a printer that fails abandons the document, says so, and the dialog stays open.
TEST_F(PrintOptionsTest, PrinterFailureAbandonsAndTells) {
    for (bool explanations : {false, true}) {
        SCOPED_TRACE(explanations ? "with explanations" : "lines only");
        FailingPrinter& failing = UsePrinter(std::make_unique<FailingPrinter>(10));
        dialogs->messages.clear();
        FillSteps(8);
        Load(kFractionArithmetic, true);
        Form().Check3.Value = explanations;
        EXPECT_FALSE(frmPrintSetup::Command2_Click());
        ASSERT_FALSE(failing.ops.empty());
        EXPECT_EQ(failing.ops.back().kind, DrawOp::AbandonDocOp);
        EXPECT_EQ(Count(DrawOp::EndDocOp), 0);
        EXPECT_TRUE(windows.graphPrints.empty()) << "nothing more is printed";
        ASSERT_EQ(dialogs->messages.size(), 1u) << "one message, not one per line";
        EXPECT_EQ(dialogs->messages[0].text, kPrintFailedText);
        EXPECT_EQ(dialogs->messages[0].title, "Print Options");
    }
}

TEST_F(PrintOptionsTest, PdfDocumentsAreNamed) {
    FillSteps(3);
    printer->documentFile = "/tmp/solution.pdf";
    Load(kFractionArithmetic, false);
    ASSERT_TRUE(frmPrintSetup::Command2_Click());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "The printout was saved as a PDF file:\n\n/tmp/solution.pdf");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Information);
}

}  // namespace
}  // namespace oz::testing
