#pragma once
// The graph window's view: a square window on the plane centred on the origin, zoomed by powers
// of two, the x step of the equation curve for each zoom and quality, and the window's sizes in
// twips. No widget here: the window in qt/ shows what these say.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Area.h"

namespace oz {

// Run state, kept from the graph window's first load to the end of the run (not saved).
inline int16_t GraphQuality = 0;    // 1 Highest Quality, 20 Highest Speed
inline std::string GraphLineColor;  // decimal colour number of points, segments and curves
inline std::string GraphGridColor;  // decimal colour number of the grid

inline constexpr int16_t kHighestQuality = 1;
inline constexpr int16_t kHighestSpeed = 20;
inline constexpr const char* kDefaultLineColor = "255";       // red
inline constexpr const char* kDefaultGridColor = "16766596";  // light blue
inline constexpr int kTwipsPerPixel = 15;

struct GraphView {
    double xMin = -20, xMax = 20, yMin = -20, yMax = 20;
    double PlotStep = 0.01;  // x step of the equation curve
};

// The curve's x step for a half-width and a quality factor: tenfold at 40, 320, 2560 and 20480.
double PlotStepFor(double xMax, int16_t quality);

// Halve the view (only while the half-width is at least 10) or double it (only up to 40960).
// False when the view stays as it was.
bool ZoomIn(GraphView& view);
bool ZoomOut(GraphView& view);

// Grid lines are drawn only while the view is narrower than this half-width; beyond it the whole
// background takes the grid colour.
inline constexpr double kGridLimit = 320;

// A window's place in twips.
struct WindowPlace {
    double left = 0, top = 0, width = 0, height = 0;
};
// A square window of the given side, centred on a screen of the given size (all in twips).
WindowPlace CenteredWindow(double side, double screenWidth, double screenHeight);
// Where a window opens whose drawing area is a square of `side` twips, its frame, menu and buttons
// adding `extraWidth` and `extraHeight` pixels: beside `sheet` where `screen` has room for it, else
// where it covers the least of `work`, nearest the screen's centre among equals. Areas in pixels.
WindowPlace PlaceBesideWork(double side, const Area& screen, const Area& sheet, const std::vector<Area>& work,
                            double extraWidth, double extraHeight);
// The largest square the screen's height allows, at the top, centred across.
WindowPlace LargestWindow(double screenWidth, double screenHeight);

// A value counts as whole when it is a whole number to two decimal places.
bool IsWhole(double value);
// A coordinate-list item: "x=" x "  y=" y rounded to two places.
std::string CoordinateItem(double x, double y);
// A number as printed on a surface: a blank before it unless negative, and one after it.
std::string PrintedNumber(double value);

}  // namespace oz
