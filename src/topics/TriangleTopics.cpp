/*
 * Solves two triangle topics as worked steps. Each solver restates its inputs and places the
 * figure topic. It then either adds steps and shows them with DisplaySteps, or stops with StopWith
 * and returns before anything is shown. Similar triangles divides the side known on both triangles
 * to get a proportion, then divides each remaining first-triangle side by it. The Pythagorean
 * solver marks the first empty side. It then subtracts one squared leg from the squared
 * hypotenuse, or adds the two squared legs, and takes a rounded square root.
 */
#include "topics/TriangleTopics.h"

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "topics/TopicFrame.h"

namespace oz {

void SolveSimilarTriangles(const std::string& A1, const std::string& B1, const std::string& C1,
                           const std::string& A2, const std::string& B2, const std::string& C2) {
    Restate("a1 = " + A1 + ", b1 = " + B1 + ", c1 = " + C1 + ", a2 = " + A2 + ", b2 = " + B2 +
            ", c2 = " + C2);
    SetBoxTopicTop(kFigureTopicTop);
    // Only the first triangle is checked here; the second triangle's given side is checked once it
    // has been chosen below.
    if (!(NumberOf(A1) > 0 && NumberOf(B1) > 0 && NumberOf(C1) > 0)) {
        StopWith("All sides of a triangle must have a length greater than zero.",
                 "A triangle must have three sides.");
        return;
    }
    AddStep("The sides of a similar triangle are equally proportioned:",
            "In other words, #a1/a2# = #b1/b2# = #c1/c2#");

    // Side refers to the caller's string rather than copying it, so it is valid only during this
    // call.
    struct Side {
        const char* letter;
        const std::string& first;
    };
    const Side a{"a", A1}, b{"b", B1}, c{"c", C1};
    // The side given on both triangles, and the two to work out from it, in order.
    const bool givenA = !A2.empty();
    // If a2 is given, b and c are the sides to find. If a2 and b2 are both empty, c2 is the given
    // side and a, b are found. Otherwise b2 is the given side, and a and c are found.
    const bool givenC = !givenA && B2.empty();
    const Side& given = givenA ? a : givenC ? c : b;
    const std::string& S2 = givenA ? A2 : givenC ? C2 : B2;
    const Side& other1 = givenA ? b : a;
    const Side& other2 = givenC ? b : c;

    if (!(NumberOf(S2) > 0)) {
        StopWith("All sides of a triangle must have a length greater than zero.",
                 "It is impossible for a triangle to have a side less than or equal to 0.");
        return;
    }
    const std::string s = given.letter;
    // The proportion is rounded before use, so the other sides are divided by the value the steps
    // show. With a1 = 6 and a2 = 3, p is 2, and b1 = 4 then gives b2 = 2.
    const double p = Round(Divide(NumberOf(given.first), NumberOf(S2)), RoundDigits);
    const std::string pText = NumText(p);
    AddStep(
        "#" + s + "1/" + s + "2# = proportion",
        "Use the side of the triangle given on both triangles to determine the other side's proportions.");
    AddStep("#" + given.first + "/" + S2 + "# = " + pText, "Divide " + given.first + " by " + S2 + ".");
    AddStep("The ratio of every side must equal " + pText, "#a1/a2# = #b1/b2# = #c1/c2# = " + pText);
    // A proportion that rounds to 0 leaves nothing to divide the other sides by.
    if (p == 0) {
        StopWithDivisionByZero();
        return;
    }
    // Works out the two remaining sides in letter order, each as its first-triangle side divided
    // by p and then rounded.
    for (const Side* side : {&other1, &other2}) {
        const std::string x = side->letter;
        const std::string X2 = NumText(Round(Divide(NumberOf(side->first), p), RoundDigits));
        AddStep("#" + x + "1/" + x + "2# = " + pText, "Use " + pText + " to calculate " + x + "2.");
        AddStep("#" + side->first + "/" + x + "2# = " + pText,
                "Substitute the value of " + x + "1 (" + side->first + ") into the equation.");
        AddStep(x + "2 = " + X2, "Solve for " + x + "2.");
    }
    DisplaySteps();
}

void SolvePythagorean(std::string A, std::string B, std::string C) {
    // Only the first empty side becomes "?". The restatement shows it as "?", and the steps below
    // show it by its letter instead.
    for (std::string* side : {&A, &B, &C}) {
        if (side->empty()) {
            *side = "?";
            break;
        }
    }
    Restate("a = " + A + ", b = " + B + ", c = " + C);
    SetBoxTopicTop(kFigureTopicTop);
    if (A == "?") {
        A = "a";
    } else if (B == "?") {
        B = "b";
    } else if (C == "?") {
        C = "c";
    }
    AddStep(
        "a^2^ + b^2^ = c^2^",
        "This is the Pythagorean Theorem, used to calculate the lengths of the sides of right triangles.");
    AddStep(A + "^2^ + " + B + "^2^ = " + C + "^2^", "Substitute the given values.");

    // Both the squares and the positivity check read the text through NumberOf.
    const auto square = [](const std::string& side) { return Power(NumberOf(side), 2); };
    const auto positive = [](const std::string& s1, const std::string& s2) {
        if (NumberOf(s1) > 0 && NumberOf(s2) > 0) return true;
        StopWith("All sides of a triangle must be greater than zero.",
                 "It is impossible for a triangle to have a side less than or equal to 0.");
        return false;
    };
    // The hypotenuse must be strictly longer than the leg, so equal lengths also stop the solve.
    const auto longest = [](const std::string& hypotenuse, const std::string& leg) {
        if (NumberOf(hypotenuse) > NumberOf(leg)) return true;
        StopWith("Side c must be the longest side in a right triangle.",
                 "If side c is not longer than side a and b in a right triangle, it would not be able to "
                 "connect to "
                 "side a and b.");
        return false;
    };

    // The first branch finds a missing leg from the other leg and c. The else branch finds c, and
    // it also runs when no side was empty.
    if (A == "a" || B == "b") {
        const bool unknownA = A == "a";
        const std::string& leg = unknownA ? B : A;
        const std::string x = unknownA ? "a" : "b";
        // The length check runs only after the positivity check passes, so at most one StopWith
        // message is given.
        if (!positive(leg, C) || !longest(C, leg)) return;
        // With leg 3 and c 5, the squares are 9 and 25, their difference is 16, and the missing
        // leg is 4.
        const double legSquare = square(leg), hypSquare = square(C);
        AddStep(unknownA ? "a^2^ + " + NumText(legSquare) + " = " + NumText(hypSquare)
                         : NumText(legSquare) + " + b^2^ = " + NumText(hypSquare),
                "Calculate " + leg + "^2^ and " + C + "^2^.");
        AddStep(x + "^2^ = " + NumText(hypSquare - legSquare),
                "Subtract " + NumText(legSquare) + " from both sides.");
        AddStep(x + " = " + RoundedText(SquareRoot(hypSquare - legSquare)),
                "Take the square root of both sides.");
    } else {
        // Only a and b are checked, since c is the value being found.
        if (!positive(A, B)) return;
        const double aSquare = square(A), bSquare = square(B);
        AddStep(NumText(aSquare) + " + " + NumText(bSquare) + " = c^2^",
                "Calculate " + A + "^2^ and " + B + "^2^.");
        AddStep(NumText(aSquare + bSquare) + " = c^2^",
                "Add " + NumText(aSquare) + " and " + NumText(bSquare));
        // With a 3 and b 4, the steps show 9 + 16, then 25 = c^2^, then 5 = c.
        AddStep(RoundedText(SquareRoot(aSquare + bSquare)) + " = c", "Take the square root of both sides.");
    }
    DisplaySteps();
}

}  // namespace oz
