#include "render/PaperHooks.h"

#include <array>

namespace oz {

namespace {

// A sheet that draws nothing, with simple proportional metrics, for runs without a window.
class BlankSheet : public Surface {
  public:
    double TextWidth(const std::string& text) override {
        return 0.5 * FontSize * static_cast<double>(text.size());
    }
    double TextHeight(const std::string&) override { return 1.5 * FontSize; }
    void Line(double, double, double, double, Color) override {}
    void Circle(double, double, double, Color) override {}
    void DrawPicture(const std::string&, double, double) override {}
    void Cls() override {
        CurrentX = scaleLeft_;
        CurrentY = scaleTop_;
    }
    void Scale(double left, double top, double, double) override {
        scaleLeft_ = left;
        scaleTop_ = top;
    }

  protected:
    void DrawText(double, double, const std::string&) override {}
};

class InertPaper : public PaperHooks {
  public:
    Surface& Sheet(int page) override { return sheets_.at(static_cast<size_t>(page)); }

  private:
    std::array<BlankSheet, kSheetCount> sheets_;
};

PaperHooks* g_hooks = nullptr;

}  // namespace

PaperHooks& Desk() {
    static InertPaper inert;
    return g_hooks ? *g_hooks : inert;
}

void SetPaperHooks(PaperHooks* hooks) {
    g_hooks = hooks;
}

Surface& PaperSheet(int page) {
    return Desk().Sheet(page);
}

}  // namespace oz
