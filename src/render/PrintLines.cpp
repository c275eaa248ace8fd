#include "render/PrintLines.h"

#include <algorithm>

#include "platform/Ui.h"
#include "render/MarkupEngine.h"
#include "render/Paper.h"

namespace oz {

namespace {

using render::Cells;
using render::NoPageLeft;

constexpr double kPageFull = kPageFullY;
constexpr double kPageLeftX = 12;
constexpr double kPageRightLimit = 765;
constexpr double kPageContinueX = 15;
constexpr double kPageWrapAdvance = 12;

Color BaseColor(int16_t blueText) {
    return blueText == kTrue ? kBlue : kBlack;
}

void ShowDisplayError() {
    Ui().MessageBox(kDisplayErrorText, "", MsgButtons::Ok);
}

class WindowRenderer : public render::MarkupRenderer {
  public:
    explicit WindowRenderer(Surface& window)
        : MarkupRenderer(render::kWindowOffsets, kBlue), window_(window) {}
    Surface& S() override { return window_; }

  protected:
    void Plain(const std::string& ch) override { window_.Print(ch, false); }

  private:
    Surface& window_;
};

// The printer and the preview: a page of 800 x 600 that wraps at 765 and moves on to a new
// page before a plain character that would stand below 560.
class PageRenderer : public render::MarkupRenderer {
  public:
    PageRenderer(const render::Offsets& offsets, int16_t blueText)
        : MarkupRenderer(offsets, BaseColor(blueText)) {}

  protected:
    virtual void NextPage() = 0;

    void Plain(const std::string& ch) override {
        if (LineY > kPageFull) {
            // A preview page is a surface of its own: the line's colour goes on with it.
            Color colour = S().ForeColor;
            NextPage();
            S().ForeColor = colour;
            S().CurrentY = kPageTopY;
            LineY = kPageTopY;
            S().CurrentX = kPageLeftX;
        }
        Surface& s = S();
        if (ch == " ") {
            // Text wraps between words: a word that would run past the edge starts the next row,
            // unless it is too wide for a row of its own (then it is cut where the edge falls).
            const double word = render::MarkupWidth(s, WordAfter());
            const double end = s.CurrentX + s.TextWidth(" ") + word;
            if (word > 0 && end > kPageRightLimit && kPageContinueX + word <= kPageRightLimit) {
                s.CurrentX = kPageContinueX;
                LineY += kPageWrapAdvance;
                return;
            }
        }
        s.Print(ch, false);
        if (s.CurrentX > kPageRightLimit) {
            s.Print("...", false);
            s.CurrentX = kPageContinueX;
            LineY += kPageWrapAdvance;
        }
    }
};

class PrinterRenderer : public PageRenderer {
  public:
    PrinterRenderer(Surface& target, int16_t blueText)
        : PageRenderer(render::kPrinterOffsets, blueText), target_(target) {}
    Surface& S() override { return target_; }

  protected:
    void NextPage() override {
        auto* printer = dynamic_cast<PrinterSurface*>(&target_);
        if (printer) printer->NewPage();
    }

  private:
    Surface& target_;
};

class PreviewRenderer : public PageRenderer {
  public:
    PreviewRenderer(std::span<Surface* const> pages, int16_t blueText)
        : PageRenderer(render::kPreviewOffsets, blueText), pages_(pages) {}
    Surface& S() override {
        if (PreviewPage < 0 || static_cast<size_t>(PreviewPage) >= pages_.size() || !pages_[PreviewPage]) {
            throw NoPageLeft();
        }
        return *pages_[PreviewPage];
    }
    int16_t LastPage() const {
        return static_cast<int16_t>(std::min<size_t>(pages_.size(), kPreviewPageCount) - 1);
    }

  protected:
    void NextPage() override {
        if (PreviewPage >= LastPage()) throw NoPageLeft();
        ++PreviewPage;
        ++PreviewLastPage;
    }

  private:
    std::span<Surface* const> pages_;
};

// The printer and preview lines: 12 down and 12 right, then the markup, then a line break.
void PrintPageLine(PageRenderer& r, const std::string& text, int16_t blueText) {
    r.S().CurrentY += 12;
    r.S().CurrentX += 12;
    r.S().ForeColor = kBlack;
    r.LineY = r.S().CurrentY;
    Cells cells = render::ToCells(text, render::kLineCells);
    r.S().ForeColor = BaseColor(blueText);
    r.ScanLine(cells);
    r.S().Print(" ", true);
}

// The preview has run out of pages; reported once until the preview starts drawing again.
bool g_previewFullReported = false;

}  // namespace

void FPrintLine2(const std::string& text, Surface& window) {
    EndsWithFraction = false;
    WindowRenderer r(window);
    try {
        window.CurrentY += text.find('/') != std::string::npos ? window.FontSize : 3;
        r.LineY = window.CurrentY;
        Cells cells = render::ToCells(text, render::kLineCells);
        window.ForeColor = kBlue;
        r.ScanLine(cells);
        window.Print(" ", true);
        // The next line starts below the denominators, not one text line below the row they hang
        // from (it moves down only 3 more when it holds no fraction itself).
        if (r.DrewFraction) {
            window.CurrentY = std::max(window.CurrentY, r.DenominatorRow() + window.TextHeight("A"));
        }
    } catch (const std::exception&) {
        ShowDisplayError();
    }
}

void FPrintFraction2(const std::string& text, Surface& window) {
    WindowRenderer(window).Fraction(text);
}
void FPrintExponent2(const std::string& text, Surface& window) {
    WindowRenderer(window).Exponent(text);
}
void FPrintRoot2(const std::string& radicand, Surface& window) {
    WindowRenderer(window).Root(radicand);
}

void FPrintLine3(const std::string& text, PrinterSurface& target, int16_t blueText) {
    EndsWithFraction = false;
    PrinterRenderer r(target, blueText);
    try {
        PrintPageLine(r, text, blueText);
    } catch (const PrinterError&) {
        // A failed printer is not a fault of this line: the print command abandons the document.
        throw;
    } catch (const std::exception&) {
        ShowDisplayError();
    }
}

void FPrintFraction3(const std::string& text, Surface& target, int16_t blueText) {
    PrinterRenderer(target, blueText).Fraction(text);
}
void FPrintExponent3(const std::string& text, Surface& target) {
    PrinterRenderer(target, kFalse).Exponent(text);
}
void FPrintRoot3(const std::string& radicand, Surface& target, int16_t blueText) {
    PrinterRenderer(target, blueText).Root(radicand);
}

void FPrintLine4(const std::string& text, std::span<Surface* const> pages, int16_t blueText) {
    EndsWithFraction = false;
    PreviewRenderer r(pages, blueText);
    if (PreviewPage < r.LastPage()) g_previewFullReported = false;
    try {
        PrintPageLine(r, text, blueText);
    } catch (const NoPageLeft&) {
        if (!g_previewFullReported) ShowDisplayError();
        g_previewFullReported = true;
    } catch (const std::exception&) {
        ShowDisplayError();
    }
}

void FPrintFraction4(const std::string& text, std::span<Surface* const> pages, int16_t blueText) {
    PreviewRenderer(pages, blueText).Fraction(text);
}
void FPrintExponent4(const std::string& text, std::span<Surface* const> pages) {
    PreviewRenderer(pages, kFalse).Exponent(text);
}
void FPrintRoot4(const std::string& radicand, std::span<Surface* const> pages, int16_t blueText) {
    PreviewRenderer(pages, blueText).Root(radicand);
}

}  // namespace oz
