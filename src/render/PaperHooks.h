#pragma once
// What the paper renderer needs of the workspace window: the ten sheets and their placement,
// the Next Step buttons, the blink and hint timers, the light and assistant above the sheets and
// the graph window. The workspace installs its implementation; until then (and in headless runs)
// an inert one with blank sheets stands in.
#include "platform/Surface.h"

namespace oz {

class PaperHooks {
  public:
    static constexpr int kSheetCount = 10;

    virtual ~PaperHooks() = default;
    // The drawing surface of sheet `page` (0 to 9).
    virtual Surface& Sheet(int page) = 0;
    // The rest does nothing unless a window overrides it.
    virtual double SheetLeft(int) { return 0; }
    virtual double SheetTop(int) { return 0; }
    virtual void MoveSheet(int, double, double, double, double) {}
    // Makes the sheet visible and brings it to the front.
    virtual void ShowSheet(int) {}
    // Brings the guided-input light and then the assistant figure above the sheets.
    virtual void RaiseLightAndWizard() {}
    // The Next Step button of a sheet.
    virtual void MoveNextStep(int, double, double) {}
    virtual void SetNextStepVisible(int, bool) {}
    virtual void EnableBlinkTimer() {}
    virtual void EnableClickHintTimer() {}
    // Shows the graph window, not modal (through the window registered as "frmGraph").
    virtual void ShowGraphWindow();
};

// The installed hooks (never null). Installing null restores the inert default; the caller keeps
// ownership of what it installs.
PaperHooks& Desk();
void SetPaperHooks(PaperHooks* hooks);

// Drawing access to one sheet, for the code that draws on the paper directly.
Surface& PaperSheet(int page);

}  // namespace oz
