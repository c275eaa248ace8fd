/*
 * Handles the graph view's arithmetic: the curve's x step for each zoom level, zooming the square
 * view by factors of two, window places in twips, and the text forms of plotted numbers. ZoomIn
 * and ZoomOut change all four bounds through one scaling step, so the view stays square and
 * centred on the origin. Callers must then recompute the plot step themselves. PlaceBesideWork
 * works in pixels throughout and converts only its final choice to twips.
 */
#include "graph/GraphView.h"

#include <algorithm>
#include <cmath>

#include "runtime/Number.h"

namespace oz {

// The thresholds are tested from the largest down, so the first match wins. For example, xMax 20
// at quality 20 falls through to the last case and gives a step of 0.2, while xMax 320 at the same
// quality gives 20.
double PlotStepFor(double xMax, int16_t quality) {
    const double q = quality;
    if (xMax >= 20480) return q * 100;
    if (xMax >= 2560) return q * 10;
    if (xMax >= 320) return q;
    if (xMax >= 40) return q * 0.1;
    return q * 0.01;
}

namespace {
void ScaleView(GraphView& view, double factor) {
    view.xMin *= factor;
    view.xMax *= factor;
    view.yMin *= factor;
    view.yMax *= factor;
}
}  // namespace

bool ZoomIn(GraphView& view) {
    // The comparison is negated, so a NaN bound also refuses the zoom. Halving stops once the
    // half-width is below 10: 20 becomes 10, 10 becomes 5, and at 5 the view stays.
    if (!(view.xMax >= 10)) return false;
    ScaleView(view, 0.5);
    return true;
}

bool ZoomOut(GraphView& view) {
    if (!(view.xMax <= 40960)) return false;
    ScaleView(view, 2);
    return true;
}

WindowPlace CenteredWindow(double side, double screenWidth, double screenHeight) {
    return {(screenWidth - side) / 2, (screenHeight - side) / 2, side, side};
}

WindowPlace PlaceBesideWork(double side, const Area& screen, const Area& sheet, const std::vector<Area>& work,
                            double extraWidth, double extraHeight) {
    // Room between the window and the sheet; the search for the least covered place goes in steps
    // of this many pixels.
    constexpr double kGap = 4;
    constexpr double kStep = 16;
    // The window in pixels: the square's side plus the frame. For example, 8000 twips is about 533
    // pixels before the extra width and height are added.
    const double w = side / kTwipsPerPixel + extraWidth, h = side / kTwipsPerPixel + extraHeight;
    const auto twips = [&](const Area& a) {
        return WindowPlace{a.left * kTwipsPerPixel, a.top * kTwipsPerPixel, side, side};
    };
    // The window's top is aligned with the sheet's top but clamped so its bottom stays on screen.
    // The max keeps the upper bound at least screen.top when the window is taller than the screen.
    const double top = std::clamp(sheet.top, screen.top, std::max(screen.top, screen.Bottom() - h));
    // Tries the right side of the sheet first, then the left. The first place that fits wholly on
    // screen is taken.
    for (double left : {sheet.Right() + kGap, sheet.left - kGap - w}) {
        const Area beside{left, top, w, h};
        if (!sheet.Empty() && beside.Within(screen)) return twips(beside);
    }
    const auto covered = [&](const Area& a) {
        double sum = 0;
        for (const Area& d : work) sum += a.Overlap(d);
        return sum;
    };
    const Area centred{screen.left + (screen.width - w) / 2, screen.top + (screen.height - h) / 2, w, h};
    const auto offCentre = [&](const Area& a) {
        return std::hypot(a.left - centred.left, a.top - centred.top);
    };
    // The centred place is the starting candidate, so it is kept unless a grid place covers
    // strictly less work, or the same amount while lying nearer the centre.
    Area best = centred;
    double least = covered(centred);
    for (double y = screen.top; y + h <= screen.Bottom(); y += kStep) {
        for (double x = screen.left; x + w <= screen.Right(); x += kStep) {
            const Area at{x, y, w, h};
            const double c = covered(at);
            if (c < least || (c == least && offCentre(at) < offCentre(best))) {
                best = at;
                least = c;
            }
        }
    }
    return twips(best);
}

WindowPlace LargestWindow(double screenWidth, double screenHeight) {
    const double h = std::floor(screenHeight);
    const double w = std::min(std::floor(screenWidth), h);
    return {(screenWidth - w) / 2, 0, w, h};
}

bool IsWhole(double value) {
    return Mod(value * 100, 100) == 0;
}

std::string CoordinateItem(double x, double y) {
    return "x=" + PlainText(x) + "  y=" + PlainText(Round(y, 2));
}

std::string PrintedNumber(double value) {
    return (value < 0 ? "" : " ") + PlainText(value) + " ";
}

}  // namespace oz
