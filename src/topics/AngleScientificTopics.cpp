/*
 * Draws and names an angle, and converts, multiplies or divides numbers in scientific notation,
 * each routine restating the problem, adding worded steps with a reason beside each, then
 * displaying them. Numbers travel as text: each is read with NumberOf and written back with
 * NumText, so every intermediate value is whatever that text holds. The angle routine draws on
 * paper sheet 0 before its steps, while the scientific routines set the box top first. An angle
 * outside its range or a zero divisor stops with a message instead of reaching DisplaySteps.
 */
#include "topics/AngleScientificTopics.h"

#include <cmath>
#include <cstdint>

#include "engine/State.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "topics/TopicFrame.h"
#include "topics/TopicNumbers.h"

namespace oz {

void ClassifyAngle(const std::string& P) {
    Restate(P);
    Surface& paper = PaperSheet(0);
    paper.DrawWidth = 2;
    const double d = NumberOf(P);
    // Written negated so that a value failing both comparisons is rejected as well as one out of
    // range; 180 is allowed, 0 is not.
    if (!(d > 0 && d <= 180))
        return StopWith("An angle must have a measurement greater than 0^o^ and no more than 180^o^.",
                        "Enter an angle ranging from 1^o^ to 180^o^.");

    // The turning ray's end runs along the upper sides of a diamond around the vertex, so that its
    // horizontal and vertical distances from the vertex always add up to 100.
    const double k = 100 * d / 90;
    // At 45 degrees k is 50 and the end lands at (250, 125); at 135 it is (150, 125); at 180 it is
    // (100, 175), level with the base ray on the far side.
    paper.Line(200, 175, 300 - k, std::abs(100 - k) + 75, paper.ForeColor);
    paper.Line(200, 175, 300, 175, paper.ForeColor);
    // Steps continue on the line below the last point drawn.
    paper.CurrentX = 300;
    paper.CurrentY = 175;
    paper.Print("");

    const std::string v = NumText(LeadingValue(P));
    // 180 and 90 are tested before the "greater than 90" case, or 180 would be named obtuse.
    if (d == 180) {
        AddStep("180^o^ (degrees) forms a STRAIGHT angle.", "A straight angle = 180^o^");
    } else if (d == 90) {
        AddStep("90^o^ (degrees) forms a RIGHT angle.", "A right angle = 90^o^");
    } else if (d > 90) {
        AddStep(v + "^o^ (degrees) forms an OBTUSE angle because it is between 90^o^ and 180^o^.",
                "90^o^ < obtuse < 180^o^");
    } else {
        AddStep(v + "^o^ (degrees) forms an ACUTE angle because it is between 0^o^ and 90^o^.",
                "0^o^ < acute < 90^o^");
    }
    DisplaySteps();
}

void ScientificToRegular(std::string& B, const std::string& E) {
    Restate(B + " * 10^" + Trim(E) + "^");
    SetBoxTopicTop(kBoxTopicTop);
    AddStep("To convert from scientific notation to regular notation:",
            "Regular notation is simply a number with or without decimals.");
    const double e = NumberOf(E);
    // Left shifts quote the magnitude of E's leading value, right shifts quote E as typed.
    AddStep(e < 0 ? "Move the decimal point to the left " + NumText(std::abs(LeadingValue(Trim(E)))) +
                        " place(s):"
                  : "Move the decimal point to the right " + Trim(E) + " place(s):",
            "The decimal point moves to the right if the exponent is positive, or left if the exponent is "
            "negative.");
    // Every shift goes through number text, so each step keeps only what number text holds.
    const int16_t n = ToInteger(e > 0 ? e : std::abs(e));
    // B "1.5" with E "3" goes 15, 150, 1500; with E "-2" it goes 0.15, 0.015.
    for (int16_t i = 0; i < n; ++i) {
        const double b = NumberOf(B);
        B = NumText(Checked(e > 0 ? b * 10 : b / 10));
    }
    // The answer is a regular number, never one in exponent form.
    if (n > 0) B = DecimalText(NumberOf(B));
    AddStep(B, "Scientific notation converted to regular notation.");
    DisplaySteps();
}

void RegularToScientific(std::string& P) {
    Restate(P);
    const double v = NumberOf(P);
    // A negative number moves its point like its magnitude does; the sign stays in front.
    const bool negative = v < 0;
    // A negative number's base is its trimmed text without the leading sign, so the loops below
    // only ever see a positive value.
    std::string base = negative ? Mid(Trim(P), 2) : P;
    // Zero takes the left branch, where its loop never runs and c stays 0; in the right branch it
    // would never reach 1.
    const bool shiftLeft = std::abs(v) >= 1 || v == 0;
    int16_t c = 0;
    if (shiftLeft) {
        // 4500 becomes 450, 45, 4.5 with c = 3, giving 4.5 * 10^3.
        while (NumberOf(base) >= 10) {
            base = NumText(NumberOf(base) / 10);
            c = AddInteger(c, 1);
        }
    } else {
        // 0.0045 becomes 0.045, 0.45, 4.5 with c = 3, written below as exponent -3.
        while (NumberOf(base) < 1) {
            base = NumText(Checked(NumberOf(base) * 10));
            c = AddInteger(c, 1);
        }
    }
    P = negative ? "-" + base : base;

    AddStep("To convert from regular notation to scientific notation:",
            "Scientific notation is written: number * 10^power^");
    const std::string why =
        "To convert to scientific form, the decimal point should follow the first number.";
    const std::string balance = "Balance the moving of the decimal by multiplying.";
    if (shiftLeft) {
        AddStep("Move the decimal place to the left " + std::to_string(c) + " time(s):", why);
        AddStep(P, "Shift the decimal point.");
        AddStep("Then multiply by 10^number of places the decimal moved^", balance);
        AddStep(P + " * 10^" + std::to_string(c) + "^", "Regular notation converted to scientific notation.");
    } else {
        AddStep("Move the decimal place to the right " + std::to_string(c) + " time(s):", why);
        AddStep(P, "Shifted the decimal point.");
        AddStep("Then multiply by 10^number of places the decimal moved preceded by a minus sign:^", balance);
        AddStep(P + " * 10^" + std::to_string(-c) + "^", "Regular notation converted to scientific.");
    }
    DisplaySteps();
}

namespace {

const char* const kExponentsAre = "Exponents are the numbers in the power (written after the the 10).";

}  // namespace

void MultiplyScientific(const std::string& B1, const std::string& E1, const std::string& B2,
                        const std::string& E2) {
    Restate(B1 + " * 10^" + Trim(E1) + "^ * " + B2 + " * 10^" + Trim(E2) + "^");
    SetBoxTopicTop(kBoxTopicTop);
    AddStep("To multiply numbers in scientific notation:",
            "Scientific notation is written: number * 10^power^");
    AddStep("First, multiply the bases: " + B1 + " * " + B2,
            "The bases are the numbers being multiplied by 10.");
    AddStep("Next, add the exponents: " + E1 + " + " + E2, kExponentsAre);
    // The product is not renormalized: 5 * 10^2 times 4 * 10^3 is shown as 20 * 10^5.
    AddStep(RoundedText(NumberOf(B1) * NumberOf(B2)) + " * 10^" + Trim(NumText(NumberOf(E1) + NumberOf(E2))) +
                "^",
            "Multiplied scientific numbers.");
    DisplaySteps();
}

void DivideScientific(const std::string& B1, const std::string& E1, const std::string& B2,
                      const std::string& E2) {
    Restate(B1 + " * 10^" + E1 + "^ { " + B2 + " * 10^" + E2 + "^");
    SetBoxTopicTop(kBoxTopicTop);
    AddStep("To divide numbers in scientific notation:",
            "Scientific notation is written as a number * 10^power^.");
    const double divisor = NumberOf(B2);
    // Checked before dividing; the restated problem and opening step are already added when the
    // stop message appears.
    if (divisor == 0) return StopWith(kDivisionIllegal, kDivisionExplain);
    const std::string q = RoundedText(NumberOf(B1) / divisor);
    AddStep("First, divide the bases: #" + B1 + "/" + B2 + "# = " + q,
            "The bases are the numbers to the left of the multiplication (*) symbol.");
    // Exponents are subtracted as numbers, so E1 "5" and E2 "-2" give 7.
    const std::string f = NumText(NumberOf(E1) - NumberOf(E2));
    AddStep("Next, subtract the exponents: " + E1 + " - " + E2 + " = " + f, kExponentsAre);
    AddStep(q + " * 10^" + f + "^", "Divided scientific numbers.");
    DisplaySteps();
}

}  // namespace oz
