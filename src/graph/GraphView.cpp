#include "graph/GraphView.h"

#include <algorithm>
#include <cmath>

#include "runtime/Number.h"

namespace oz {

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
