/*
 * Supplies the sheets and window calls the paper renderer uses: Desk returns the hooks installed
 * by SetPaperHooks, or an inert set of blank sheets while none is installed.
 */
#include "render/PaperHooks.h"

#include <array>

#include "platform/BlankSurface.h"
#include "platform/Windows.h"

namespace oz {

namespace {

class InertPaper : public PaperHooks {
  public:
    // A page outside 0 to 9 makes at() throw std::out_of_range.
    Surface& Sheet(int page) override { return sheets_.at(static_cast<size_t>(page)); }

  private:
    std::array<BlankSurface, kSheetCount> sheets_;
};

PaperHooks* g_hooks = nullptr;

}  // namespace

void PaperHooks::ShowGraphWindow() {
    ShowWindow(kGraphWindow);
}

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
