// The practice-test preview headless: the pages drawn on recording surfaces, paging, and the
// printout on a recording printer.
#include "PrintingTest.h"
#include "printing/frmPrintPreview.h"
#include "workspace/TestLines.h"

namespace oz::testing {
namespace {

namespace pv = frmPrintPreview;

// The three headings every test draws or prints. Each one is shown after three spaces and below
// three blank rows, as the expected lines in the tests below spell out.
const Headings kHeadings{"Corvanth Orvandelle Zintra!", "Practice Test", "12/13/2026"};

class PreviewTest : public PrintingTest {
  protected:
    // One recording surface per preview page. SetUp points `ptrs` into this vector, so it must
    // never be resized afterwards. Pages are reset by assigning each element in place, which keeps
    // the addresses valid.
    std::vector<RecordingSurface> pages = std::vector<RecordingSurface>(kPreviewPageCount);
    std::vector<Surface*> ptrs;

    // TestLines and TestLineCount are shared state read by DrawPages and Command1_Click. Clearing
    // them here and in TearDown stops one test's lines from leaking into the next.
    void SetUp() override {
        PrintingTest::SetUp();
        for (auto& p : pages) ptrs.push_back(&p);
        TestLines = {};
        TestLineCount = 0;
    }
    void TearDown() override {
        TestLines = {};
        TestLineCount = 0;
        PrintingTest::TearDown();
    }
    // A full test as the builder makes it: ten sections of a heading and ten numbered problems
    // (or `problems` each).
    static void FillTest(int problems = 10) {
        TestLines = {};
        TestLineCount = 0;
        int n = 0;
        for (int section = 0; section < 10; ++section) {
            TestLines(TestLineCount++) = "";
            TestLines(TestLineCount++) = "Section " + std::to_string(section + 1);
            for (int k = 0; k < problems; ++k) {
                ++n;
                // For example, n = 7 gives "7)  #7/12#+x^2^ = ".
                TestLines(TestLineCount++) = std::to_string(n) + ")  #" + std::to_string(n) + "/12#+x^2^ = ";
            }
        }
    }
    // at() throws on a page index outside the vector rather than reading past it.
    std::string PageText(int page) const { return pages.at(static_cast<size_t>(page)).AllText(); }
};

// With no lines, only the headings are drawn. The first text row is empty, in CorvanthFont at size
// 8, and the headings sit at rows 3 to 5. Both paging buttons refuse to move off the single page.
TEST_F(PreviewTest, EmptyTestShowsTheHeadingsOnPageOneOfOne) {
    pv::DrawPages(ptrs, kHeadings);
    auto lines = Lines(pages[0].ops);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], Plain("", "CorvanthFont", 8));
    EXPECT_EQ(lines[3], Plain("   Corvanth Orvandelle Zintra!", "CorvanthFont", 8));
    EXPECT_EQ(lines[4].text, "   Practice Test");
    EXPECT_EQ(lines[5].text, "   12/13/2026");
    EXPECT_EQ(pv::PageNumberText(), "1");
    EXPECT_EQ(pv::PageCountText(), "1");
    EXPECT_FALSE(pv::Command5_Click());
    EXPECT_FALSE(pv::Command4_Click());
    EXPECT_EQ(pv::PageNumberText(), "1");
}

TEST_F(PreviewTest, AFullTestFillsPagesAndPagesThrough) {
    FillTest();
    ASSERT_EQ(TestLineCount, 120);
    pv::DrawPages(ptrs, kHeadings);
    // PreviewLastPage is zero-based, so the count shown is last + 1.
    const int last = PreviewLastPage;
    ASSERT_GT(last, 0);
    ASSERT_LT(last, kPreviewPageCount - 1);
    EXPECT_EQ(PreviewPage, 0) << "the first page in front";
    EXPECT_EQ(pv::PageCountText(), std::to_string(last + 1));
    for (int p = 0; p <= last; ++p) EXPECT_FALSE(pages[static_cast<size_t>(p)].Texts().empty()) << p;
    EXPECT_TRUE(pages[static_cast<size_t>(last + 1)].Texts().empty());
    EXPECT_NE(PageText(0).find("Section 1"), std::string::npos);
    EXPECT_NE(PageText(last).find("100)"), std::string::npos);
    for (const auto& p : pages) {
        // No text on any page is placed lower than y = 600.
        for (const auto& t : p.Texts()) EXPECT_LE(t.y, 600) << t.text;
    }

    EXPECT_FALSE(pv::Command4_Click()) << "\"<\" on page 1";
    // Command5 (">") moves one page on and returns true while a later page remains. Each step
    // updates the page number text to p + 1.
    for (int p = 1; p <= last; ++p) {
        EXPECT_TRUE(pv::Command5_Click());
        EXPECT_EQ(pv::PageNumberText(), std::to_string(p + 1));
    }
    EXPECT_FALSE(pv::Command5_Click()) << "\">\" on the last page";
    EXPECT_EQ(PreviewPage, last);
    EXPECT_TRUE(pv::Command4_Click());
    EXPECT_EQ(PreviewPage, last - 1);

    // Form_Unload resets both paging indexes to zero, ready for the next preview.
    pv::Form_Unload();
    EXPECT_EQ(PreviewPage, 0);
    EXPECT_EQ(PreviewLastPage, 0);
}

TEST_F(PreviewTest, PrintIsOneDocumentOfTheLinesEachFollowedByAnEmptyLine) {
    FillTest();
    ASSERT_TRUE(pv::Command1_Click(kHeadings));
    std::vector<PrintedLine> expected = {Plain(""),
                                         Plain(""),
                                         Plain(""),
                                         Plain("   Corvanth Orvandelle Zintra!"),
                                         Plain("   Practice Test"),
                                         Plain("   12/13/2026")};
    // The loop runs up to TestLineCount inclusive, because the printout also renders the slot one
    // past the last line. Here that is index 120, which FillTest left empty.
    for (int i = 0; i <= TestLineCount; ++i) {
        expected.push_back(Rendered(TestLines(i), "CorvanthFont", 12, kFalse));
        expected.push_back(Plain(""));
    }
    EXPECT_EQ(Lines(printer->ops), expected);
    // The whole printout is exactly one document, and it closes the op stream. 120 lines need at
    // least one page break.
    EXPECT_EQ(Count(DrawOp::EndDocOp), 1);
    EXPECT_EQ(printer->ops.back().kind, DrawOp::EndDocOp);
    EXPECT_GT(Count(DrawOp::NewPageOp), 0);
    EXPECT_TRUE(dialogs->messages.empty());
}

// The last row of text on each page of the operations (a row starts with a character at the left
// edge; blank lines add to the row before).
std::vector<std::string> LastRows(const std::vector<DrawOp>& ops) {
    // Starts with a row for the first page, and each NewPageOp opens another. A text at x ≤ 15
    // with a non-space character starts a new row, while blank texts append to the current one.
    // For example, "Section 2" at x 15 followed by a NewPageOp gives {"Section 2", ""}.
    std::vector<std::string> rows(1);
    for (const auto& op : ops) {
        if (op.kind == DrawOp::NewPageOp) rows.emplace_back();
        if (op.kind != DrawOp::Text) continue;
        if (op.x <= 15 && op.text.find_first_not_of(' ') != std::string::npos) rows.back().clear();
        rows.back() += op.text;
    }
    return rows;
}

// Tests of ten sections of one to ten problems, printed and previewed: no page ends in a section's
// heading, which goes on to the next page with its first problem.
TEST_F(PreviewTest, NoPageEndsInAHeading) {
    // rfind from position 0 tests only for the "Section " prefix.
    auto isHeading = [](const std::string& t) { return t.rfind("Section ", 0) == 0; };
    // One to ten problems a section shifts where the headings fall against the page ends, so each
    // count meets a different break.
    for (int problems = 1; problems <= 10; ++problems) {
        FillTest(problems);
        // A fresh printer each round keeps earlier rounds' ops out of LastRows.
        UsePrinter(std::make_unique<RecordingSurface>());
        ASSERT_TRUE(pv::Command1_Click(kHeadings));
        const auto printed = LastRows(printer->ops);
        for (size_t p = 0; p < printed.size(); ++p) {
            EXPECT_FALSE(isHeading(printed[p])) << problems << " problems a section, printed page " << p;
        }
        // Preview surfaces are cleared in place so ptrs still point at them.
        for (auto& page : pages) page = RecordingSurface();
        pv::DrawPages(ptrs, kHeadings);
        for (int p = 0; p <= PreviewLastPage; ++p) {
            const auto rows = LastRows(pages[static_cast<size_t>(p)].ops);
            EXPECT_FALSE(isHeading(rows.back())) << problems << " problems a section, preview page " << p;
        }
        // For example, three problems a section makes the last problem "30)".
        const std::string last = std::to_string(10 * problems) + ")";
        EXPECT_NE(PageText(PreviewLastPage).find(last), std::string::npos) << "every problem is shown";
        // Resets paging before the next round draws again.
        pv::Form_Unload();
    }
}

TEST_F(PreviewTest, PrinterFailureAbandonsAndTells) {
    FillTest();
    // The failing printer makes Command1_Click return false. The document must end abandoned, with
    // one message shown under this window's title.
    FailingPrinter& failing = UsePrinter(std::make_unique<FailingPrinter>(10));
    EXPECT_FALSE(pv::Command1_Click(kHeadings));
    EXPECT_EQ(failing.ops.back().kind, DrawOp::AbandonDocOp);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, kPrintFailedText);
    EXPECT_EQ(dialogs->messages[0].title, "Create Practice Test");
}

// Lines past the 21st page are not drawn, and nothing fails: the overflow is reported once.
TEST_F(PreviewTest, LinesBeyondTheLastPageDoNotFail) {
    for (int i = 0; i < 200; ++i) TestLines(i) = std::to_string(i) + ") " + std::string(300, 'x');
    TestLineCount = 200;
    pv::DrawPages(ptrs, kHeadings);
    EXPECT_EQ(PreviewLastPage, kPreviewPageCount - 1);
    EXPECT_EQ(pv::PageCountText(), "21");
    EXPECT_EQ(dialogs->messages.size(), 1u);
    // From page 1, kPreviewPageCount - 1 forward clicks reach the last page, and the next one is
    // refused.
    for (int p = 1; p < kPreviewPageCount; ++p) EXPECT_TRUE(pv::Command5_Click());
    EXPECT_FALSE(pv::Command5_Click());
    EXPECT_TRUE(pv::Command1_Click(kHeadings)) << "the printout takes every line";
    EXPECT_NE(printer->AllText().find("199) "), std::string::npos);
}

}  // namespace
}  // namespace oz::testing
