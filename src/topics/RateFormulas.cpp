/*
 * Solves a product formula for its one unknown, writes each step pair into the step store and
 * draws the solution at the end. Both public entry points pass their word pair to one shared
 * solver. The solver finds the unknown by comparing each argument with its quantity's own word. A
 * missing factor or time is found by dividing the product by the other given value; otherwise the
 * product is found by multiplying.
 */
#include "topics/RateFormulas.h"

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "topics/TopicFrame.h"
#include "topics/TopicNumbers.h"

namespace oz {

namespace {

// The two formulas are twins that differ only in these words.
struct FormulaWords {
    const char* product;
    const char* factor;
};

constexpr FormulaWords kWorkRateTime{"work", "rate"};
constexpr FormulaWords kDistanceSpeedTime{"distance", "speed"};

void SolveProductFormula(const FormulaWords& w, const std::string& P, const std::string& F,
                         const std::string& T) {
    const std::string product = w.product;
    const std::string factor = w.factor;
    const auto shown = [](const std::string& text, const std::string& word) {
        // An argument equal to its word is the unknown and shows as ? in the restatement.
        return text == word ? std::string("?") : text;
    };
    Restate(product + " = " + shown(P, product) + ", " + factor + " = " + shown(F, factor) +
            ", time = " + shown(T, "time"));
    SetBoxTopicTop(kBoxTopicTop);
    AddStep(product + " = " + factor + " * time",
            "This is the formula for calculating " + product + ", " + factor + ", and time.");
    AddStep(P + " = " + F + " * " + T, "Substitute the given values.");

    // A quotient stands left of " = " and the unknown's word right; the product case is the other
    // way round.
    const auto divide = [&](const std::string& divisor, const std::string& unknown, const std::string& by) {
        AddStep("#" + P + "/" + divisor + "# = " + unknown, "Divide both sides by " + by + ".");
        // The zero check comes after the division line is written, so the drawn solution ends with
        // that line and the message.
        if (LeadingValue(divisor) == 0) return StopWith(kDivisionIllegal, kDivisionExplain);
        AddStep(RoundedText(Divide(NumberOf(P), NumberOf(divisor))) + " = " + unknown,
                "Solve for " + unknown + ".");
        DisplaySteps();
    };
    // Factor is tried before time. With neither given as its word, the product is computed, e.g.
    // rate 5 and time 4 give work = 20.
    if (F == factor) return divide(T, F, "time");
    if (T == "time") return divide(F, T, factor);
    AddStep(P + " = " + NumText(NumberOf(F) * NumberOf(T)), "Solve for " + product + " by multiplying.");
    DisplaySteps();
}

}  // namespace

void SolveWorkRateTime(const std::string& P, const std::string& F, const std::string& T) {
    SolveProductFormula(kWorkRateTime, P, F, T);
}

void CalcDistanceSpeedTime(const std::string& P, const std::string& F, const std::string& T) {
    SolveProductFormula(kDistanceSpeedTime, P, F, T);
}

}  // namespace oz
