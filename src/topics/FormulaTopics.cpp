/*
 * Works measurement formulas from box values into line and explanation pairs. The circle topics go
 * through CircleFormula with one value, and the multi-box topics build a Worked record and hand it
 * to Work. Both set the box topic top to kFigureTopicTop and check values with AllPositive, which
 * writes the stop pair for the first value not above 0; both end with DisplaySteps. Formula and
 * substitution lines are built from the typed texts, while result lines are computed from the
 * NumberOf values. CircleFormula checks before writing any formula pair, but Work writes its
 * formula and substitution pairs first, so these still show when a value fails.
 */
#include "topics/FormulaTopics.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "topics/TopicFrame.h"

namespace oz {

namespace {

// A stop pair: the line and its explanation, written when a value is not above 0.
struct Message {
    const char* line;
    const char* explain;
};
const Message kRadiusOfCircle{"The radius of a circle must be greater than 0.",
                              "It is impossible for a circle to have a radius less than or equal to 0."};
const Message kDiameterOfCircle{"The diameter of a circle must be greater than 0.",
                                "It is impossible for a circle to have a diameter less than or equal to 0."};
const Message kRectangleSides{
    "All sides of a square/rectangle must be greater than zero.",
    "It is impossible for a square/rectangle to have a side less than or equal to 0."};
const Message kTriangleSides{"All sides of a triangle must be greater than zero.",
                             "It is impossible for a triangle to have a side less than or equal to 0."};
const Message kSides{"All sides must be greater than zero.",
                     "It is impossible to have a side less than or equal to 0."};
const Message kRadius{"The radius must be greater than zero.",
                      "It is impossible to have a radius less than or equal to 0."};
const Message kLengths{"All lengths must be greater than zero.",
                       "It is impossible to have a length less than or equal to 0."};

// True when every value is above 0; otherwise writes the message pair, draws, and is false.
bool AllPositive(const std::vector<double>& values, const Message& message) {
    for (double v : values) {
        // Testing !(v > 0) rather than v <= 0 also fails a NaN value, since every comparison with
        // NaN is false.
        if (!(v > 0)) {
            StopWith(message.line, message.explain);
            return false;
        }
    }
    return true;
}

// The words that follow a formula showing the pi sign.
std::string PiNote() {
    // The note gives pi in its rounded form and as the fraction 22/7.
    return "   (` equals about " + RoundedText(Pi) + " or about #22/7#)";
}

// One circle formula: value check right after the restatement, then the formula, substitution
// and result pairs that `pairs` builds from the value.
using Pairs = std::vector<std::pair<std::string, std::string>>;
void CircleFormula(const std::string& restatement, const std::string& V, const Message& message,
                   const std::function<Pairs(double)>& pairs) {
    Restate(restatement);
    SetBoxTopicTop(kFigureTopicTop);
    const double v = NumberOf(V);
    if (!AllPositive({v}, message)) return;
    // pairs is called only after the check passes, so a result is computed only for a value above
    // 0.
    for (const auto& [line, explain] : pairs(v)) AddStep(line, explain);
    DisplaySteps();
}

using Values = std::vector<double>;
const char* const kByMultiplying = "Calculate the answer by multiplying.";

// A formula worked from several boxes: the restatement, the formula and substitution pairs, the
// check that every value the formula uses is above 0, then the result.
struct Worked {
    std::string restatement;
    Pairs pairs;
    std::vector<std::string> used;  // the box texts the formula reads, in the order `result` takes them
    // A reference: each Worked here is a temporary built in a call to Work, and the message it
    // names is one of the constants above.
    const Message& message;
    // Maps the values read from used, in that order, to the result line.
    std::function<std::string(const Values&)> result;
    std::string resultExplain;
};

void Work(const Worked& w) {
    // Here the top is set before the restatement, the reverse of CircleFormula's order.
    SetBoxTopicTop(kFigureTopicTop);
    Restate(w.restatement);
    for (const auto& [line, explain] : w.pairs) AddStep(line, explain);
    Values values;
    // Each used text is read in order, so v[0] in the result is the first text listed.
    for (const std::string& text : w.used) values.push_back(NumberOf(text));
    if (!AllPositive(values, w.message)) return;
    AddStep(w.result(values), w.resultExplain);
    DisplaySteps();
}

}  // namespace

void CalcCircumference(const std::string& V, int16_t Mode) {
    const char* const result = "Multiply all terms to calculate the circumference.";
    // Pi is rounded once to the user's digits and shared by both lambdas. With two digits, a
    // radius of 3 gives 3.14 * 2 * 3 = 18.84.
    const double pi = Round(Pi, RoundDigits);
    // Any Mode other than 1 takes the diameter branch.
    if (Mode == 1) {
        // The lambda captures V, pi and result by reference; CircleFormula calls it before
        // returning, while they are still alive.
        CircleFormula("radius = " + V, V, kRadiusOfCircle, [&](double v) -> Pairs {
            return {{"Circumference = 2 ` * radius",
                     "This is the formula for calculating the circumference of a circle using radius."},
                    {"Circumference = 2 ` * " + V, "Substitute " + V + " in for radius."},
                    {"Circumference = " + NumText(pi * 2 * v), result}};
        });
    } else {
        CircleFormula("diameter = " + V, V, kDiameterOfCircle, [&](double v) -> Pairs {
            return {{"Circumference = ` * diameter",
                     "This is the formula for calculating the circumference of a circle using diameter."},
                    {"Circumference = ` * " + V, "Substitute " + V + " in for diameter."},
                    {"Circumference = " + NumText(pi * v), result}};
        });
    }
}

void CalcDiameter(const std::string& V) {
    CircleFormula("radius = " + V, V, kRadiusOfCircle, [&](double v) -> Pairs {
        return {{"Diameter = 2 * radius", "This is the formula for calculating diameter using radius."},
                {"Diameter = 2 * " + V, "Substitute " + V + " in for radius."},
                {"Diameter = " + NumText(v + v), "Multiply."}};
    });
}

void CalcRadius(const std::string& V) {
    CircleFormula("diameter = " + V, V, kDiameterOfCircle, [&](double v) -> Pairs {
        return {{"Radius = #diameter/2#", "This is the formula for calculating radius using diameter."},
                {"Radius = #" + V + "/2#", "Substitute " + V + " in for diameter."},
                {"Radius = " + NumText(v / 2), "Divide " + NumText(v) + " by 2."}};
    });
}

void CalcPerimeter(const std::string& A, const std::string& B, const std::string& C, int16_t Shape) {
    const std::string addSides =
        "To find the perimeter of a shape, add the lengths of all sides of that shape.";
    // Only Shape 5 is the triangle; every other value takes the rectangle branch.
    if (Shape == 5) {
        // The restatement names C as b and B as c, while the sum takes A, B and C in order; since
        // addition is order-free, the result is the same.
        Work({"a = " + A + ", b = " + C + ", c = " + B,
              {{"Perimeter = a + b + c", addSides},
               {"Perimeter = " + A + " + " + C + " + " + B,
                "Substitute " + A + " in for a, " + C + " in for b, and " + B + " in for c."}},
              {A, B, C},
              kTriangleSides,
              [](const Values& v) { return "Perimeter = " + NumText((v[0] + v[1]) + v[2]); },
              "Add all the terms to calculate the perimeter of the triangle."});
    } else {
        // The doubled sum is formed by adding it to itself: base 3 and height 4 give 7 + 7 = 14.
        Work({"base = " + A + ", height = " + B,
              {{"Perimeter = 2 * (base + height)", addSides +
                                                       "  Since the lengths of opposite sides of a "
                                                       "square/rectangle will be equal, length and width "
                                                       "can be added and multiplied by 2."},
               {"Perimeter = 2 * (" + A + " + " + B + ")",
                "Substitute " + A + " in for base, and " + B + " in for height."}},
              {A, B},
              kRectangleSides,
              [](const Values& v) { return "Perimeter = " + NumText((v[0] + v[1]) + (v[0] + v[1])); },
              "Add " + A + " and " + B + " first, then multiply by 2."});
    }
}

void CalcArea(const std::string& A, const std::string& B, int16_t Shape, const std::string& C) {
    // Area results go through RoundedText and so follow the rounding setting, unlike the NumText
    // used for perimeters.
    const auto area = [](double value) { return "Area = " + RoundedText(value); };
    switch (Shape) {
        case 2:
            // A carries the pi value and is in used, so a pi not above 0 also stops the topic with
            // the radius message. For pi 3.14 and radius 2 the area is 3.14 * 4 = 12.56.
            Work({"radius = " + B,
                  {{"Area = ` * radius^2^" + PiNote(),
                    "This is the formula for calculating the area of a circle."},
                   {"Area = " + RoundedText(NumberOf(A)) + " * " + B + "^2^",
                    "Substitute the value of pi and the radius into the formula."}},
                  {A, B},
                  kRadius,
                  [&](const Values& v) { return area(v[0] * Power(v[1], 2)); },
                  kByMultiplying});
            break;
        case 3:
            // Base 6 and height 4 give (6 * 0.5) * 4 = 12.
            Work({"base = " + A + ", height = " + B,
                  {{"Area = #1/2# * base * height",
                    "This is the formula for calculating the area of a triangle."},
                   {"Area = #1/2# * " + A + " * " + B,
                    "Substitute the base and height of the triangle into the formula."}},
                  {A, B},
                  kSides,
                  [&](const Values& v) { return area((v[0] * 0.5) * v[1]); },
                  kByMultiplying});
            break;
        case 5:
            // The restatement lists B first, as the height. With a = 3, height 4 and b = 5 the
            // area is (3 + 5) * (4 * 0.5) = 16.
            Work({"height = " + B + ", a = " + A + ", b = " + C,
                  {{"Area = #1/2# * height * (a + b)",
                    "This is the formula for calculating the area of a trapezoid."},
                   {"Area = #1/2# * " + B + " * (" + A + " + " + C + ")",
                    "Substitute the values of a, b, and height into the formula."}},
                  {A, B, C},
                  kSides,
                  [&](const Values& v) { return area((v[0] + v[2]) * (v[1] * 0.5)); },
                  kByMultiplying});
            break;
        default:
            // Shape 1, Shape 4 (the parallelogram) and any unlisted value all come here.
            Work({"base = " + A + ", height = " + B,
                  {{"Area = base * height",
                    "This is the formula for calculating the area of a square/rectangle, and parallelogram."},
                   {"Area = " + A + " * " + B,
                    "Substitute the base and height of the shape into the formula."}},
                  {A, B},
                  kSides,
                  [&](const Values& v) { return area(v[0] * v[1]); },
                  kByMultiplying});
            break;
    }
}

void CalcVolume(const std::string& A, const std::string& B, const std::string& C, int16_t Shape) {
    const auto volume = [](double value) { return "Volume = " + RoundedText(value); };
    const std::string lengthWidthHeight = "length = " + A + ", width = " + B + ", height = " + C;
    switch (Shape) {
        case 2:
        case 3: {
            // The cylinder and the cone: a circle for a base, a third of the product for the cone.
            const bool cone = Shape == 3;
            const std::string third = cone ? "#1/3# * " : "";
            const std::string solid = cone ? "cone" : "cylinder";
            // Pi arrives as A and is checked along with the radius and height, though the
            // restatement names only those two. With pi 3.14, radius 2 and height 5, the cylinder
            // gives 3.14 * 4 * 5 = 62.8 and the cone a third of that, 20.93 to two places.
            Work({"radius = " + B + ", height = " + C,
                  {{cone ? "Volume = #1/3# base * height" : "Volume = base * height",
                    "This is the formula for calculating the volume of a " + solid + "."},
                   {"Volume = " + third + "` * radius^2^ * height" + PiNote(),
                    "The base is equal to the area of a circle."},
                   {"Volume = " + third + RoundedText(NumberOf(A)) + " * " + B + "^2^ * " + C,
                    "Substitute the value of pi, radius, and height of the " + solid + " into the formula."}},
                  {A, B, C},
                  kLengths,
                  [&](const Values& v) {
                      return volume(cone ? ((v[0] * (1.0 / 3)) * Power(v[1], 2)) * v[2]
                                         : (v[0] * Power(v[1], 2)) * v[2]);
                  },
                  kByMultiplying});
            break;
        }
        case 4:
            // Length 3, width 4 and height 5 give (1/3) * 60 = 20.
            Work({lengthWidthHeight,
                  {{"Volume = #1/3# * (length * width * height)",
                    "This is the formula for calculating the volume of a pyramid."},
                   {"Volume = #1/3# * (" + A + " * " + B + " * " + C + ")",
                    "Substitute the length, width, and height of the pyramid into the formula."}},
                  {A, B, C},
                  kSides,
                  [&](const Values& v) { return volume((1.0 / 3) * ((v[0] * v[1]) * v[2])); },
                  kByMultiplying});
            break;
        case 5:
            // With pi 3.14 and radius 3 the sphere gives (3.14 * 4/3) * 27 = 113.04.
            Work({"radius = " + B,
                  {{"Volume = #4/3# * ` * radius^3^" + PiNote(),
                    "This is the formula for calculating the volume of a sphere."},
                   {"Volume = #4/3# * " + RoundedText(NumberOf(A)) + " * " + B + "^3^",
                    "Substitute the value of pi and radius into the formula."}},
                  {A, B},
                  kRadius,
                  [&](const Values& v) { return volume((v[0] * (4.0 / 3)) * Power(v[1], 3)); },
                  kByMultiplying});
            break;
        default:
            // Shape 1, the box, and any unlisted value come here.
            Work({lengthWidthHeight,
                  {{"Volume = length * width * height",
                    "This is the formula for calculating the volume of a cube/box."},
                   {"Volume = " + A + " * " + B + " * " + C,
                    "Substitute the length, width, and height of the cube/box into the formula."}},
                  {A, B, C},
                  kSides,
                  [&](const Values& v) { return volume((v[0] * v[1]) * v[2]); },
                  kByMultiplying});
            break;
    }
}

}  // namespace oz
