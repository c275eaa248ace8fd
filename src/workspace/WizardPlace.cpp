#include "workspace/WizardPlace.h"

#include <algorithm>
#include <limits>

namespace oz::frmPaper {

namespace {

// Room left between the assistant and the sheet it stands beside.
constexpr double kGap = 4;
// The search for a clear place goes in steps this size: finer buys nothing a student sees.
constexpr double kStep = 8;

bool CoversNothing(const Area& at, const std::vector<Area>& drawn) {
    return std::none_of(drawn.begin(), drawn.end(), [&](const Area& d) { return at.Meets(d); });
}

}  // namespace

Area ClearWizardPlace(const Area& wizard, const Area& sheet, const Area& window,
                      const std::vector<Area>& drawn) {
    if (CoversNothing(wizard, drawn)) return wizard;
    const auto clear = [&](const Area& at) { return at.Within(window) && CoversNothing(at, drawn); };
    const double top =
        std::clamp(wizard.top, window.top, std::max(window.top, window.Bottom() - wizard.height));
    for (double left : {sheet.Right() + kGap, sheet.left - kGap - wizard.width}) {
        const Area margin = wizard.MovedTo(left, top);
        if (clear(margin)) return margin;
    }
    Area best = wizard;
    double nearest = std::numeric_limits<double>::infinity();
    for (double y = window.top; y + wizard.height <= window.Bottom(); y += kStep) {
        for (double x = window.left; x + wizard.width <= window.Right(); x += kStep) {
            const double dx = x - wizard.left, dy = y - wizard.top;
            const double distance = dx * dx + dy * dy;
            if (distance >= nearest) continue;
            const Area at = wizard.MovedTo(x, y);
            if (!CoversNothing(at, drawn)) continue;
            best = at;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace oz::frmPaper
