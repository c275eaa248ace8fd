#include "workspace/frmExplain.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/BlankSurface.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "render/PrintLines.h"
#include "workspace/Motion.h"
#include "workspace/frmPaper.h"

namespace oz::frmExplain {

namespace {

// Beside the line: this far right of its end.
constexpr double kRightOfLine = 54;
// The instruction opens near the top of the sheet.
constexpr double kHintLeft = 255;
constexpr double kHintTop = 70;
// Below the last line, in font sizes.
constexpr double kBottomMargin = 3.5;

enum class Kind { InputError, StepExplanation, Hint };

class InertWindow : public ExplainWindow {
  public:
    Surface& Canvas() override { return canvas_; }
    double InnerWidth() const override { return 387; }
    double OuterHeight() const override { return 0; }
    double FrameHeight() const override { return 0; }
    void MoveTo(double, double) override {}
    void SetInnerHeight(double) override {}

  private:
    BlankSurface canvas_;
};

ExplainWindow* g_window = nullptr;

// A sheet point of the workspace on the screen.
void MoveBesideSheet(int page, double x, double y, double extraTop) {
    const frmPaper::MotionControls& c = frmPaper::Motion();
    Window().MoveTo(c.ScreenOriginX() + Desk().SheetLeft(page) + x,
                    c.ScreenOriginY() + Desk().SheetTop(page) + y + extraTop);
}

// The text is cut where its width, less what its fractions' slashes and denominators do not take
// when stacked, passes the window's width: at the last space, or before the first character that
// does not fit.
void WrapAndDraw(std::string text, Kind kind) {
    ExplainWindow& w = Window();
    Surface& s = w.Canvas();
    const float width = static_cast<float>(w.InnerWidth());
    size_t i = 0, lastSpace = 0;
    std::string measure;
    while (i < text.size()) {
        ++i;
        if (kind == Kind::StepExplanation && text[i - 1] == '/') {
            measure += "iii";
            for (size_t j = i; j < text.size() && text[j] != '#'; ++j) measure += 'i';
        }
        if (text[i - 1] == ' ') lastSpace = i;
        if (static_cast<float>(s.TextWidth(text.substr(0, i)) - s.TextWidth(measure)) <= width) continue;
        if (lastSpace > 0) i = lastSpace;
        // A first character wider than the window still goes on a line of its own.
        const size_t cut = (i == 1 && lastSpace == 0) ? 1 : i - 1;
        FPrintLine2(text.substr(0, cut), s);
        text.erase(0, cut);
        text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
        lastSpace = 0;
        measure.clear();
        i = 0;
    }
    if (!text.empty()) FPrintLine2(text, s);
}

}  // namespace

ExplainWindow& Window() {
    static InertWindow inert;
    return g_window ? *g_window : inert;
}

void SetWindow(ExplainWindow* window) {
    g_window = window;
}

void Form_Load() {
    frmPaper::BringSheetForward(PaperPage);
    frmPaper::Controls().SetTimerEnabled(frmPaper::Timer::clickMe, false);
    frmPaper::Motion().SetClickVisible(false);
    MoveBesideSheet(PaperPage, LineEndX + kRightOfLine, LineEndY, 2 * Window().OuterHeight());
    ShowExplainText();
}

void Form_LostFocus() {
    Unload();
}

void ShowExplainText() {
    std::string text;
    Kind kind = Kind::StepExplanation;
    if (frmPaper::ShowInputError) {
        text = InputErrorText;
        kind = Kind::InputError;
        frmPaper::ShowInputError = false;
    } else {
        text = StepExplains(CurStep);
    }
    if (text != InputErrorText && text != InputHint && DetailLevel > 1) text = kAskHighDetail;
    if (text == InputHint) {
        kind = Kind::Hint;
        MoveBesideSheet(PaperPage, kHintLeft, kHintTop, 0);
    }
    Surface& s = Window().Canvas();
    s.Cls();
    WrapAndDraw(text, kind);
    // Down to what was drawn (a line after a fraction ends below its denominator), and the margin
    // below it, which takes in the caption and borders.
    const double bottom = s.CurrentY;
    const double outer = bottom + kBottomMargin * s.FontSize;
    Window().SetInnerHeight(std::max(outer - Window().FrameHeight(), bottom + s.FontSize / 2));
}

bool IsLoaded() {
    return IsFormLoaded(kExplainWindow);
}
void Unload() {
    UnloadWindow(kExplainWindow);
}
void Show() {
    ShowWindow(kExplainWindow);
}

}  // namespace oz::frmExplain
