/*
 * Works percent problems step by step: the percent formula with one unknown, and conversions among
 * percents, decimals and fractions. Steps accumulate through AddStep and appear at DisplaySteps.
 * FractionToPercent and PercentToFraction pass Standalone false to DecimalToPercent and
 * DecimalToFraction, whose steps then join the outer solution and are shown once by the outer
 * call.
 */
#include "topics/PercentTopics.h"

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "topics/FractionTopics.h"
#include "topics/TopicFrame.h"
#include "topics/TopicNumbers.h"

namespace oz {

namespace {

// The trailing double space lets a following sentence join directly onto this one.
const char* const kPercentMeans = "The percent symbol denotes that the number has been divided by 100.  ";

}  // namespace

// "N" takes precedence, so amount counts as unknown only when N is known. In every other case base
// is solved for. Examples: (15, N, 60) gives N = 25%; (amount, 20, 50) gives 10 = amount; (10, 20,
// base) gives base = 10 ÷ 0.2 = 50.
void SolvePercentOfBase(const std::string& Amount, const std::string& N, const std::string& Base) {
    const bool nUnknown = N == "N";
    const bool amountUnknown = !nUnknown && Amount == "amount";
    const auto shown = [](const std::string& text, bool unknown) {
        return unknown ? std::string("?") : text;
    };
    AddStep("amount = " + shown(Amount, amountUnknown) + ", N = " + shown(N, nUnknown) +
                ", base = " + shown(Base, !nUnknown && !amountUnknown),
            "");
    SetBoxTopicTop(kBoxTopicTop);
    AddStep(Amount + " = " + N + "% of " + Base,
            "This is the formula for calculating the amount, base, or percent of a number.");
    AddStep("#N/100# = #amount/base#", "Written as a proportion.");
    AddStep("#" + N + "/100# = #" + Amount + "/" + Base + "#", "Substitute given values into the equation.");

    if (nUnknown || amountUnknown) {
        const double base = NumberOf(Base);
        // Base is checked only in the branches that divide by it.
        if (base == 0) return StopWithDivisionByZero();
        if (nUnknown) {
            const double ratio = NumberOf(Amount) / base;
            // Rounding the ratio to RoundDigits + 2 places leaves RoundDigits places once it is
            // multiplied by 100.
            AddStep("#N/100# [* 100] = " + NumText(Round(ratio, RoundDigits + 2)) + " [* 100]",
                    "Multiply both sides by 100.");
            AddStep("N = " + RoundedText(ratio * 100) + "%", "Solve for N.");
        } else {
            const double part = NumberOf(N) / 100;
            AddStep(NumText(part) + " [* " + Base + "] = #amount / " + Base + "# [* " + Base + "]",
                    "Multiply both sides by " + Base + ".");
            AddStep(RoundedText(base * part) + " = amount", "Solve for amount.");
        }
    } else {
        const double amount = NumberOf(Amount);
        AddStep("#" + N + " * " + Base + "/[" + N + "]# = #" + NumText(amount * 100) + "/[" + N + "]#",
                "Divide both sides by " + N + ".");
        const double percent = NumberOf(N);
        // A zero percent would divide by zero, so the solution stops before computing base.
        if (percent == 0) return StopWithDivisionByZero();
        AddStep("base = " + RoundedText(amount / (percent / 100)), "Solve for base.");
    }
    DisplaySteps();
}

// The caller's string loses every "%". Example: "12.5%" gives 0.125.
void PercentToDecimal(std::string& P) {
    Restate(P);
    AddStep("Remove the % symbol and multiply by .01:",
            std::string(kPercentMeans) + "Multiplying by .01 is the same as dividing by 100.");
    P = Replace(P, "%", "");
    AddStep(NumText(NumberOf(P) * 0.01), P + "% in decimal format.");
    DisplaySteps();
}

// Restatement and display happen only when Standalone is true. Otherwise the steps append to a
// solution already in progress.
void DecimalToPercent(const std::string& P, bool Standalone) {
    if (Standalone) Restate(P);
    AddStep("Multiply by 100 and add a % symbol:",
            std::string(kPercentMeans) + "To add a % to " + P + ", it must be multiplied by 100.");
    AddStep(RoundedText(NumberOf(P) * 100) + "%", P + " in percent format.");
    if (Standalone) DisplaySteps();
}

void FractionToPercent(const std::string& P) {
    std::string numerator, denominator;
    FractionParts(P, numerator, denominator);
    const double n = NumberOf(numerator);
    const double d = NumberOf(denominator);
    Restate("#" + P + "#");
    AddStep("To convert #" + P + "# to percent notation:",
            "To convert to percent notation, divide the numerator by the denominator, multiply by 100 and "
            "add a % symbol.");
    // A zero denominator ends the solution after the heading steps, before any division.
    if (d == 0) return StopWith(kDivisionIllegal, kDivisionExplain);
    AddStep("Divide the numerator by the denominator:",
            "The numerator is the number above the division symbol, the denominator is the number below.");
    // The percent is worked from the rounded quotient the student sees, so it is rounded twice.
    const std::string q = RoundedText(n / d);
    AddStep(q, "Divide.");
    // Example: "3/8" gives 0.375, which becomes 37.5%.
    DecimalToPercent(q, false);
    DisplaySteps();
}

void PercentToFraction(std::string& P) {
    Restate(P);
    AddStep("Remove the % symbol and multiply by .01:", "Multiplying by .01 is the same as dividing by 100.");
    P = Replace(P, "%", "");
    // Written out in full: a decimal in exponent form cannot be turned into digits over a power of ten.
    const std::string D = DecimalText(NumberOf(P) * 0.01);
    // Example: "12.5%" gives 0.125, which DecimalToFraction turns into "125/1000".
    AddStep(D, P + " multiplied by .01.");
    DecimalToFraction(D, false);
    DisplaySteps();
}

}  // namespace oz
