#include "printing/frmPrintPreview.h"

#include <algorithm>

#include "platform/Windows.h"
#include "printing/TestLines.h"
#include "render/Paper.h"
#include "render/PrintLines.h"

namespace oz::frmPrintPreview {

namespace {

// The lines to draw or print: 0 to TestLineCount, the last one empty, within the table.
int LastLine() {
    return std::min<int>(TestLineCount, static_cast<int>(TestLines.Upper()));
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
