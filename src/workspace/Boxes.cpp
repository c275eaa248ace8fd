/*
 * Defines where each box topic's figure, boxes, captions and lists stand, and how rows of controls
 * move as boxes widen. It also holds the key rule of the numeric boxes. LayoutOf looks a topic up
 * in a table built on first use, and FlowRow recomputes control positions from design places and
 * current widths. Key presses change text through SetBoxText, which resizes the box and rechecks
 * Solve. The box predicates serve the topic rows' ready checks, which UpdateSolveButton consults
 * for the current topic.
 */
#include "workspace/Boxes.h"

#include <algorithm>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "platform/CommandHooks.h"
#include "runtime/Number.h"
#include "workspace/TopicWork.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

// Key codes as they arrive at Text_KeyDown: Backspace, the main keyboard's minus and its point.
constexpr int16_t kBackspace = 8;
constexpr int16_t kMinusKey = 189;
constexpr int16_t kPointKey = 190;
// Keys stop adding characters once a box holds this many; Backspace still works at the limit.
constexpr std::size_t kBoxLimit = 10;

using P = Placement;

// Builders for one placement: a box or list carries no caption text, and only captions take the
// left-aligned flag.
P Box(int16_t n, double left, double top) {
    return {P::Box, n, "", left, top};
}
P Caption(int16_t n, const std::string& text, double left, double top, bool leftAligned = false) {
    return {P::Caption, n, text, left, top, leftAligned};
}
P List(int16_t n, double left, double top) {
    return {P::List, n, "", left, top};
}

// Unit items from smallest to largest; a Metric layout puts the same items in both of its lists.
const std::vector<std::string> kMeters = {"mm (0.001 meters)", "cm (0.01 meters)", "dm (0.1 meters)",
                                          "m (1 meter)",       "dam (10 meters)",  "hm (100 meters)",
                                          "km (1000 meters)"};
const std::vector<std::string> kGrams = {"mg (0.001 grams)", "cg (0.01 grams)", "dg (0.1 grams)",
                                         "g (1 gram)",       "dag (10 grams)",  "hg (100 grams)",
                                         "kg (1000 grams)"};

// One box, number 2, with a left-aligned caption after it; only the picture key and the caption
// vary.
BoxLayout Circle(const std::string& shape, const std::string& caption) {
    return {shape, 50, 0, {Box(2, 190, 107), Caption(2, caption, 248, 112, true)}, {}};
}

// Boxes 1 and 3 hold the two mantissas, and boxes 2 and 4 the two exponents, which stand 20 pixels
// higher than the mantissa boxes. Caption 5 shows the given operator between the halves.
BoxLayout Scientific(const std::string& between) {
    return {
        "",
        50,
        0,
        {Box(1, 59, 25), Caption(8, " *  10", 121, 30), Box(2, 170, 5), Caption(5, between, 245, 30, true),
         Box(3, 302, 25), Caption(4, " *  10", 381, 30), Box(4, 413, 5)},
        {}};
}

// A single line reading box 1 = box 2 * box 4.
BoxLayout FormulaLine() {
    return {"",
            50,
            0,
            {Box(1, 140, 25), Caption(5, "=", 202, 30, true), Box(2, 220, 25),
             Caption(8, "   *   ", 277, 30, true), Box(4, 310, 25)},
            {}};
}

// The amount goes in box 4, followed by the first unit list, an "=" caption and the second unit
// list.
BoxLayout Metric(const std::vector<std::string>& units) {
    return {
        "", 50, 0, {Box(4, 1, 24), List(1, 65, 24), Caption(5, "=", 281, 28, true), List(2, 295, 24)}, units};
}

}  // namespace

// The table is built once, on the first call, and the returned pointer refers into it for the rest
// of the run. Lookup is a linear scan that returns the first row with a matching id, or null when
// none matches.
const BoxLayout* LayoutOf(int16_t topic) {
    static const std::vector<std::pair<int16_t, BoxLayout>> layouts = [] {
        std::vector<std::pair<int16_t, BoxLayout>> l;
        // Area and perimeter of a rectangle share this one layout.
        const BoxLayout rectangle = {"rectangle",
                                     50,
                                     0,
                                     {Caption(1, "height=", 230, 95), Box(1, 300, 90),
                                      Caption(2, "base=", 203, 165), Box(2, 260, 160)},
                                     {}};
        l.push_back({kTopicVolumeBox,
                     {"cube",
                      50,
                      0,
                      {Caption(1, "height=", 220, 96), Box(1, 290, 91), Caption(2, "length=", 150, 180),
                       Box(2, 220, 175), Caption(3, "width=", 128, 146), Box(3, 190, 141)},
                      {}}});
        l.push_back({kTopicVolumeCylinder,
                     {"cylinder",
                      50,
                      0,
                      {Caption(1, "height=", 185, 90), Box(1, 255, 85), Box(2, 265, 175),
                       Caption(2, "=radius", 325, 180, true)},
                      {}}});
        l.push_back({kTopicVolumeCone,
                     {"cone",
                      50,
                      0,
                      {Caption(1, "height=", 180, 96), Box(1, 250, 91), Caption(2, "radius=", 215, 180),
                       Box(2, 285, 175)},
                      {}}});
        l.push_back({kTopicVolumePyramid,
                     {"pyramid",
                      50,
                      0,
                      {Caption(1, "height=", 183, 96), Box(1, 253, 91), Caption(2, "length=", 205, 170),
                       Box(2, 275, 165), Caption(3, "width=", 70, 160), Box(3, 140, 155)},
                      {}}});
        l.push_back(
            {kTopicVolumeSphere, {"sphere", 50, 0, {Caption(2, "radius=", 210, 92), Box(2, 280, 80)}, {}}});
        l.push_back({kTopicAreaRectangle, rectangle});
        l.push_back({kTopicPerimeterRectangle, rectangle});
        l.push_back({kTopicAreaCircle, Circle("circle", "=radius")});
        l.push_back({kTopicCircumferenceFromRadius, Circle("circle", "=radius")});
        l.push_back({kTopicDiameterFromRadius, Circle("circle", "=radius")});
        l.push_back({kTopicCircumferenceFromDiameter, Circle("circle2", "=diameter")});
        l.push_back({kTopicRadiusFromDiameter, Circle("circle2", "=diameter")});
        l.push_back({kTopicAreaTriangle,
                     {"triangle",
                      50,
                      0,
                      {Caption(1, "height=", 188, 110), Box(1, 258, 105), Caption(2, "base=", 201, 168),
                       Box(2, 258, 163)},
                      {}}});
        // This layout's figure stands at 155 rather than 50, with side a's box at the far left.
        l.push_back({kTopicPerimeterTriangle,
                     {"triangle",
                      155,
                      0,
                      {Caption(3, "a=", 3, 110), Box(3, 25, 105), Caption(1, "b=", 292, 110),
                       Box(1, 320, 105), Caption(2, "c=", 164, 175), Box(2, 228, 170)},
                      {}}});
        l.push_back({kTopicAreaParallelogram,
                     {"parallelogram",
                      50,
                      0,
                      {Caption(1, "height=", 178, 105), Box(1, 248, 100), Caption(2, "base=", 161, 170),
                       Box(2, 218, 165)},
                      {}}});
        l.push_back({kTopicAreaTrapezoid,
                     {"trapezoid",
                      50,
                      0,
                      {Caption(2, "a=", 200, 20), Box(2, 228, 15), Caption(3, "height=", 180, 100),
                       Box(3, 250, 95), Caption(1, "b=", 200, 172), Box(1, 228, 167)},
                      {}}});
        // Box numbers do not follow the letters here: a1 uses box 3, b1 box 2, c1 box 1, a2 box 4,
        // b2 box 6 and c2 box 5.
        l.push_back(
            {kTopicSimilarTriangles,
             {"similartriangles",
              25,
              0,
              {Caption(1, "a1=", 5, 92), Box(3, 37, 87), Caption(2, "b1=", 70, 125), Box(2, 103, 120),
               Caption(3, "c1=", 113, 164), Box(1, 145, 159), Caption(4, "a2=", 219, 92), Box(4, 255, 87),
               Caption(5, "b2=", 270, 125), Box(6, 305, 120), Caption(8, "c2=", 311, 164), Box(5, 345, 159)},
              {}}});
        // Side a uses box 4, b box 2, and c box 1.
        l.push_back({kTopicPythagorean,
                     {"righttriangle",
                      50,
                      0,
                      {Caption(4, "a=", 140, 110), Box(4, 167, 105), Caption(2, "b=", 185, 158),
                       Box(2, 213, 153), Caption(1, "c=", 312, 77), Box(1, 339, 72)},
                      {}}});
        // Reads box 1 = box 2 % of box 4.
        l.push_back({kTopicPercentOfBase,
                     {"",
                      50,
                      0,
                      {Box(1, 120, 25), Caption(5, "=", 182, 30, true), Box(2, 200, 25),
                       Caption(8, "%    of", 257, 30, true), Box(4, 325, 25)},
                      {}}});
        // Box 1 over box 2 equals box 3 over box 4; the two pairs name the fraction bars drawn
        // between them.
        l.push_back(
            {kTopicProportions,
             {"",
              50,
              0,
              {Box(1, 175, 50), Box(2, 175, 90), Caption(1, "=", 245, 75), Box(3, 270, 50), Box(4, 270, 90)},
              {},
              {{1, 2}, {3, 4}}}});
        l.push_back({kTopicWorkRateTime, FormulaLine()});
        l.push_back({kTopicDistanceSpeedTime, FormulaLine()});
        l.push_back({kTopicMeterConversions, Metric(kMeters)});
        l.push_back({kTopicGramConversions, Metric(kGrams)});
        // One mantissa box and one raised exponent box, 2, with no second number.
        l.push_back(
            {kTopicScientificToRegular,
             {"", 50, 0, {Box(1, 161, 25), Caption(8, " *  10", 221, 30, true), Box(2, 270, 5)}, {}}});
        l.push_back({kTopicMultiplyScientific, Scientific("*")});
        l.push_back({kTopicDivideScientific, Scientific("{")});
        // Rounding has only its places list and no boxes.
        l.push_back({kTopicRounding, {"", 50, 0, {List(3, 64, 136)}, {}}});
        return l;
    }();
    for (const auto& [id, layout] : layouts)
        if (id == topic) return &layout;
    return nullptr;
}

const std::vector<std::string>& RoundingPlaces() {
    static const std::vector<std::string> places = {
        "Rounded to the nearest thousand",  "Rounded to the nearest hundred",
        "Rounded to the nearest ten",       "Rounded to the nearest whole number",
        "Rounded to the nearest tenth",     "Rounded to the nearest hundredth",
        "Rounded to the nearest thousandth"};
    return places;
}

// The guard keeps length - 3 from wrapping around for lengths under 4. A length of 5 gives 54 + 24
// = 78.
double BoxWidth(std::size_t length) {
    return length <= 3 ? 54 : 54 + 12 * static_cast<double>(length - 3);
}

std::vector<double> FlowRow(const std::vector<Area>& design, const std::vector<double>& widths, double left,
                            double right) {
    // Room kept between neighbours (a fraction bar reaches 6 past its boxes and stays clear of the
    // "=" beside it); controls whose heights come within kRowReach of each other share a row (an
    // exponent's box stands higher than its base's).
    constexpr double kRoom = 12;
    constexpr double kRowReach = 8;
    // Two controls share a row when their vertical spans overlap once each is stretched by
    // kRowReach.
    const auto sameRow = [&](const Area& a, const Area& b) {
        return a.top < b.Bottom() + kRowReach && b.top < a.Bottom() + kRowReach;
    };
    std::vector<size_t> order(design.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Placing controls in order of design left means every control a later one is measured against
    // already has its final left. The stable sort keeps index order between controls with equal
    // lefts.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return design[a].left < design[b].left; });
    std::vector<double> lefts(design.size());
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t i = order[n];
        lefts[i] = design[i].left;
        // A control is pushed right past every earlier control in its row. Suppose a box's design
        // runs from 140 to 194, the next control is designed at 202, and the box has grown to 78.
        // The control then moves to max(202, 140 + 78 + 8) = 226.
        for (size_t m = 0; m < n; ++m) {
            const size_t j = order[m];
            const double designRoom = design[i].left - design[j].Right();
            if (!sameRow(design[i], design[j])) continue;
            // A control that reaches over its neighbour's end by design (a power's box over the
            // "10" of its caption) keeps that place beside it.
            const double room = designRoom < 0 ? designRoom : std::min(kRoom, designRoom);
            lefts[i] = std::max(lefts[i], lefts[j] + widths[j] + room);
        }
    }
    // The rows: controls that share a row with one another, each named by its first control.
    std::vector<size_t> row(design.size());
    for (size_t i = 0; i < row.size(); ++i) {
        row[i] = i;
        for (size_t j = 0; j < i; ++j)
            if (sameRow(design[i], design[j])) {
                const size_t joined = std::min(row[i], row[j]), other = std::max(row[i], row[j]);
                for (size_t& r : row)
                    if (r == other) r = joined;
            }
    }
    // The shift is the smaller of the overflow past right and the room left of first. A row
    // spanning 100 to 850, with left 64 and right 792, moves 36 pixels and still overflows by 22.
    // Labels that name no row leave first at right and last at left, so their shift is negative
    // and nothing moves.
    for (size_t r = 0; r < row.size(); ++r) {
        double first = right, last = left;
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] == r) {
                first = std::min(first, lefts[i]);
                last = std::max(last, lefts[i] + widths[i]);
            }
        const double shift = std::min(last - right, first - left);
        if (shift > 0)
            for (size_t i = 0; i < row.size(); ++i)
                if (row[i] == r) lefts[i] -= shift;
    }
    return lefts;
}

std::string BoxText(int16_t Index) {
    return Controls().BoxText(Index);
}

void SetBoxText(int16_t Index, const std::string& text) {
    // Setting the same text again returns early, so the box is neither resized nor is Solve
    // rechecked.
    if (Controls().BoxText(Index) == text) return;
    Controls().SetBoxText(Index, text);
    // Filled by a key, a file or Erase alike, the box is as wide as its text needs.
    Controls().SetBoxWidth(Index, BoxWidth(text.size()));
    UpdateSolveButton();
}

// Digits, the point, minus and Backspace are each taken only under their own conditions. Any other
// key changes nothing.
void Text_KeyDown(int16_t Index, int16_t KeyCode) {
    std::string text = BoxText(Index);
    if (text.size() < kBoxLimit || KeyCode == kBackspace) {
        // Relies on the scientific topic ids forming one contiguous range from ScientificToRegular
        // to DivideScientific.
        const bool scientific = TopicId >= kTopicScientificToRegular && TopicId <= kTopicDivideScientific;
        // In those topics boxes 2 and 4 are the exponents, so they take no point.
        const bool takesPoint = !((Index == 2 || Index == 4) && scientific);
        if (KeyCode >= '0' && KeyCode <= '9')
            SetBoxText(Index, text + static_cast<char>(KeyCode));
        else if (KeyCode == kPointKey && takesPoint && text.find('.') == std::string::npos)
            SetBoxText(Index, text + ".");
        else if (KeyCode == kMinusKey && text.empty())
            SetBoxText(Index, "-");
        else if (KeyCode == kBackspace && !text.empty())
            SetBoxText(Index, text.substr(0, text.size() - 1));
    }
    // Every key, taken or not, sizes the box to its text (an example's box keeps its resting
    // width until then).
    Controls().SetBoxWidth(Index, BoxWidth(BoxText(Index).size()));
}

// An empty box is never a number, whatever IsNumeric would say of empty text.
bool HoldsNumber(int16_t box) {
    const std::string text = BoxText(box);
    return !text.empty() && IsNumeric(text);
}

bool IsEmpty(int16_t box) {
    return BoxText(box).empty();
}

// Text that is neither a number nor empty, such as a lone minus, counts as neither, so the check
// fails. With boxes holding "3", "" and "5" it passes; with two empty boxes it fails.
bool AllButOneEmpty(std::initializer_list<int16_t> boxes) {
    int numbers = 0, empty = 0;
    for (int16_t b : boxes) {
        if (HoldsNumber(b))
            ++numbers;
        else if (IsEmpty(b))
            ++empty;
    }
    return empty == 1 && numbers == static_cast<int>(boxes.size()) - 1;
}

bool AllHoldNumbers(std::initializer_list<int16_t> boxes) {
    for (int16_t b : boxes)
        if (!HoldsNumber(b)) return false;
    return true;
}

void UpdateSolveButton() {
    const TopicWork* work = FindTopicWork(TopicId);
    // Solve stays disabled when the topic has no row, when its row has no ready check, or when
    // that check fails.
    Commands().SetSolveEnabled(work != nullptr && work->ready != nullptr && work->ready());
}

}  // namespace oz::frmPaper
