#pragma once
// The box topics' side of the workspace: where each topic's figure, boxes, captions and lists
// stand, the key rule of the numeric boxes, and when their contents make Solve available.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Area.h"

namespace oz::frmPaper {

// One control of a box topic's layout, positioned in the shape picture (the rounding list on the
// first sheet).
struct Placement {
    enum Kind { Box, Caption, List } kind;
    int16_t index;        // Text1..Text6, Label1..Label5 and Label8, Combo1..Combo3
    std::string caption;  // captions only
    double left, top;
    bool leftAligned = false;  // a caption standing to the right of its box
};

struct BoxLayout {
    std::string shape;  // the figure's picture key; empty for none
    double shapeX = 50, shapeY = 0;
    std::vector<Placement> controls;
    std::vector<std::string> units;  // the items of both unit lists
    // The fraction bars, each named by its numerator's and denominator's boxes: a bar spans the two
    // as they stand now, half-way between them.
    std::vector<std::pair<int16_t, int16_t>> fractionBars = {};
};

// The layout of a topic; null for a topic without one (every typed topic but Rounding).
const BoxLayout* LayoutOf(int16_t topic);

// The items of the rounding list, in order.
const std::vector<std::string>& RoundingPlaces();

// A box's width for a text of this length: 54 pixels up to 3 characters, 12 more for each beyond.
double BoxWidth(std::size_t length);

// The shape picture's corner on the first sheet: a layout's places are measured from it. The
// picture itself reaches across the whole sheet, so that a row of grown boxes is never cut off at
// the figure's 512 pixels.
inline constexpr double kShapeLeft = 152;
inline constexpr double kShapeTop = 65;
// The paper a row of controls may use on the first sheet: right of the margin's rule, and short of
// the sheet's right edge.
inline constexpr double kRowLeft = 64;
inline constexpr double kRowRight = 792;

// Where a layout's controls stand as boxes grow. `design` holds each control at its place with its
// design width (an empty box's), `widths` their widths now. A control keeps its place unless one
// left of it in its row now reaches within a few pixels of it (or within the room the design left,
// when that is less); then it moves right just enough, and what stands right of it after it. So a
// grown box never covers a caption, an operator or the next box. A row that then reaches past
// `right` moves left as a whole, just enough, never past `left`. Gives the lefts, in order.
std::vector<double> FlowRow(const std::vector<Area>& design, const std::vector<double>& widths, double left,
                            double right);

// The key rule of box `Index` (1 to 6) for a key going down in it: digits of the main keyboard,
// one leading minus (189), one point (190) where the box takes one, and Backspace (8), up to 10
// characters; the box widens as it fills.
void Text_KeyDown(int16_t Index, int16_t KeyCode);

// A box's text, and setting it, by a key or by code (which sizes the box to the text as a key
// does, and raises its change, and so the Solve check).
std::string BoxText(int16_t Index);
void SetBoxText(int16_t Index, const std::string& text);

// What a box topic asks of its boxes before Solve is available (its row's `ready`): a box holds a
// number, or is empty; every listed box holds a number; all of them but one hold numbers and that
// one is empty (the value to be found).
bool HoldsNumber(int16_t box);
bool IsEmpty(int16_t box);
bool AllHoldNumbers(std::initializer_list<int16_t> boxes);
bool AllButOneEmpty(std::initializer_list<int16_t> boxes);

// Switches Solve by whether the boxes the topic needs hold numbers.
void UpdateSolveButton();

}  // namespace oz::frmPaper
