#pragma once
// Where the assistant stands: at its place beside the sheet's lines, and aside, in a margin, when
// it would cover the work there.
#include <vector>

#include "platform/Area.h"

namespace oz::frmPaper {

// The assistant's place on its sheet. On a 1024-pixel screen, whose sheet is centred at 112, this
// is (700, 250) of the window, clear of the lines; it keeps that place beside the sheet on any
// screen.
inline constexpr double kWizardSheetLeft = 588;
inline constexpr double kWizardSheetTop = 250;

// Where the assistant (`wizard`, at its full size) stands clear of `drawn` inside `window`: where it
// is when that covers nothing; else in the margin right of `sheet`, or else left of it, when the
// window has room there; else the clear place nearest to where it is; else where it is.
Area ClearWizardPlace(const Area& wizard, const Area& sheet, const Area& window,
                      const std::vector<Area>& drawn);

}  // namespace oz::frmPaper
