/*
 * Converts among mixed, improper, decimal and fractional forms, simplifies fractions, and works
 * ratios and proportions as line and explanation pairs. Helpers that return text (MixedToImproper,
 * ImproperToMixed, ReduceFractionStr, DecimalToFractionStr) do the arithmetic, and the topic
 * functions write pairs around their results. ReduceFractionStr also reports through the shared
 * LastGCF, which SimplifyFraction reads straight after calling it. SimplifyFraction and
 * DecimalToFraction take a Standalone flag, and when it is false they only append pairs. This is
 * how MixedToFraction and DecimalToFraction add a simplification to their own list before a single
 * DisplaySteps.
 */
#include "topics/FractionTopics.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "engine/Conversions.h"
#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "topics/TopicFrame.h"

namespace oz {

namespace {

// Numerator and denominator of a fraction text as numbers.
void FractionValues(const std::string& text, double& n, double& d) {
    std::string num, den;
    FractionParts(text, num, den);
    n = NumberOf(num);
    d = NumberOf(den);
}

const char* const kZeroDenominatorLine = "This fraction isn't valid because division by zero is illegal.";
const char* const kImpossibleDivision = "It is mathematically impossible to divide any number by 0.";

}  // namespace

std::string MixedToImproper(const std::string& W, const std::string& F) {
    double n, d;
    FractionValues(F, n, d);
    // The whole part times the denominator plus the numerator, over the same denominator: W "2"
    // and F "3/4" give "11/4".
    return NumText(NumberOf(W) * d + n) + "/" + NumText(d);
}

void MixedToFraction(const std::string& W, const std::string& F) {
    double n, d;
    FractionValues(F, n, d);
    const double w = WholeValue(W);
    const std::string mixed = W + FractionMarkup(F);
    Restate(mixed);
    AddStep("To convert " + mixed + " from a mixed number to fractional notation:",
            mixed + " is the same as writing " + W + " + " + FractionMarkup(F) + ".");
    AddStep("Multiply the whole number by the denominator of the fraction:",
            "The whole number is the number on the left (without a denominator), and the fraction portion is "
            "on the right.");
    AddStep(W + " * " + NumText(d) + " = " + NumText(w * d), "Multiply.");
    AddStep("Add the numerator of the fraction to the result:",
            "The numerator is the number on top in a fraction.");
    AddStep(NumText(w * d) + " + " + NumText(n) + " = " + NumText(w * d + n), "Add.");
    AddStep("Keep the denominator of the original fraction:",
            "The original fraction is the fraction in the original mixed number.");
    const std::string improper = MixedToImproper(W, F);
    // The improper fraction is written before the zero-denominator test, so with d = 0 it still
    // shows, followed by the stop pair.
    AddStep("#" + improper + "#", "This is mixed notation.");
    if (d == 0) {
        StopWith("This is not valid because division by 0 is not allowed.", kImpossibleDivision);
        return;
    }
    // Simplification pairs are appended only when reducing changes the text: "2 2/4" becomes 10/4,
    // which reduces to 5/2.
    if (ReduceFractionStr(improper) != improper) SimplifyFraction(improper, false);
    DisplaySteps();
}

std::string ImproperToMixed(const std::string& P) {
    double n, d;
    FractionValues(P, n, d);
    // An empty result marks a zero denominator. Equal n and d give "1", and a fraction with n
    // below d comes back unchanged.
    if (d == 0) return "";
    if (n == d) return "1";
    if (n < d) return P;
    // For "11/4", the quotient 2.75 gives the whole part 2 and Mod gives the numerator 3, so the
    // result is "2 #3/4#". An even division such as 8/4 leaves a zero numerator, which
    // FractionToMixed shows as the whole number alone.
    return NumText(Int(Divide(n, d))) + " #" + WholeText(Mod(n, d)) + "/" + NumText(d) + "#";
}

void FractionToMixed(const std::string& P) {
    double n, d;
    FractionValues(P, n, d);
    Restate(FractionMarkup(P));
    AddStep("To convert " + FractionMarkup(P) + " from fractional notation to a mixed number:",
            "A mixed number is a whole number, followed by a fraction.");
    if (d == 0) {
        AddStep(kZeroDenominatorLine, kImpossibleDivision);
    } else if (n == d) {
        AddStep("A number other than 0 divided by itself equals 1.",
                "#" + NumText(n) + "/" + NumText(d) + "# = 1");
    } else if (n < d) {
        AddStep("The numerator must be greater than the denominator to convert to mixed notation.",
                "If the numerator is not greater than the denominator, then the denominator can't divide "
                "into the "
                "numerator to form a whole number.");
    } else {
        const std::string q = NumText(Int(Divide(n, d)));
        const int32_t r = Mod(n, d);
        const std::string quotient =
            "#" + NumText(n) + "/" + NumText(d) + "# = " + q + " with a remainder of " + WholeText(r) + ".";
        AddStep("The denominator divides into the numerator " + q + " times.", quotient);
        AddStep(
            q + " becomes the whole number.",
            "The remainder of the division will become the numerator of the fraction portion of the mixed "
            "number.");
        AddStep("The remainder of that division becomes the numerator of the fraction:", quotient);
        AddStep(q + " #" + WholeText(r) + "/?#", "Mixed number format.");
        if (r != 0) {
            AddStep("Keep the denominator of the original fraction:",
                    "The denominator is the number on the bottom of a fraction.");
            AddStep(ImproperToMixed(P), "Mixed number format.");
        } else {
            AddStep("Since the numerator is 0, the fraction portion is not necessary.",
                    "The fraction portion equals 0, since 0 divided by any number (other than 0) equals 0.");
            AddStep(q, "Whole number format.");
        }
    }
    DisplaySteps();
}

std::string ReduceFractionStr(const std::string& P) {
    // LastGCF is reset on every call. It ends as -1 for a zero denominator, as the common divisor
    // when one above 1 was divided out, and as 0 otherwise, including when the quotient is
    // returned whole.
    LastGCF = 0;
    double n, d;
    FractionValues(P, n, d);
    if (d == 0) {
        LastGCF = -1;
        return "";
    }
    const int32_t wn = WholeValue(n);
    const int32_t wd = WholeValue(d);
    // When the whole denominator divides the whole numerator, the fraction is a whole number:
    // "8/4" returns "2".
    if (Mod(wn, wd) == 0) return NumText(Divide(n, d));
    // The largest divisor above 1 of both is their greatest common divisor, when that is above 1.
    const int64_t g = std::gcd(std::llabs(wn), std::llabs(wd));
    if (g > 1 && g <= std::llabs(wn)) LastGCF = static_cast<int32_t>(g);
    if (LastGCF == 0) return NumText(n) + "/" + NumText(d);
    return NumText(n / LastGCF) + "/" + NumText(d / LastGCF);
}

void SimplifyFraction(const std::string& P, bool Standalone) {
    if (Standalone) Restate(FractionMarkup(P));
    AddStep(FractionMarkup(P) + " simplified:",
            "To simplify a fraction, divide the numerator and denominator by the largest number that divides "
            "evenly into both.");
    const std::string R = ReduceFractionStr(P);
    // LastGCF here is the value left by the ReduceFractionStr call just above; any other reduce in
    // between would overwrite it.
    if (LastGCF == -1) {
        AddStep("This is not valid because division by 0 is illegal.",
                "It is impossible to divide any number by 0.");
    } else {
        if (LastGCF != 0) {
            AddStep(WholeText(LastGCF) + " can be divided evenly into the numerator and denominator:",
                    WholeText(LastGCF) +
                        " is the largest whole number that divides evenly into both the numerator and "
                        "denominator.");
        }
        // R reads as a number only when it comes from the whole-quotient branch of
        // ReduceFractionStr.
        if (ReadsAsNumber(R)) {
            AddStep(R, "The numerator divided evenly into the denominator.");
        } else if (R != P) {
            AddStep("#" + R + "#", FractionMarkup(P) + " simplified: #" + R + "#");
        } else {
            AddStep("Already simplified.",
                    "There is no whole number that divides evenly into the numerator and denominator.");
        }
    }
    if (Standalone) DisplaySteps();
}

void RatioToFraction(const std::string& P) {
    // For "3:4" the parts are "3" and "4", shown as #3/4#.
    const std::string a = SplitPart(P, ":", 0);
    const std::string b = SplitPart(P, ":", 1);
    Restate(P);
    AddStep("The proper notation for ratios:", "A ratio is written as a fraction.");
    AddStep("The first number (" + a + ") becomes the numerator:",
            "The number to the left of the ':' becomes the top number in the fraction.");
    AddStep("The second number (" + b + ") becomes the denominator:",
            "The number to the right of the ':' becomes the bottom number in the fraction.");
    AddStep("#" + a + "/" + b + "#", "#" + a + "/" + b + "# is a " + a + " to " + b + " ratio.");
    DisplaySteps();
}

void SolveProportion(const std::string& A, const std::string& B, const std::string& C, const std::string& D) {
    // The text "x" marks the unknown box; any other text is a given value.
    const auto given = [](const std::string& s) { return s != "x"; };
    const auto zero = [&](const std::string& s) { return given(s) && NumberOf(s) == 0; };
    const std::string proportion = "#" + A + "/" + B + "# = #" + C + "/" + D + "#";
    Restate(proportion);
    SetBoxTopicTop(kBoxTopicTop);
    // The side that x is divided out of must not be 0 either: a zero there has no solution.
    const bool zeroDivisor = (D == "x" && zero(A)) || (B == "x" && zero(C));
    if (zero(B) || zero(D) || zeroDivisor) {
        StopWithDivisionByZero();
        return;
    }
    AddStep(
        "Two fractions (ratios) are proportional if the cross products are equal.",
        "To find out if the cross products are equal, multiply the numerator of the first fraction by the "
        "denominator of the second fraction and determine if that amount is equal to multiplying the "
        "denominator of the first fraction by the numerator of the second fraction.");
    AddStep(proportion, "Substitute known values.");
    AddStep(A + " * " + D + " = " + B + " * " + C, "Cross multiply.");

    // x is divided out of the cross product it stands in, by the number beside it there.
    const bool xWithA = A == "x" || D == "x";
    // The divisor is the number that shares a cross product with x. For x/4 = 6/8, x * 8 = 4 * 6,
    // so the divisor is 8, known is 24 and x = 3, shown as #3/4# = #6/8#. For 2/x = 4/10, 20 = x *
    // 4, so x = 5.
    const std::string& divisor = D == "x" ? A : C == "x" ? B : B == "x" ? C : D;
    const double known = xWithA ? NumberOf(B) * NumberOf(C) : NumberOf(A) * NumberOf(D);
    // The quotient is rounded to the user's digits before it is shown and substituted back.
    const std::string v = NumText(Round(Divide(known, NumberOf(divisor)), RoundDigits));
    const std::string under = "/[" + divisor + "]#";
    const std::string division = xWithA ? "#" + A + " * " + D + under + " = #" + NumText(known) + under
                                        : "#" + NumText(known) + under + " = #" + B + " * " + C + under;
    const std::string solution = xWithA ? "x = " + v : v + " = x";
    const auto solved = [&](const std::string& s) { return s == "x" ? v : s; };
    const std::string result =
        "#" + solved(A) + "/" + solved(B) + "# = #" + solved(C) + "/" + solved(D) + "#";
    AddStep(division, "Divide both sides by " + divisor + ".");
    AddStep(solution, "Solve for x.");
    AddStep(result, "Replace the value of x into the fraction to show the correct proportion.");
    DisplaySteps();
}

std::string DecimalToFractionStr(std::string S) {
    // A leading point gets a 0 in front, with the sign kept: "-.5" becomes "-0.5" and ".5" becomes
    // "0.5".
    if (Left(S, 2) == "-.") S = "-0." + Mid(S, 3);
    if (Left(S, 1) == ".") S = "0" + S;
    // InStr gives the 1-based place of the point, or 0 when there is none, and the digits after it
    // set the power of 10. For "1.25" the digits are "125" and the result "125/100"; "7" gives
    // "7/1".
    const long point = InStr(S, ".");
    const std::string fraction = point > 0 ? Mid(S, point + 1) : "";
    const std::string digits = Replace(S, ".", "");
    if (fraction.empty()) return NumText(NumberOf(digits)) + "/1";
    return NumText(NumberOf(digits)) + "/" + NumText(std::pow(10.0, static_cast<double>(Len(fraction))));
}

void DecimalToFraction(const std::string& P, bool Standalone) {
    if (Standalone) Restate(P);
    AddStep("The fractional notation of " + P + " is:",
            "Fractional notation is shown as: #numerator/denominator#");
    AddStep("Move the decimal to the far right and divide by 10^number of times decimal moved^:",
            "For every position the place value moves to the right, divide by 10.");
    const std::string R = DecimalToFractionStr(P);
    AddStep("#" + R + "#", P + " written as a fraction.");
    // A reducible result gets simplification pairs in this same list: "125/100" goes on to 5/4.
    if (ReduceFractionStr(R) != R) SimplifyFraction(R, false);
    if (Standalone) DisplaySteps();
}

void FractionToDecimal(const std::string& P) {
    const std::string V = FractionToDecimalStr(P, true);
    const std::string shown = FractionMarkup(P);
    Restate(shown);
    AddStep(shown + " converted to decimal:",
            "To convert to decimal notation, the division symbol must be eliminated.");
    // An empty result from FractionToDecimalStr is taken as a zero denominator, and a result equal
    // to P as text with no division to do.
    if (V.empty()) {
        AddStep(kZeroDenominatorLine, kImpossibleDivision);
    } else if (V == P) {
        AddStep(shown + " is already in decimal form.", "No division symbol was in the original fraction.");
    } else {
        AddStep("Divide the numerator by the denominator:",
                "Divide the number above the division symbol by the number below the division symbol.");
        AddStep(V, shown + " in decimal form.");
    }
    DisplaySteps();
}

}  // namespace oz
