#include "printing/frmPrintPreview.h"

#include <algorithm>

#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PrintLines.h"
#include "workspace/TestLines.h"

namespace oz::frmPrintPreview {

namespace {

// The lines to draw or print: 0 to TestLineCount, the last one empty, within the table.
int LastLine() {
    return std::min<int>(TestLineCount, static_cast<int>(TestLines.Upper()));
}

// How far down from the previous line's end a page line's row stands.
constexpr double kLineDrop = 12;

// A section's heading: the line after an empty one, with a problem after it.
bool IsHeading(int i) {
    return i > 0 && i < LastLine() && TestLines(i - 1).empty() && !TestLines(i).empty() &&
           !TestLines(i + 1).empty();
}

// Whether the heading about to be drawn on `page` would end its page: its row still fits, the row
// of its first problem, `toProblem` further down, does not.
bool HeadingEndsPage(Surface& page, int i, double toProblem) {
    const double row = page.CurrentY + kLineDrop;
    return IsHeading(i) && row <= kPageFullY && row + toProblem > kPageFullY;
}

}  // namespace

Headings& TestHeadings() {
    static Headings headings;
    return headings;
}

void Show(const Headings& headings) {
    TestHeadings() = headings;
    ShowWindow(kPrintPreviewWindow);
}

void DrawPages(std::span<Surface* const> pages, const Headings& headings) {
    PreviewLastPage = 0;
    PreviewPage = 0;
    for (Surface* page : pages) {
        page->Cls();
        SetUpPage(*page, kPreviewFontSize);
    }
    if (pages.empty()) return;
    PrintHeadings(*pages[0], headings);
    for (int i = 0; i <= LastLine(); ++i) {
        // The heading moves on with its first problem, onto a page that starts as a full page
        // does (its first row 24 down); without a page left the line goes where it would.
        Surface* page = pages[static_cast<size_t>(std::min<int>(PreviewPage, pages.size() - 1))];
        const double row = page->TextHeight("A");
        if (PreviewPage + 1 < static_cast<int>(pages.size()) && PreviewPage + 1 < kPreviewPageCount &&
            HeadingEndsPage(*page, i, 2 * row + 2 * kLineDrop)) {
            ++PreviewPage;
            ++PreviewLastPage;
            pages[static_cast<size_t>(PreviewPage)]->CurrentX = 0;
            pages[static_cast<size_t>(PreviewPage)]->CurrentY = kPageTopY - kLineDrop;
        }
        FPrintLine4(TestLines(i), pages, kFalse);
        FPrintLine4("", pages, kFalse);
    }
    PreviewPage = 0;
}

bool Command4_Click() {
    if (PreviewPage <= 0) return false;
    --PreviewPage;
    return true;
}

bool Command5_Click() {
    if (PreviewPage >= PreviewLastPage) return false;
    ++PreviewPage;
    return true;
}

void PrintTest(PrinterSurface& printer, const Headings& headings) {
    SetUpPage(printer, 12);
    PrintHeadings(printer, headings);
    for (int i = 0; i <= LastLine(); ++i) {
        if (HeadingEndsPage(printer, i, 2 * printer.TextHeight("A") + kLineDrop)) {
            printer.NewPage();
            printer.CurrentY = kPageTopY - kLineDrop;
        }
        FPrintLine3(TestLines(i), printer, kFalse);
        printer.Print("");
    }
}

bool Command1_Click(const Headings& headings) {
    return RunPrintCommand(kCaption, [&](PrinterSurface& printer, DocumentFiles& files) {
        PrintTest(printer, headings);
        EndDocument(printer, files);
    });
}

void Form_Unload() {
    PreviewLastPage = 0;
    PreviewPage = 0;
}

std::string PageNumberText() {
    return std::to_string(PreviewPage + 1);
}

std::string PageCountText() {
    return std::to_string(PreviewLastPage + 1);
}

}  // namespace oz::frmPrintPreview
