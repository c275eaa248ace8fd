#pragma once
// The practice test's preview: the test drawn once onto up to 21 page pictures, paged through
// with "<" and ">", and printed. The window in src/printing/qt/ shows the pages and forwards its
// events here.
#include <cstdint>
#include <span>
#include <string>

#include "platform/Surface.h"
#include "printing/PrintJob.h"

namespace oz::frmPrintPreview {

inline constexpr const char* kCaption = "Create Practice Test";
// The preview's font size; the printout uses 12 points.
inline constexpr double kPreviewFontSize = 8;

// The builder's heading lines, printed above the test.
Headings& TestHeadings();

// Shows the preview of TestLines modally with these headings; returns when it is closed.
void Show(const Headings& headings);

// Draws the headings and the test onto the pages (0 to 20) and shows the first page:
// PreviewLastPage is the last page drawn on, PreviewPage 0.
void DrawPages(std::span<Surface* const> pages, const Headings& headings);
// "<" and ">": true when the page in front changed (PreviewPage is then the new one).
bool Command4_Click();
bool Command5_Click();
// Print: the headings and the test as one document; false when the print failed (the user has
// been told). The preview stays open either way.
bool Command1_Click(const Headings& headings);
// The test printed as one document, not yet ended.
void PrintTest(PrinterSurface& printer, const Headings& headings);
// Closing: the next preview starts drawing on page 0.
void Form_Unload();

// "1", "of", "1": the page in front and the page count, as the labels show them.
std::string PageNumberText();
std::string PageCountText();

}  // namespace oz::frmPrintPreview
