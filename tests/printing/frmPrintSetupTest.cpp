// The print options headless: the defaults and the OK rule, and the printouts on a recording
// printer, line by line.
#include "PrintingTest.h"
#include "engine/State.h"
#include "engine/TopicIds.h"
#include "printing/frmPrintSetup.h"
#include "runtime/Strings.h"
#include "solver/SolveFixture.h"

namespace oz::testing {
namespace {

using frmPrintSetup::Form;

class PrintOptionsTest : public PrintingTest {
  protected:
    // Fills the step store with `count` - 1 plain steps "s1", "s2", ... and explanations "e1", ...
    static void FillSteps(int count) {
        // Slots 1 to count - 1 are filled, and StepCount is set to count, one past the last filled
        // step. For example, FillSteps(4) gives s1..s3 with StepCount 4, and slot 4 is left empty
        // unless a test sets it.
        Steps = {};
        StepExplains = {};
        for (int i = 1; i < count; ++i) {
            Steps(i) = "s" + std::to_string(i);
            StepExplains(i) = "e" + std::to_string(i);
        }
        StepCount = static_cast<int16_t>(count);
    }
    // The topic and whether the graph window is open are set before Form_Load, which reads them to
    // choose the check boxes' defaults.
    void Load(int16_t topic, bool graphOpen) {
        TopicId = topic;
        graph.loaded = graphOpen;
        frmPrintSetup::Form_Load();
    }
};

TEST_F(PrintOptionsTest, Defaults) {
    // Each CheckBox is {Value, Enabled}, and `ok` is whether OK (Command2) starts enabled.
    struct Case {
        int16_t topic;
        bool graphOpen;
        frmPrintSetup::CheckBox graph, problem, explanation;
        bool ok;
    };
    // For fraction arithmetic, the problem box is checked and the explanation box is unchecked but
    // enabled. For the line and point topics, both are unchecked and disabled, so OK is enabled
    // only when the graph window is open. The graph box is checked and enabled only when the graph
    // is open.
    const std::vector<Case> cases = {
        {kTopicFractionArithmetic, false, {0, false}, {1, true}, {0, true}, true},
        {kTopicFractionArithmetic, true, {1, true}, {1, true}, {0, true}, true},
        {kTopicGraphLinearEquation, true, {1, true}, {1, true}, {0, true}, true},
        {kTopicLineThroughTwoPoints, false, {0, false}, {0, false}, {0, false}, false},
        {kTopicPlottingPoint, false, {0, false}, {0, false}, {0, false}, false},
        {kTopicLineThroughTwoPoints, true, {1, true}, {0, false}, {0, false}, true},
        {kTopicPlottingPoint, true, {1, true}, {0, false}, {0, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic) + (c.graphOpen ? " with graph" : ""));
        // A heading edited before the load must be replaced by Form_Load's default, so an edit
        // lasts for one printout only.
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

// Without captions of the workspace's own, the headings are what it writes on its labels.
TEST_F(PrintOptionsTest, DefaultHeadingsAreTheTopicAndTheDay) {
    // With no print hooks, the topic heading falls back to TopicName and the date heading to
    // TodayShortDate().
    SetPrintHooks(nullptr);
    TopicName = "Ratios";
    Load(kTopicFractionArithmetic, false);
    EXPECT_EQ(Form().Text2, "Ratios");
    EXPECT_EQ(Form().Text3, TodayShortDate());
}

// OK stays enabled while the graph or the problem box is checked. The sequence walks through graph
// only, neither, both, and problem only.
TEST_F(PrintOptionsTest, OkNeedsGraphOrProblemChecked) {
    Load(kTopicFractionArithmetic, true);
    auto& f = Form();
    // The explanation box is checked to show it alone never keeps OK enabled.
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
    test::Solve(kTopicFractionArithmetic, "1/2+1/3");
    // "1/2+1/3" solves in StepCount 6, so there are steps 1 to 5.
    ASSERT_EQ(StepCount, 6);
    Load(kTopicFractionArithmetic, false);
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
    // After seven heading rows (three blank, three headings, one blank), each step is followed by
    // the explanation in the next slot (i + 1), blue in Book Antiqua 10. That is followed by an
    // empty Book Antiqua 12 row.
    for (int i = 1; i <= 5; ++i) {
        expected.push_back(Rendered(Steps(i), "CorvanthFont", 12, kFalse));
        expected.push_back(Rendered(StepExplains(i + 1), "Book Antiqua", 10, kTrue));
        expected.push_back(Plain("", "Book Antiqua", 12));
    }
    EXPECT_EQ(Lines(printer->ops), expected);
    // The last line's explanation is the empty slot after the last step.
    EXPECT_EQ(expected[7 + 3 * 4 + 1].text, " ");
    for (int i = 1; i <= 4; ++i) {
        // Steps 1 to 4 have their explanations at indexes 8, 11, 14 and 17.
        const PrintedLine& explain = expected[7 + 3 * (i - 1) + 1];
        EXPECT_EQ(explain.color, kBlue);
        EXPECT_EQ(explain.font, "Book Antiqua");
        EXPECT_EQ(explain.size, 10);
    }
    // Index 17 is the explanation under step 4, StepExplains(5).
    EXPECT_NE(Lines(printer->ops)[17].text.find("Combine all the terms"), std::string::npos);
    ASSERT_FALSE(printer->ops.empty());
    EXPECT_EQ(printer->ops.back().kind, DrawOp::EndDocOp);
    EXPECT_EQ(Count(DrawOp::EndDocOp), 1);
    EXPECT_EQ(Count(DrawOp::AbandonDocOp), 0);
    EXPECT_TRUE(dialogs->messages.empty()) << "no message after a printer job";
}

// A long solution's explanations wrap between words: nothing is cut with "...".
TEST_F(PrintOptionsTest, ExplanationsWrapBetweenWords) {
    test::Solve(kTopicFractionArithmetic, "1/2+3/4*5/6-7/8");
    ASSERT_GT(StepCount, 6);
    Load(kTopicFractionArithmetic, false);
    Form().Check3.Value = 1;
    ASSERT_TRUE(frmPrintSetup::Command2_Click());
    int wrapped = 0;
    const auto texts = printer->Texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_NE(texts[i].text, "...") << "a word cut at " << texts[i].y;
        // Counts explanation texts placed at the left edge, x 15.
        if (texts[i].x == 15 && texts[i].font == "Book Antiqua") ++wrapped;
    }
    EXPECT_GT(wrapped, 0) << "some explanation is longer than a row";
}

TEST_F(PrintOptionsTest, WithoutExplanationsOnlyTheLines) {
    // Three steps with the explanation box left unchecked give the seven heading rows plus one row
    // per step: lines[7] is s1 and lines[9] is s3.
    FillSteps(4);
    Load(kTopicFractionArithmetic, false);
    ASSERT_TRUE(frmPrintSetup::Command2_Click());
    auto lines = Lines(printer->ops);
    ASSERT_EQ(lines.size(), 7u + 3u);
    EXPECT_EQ(lines[7], Rendered("s1", "CorvanthFont", 12, kFalse));
    EXPECT_EQ(lines[9], Rendered("s3", "CorvanthFont", 12, kFalse));
}

// The explanation under the last line is the slot after the last step. Mend: with a full store
// of 200 steps that slot is past the store; the printout goes to its end with an empty one.
TEST_F(PrintOptionsTest, LastLineIsFollowedByTheSlotAfterTheLastStep) {
    // With 8, there are seven steps and slot 8 holds "after". With 201, there are 200 steps, and
    // slot 201 lies past the store, so an empty explanation is printed.
    struct Case {
        int stepCount;
        std::string lastExplain;  // what the slot after the last step holds, when within the store
    };
    for (const Case& c : std::vector<Case>{{8, "after"}, {201, ""}}) {
        SCOPED_TRACE(c.stepCount);
        UsePrinter(std::make_unique<RecordingSurface>());
        FillSteps(c.stepCount);
        // Writes the slot only when its index is within the 200-slot store.
        if (c.stepCount <= 200) StepExplains(c.stepCount) = c.lastExplain;
        Load(kTopicFractionArithmetic, false);
        Form().Check3.Value = 1;
        ASSERT_TRUE(frmPrintSetup::Command2_Click());
        auto lines = Lines(printer->ops);
        // The expected rows are 7 + 3 × steps. For example, stepCount 8 gives 7 steps and 28 rows.
        const size_t steps = static_cast<size_t>(c.stepCount - 1);
        ASSERT_EQ(lines.size(), 7u + steps * 3u);
        EXPECT_EQ(lines[lines.size() - 3], Rendered("s" + std::to_string(steps), "CorvanthFont", 12, kFalse));
        EXPECT_EQ(lines[lines.size() - 2], Rendered(c.lastExplain, "Book Antiqua", 10, kTrue));
        EXPECT_EQ(Count(DrawOp::EndDocOp), 1);
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// The solution and the graph are two documents; the headings stand on the graph's page only when
// the solution is not printed.
TEST_F(PrintOptionsTest, WhatIsPrinted) {
    struct Case {
        bool problem, explanation, graph;
        // Solution rows are 7 headings plus 1 or 3 per step. The graph page has 4 rows without the
        // headings and 8 with them.
        std::vector<size_t> documentLines;  // rows of each document
        bool graphHeadings;
    };
    const std::vector<Case> cases = {
        {true, false, false, {7 + 3}, false},
        {false, true, true, {3 + 4 + 1}, true},  // explanations never without their steps
        {true, false, true, {7 + 3, 3 + 1}, false},
        {true, true, true, {7 + 9, 3 + 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.problem) + std::to_string(c.explanation) + std::to_string(c.graph));
        UsePrinter(std::make_unique<RecordingSurface>());
        FillSteps(4);
        Load(kTopicFractionArithmetic, true);
        auto& f = Form();
        // Each bool converts to the box's 0/1 Value.
        f.Check2.Value = c.problem;
        f.Check3.Value = c.explanation;
        f.Check1.Value = c.graph;
        ASSERT_TRUE(frmPrintSetup::Command2_Click());
        auto documents = Documents(printer->ops);
        ASSERT_EQ(documents.size(), c.documentLines.size());
        for (size_t d = 0; d < documents.size(); ++d) EXPECT_EQ(documents[d].size(), c.documentLines[d]) << d;
        if (c.problem) {
            EXPECT_EQ(documents.front()[3].text, "   Corvanth Orvandelle Zintra!");
        }
        if (c.graph) {
            const auto& graphPage = documents.back();
            ASSERT_GE(graphPage.size(), 4u);
            // The headings open the graph page only when no solution document carries them.
            EXPECT_EQ(graphPage[3].text == "   Corvanth Orvandelle Zintra!", c.graphHeadings);
            if (c.graphHeadings) {
                EXPECT_EQ(graphPage[5].text, "   12/13/2026");
            }
        }
    }
}

// Mend: a printer that fails abandons the document, says so, and the dialog stays open.
TEST_F(PrintOptionsTest, PrinterFailureAbandonsAndTells) {
    // Each round gets a new failing printer, and the message log is cleared because it persists
    // across rounds.
    for (bool explanations : {false, true}) {
        SCOPED_TRACE(explanations ? "with explanations" : "lines only");
        FailingPrinter& failing = UsePrinter(std::make_unique<FailingPrinter>(10));
        dialogs->messages.clear();
        FillSteps(8);
        // With the graph open, the graph box defaults to checked, so the lines below confirm the
        // graph document never starts after the failed solution.
        Load(kTopicFractionArithmetic, true);
        Form().Check3.Value = explanations;
        EXPECT_FALSE(frmPrintSetup::Command2_Click());
        ASSERT_FALSE(failing.ops.empty());
        EXPECT_EQ(failing.ops.back().kind, DrawOp::AbandonDocOp);
        EXPECT_EQ(Count(DrawOp::EndDocOp), 0);
        EXPECT_EQ(Count(DrawOp::EndDocOp), 0) << "the graph is not printed after the failure";
        // One message per failed job, however many lines were attempted.
        ASSERT_EQ(dialogs->messages.size(), 1u) << "one message, not one per line";
        EXPECT_EQ(dialogs->messages[0].text, kPrintFailedText);
        EXPECT_EQ(dialogs->messages[0].title, "Print Options");
    }
}

TEST_F(PrintOptionsTest, PdfDocumentsAreNamed) {
    FillSteps(3);
    // Once a job is saved to a file, a single information message names the file after it
    // succeeds.
    printer->documentFile = "/tmp/solution.pdf";
    Load(kTopicFractionArithmetic, false);
    ASSERT_TRUE(frmPrintSetup::Command2_Click());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "The printout was saved as a PDF file:\n\n/tmp/solution.pdf");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Information);
}

}  // namespace
}  // namespace oz::testing
