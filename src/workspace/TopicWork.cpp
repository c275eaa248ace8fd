// One row per topic: how Solve works its problem and how its examples are made. Adding a topic
// adds its row here, beside its row in the engine's topic table.
#include "workspace/TopicWork.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "topics/AngleScientificTopics.h"
#include "topics/CompareTopics.h"
#include "topics/FactorTopics.h"
#include "topics/FormulaTopics.h"
#include "topics/FractionTopics.h"
#include "topics/MetricConversions.h"
#include "topics/PercentTopics.h"
#include "topics/PlaceValueTopics.h"
#include "topics/RateFormulas.h"
#include "topics/StandardConversions.h"
#include "topics/StatisticsTopics.h"
#include "topics/TopicFrame.h"
#include "topics/TriangleTopics.h"
#include "workspace/Boxes.h"
#include "workspace/ExampleParts.h"
#include "workspace/Examples.h"
#include "workspace/TestLines.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

using examples::D;
using examples::Digit;
using examples::L;
using examples::Part;
using examples::R;
using examples::Sign;

using Request = ExampleRequest;

// ---- Solving

// A part of a split text; a missing part is a subscript out of range, as an array read past its end.
const std::string& PartOf(const std::vector<std::string>& parts, std::size_t i) {
    // A typed problem with too few parts ends here. For example, "(3" splits at "," into one part,
    // so asking for part 1 raises kSubscriptOutOfRange instead of reading past the vector.
    if (i >= parts.size()) Raise(kSubscriptOutOfRange);
    return parts[i];
}

// Drops every character of `chars` wherever it stands, not only at the ends. For example,
// Without("(3,-4)", "()") gives "3,-4". The text is taken by value, so the caller's string is left
// as it was.
std::string Without(std::string text, const std::string& chars) {
    std::erase_if(text, [&](char c) { return chars.find(c) != std::string::npos; });
    return text;
}

// A list's outer commas: one leading and one trailing.
void TrimOuterCommas(std::string& P) {
    // At most one comma goes from each side, so ",,2,4," becomes ",2,4". The second empty check
    // matters because a lone "," is already empty after the first erase.
    if (!P.empty() && P.front() == ',') P.erase(0, 1);
    if (!P.empty() && P.back() == ',') P.pop_back();
}

// Reads a box's text as it is. Unmarked also strips and rewrites it.
std::string T(int16_t box) {
    return BoxText(box);
}

// Pi as text, so that the volume, area and circumference solvers take it in the same string slot
// that otherwise holds a box's value.
std::string PiText() {
    return NumText(Pi);
}

// A box text with every "#" removed, written back into its box.
std::string Unmarked(int16_t box) {
    // Writing back keeps the box and the returned text the same, so what the solver works and what
    // the box shows agree.
    const std::string text = Without(BoxText(box), "#");
    SetBoxText(box, text);
    return text;
}

// The metric factors of the unit lists' places.
double MetricFactor(int index) {
    // Built once, on first use. As i goes from 0 to 6, v runs 0.001, 0.01, 0.1, then 10, 100,
    // 1000, and index 3 is set to exactly 1 instead of the accumulated product. The seven places
    // line up with kMeterUnits and kGramUnits, from mm or mg at 0 to km or kg at 6.
    static const Array<double, 0, 6> factors = [] {
        Array<double, 0, 6> f;
        double v = 0.001;
        for (int i = 0; i <= 6; ++i, v *= 10) f(i) = i == 3 ? 1 : v;
        return f;
    }();
    return factors(index);
}

// Meters (1) or grams (2), between the places chosen in the two lists.
void ConvertMetric(int16_t unit) {
    // Box 4 holds the number to convert. Each list's selected index picks its factor. For example,
    // list 1 at 6 and list 2 at 3 pass 1000 and 1 for a kilo-to-base conversion.
    ConvertMetricPrefix(T(4), MetricFactor(Controls().ListIndex(1)), MetricFactor(Controls().ListIndex(2)),
                        unit);
}

// The three-box formulas: the first empty box of 1, 2 and 4 is the unknown, named by its word.
void SolveOneOfThree(void (*solve)(const std::string&, const std::string&, const std::string&),
                     const char* first, const char* second, const char* third) {
    // Box 1 is checked first, then box 2; when neither is empty, box 4 is taken as the unknown.
    // The unknown's word stands in its argument slot. For example, with box 1 empty the percent
    // topic calls SolvePercentOfBase("amount", T(2), T(4)).
    if (T(1).empty())
        solve(first, T(2), T(4));
    else if (T(2).empty())
        solve(T(1), second, T(4));
    else
        solve(T(1), T(2), third);
}

void SolveProportionBoxes() {
    // The same first-empty rule over four boxes, read as box1/box2 = box3/box4. When boxes 1 to 3
    // are all filled, box 4 becomes "x" whether or not it holds text.
    if (T(1).empty())
        SolveProportion("x", T(2), T(3), T(4));
    else if (T(2).empty())
        SolveProportion(T(1), "x", T(3), T(4));
    else if (T(3).empty())
        SolveProportion(T(1), T(2), "x", T(4));
    else
        SolveProportion(T(1), T(2), T(3), "x");
}

// Two numbers in scientific notation: base and exponent in boxes 1 and 2, then 3 and 4.
void SolveTwoScientific(void (*solve)(const std::string&, const std::string&, const std::string&,
                                      const std::string&)) {
    // The declarators are initialised in order, so boxes 1 to 4 are stripped of "#" and rewritten
    // one after another before the solver runs.
    const std::string b1 = Unmarked(1), e1 = Unmarked(2), b2 = Unmarked(3), e2 = Unmarked(4);
    solve(b1, e1, b2, e2);
}

// The typed "(x,y)" of the point topics: x and y as the graph's first point.
std::vector<std::string> TypedPoint() {
    // ProblemText itself is rewritten without its parentheses. For example, "(-3,4)" becomes
    // "-3,4", which splits to "-3" and "4", so GraphX1 = -3 and GraphY1 = 4. The parts are
    // returned so that a caller can use the coordinate texts too.
    EnableGraphCommands();
    ProblemText = Without(ProblemText, "()");
    const auto parts = Split(ProblemText, ",");
    GraphX1 = NumberOf(PartOf(parts, 0));
    GraphY1 = NumberOf(PartOf(parts, 1));
    return parts;
}

// Takes "(x1,y1)-(x2,y2)" in ProblemText and sets the graph's two points before showing the graph
// window in mode 2.
void SolveLineThroughTwoPoints() {
    std::string& P = ProblemText;
    EnableGraphCommands();
    // This must come before the parentheses are removed. "(1,2)-(-3,4)" becomes "(1,2,-3,4)", then
    // "1,2,-3,4" with four parts. Stripping the parentheses first would leave "1,2-(-3,4" joined,
    // with y1 and x2 in one part.
    P = Replace(P, ")-(", ",");
    P = Without(P, "()");
    const auto parts = Split(P, ",");
    GraphX1 = NumberOf(PartOf(parts, 0));
    GraphY1 = NumberOf(PartOf(parts, 1));
    GraphX2 = NumberOf(PartOf(parts, 2));
    GraphY2 = NumberOf(PartOf(parts, 3));
    // Mode 2 draws both points; the plotting-point row uses mode 1 for its single point.
    GraphMode = 2;
    Desk().ShowGraphWindow();
}

// A typed list without its outer commas.
void SolveList(void (*solve)(const std::string&)) {
    // Trims the shared ProblemText in place, so the solver and anything reading the problem later
    // see the trimmed list.
    TrimOuterCommas(ProblemText);
    solve(ProblemText);
}

void SolveRounding() {
    const std::string& P = ProblemText;
    // The list's index follows the order of kRoundingPlaces, which the Rounding example also
    // selects from. Indexes 0 to 2 round to a place of the whole number; 3 to 6 round to 0 to 3
    // decimals. Any other index solves nothing.
    switch (Controls().ListIndex(3)) {
        case 0:
            RoundToPlace(P, "1000");
            break;
        case 1:
            RoundToPlace(P, "100");
            break;
        case 2:
            RoundToPlace(P, "10");
            break;
        case 3:
            RoundToDecimals(P, "whole number", "0");
            break;
        case 4:
            RoundToDecimals(P, "tenth", "1");
            break;
        case 5:
            RoundToDecimals(P, "hundredth", "2");
            break;
        case 6:
            RoundToDecimals(P, "thousandth", "3");
            break;
        default:
            break;
    }
}

// ---- When a box topic's boxes are ready for Solve

bool NumberIn2() {
    // Each check names the boxes that the row's solve reads. For example, the sphere, circle and
    // diameter topics take their one value from box 2, and the metric topics take theirs from box
    // 4.
    return AllHoldNumbers({2});
}
bool NumberIn4() {
    return AllHoldNumbers({4});
}
bool NumbersIn1And2() {
    return AllHoldNumbers({1, 2});
}
bool NumbersIn1To3() {
    return AllHoldNumbers({1, 2, 3});
}
bool NumbersIn1To4() {
    return AllHoldNumbers({1, 2, 3, 4});
}
// The three-box formulas: two numbers and the unknown empty.
bool OneOfThreeEmpty() {
    return AllButOneEmpty({1, 2, 4});
}
bool OneOfFourEmpty() {
    // For the proportion topic: its four boxes, any one of which may be the unknown.
    return AllButOneEmpty({1, 2, 3, 4});
}
// The first triangle whole, and exactly one side of the second.
bool SimilarTrianglesReady() {
    // HoldsNumber and IsEmpty are counted as 0 or 1 over boxes 4 to 6. For example, box 4 holding
    // 6 with boxes 5 and 6 empty is ready; two sides of the second triangle filled is not.
    int numbers = 0, empty = 0;
    for (int16_t b : {4, 5, 6}) numbers += HoldsNumber(b), empty += IsEmpty(b);
    return AllHoldNumbers({1, 2, 3}) && numbers == 1 && empty == 2;
}

// ---- Examples of the box topics (the boxes already hold random digits)

std::string LengthWidthHeight(Request& v) {
    // In the workspace the boxes already show their values, and on a test line these texts make up
    // the whole problem. The order of boxes in the text matches the figure's labels, not the
    // solver's argument order.
    return "length = " + v.Box(1) + ", width = " + v.Box(2) + ", height = " + v.Box(3);
}
std::string RadiusOfBaseHeight(Request& v) {
    return "radius of base = " + v.Box(1) + ", height = " + v.Box(2);
}
std::string Radius(Request& v) {
    return "radius = " + v.Box(1);
}
std::string Diameter(Request& v) {
    return "diameter = " + v.Box(1);
}
std::string BaseHeight(Request& v) {
    return "base = " + v.Box(1) + ", height = " + v.Box(2);
}

long Value(const Request& v, int box) {
    // Rounds the box's leading value to the nearest whole number, so that sides typed as "12" or
    // "12.0" compare the same in the Pythagorean example.
    return std::lround(LeadingValue(v.Box(box)));
}

// The value to be found among boxes 1, 2 and 4 (r = 1, 2, 0).
void OneOfThreeUnknown(Request& v) {
    // Maps r to a box: 1 gives box 1, 2 gives box 2, and 0 gives box 4, the three boxes that
    // SolveOneOfThree reads.
    const int r = RandInt() % 3;
    v.Unknown(r == 1 ? 1 : r == 2 ? 2 : 4);
}

// A three-box formula: the named values of boxes 2, 4 and 1, one of them unknown.
std::string OneOfThreeLine(Request& v, const char* two, const char* four, const char* one) {
    // Unknown is called before any box is read, so the chosen value already shows as "?" on a test
    // line. For example: "amount = 7, N = ?, base = 30".
    OneOfThreeUnknown(v);
    return std::string(two) + " = " + v.Box(2) + ", " + four + " = " + v.Box(4) + ", " + one + " = " +
           v.Box(1);
}

// The leading space lets a number be followed directly by a unit.
const std::array<const char*, 7> kMeterUnits = {" mm (0.001 meters)", " cm (0.01 meters)", " dm (0.1 meters)",
                                                " m (1 meter)",       " dam (10 meters)",  " hm (100 meters)",
                                                " km (1000 meters)"};
const std::array<const char*, 7> kGramUnits = {" mg (0.001 grams)", " cg (0.01 grams)", " dg (0.1 grams)",
                                               " g (1 gram)",       " dag (10 grams)",  " hg (100 grams)",
                                               " kg (1000 grams)"};
// The index here is the rounding list's index, in SolveRounding's case order.
const std::array<const char*, 7> kRoundingPlaces = {
    " Rounded to the nearest thousand",  " Rounded to the nearest hundred",
    " Rounded to the nearest ten",       " Rounded to the nearest whole number",
    " Rounded to the nearest tenth",     " Rounded to the nearest hundredth",
    " Rounded to the nearest thousandth"};

// The metric topics: two places chosen in the lists, or named on the test line.
std::string MetricExample(Request& v, const std::array<const char*, 7>& units) {
    // In the workspace, both lists get a random place, possibly the same one, and box 4 is
    // returned as the number that ConvertMetric reads. On a test line, box 1 and two random units
    // make the whole question, e.g. "5 km (1000 meters) = ?  m (1 meter)".
    if (!v.toList) {
        Controls().SelectUnit(1, (RandInt() - 1) % 7);
        Controls().SelectUnit(2, (RandInt() - 1) % 7);
        return v.Box(4);
    }
    std::string text = v.Box(1) + units[static_cast<size_t>(RandInt() % 7)] + " = ? ";
    return text + units[static_cast<size_t>(RandInt() % 7)];
}

// Two numbers in scientific notation, joined by the operator's symbol on the test line.
std::string TwoScientificExample(Request& v, const char* op) {
    // The exponents in boxes 2 and 4 become single digits. The bases in boxes 1 and 3 keep their
    // digit and gain two decimals. For example, "7" becomes "7.35", giving a line like "7.35*10
    // ^4^ * 2.18*10^3^".
    v.SetBox(2, Digit());
    v.SetBox(1, v.Box(1) + "." + D(2));
    v.SetBox(4, Digit());
    v.SetBox(3, v.Box(3) + "." + D(2));
    const std::string second = v.Box(3) + "*10^" + v.Box(4) + "^";
    return v.Box(1) + "*10 ^" + v.Box(2) + "^" + op + second;
}

// ---- Examples of the typed topics

std::string Digits(Request& r) {
    return D(L(r.complex));
}

// n items joined by ",", each a digit times m.
std::string ItemList(int16_t complex, int m) {
    // Each item is RandInt() times m, and only the first item has no comma before it. For example,
    // with m = 3 and draws 2, 5, 4, 7, the text is "6,15,12,21". The count is 4 or 5 plus complex.
    const int n = RandInt() % 2 + 4 + complex;
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::to_string(RandInt() * m);
    return text;
}

// A list of numbers, for the statistics topics.
std::string NumberList(Request& r) {
    return ItemList(r.complex, 1);
}

// A list of multiples of one small number, so that the numbers share factors.
std::string MultiplesList(Request& r) {
    // m is 1, 2 or 3. With m = 1 the numbers are plain draws with no shared factor built in.
    const int m = RandInt() % 3 + 1;
    return ItemList(r.complex, m);
}

std::string Percent(Request& r) {
    return D(L(r.complex)) + "%";
}

std::string Decimal(Request& r) {
    return "0." + D(L(r.complex));
}

// A whole number of one to ten digits.
std::string LongNumber(Request&) {
    return D(RandInt() + 1);
}

// A fraction; marked as one on a test line.
std::string FractionLine(const Request& r, const std::string& num, const std::string& den) {
    // Only a test line wraps the fraction in "#", e.g. "#3/4#". The text to type in the workspace
    // stays "3/4".
    const std::string text = num + "/" + den;
    return r.toList ? "#" + text + "#" : text;
}

std::string Fraction(Request& r) {
    std::string num = D(L(r.complex));
    std::string den = D(L(r.complex));
    return FractionLine(r, num, den);
}

std::string FractionArithmetic(Request& r) {
    // Every fraction is "#digit/digit#". The first operator's division is "/" in the workspace and
    // "{" on a test line. Each further operator of a complex example passes true and so uses "/".
    // Complex examples add R(4) + 1 more operator and fraction pairs.
    auto fraction = [] { return "#" + Digit() + "/" + Digit() + "#"; };
    auto op = [](bool typedDivision) {
        switch (R(4)) {
            case 0:
                return std::string("+");
            case 1:
                return std::string("-");
            case 2:
                return std::string(typedDivision ? "/" : "{");
            default:
                return std::string("*");
        }
    };
    std::string text = fraction();
    text += op(!r.toList);
    text += fraction();
    if (r.complex == kComplexExample) {
        const int more = R(4) + 1;
        for (int i = 0; i < more; ++i) {
            text += op(true);
            text += fraction();
        }
    }
    return text;
}

std::string Rounding(Request& r) {
    // One place index serves both targets. A test line names the place in TestSuffix, and the
    // workspace selects it in the rounding list that SolveRounding reads.
    const int place = (RandInt() - 1) % 7;
    if (r.toList)
        TestSuffix = kRoundingPlaces[static_cast<size_t>(place)];
    else
        Controls().SelectRoundingPlace(place);
    // The whole part has RandInt() % 6 + complex + 1 digits. Places 3 to 6 (whole number to
    // thousandth) also get a decimal part, so "5821.37" can be asked to the nearest tenth. Places
    // 0 to 2 stay whole.
    std::string text = D(RandInt() % 6 + r.complex + 1);
    if (place > 2) text += "." + D(RandInt() % 4 + r.complex + 1);
    return text;
}

std::string Angle(Request&) {
    // One branch gives a three-digit text starting with "1", e.g. "153". The other gives D(2).
    if (R(2) == 0) {
        const std::string tens = std::to_string(R(8));
        return "1" + tens + Digit();
    }
    return D(2);
}

std::string Point(Request& r) {
    // Each coordinate is a sign followed by a part. The result, "(x,y)", is the form that
    // TypedPoint parses.
    std::string x = Sign();
    x += Part(r.complex);
    std::string y = Sign();
    y += Part(r.complex);
    return "(" + x + "," + y + ")";
}

std::string NegativeExponents(Request& r) {
    // Like a walk, this example leaves an empty line for its problem to be typed into: the working
    // problem starts over before and after (the step store is kept).
    ClearProblem(false);
    // The complex template is the longer one. create_example returns the example text, and the
    // ClearProblem calls on each side of it reset the working problem.
    std::string text =
        create_example(r.complex == kComplexExample ? "#Ax^-B^/C#+Dx^-E^-Fx^-G^" : "Ax^-B^+Cx^-D^");
    ClearProblem(false);
    return text;
}

// ---- The rows

constexpr TopicWork kRows[] = {
    // Box topics: the numbers are in the boxes on the figure.
    {.id = kTopicVolumeBox,
     .ready = NumbersIn1To3,
     .solve = [] { CalcVolume(T(2), T(3), T(1), 1); },
     .example = LengthWidthHeight},
    {.id = kTopicVolumeCylinder,
     .ready = NumbersIn1And2,
     .solve = [] { CalcVolume(PiText(), T(2), T(1), 2); },
     .example = RadiusOfBaseHeight},
    {.id = kTopicVolumeCone,
     .ready = NumbersIn1And2,
     .solve = [] { CalcVolume(PiText(), T(2), T(1), 3); },
     .example = RadiusOfBaseHeight},
    {.id = kTopicVolumePyramid,
     .ready = NumbersIn1To3,
     .solve = [] { CalcVolume(T(2), T(3), T(1), 4); },
     .example = LengthWidthHeight},
    {.id = kTopicVolumeSphere,
     .ready = NumberIn2,
     .solve = [] { CalcVolume(PiText(), T(2), "NA", 5); },
     .example = Radius},
    {.id = kTopicAreaRectangle,
     .ready = NumbersIn1And2,
     .solve = [] { CalcArea(T(2), T(1), 1, ""); },
     .example = BaseHeight},
    {.id = kTopicAreaCircle,
     .ready = NumberIn2,
     .solve = [] { CalcArea(PiText(), T(2), 2, ""); },
     .example = Radius},
    {.id = kTopicAreaTriangle,
     .ready = NumbersIn1And2,
     .solve = [] { CalcArea(T(2), T(1), 3, ""); },
     .example = BaseHeight},
    {.id = kTopicAreaParallelogram,
     .ready = NumbersIn1And2,
     .solve = [] { CalcArea(T(2), T(1), 4, ""); },
     .example = BaseHeight},
    {.id = kTopicAreaTrapezoid,
     .ready = NumbersIn1To3,
     .solve = [] { CalcArea(T(2), T(3), 5, T(1)); },
     .example =
         [](Request& v) { return "height = " + v.Box(1) + ", a = " + v.Box(2) + ", b = " + v.Box(3); }},
    {.id = kTopicSimilarTriangles,
     .ready = SimilarTrianglesReady,
     .solve = [] { SolveSimilarTriangles(T(3), T(2), T(1), T(4), T(6), T(5)); },
     .example =
         [](Request& v) {
             // r = 0 empties boxes 4 and 6, r = 1 empties 4 and 5, and r = 2 empties 5 and 6. In
             // every case the second triangle keeps exactly one side, as SimilarTrianglesReady
             // requires.
             const int r = RandInt() % 3;
             v.Unknown(r == 2 ? 5 : 4);
             v.Unknown(r == 1 ? 5 : 6);
             return "Triangle 1: a = " + v.Box(1) + ", b = " + v.Box(2) + ", c = " + v.Box(3) +
                    " - Triangle 2: a = " + v.Box(4) + ", b = " + v.Box(5) + ", c = " + v.Box(6);
         }},
    {.id = kTopicPythagorean,
     .ready = OneOfThreeEmpty,
     .solve = [] { SolvePythagorean(T(4), T(2), T(1)); },
     .example =
         [](Request& v) {
             // Side c, the hypotenuse, is never the shorter one.
             if (Value(v, 2) > Value(v, 1)) v.SetBox(1, std::to_string(Value(v, 2) + 2));
             // This check runs after box 1 has been raised above box 2. For example, a = 5, b = 9,
             // c = 3 first makes c 7, then 11, so c ends longer than both legs before one of the
             // three is made unknown.
             if (Value(v, 4) > Value(v, 1)) v.SetBox(1, std::to_string(Value(v, 4) + 2));
             return OneOfThreeLine(v, "a", "b", "c");
         }},
    {.id = kTopicPerimeterRectangle,
     .ready = NumbersIn1And2,
     .solve = [] { CalcPerimeter(T(2), T(1), "", 0); },
     .example = BaseHeight},
    {.id = kTopicPercentOfBase,
     .ready = OneOfThreeEmpty,
     .solve = [] { SolveOneOfThree(SolvePercentOfBase, "amount", "N", "base"); },
     .example = [](Request& v) { return OneOfThreeLine(v, "amount", "N", "base"); }},
    {.id = kTopicCircumferenceFromRadius,
     .ready = NumberIn2,
     .solve = [] { CalcCircumference(T(2), 1); },
     .example = Radius},
    {.id = kTopicCircumferenceFromDiameter,
     .ready = NumberIn2,
     .solve = [] { CalcCircumference(T(2), 2); },
     .example = Diameter},
    {.id = kTopicDiameterFromRadius,
     .ready = NumberIn2,
     .solve = [] { CalcDiameter(T(2)); },
     .example = Radius},
    {.id = kTopicRadiusFromDiameter,
     .ready = NumberIn2,
     .solve = [] { CalcRadius(T(2)); },
     .example = Diameter},
    {.id = kTopicPerimeterTriangle,
     .ready = NumbersIn1To3,
     .solve = [] { CalcPerimeter(T(3), T(2), T(1), 5); },
     .example = [](Request& v) { return "a = " + v.Box(1) + ", b = " + v.Box(2) + ", c = " + v.Box(3); }},
    {.id = kTopicProportions,
     .ready = OneOfFourEmpty,
     .solve = SolveProportionBoxes,
     .example =
         [](Request& v) {
             // Box order 1/2 = 3/4 matches the argument order of SolveProportionBoxes. Unknown
             // marks which box is to be found.
             StirFromClock();
             v.Unknown(R(4) + 1);
             return "#" + v.Box(1) + "/" + v.Box(2) + "# = #" + v.Box(3) + "/" + v.Box(4) + "#";
         }},
    {.id = kTopicWorkRateTime,
     .ready = OneOfThreeEmpty,
     .solve = [] { SolveOneOfThree(SolveWorkRateTime, "work", "rate", "time"); },
     .example = [](Request& v) { return OneOfThreeLine(v, "work", "rate", "time"); }},
    {.id = kTopicDistanceSpeedTime,
     .ready = OneOfThreeEmpty,
     .solve = [] { SolveOneOfThree(CalcDistanceSpeedTime, "distance", "speed", "time"); },
     .example = [](Request& v) { return OneOfThreeLine(v, "distance", "speed", "time"); }},
    {.id = kTopicMeterConversions,
     .ready = NumberIn4,
     .solve = [] { ConvertMetric(1); },
     .example = [](Request& v) { return MetricExample(v, kMeterUnits); }},
    {.id = kTopicGramConversions,
     .ready = NumberIn4,
     .solve = [] { ConvertMetric(2); },
     .example = [](Request& v) { return MetricExample(v, kGramUnits); }},
    {.id = kTopicScientificToRegular,
     .ready = NumbersIn1And2,
     .solve =
         [] {
             // Box 1 is stripped and named before box 2 is read, and the base goes to
             // ScientificToRegular as a named string.
             std::string base = Unmarked(1);
             ScientificToRegular(base, Unmarked(2));
         },
     .example =
         [](Request& v) {
             // The exponent gets a sign and one digit; the base gains two decimals. For example:
             // "4.27 * 10^-3^".
             v.SetBox(2, Sign() + Digit());
             v.SetBox(1, v.Box(1) + "." + D(2));
             return v.Box(1) + " * 10^" + v.Box(2) + "^";
         }},
    {.id = kTopicMultiplyScientific,
     .ready = NumbersIn1To4,
     .solve = [] { SolveTwoScientific(MultiplyScientific); },
     .example = [](Request& v) { return TwoScientificExample(v, " * "); }},
    {.id = kTopicDivideScientific,
     .ready = NumbersIn1To4,
     .solve = [] { SolveTwoScientific(DivideScientific); },
     .example = [](Request& v) { return TwoScientificExample(v, " { "); }},

    // Unit conversions of a typed number.
    {.id = kTopicGramsToOunces, .solve = [] { GramsToOunces(ProblemText); }, .example = Digits},
    {.id = kTopicKilometersToMiles, .solve = [] { KilometersToMiles(ProblemText); }, .example = Digits},
    {.id = kTopicMetersToFeet, .solve = [] { MetersToFeet(ProblemText); }, .example = Digits},
    {.id = kTopicMetersToInches, .solve = [] { MetersToInches(ProblemText); }, .example = Digits},
    {.id = kTopicOuncesToGrams, .solve = [] { OuncesToGrams(ProblemText); }, .example = Digits},
    {.id = kTopicPoundsToGrams, .solve = [] { PoundsToGrams(ProblemText); }, .example = Digits},
    {.id = kTopicMilesToKilometers, .solve = [] { MilesToKilometers(ProblemText); }, .example = Digits},
    {.id = kTopicFeetToMeters, .solve = [] { FeetToMeters(ProblemText); }, .example = Digits},
    {.id = kTopicInchesToMeters, .solve = [] { InchesToMeters(ProblemText); }, .example = Digits},
    {.id = kTopicTonsToPounds, .solve = [] { TonsToPounds(ProblemText, true); }, .example = Digits},
    {.id = kTopicTonsToOunces, .solve = [] { TonsToOunces(ProblemText); }, .example = Digits},
    {.id = kTopicPoundsToTons, .solve = [] { PoundsToTons(ProblemText, true); }, .example = Digits},
    {.id = kTopicPoundsToOunces, .solve = [] { PoundsToOunces(ProblemText, true); }, .example = Digits},
    {.id = kTopicOuncesToTons, .solve = [] { OuncesToTons(ProblemText); }, .example = Digits},
    {.id = kTopicOuncesToPounds, .solve = [] { OuncesToPounds(ProblemText, true); }, .example = Digits},
    {.id = kTopicMilesToYards, .solve = [] { MilesToYards(ProblemText); }, .example = Digits},
    {.id = kTopicMilesToFeet, .solve = [] { MilesToFeet(ProblemText, true); }, .example = Digits},
    {.id = kTopicMilesToInches, .solve = [] { MilesToInches(ProblemText); }, .example = Digits},
    {.id = kTopicYardsToMiles, .solve = [] { YardsToMiles(ProblemText); }, .example = Digits},
    {.id = kTopicYardsToFeet, .solve = [] { YardsToFeet(ProblemText, true); }, .example = Digits},
    {.id = kTopicYardsToInches, .solve = [] { YardsToInches(ProblemText); }, .example = Digits},
    {.id = kTopicFeetToMiles, .solve = [] { FeetToMiles(ProblemText); }, .example = Digits},
    {.id = kTopicFeetToYards, .solve = [] { FeetToYards(ProblemText); }, .example = Digits},
    {.id = kTopicFeetToInches, .solve = [] { FeetToInches(ProblemText); }, .example = Digits},
    {.id = kTopicInchesToMiles, .solve = [] { InchesToMiles(ProblemText); }, .example = Digits},
    {.id = kTopicInchesToYards, .solve = [] { InchesToYards(ProblemText); }, .example = Digits},
    {.id = kTopicInchesToFeet, .solve = [] { InchesToFeet(ProblemText, true); }, .example = Digits},

    // Typed topics with a topic solver of their own, and the engine's topics (no solve).
    {.id = kTopicRanges, .solve = [] { CalcRange(ProblemText); }, .example = NumberList},
    {.id = kTopicModes, .solve = [] { CalcMode(ProblemText); }, .example = NumberList},
    {.id = kTopicMedians, .solve = [] { CalcMedian(ProblemText); }, .example = NumberList},
    {.id = kTopicMeans, .solve = [] { CalcMean(ProblemText); }, .example = NumberList},
    {.id = kTopicRegularToScientific,
     .solve = [] { RegularToScientific(ProblemText); },
     .example = LongNumber},
    {.id = kTopicPercentToFraction, .solve = [] { PercentToFraction(ProblemText); }, .example = Percent},
    {.id = kTopicPercentToDecimal, .solve = [] { PercentToDecimal(ProblemText); }, .example = Percent},
    {.id = kTopicDecimalToPercent, .solve = [] { DecimalToPercent(ProblemText, true); }, .example = Decimal},
    {.id = kTopicDecimalToFraction,
     .solve = [] { DecimalToFraction(ProblemText, true); },
     .example = Decimal},
    {.id = kTopicFractionToPercent, .solve = [] { FractionToPercent(ProblemText); }, .example = Fraction},
    {.id = kTopicFractionToDecimal, .solve = [] { FractionToDecimal(ProblemText); }, .example = Fraction},
    {.id = kTopicMixedToFraction,
     .solve =
         [] {
             // The workspace example joins the whole number and the fraction with "+", e.g.
             // "2+#3/4#". Text without a "+" has one part and raises kSubscriptOutOfRange.
             const auto parts = Split(ProblemText, "+");
             MixedToFraction(PartOf(parts, 0), PartOf(parts, 1));
         },
     .example =
         [](Request& r) {
             // The random draws are held in named variables. The operands of + are not sequenced,
             // so this fixes which draw becomes the whole number, the numerator and the
             // denominator.
             std::string whole = Part(r.complex);
             std::string num = Part(r.complex);
             return whole + (r.toList ? "" : "+") + "#" + num + "/" + Part(r.complex) + "#";
         }},
    {.id = kTopicFractionToMixed,
     .solve = [] { FractionToMixed(ProblemText); },
     .example =
         [](Request& r) {
             // An improper fraction.
             std::string num = D(r.complex == kComplexExample ? 3 : 2);
             std::string den = Part(r.complex);
             return FractionLine(r, num, den);
         }},
    {.id = kTopicFractionArithmetic, .example = FractionArithmetic},
    {.id = kTopicRatios,
     .solve = [] { RatioToFraction(ProblemText); },
     .example =
         [](Request& r) {
             // Held first so that the two draws run in a fixed order, giving a line like "12:7".
             std::string first = D(L(r.complex));
             return first + ":" + D(L(r.complex));
         }},
    {.id = kTopicReciprocals, .solve = [] { FindReciprocal(ProblemText); }, .example = Fraction},
    {.id = kTopicSimplifyingFractions,
     .solve = [] { SimplifyFraction(ProblemText, true); },
     .example = Fraction},
    {.id = kTopicExponents, .walk = WalkKind::Arithmetic},
    {.id = kTopicRoots, .walk = WalkKind::Arithmetic},
    {.id = kTopicExponentialNotation,
     .example =
         [](Request& r) {
             // The same base is repeated: RandInt() % 2 + 2 + complex factors, so base 4 with 3
             // factors gives "4*4*4".
             const std::string base = std::to_string(RandInt() + 1);
             const int factors = RandInt() % 2 + 2 + r.complex;
             std::string text = base;
             for (int i = 1; i < factors; ++i) text += "*" + base;
             return text;
         }},
    {.id = kTopicPrimeFactorization, .solve = [] { PrimeFactorization(ProblemText); }, .example = Digits},
    {.id = kTopicPrimeComposite, .solve = [] { PrimeOrComposite(ProblemText); }, .example = Digits},
    {.id = kTopicFactoring, .solve = [] { FindFactors(ProblemText, true); }, .example = Digits},
    {.id = kTopicGreatestCommonFactors, .solve = [] { SolveList(FindGCF); }, .example = MultiplesList},
    {.id = kTopicLeastCommonMultiples, .solve = [] { SolveList(FindLCM); }, .example = MultiplesList},
    {.id = kTopicMultiples, .solve = [] { ListMultiples(ProblemText); }, .example = Digits},
    {.id = kTopicComparingValues,
     .solve =
         [] {
             // The text is "a,b", e.g. "-3,7", and is compared as a against b. Text without a
             // comma raises kSubscriptOutOfRange.
             const auto parts = Split(ProblemText, ",");
             const double b = NumberOf(PartOf(parts, 1));
             CompareValues(NumberOf(PartOf(parts, 0)), b);
         },
     .example =
         [](Request& r) {
             std::string first = Sign();
             first += D(L(r.complex));
             std::string second = Sign();
             second += D(L(r.complex));
             return first + "," + second;
         }},
    {.id = kTopicArithmetic, .walk = WalkKind::Arithmetic},
    {.id = kTopicRounding, .solve = SolveRounding, .example = Rounding},
    {.id = kTopicExpandedNotation,
     .solve = [] { SolveExpandedNotation(ProblemText); },
     .example = LongNumber},
    {.id = kTopicSolvingEquations, .walk = WalkKind::Equation},
    {.id = kTopicSimplifyingPolynomials, .walk = WalkKind::Polynomial},
    {.id = kTopicEvaluatingPolynomials, .walk = WalkKind::Polynomial},
    {.id = kTopicAngles, .solve = [] { ClassifyAngle(ProblemText); }, .example = Angle},
    {.id = kTopicGraphLinearEquation, .walk = WalkKind::Equation},
    {.id = kTopicLineThroughTwoPoints,
     .solve = SolveLineThroughTwoPoints,
     .example =
         [](Request& r) {
             // Builds "(x1,y1)-(x2,y2)", the form SolveLineThroughTwoPoints splits at ")-(". The
             // first point is drawn before the second.
             std::string first = Point(r);
             return first + "-" + Point(r);
         }},
    {.id = kTopicPointQuadrant,
     .solve =
         [] {
             // TypedPoint has already set the graph's first point and stripped the parentheses, so
             // FindQuadrant receives the plain coordinate texts.
             const auto parts = TypedPoint();
             FindQuadrant(PartOf(parts, 0), PartOf(parts, 1));
         },
     .example = Point},
    {.id = kTopicPlottingPoint,
     .solve =
         [] {
             TypedPoint();
             // Mode 1 plots the single typed point; the two-point line uses mode 2.
             GraphMode = 1;
             Desk().ShowGraphWindow();
         },
     .example = Point},
    {.id = kTopicCelsiusToFahrenheit, .solve = [] { CelsiusToFahrenheit(ProblemText); }, .example = Digits},
    {.id = kTopicFahrenheitToCelsius, .solve = [] { FahrenheitToCelsius(ProblemText); }, .example = Digits},
    {.id = kTopicGramsToPounds, .solve = [] { GramsToPounds(ProblemText); }, .example = Digits},
    {.id = kTopicAbsoluteValues, .walk = WalkKind::Arithmetic},
    {.id = kTopicComplexArithmetic, .walk = WalkKind::Polynomial},
    {.id = kTopicNegativeExponents, .example = NegativeExponents},
};

}  // namespace

std::span<const TopicWork> TopicWorks() {
    // The span views the static rows, so it stays valid for the whole run.
    return kRows;
}

const TopicWork* FindTopicWork(int16_t id) {
    // A linear search in which the first row with the number wins. A found row may still have a
    // null solve, example or ready, as the walk rows do.
    for (const TopicWork& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace oz::frmPaper
