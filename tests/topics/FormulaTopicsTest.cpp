/*
 * Checks the formula topics by running each Calc function inside ExpectSolutions and comparing
 * every step pair it writes against an expected list. Each pair is a shown line and its
 * explanation. Every expected list opens with a restatement of the inputs paired with an empty
 * explanation. An invalid input ends the list with an error pair, either straight after that
 * restatement or after the substituted formula, depending on the topic. A trailing number on a
 * case sets the rounding places it runs with; cases without one expect two-place results. Formula
 * text uses a backtick for pi, #a/b# for fractions and ^n^ for exponents.
 */
#include "topics/FormulaTopics.h"
#include "topics/SolutionTable.h"
#include "topics/TopicFrame.h"

namespace oz {
namespace {

// Seven-decimal pi text, passed as the first argument to the area and volume topics that need pi;
// the last test pins it to NumText(Pi), so a change to either is caught there.
const std::string kPi = "3.1415926";
const char* const kByMultiplying = "Calculate the answer by multiplying.";

// The second argument of CalcCircumference picks the known measure: 1 reads the text as a radius
// (2 * pi * r), 2 as a diameter (pi * d). The multiply uses pi already rounded to the places
// setting. At two places, 2 * 3.14 * 5 = 31.4 and 3.14 * 10 = 31.4, where the full pi would give
// 31.42. At three places, 3.142 * 1 = 3.142.
TEST(CircleFormulas, WholeSolutions) {
    const char* const circumference = "Multiply all terms to calculate the circumference.";
    // A radius of 0 or below stops the solution right after the restatement, before any formula is
    // written; CalcDiameter with a radius of 0 writes the same pair.
    const StepPair radiusMessage{"The radius of a circle must be greater than 0.",
                                 "It is impossible for a circle to have a radius less than or equal to 0."};
    // Written for a diameter of 0 or below, both by CalcCircumference with 2 and by CalcRadius,
    // again straight after the restatement.
    const StepPair diameterMessage{
        "The diameter of a circle must be greater than 0.",
        "It is impossible for a circle to have a diameter less than or equal to 0."};
    // Each case is a name, the call to run, the expected pairs and an optional places setting.
    // Diameter 2 * 2.5 = 5 and radius 7 / 2 = 3.5 show results without trailing zeros.
    ExpectSolutions({
        {"circumference from the radius",
         [] { CalcCircumference("5", 1); },
         {{"radius = 5", ""},
          {"Circumference = 2 ` * radius",
           "This is the formula for calculating the circumference of a circle using radius."},
          {"Circumference = 2 ` * 5", "Substitute 5 in for radius."},
          {"Circumference = 31.4", circumference}}},
        {"circumference from the diameter",
         [] { CalcCircumference("10", 2); },
         {{"diameter = 10", ""},
          {"Circumference = ` * diameter",
           "This is the formula for calculating the circumference of a circle using diameter."},
          {"Circumference = ` * 10", "Substitute 10 in for diameter."},
          {"Circumference = 31.4", circumference}}},
        {"circumference multiplies by the rounded pi",
         [] { CalcCircumference("1", 2); },
         {{"diameter = 1", ""},
          {"Circumference = ` * diameter",
           "This is the formula for calculating the circumference of a circle using diameter."},
          {"Circumference = ` * 1", "Substitute 1 in for diameter."},
          {"Circumference = 3.142", circumference}},
         3},
        {"diameter",
         [] { CalcDiameter("2.5"); },
         {{"radius = 2.5", ""},
          {"Diameter = 2 * radius", "This is the formula for calculating diameter using radius."},
          {"Diameter = 2 * 2.5", "Substitute 2.5 in for radius."},
          {"Diameter = 5", "Multiply."}}},
        {"radius",
         [] { CalcRadius("7"); },
         {{"diameter = 7", ""},
          {"Radius = #diameter/2#", "This is the formula for calculating radius using diameter."},
          {"Radius = #7/2#", "Substitute 7 in for diameter."},
          {"Radius = 3.5", "Divide 7 by 2."}}},
        {"radius 0", [] { CalcCircumference("0", 1); }, {{"radius = 0", ""}, radiusMessage}},
        {"negative diameter", [] { CalcCircumference("-4", 2); }, {{"diameter = -4", ""}, diameterMessage}},
        {"diameter from radius 0", [] { CalcDiameter("0"); }, {{"radius = 0", ""}, radiusMessage}},
        {"radius from diameter 0", [] { CalcRadius("0"); }, {{"diameter = 0", ""}, diameterMessage}},
    });
}

// With a fourth argument of 0, CalcPerimeter uses the rectangle formula on the first two texts: 2
// * (3 + 4) = 14. With 5 it sums three sides, and the restatement lists the second argument as c
// and the third as b, so ("3", "5", "4") shows a = 3, b = 4, c = 5 and 3 + 4 + 5 = 12. A zero side
// here is reported only after the substitution line, unlike the circle topics above.
TEST(Perimeter, WholeSolutions) {
    const char* const addSides =
        "To find the perimeter of a shape, add the lengths of all sides of that shape.";
    // The rectangle explanation is addSides followed by two spaces and the opposite-sides note, so
    // both perimeter formulas share the same first sentence.
    const std::string rectangle = std::string(addSides) +
                                  "  Since the lengths of opposite sides of a square/rectangle will be "
                                  "equal, length and width can be added "
                                  "and multiplied by 2.";
    ExpectSolutions({
        {"rectangle",
         [] { CalcPerimeter("3", "4", "", 0); },
         {{"base = 3, height = 4", ""},
          {"Perimeter = 2 * (base + height)", rectangle},
          {"Perimeter = 2 * (3 + 4)", "Substitute 3 in for base, and 4 in for height."},
          {"Perimeter = 14", "Add 3 and 4 first, then multiply by 2."}}},
        {"triangle: sides a, c, b",
         [] { CalcPerimeter("3", "5", "4", 5); },
         {{"a = 3, b = 4, c = 5", ""},
          {"Perimeter = a + b + c", addSides},
          {"Perimeter = 3 + 4 + 5", "Substitute 3 in for a, 4 in for b, and 5 in for c."},
          {"Perimeter = 12", "Add all the terms to calculate the perimeter of the triangle."}}},
        {"rectangle side 0 after the substitution",
         [] { CalcPerimeter("0", "4", "", 0); },
         {{"base = 0, height = 4", ""},
          {"Perimeter = 2 * (base + height)", rectangle},
          {"Perimeter = 2 * (0 + 4)", "Substitute 0 in for base, and 4 in for height."},
          {"All sides of a square/rectangle must be greater than zero.",
           "It is impossible for a square/rectangle to have a side less than or equal to 0."}}},
        {"triangle side 0",
         [] { CalcPerimeter("3", "0", "4", 5); },
         {{"a = 3, b = 4, c = 0", ""},
          {"Perimeter = a + b + c", addSides},
          {"Perimeter = 3 + 4 + 0", "Substitute 3 in for a, 4 in for b, and 0 in for c."},
          {"All sides of a triangle must be greater than zero.",
           "It is impossible for a triangle to have a side less than or equal to 0."}}},
    });
}

// The third argument of CalcArea selects the shape: 1 rectangle, 2 circle, 3 triangle, 4
// parallelogram, 5 trapezoid. For the circle, the first text is pi and the second the radius. The
// fourth text is empty except for the trapezoid, where it is side b. Worked: triangle 0.5 * 3 * 5
// = 7.5, trapezoid 0.5 * 4 * (3 + 5) = 16.
TEST(Area, WholeSolutions) {
    const StepPair sides{"All sides must be greater than zero.",
                         "It is impossible to have a side less than or equal to 0."};
    // Circle cases show pi in the formula note and the substitution at the places setting but
    // compute with the full value. At two places, 3.1415926 * 4 = 12.566 rounds to 12.57, whereas
    // 3.14 * 4 would give 12.56. At five places, the note, the substitution and the result all
    // read 3.14159. A zero side or radius is reported after the substitution, with separate
    // wording for sides and radius.
    ExpectSolutions({
        {"rectangle",
         [] { CalcArea("3", "4", 1, ""); },
         {{"base = 3, height = 4", ""},
          {"Area = base * height",
           "This is the formula for calculating the area of a square/rectangle, and parallelogram."},
          {"Area = 3 * 4", "Substitute the base and height of the shape into the formula."},
          {"Area = 12", kByMultiplying}}},
        {"circle, computed with the full pi",
         [=] { CalcArea(kPi, "2", 2, ""); },
         {{"radius = 2", ""},
          {"Area = ` * radius^2^   (` equals about 3.14 or about #22/7#)",
           "This is the formula for calculating the area of a circle."},
          {"Area = 3.14 * 2^2^", "Substitute the value of pi and the radius into the formula."},
          {"Area = 12.57", kByMultiplying}}},
        {"circle with five places",
         [=] { CalcArea(kPi, "1", 2, ""); },
         {{"radius = 1", ""},
          {"Area = ` * radius^2^   (` equals about 3.14159 or about #22/7#)",
           "This is the formula for calculating the area of a circle."},
          {"Area = 3.14159 * 1^2^", "Substitute the value of pi and the radius into the formula."},
          {"Area = 3.14159", kByMultiplying}},
         5},
        {"triangle",
         [] { CalcArea("3", "5", 3, ""); },
         {{"base = 3, height = 5", ""},
          {"Area = #1/2# * base * height", "This is the formula for calculating the area of a triangle."},
          {"Area = #1/2# * 3 * 5", "Substitute the base and height of the triangle into the formula."},
          {"Area = 7.5", kByMultiplying}}},
        {"trapezoid",
         [] { CalcArea("3", "4", 5, "5"); },
         {{"height = 4, a = 3, b = 5", ""},
          {"Area = #1/2# * height * (a + b)", "This is the formula for calculating the area of a trapezoid."},
          {"Area = #1/2# * 4 * (3 + 5)", "Substitute the values of a, b, and height into the formula."},
          {"Area = 16", kByMultiplying}}},
        {"parallelogram side 0",
         [] { CalcArea("0", "4", 4, ""); },
         {{"base = 0, height = 4", ""},
          {"Area = base * height",
           "This is the formula for calculating the area of a square/rectangle, and parallelogram."},
          {"Area = 0 * 4", "Substitute the base and height of the shape into the formula."},
          sides}},
        {"circle radius 0",
         [=] { CalcArea(kPi, "0", 2, ""); },
         {{"radius = 0", ""},
          {"Area = ` * radius^2^   (` equals about 3.14 or about #22/7#)",
           "This is the formula for calculating the area of a circle."},
          {"Area = 3.14 * 0^2^", "Substitute the value of pi and the radius into the formula."},
          {"The radius must be greater than zero.",
           "It is impossible to have a radius less than or equal to 0."}}},
    });
}

// The fourth argument of CalcVolume selects box 1, cylinder 2, cone 3, pyramid 4, sphere 5. The
// round shapes take pi text first, then radius and height. Cylinder and cone add a pair expanding
// base into pi * radius^2, and the sphere is given "NA" as height, which its restatement leaves
// out. Worked: cylinder pi * 1 * 2 = 6.283 gives 6.28, cone a third of pi * 1 * 3 gives 3.14,
// sphere 4/3 * pi = 4.189 gives 4.19, pyramid (3 * 4 * 5) / 3 = 20.
TEST(Volume, WholeSolutions) {
    // Starts with three spaces, matching the gap before the parenthesised pi note in the area
    // formula lines, so the concatenated volume lines compare equal.
    const std::string piNote = "   (` equals about 3.14 or about #22/7#)";
    const char* const circleBase = "The base is equal to the area of a circle.";
    ExpectSolutions({
        {"box",
         [] { CalcVolume("2", "3", "4", 1); },
         {{"length = 2, width = 3, height = 4", ""},
          {"Volume = length * width * height",
           "This is the formula for calculating the volume of a cube/box."},
          {"Volume = 2 * 3 * 4",
           "Substitute the length, width, and height of the cube/box into the formula."},
          {"Volume = 24", kByMultiplying}}},
        {"cylinder",
         [=] { CalcVolume(kPi, "1", "2", 2); },
         {{"radius = 1, height = 2", ""},
          {"Volume = base * height", "This is the formula for calculating the volume of a cylinder."},
          {"Volume = ` * radius^2^ * height" + piNote, circleBase},
          {"Volume = 3.14 * 1^2^ * 2",
           "Substitute the value of pi, radius, and height of the cylinder into the formula."},
          {"Volume = 6.28", kByMultiplying}}},
        {"cone",
         [=] { CalcVolume(kPi, "1", "3", 3); },
         {{"radius = 1, height = 3", ""},
          {"Volume = #1/3# base * height", "This is the formula for calculating the volume of a cone."},
          {"Volume = #1/3# * ` * radius^2^ * height" + piNote, circleBase},
          {"Volume = #1/3# * 3.14 * 1^2^ * 3",
           "Substitute the value of pi, radius, and height of the cone into the formula."},
          {"Volume = 3.14", kByMultiplying}}},
        {"pyramid",
         [] { CalcVolume("3", "4", "5", 4); },
         {{"length = 3, width = 4, height = 5", ""},
          {"Volume = #1/3# * (length * width * height)",
           "This is the formula for calculating the volume of a pyramid."},
          {"Volume = #1/3# * (3 * 4 * 5)",
           "Substitute the length, width, and height of the pyramid into the formula."},
          {"Volume = 20", kByMultiplying}}},
        {"sphere",
         [=] { CalcVolume(kPi, "1", "NA", 5); },
         {{"radius = 1", ""},
          {"Volume = #4/3# * ` * radius^3^" + piNote,
           "This is the formula for calculating the volume of a sphere."},
          {"Volume = #4/3# * 3.14 * 1^3^", "Substitute the value of pi and radius into the formula."},
          {"Volume = 4.19", kByMultiplying}}},
        {"cylinder height 0",
         [=] { CalcVolume(kPi, "1", "0", 2); },
         {{"radius = 1, height = 0", ""},
          {"Volume = base * height", "This is the formula for calculating the volume of a cylinder."},
          {"Volume = ` * radius^2^ * height" + piNote, circleBase},
          {"Volume = 3.14 * 1^2^ * 0",
           "Substitute the value of pi, radius, and height of the cylinder into the formula."},
          {"All lengths must be greater than zero.",
           "It is impossible to have a length less than or equal to 0."}}},
    });
}

// NumText of the Pi constant gives seven decimals; the pi-taking cases above depend on kPi
// matching it exactly.
TEST(Formulas, PiTextIsTheSevenDecimals) {
    EXPECT_EQ(NumText(Pi), kPi);
}

}  // namespace
}  // namespace oz
