#include "solver/TopicDrivers.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "platform/Ui.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/AbsoluteValues.h"
#include "solver/EquationSolver.h"
#include "solver/EquationText.h"
#include "solver/Evaluation.h"
#include "solver/MainLoop.h"
#include "solver/NumberText.h"
#include "solver/Powers.h"

namespace oz {

namespace {

// Every engine chain starts the same way: the typed line becomes tokens in canonical form and the
// problem is recorded as step 1.
void StartEngineChain() {
    LayoutToTokens();
    NormalizeTokens();
    RecordStep(false, 0, false);
}

// Distinct factor values and how often each occurs; slot 0 keeps the zeros.
struct FactorCount {
    int32_t value = 0;
    int32_t count = 0;
};

std::string GroupedPowers() {
    Array<FactorCount, 0, 50> slots;
    int16_t used = 0;
    const int16_t count = TermCount(0, 0);
    for (int16_t i = 1; i <= count; ++i) {
        const float num = Terms(0, 0, 0, i).Num;
        if (num == 0) {
            ++slots(0).count;
            continue;
        }
        bool found = false;
        for (int16_t s = 1; s <= used && !found; ++s) {
            if (num == static_cast<float>(slots(s).value)) {
                ++slots(s).count;
                found = true;
            }
        }
        if (!found) {
            ++used;
            slots(used) = {ToLong(num), 1};
        }
    }

    // The factor found last comes first; a factor seen more often than the one appended last goes
    // to the end, the others to the front.
    std::string text;
    int32_t lastCount = 0;
    bool started = false;
    for (int16_t s = 50; s >= 0; --s) {
        const std::string power = std::to_string(slots(s).value) + "^" + std::to_string(slots(s).count);
        if (slots(s).count > lastCount && started) {
            text += "*" + power;
            lastCount = slots(s).count;
        } else if (slots(s).count > 0) {
            text = started ? power + "*" + text : power;
            started = true;
        }
    }
    return text;
}

// The absolute-value topic's work, up to the drawing.
void WorkAbsoluteValues() {
    StartEngineChain();
    SimplifyExpression();
}

bool SolveLinearEquationForGraph() {
    LayoutToTokens();
    std::string v, w;
    if (!ChooseGraphVariable(v, w)) return false;
    NormalizeTokens();
    RecordStep(false, 0, false);
    SimpleArithmetic = true;
    SimplifyBothSides(v);
    const bool solved = SolveEquation(v);
    const std::string signedText = EquationToSignedString();
    NextStepExplain = "Simplify the fractions to solve for [" + v + "].";
    // After a verdict its line is the last word: recording the unsolved equation once more would
    // show, say, 0=1 as the answer.
    RecordStep(!solved, 0, false);
    BuildGraphTokens(signedText, v, w);
    return true;
}

}  // namespace

void SolveAbsoluteValues() {
    WorkAbsoluteValues();
    DisplaySteps();
}

void SimplifyBothSides(const std::string& /*VarName*/) {
    CurSide = 0;
    ReduceAbsoluteValues();
    CurSide = 1;
    ReduceAbsoluteValues();
    CurSide = 0;
    RecordStep(false, 0, false);
}

bool SolveEvaluatePolynomial() {
    if (!Holds(JoinTokens(), "^-") && VarCount - 1 <= 1) SimplifyExpression();
    RecordStep(false, 0, false);
    if (!EvaluateForValues()) return false;
    SimplifyExpression();
    return true;
}

void SolveExponentialNotation() {
    ExpandPowers(0);
    std::string primes;
    const int16_t count = TermCount(0, 0);
    for (int16_t i = 1; i <= count; ++i) {
        const float num = Terms(0, 0, 0, i).Num;
        const std::string factors = num == 0 ? "0" : PrimeFactorString(TrimmedText(num), 0);
        if (factors != "1") primes += factors + "*";
    }
    // A product of ones has no prime factor: it stands as 1.
    primes = primes.empty() ? "1" : Left(primes, Len(primes) - 1);
    SplitToTokens(primes);
    NextStepExplain = "Find all the prime factors.";
    RecordStep(false, 0, false);

    const std::string grouped = GroupedPowers();
    NextStepExplain =
        "Count the number of times each factor appears in the expression and raise the term to that power.";
    SplitToTokens(grouped);
    RecordStep(false, 0, false);
}

bool ChooseGraphVariable(std::string& v, std::string& w) {
    const std::string V1 = VarNames(1);
    const std::string V2 = VarNames(2);
    if ((V1 == "x" && V2 == "y") || (V1 == "y" && (V2 == "x" || V2.empty()))) {
        v = "y";
        w = V1 == "y" ? V2 : V1;
        return true;
    }
    if (V2.empty()) {
        v = V1;
        w.clear();
        return true;
    }
    for (;;) {
        std::optional<std::string> typed = Ui().InputBox("Which variable do you want to solve for?", "");
        if (!typed) return false;
        if (FindVariable(*typed) >= 1) {
            v = *typed;
            w = v == V1 ? V2 : V1;
            return true;
        }
    }
}

void BuildGraphTokens(std::string signedText, const std::string& v, const std::string& w) {
    if (!Holds(signedText, v)) {
        if (!w.empty()) signedText = Replace(signedText, w, "x");
    } else if (w.empty() && v != "y") {
        if (!v.empty()) signedText = Replace(signedText, v, "x");
    } else {
        // Both letters at once, so that a v of x does not collide with the w that becomes x.
        std::string renamed;
        for (char ch : signedText) {
            const std::string letter(1, ch);
            renamed += letter == v ? "y" : letter == w ? "x" : letter;
        }
        signedText = renamed;
    }
    signedText = Replace(signedText, "x=", "x^+1=");
    signedText = Replace(signedText, "y=", "y^+1=");
    SplitToTokens(signedText);
    GroupNumberTokens();

    // A number or fraction the tokenizer left in pieces is joined into one element; every other
    // token is an element of its own.
    long last = -1;
    for (long i = 0; i <= 200; ++i) {
        const std::string& t = Tokens(i);
        if (t.empty()) continue;
        const std::string& p = i > 0 ? Tokens(i - 1) : std::string();
        const bool joins =
            last >= 0 && (IsNumeric(p) || IsNumericFraction(p) || p == "/") && (IsNumeric(t) || t == "/");
        if (joins) {
            GraphTokens(last) += t;
        } else {
            GraphTokens(++last) = t;
        }
    }
    // Emptied only up to the last cell that can hold anything: the rest are empty already.
    GraphTokens.ClearFrom(last + 1);
}

void WorkAbsoluteValuesChain() {
    SolveCancelled = false;
    WorkAbsoluteValues();
}

void WorkSolvingEquations() {
    SolveCancelled = false;
    StartEngineChain();
    SimpleArithmetic = true;
    const std::string var = VarNames(1);
    SimplifyBothSides(var);
    SolveEquation(var);
}

void WorkEvaluatingPolynomials() {
    SolveCancelled = false;
    StartEngineChain();
    SolveCancelled = !SolveEvaluatePolynomial();
}

void WorkExponentialNotation() {
    SolveCancelled = false;
    StartEngineChain();
    SolveExponentialNotation();
}

void WorkGraphLinearEquation() {
    SolveCancelled = false;
    SolveCancelled = !SolveLinearEquationForGraph();
}

}  // namespace oz
