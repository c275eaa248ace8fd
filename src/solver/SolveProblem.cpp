#include "solver/SolveProblem.h"

#include <cctype>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "render/Paper.h"
#include "solver/FamilyText.h"
#include "solver/FractionArithmetic.h"
#include "solver/GroupReduction.h"
#include "solver/MainLoop.h"
#include "solver/TopicDrivers.h"

namespace oz {

namespace {

// The exponent at `at` ("^-" and then parentheses around one whole number, each "(" with its
// sign): the exponent as the engine writes it, "-8" for ^-(+8) and "8" for ^-(-8); nothing for
// any other exponent.
std::optional<std::string> WholeExponent(const std::string& line, std::size_t at, std::size_t& end) {
    std::size_t i = at + 2;
    bool negative = true;
    int open = 0;
    while (i < line.size() && line[i] == '(') {
        ++open;
        ++i;
        if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
            if (line[i] == '-') negative = !negative;
            ++i;
        }
    }
    const std::size_t digits = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (open == 0 || i == digits) return std::nullopt;
    for (int close = 0; close < open; ++close, ++i)
        if (i >= line.size() || line[i] != ')') return std::nullopt;
    end = i;
    return (negative ? "-" : "") + line.substr(digits, i - open - digits);
}

// Every engine chain starts by turning the typed line into tokens in canonical form. The key
// filter ends an exponent at "(" after "^-", so 2^-(8) can be typed: it is the negative exponent
// 2^-8, which the engine reads without the parentheses.
void TokensFromTypedLine() {
    LayoutToTokens();
    NormalizeTokens();
    const std::string line = JoinTokens();
    std::string unwrapped;
    std::size_t from = 0;
    for (std::size_t at = line.find("^-("); at != std::string::npos; at = line.find("^-(", at + 1)) {
        std::size_t end = 0;
        if (const auto exponent = WholeExponent(line, at, end)) {
            unwrapped += line.substr(from, at + 1 - from) + *exponent;
            from = end;
        }
    }
    if (from > 0) SplitToTokens(unwrapped + line.substr(from));
}

// The typed line recorded as step 1.
void RecordTypedLine() {
    TokensFromTypedLine();
    RecordStep(false, 0, false);
}

void SimplifyTypedLine() {
    RecordTypedLine();
    SimplifyExpression();
}

void WorkFractionArithmetic() {
    TokensFromTypedLine();
    UseFraction = true;
    RecordStep(false, 0, false);
    const int fractions = familytext::CountSlashTokens(0, TokenCount);
    // A single fraction is still written in lowest terms (6/8 is 3/4), and -0 is 0.
    if (TermCount(CurLevel, 0) > 1 || fractions >= 1)
        SolveFractionArithmetic(0);
    else
        ReduceTerm(0, false, false);
}

// How each of the engine's topics is worked from the typed line to its last recorded step.
struct EngineChain {
    int16_t topic;
    void (*work)();
};

const EngineChain kChains[] = {
    {kTopicFractionArithmetic, WorkFractionArithmetic},
    {kTopicExponents, SimplifyTypedLine},
    {kTopicRoots,
     [] {
         RecordTypedLine();
         SolveCalculatingRoots();
     }},
    {kTopicExponentialNotation, WorkExponentialNotation},
    {kTopicArithmetic, SimplifyTypedLine},
    {kTopicSolvingEquations, WorkSolvingEquations},
    {kTopicSimplifyingPolynomials, SimplifyTypedLine},
    {kTopicEvaluatingPolynomials, WorkEvaluatingPolynomials},
    {kTopicGraphLinearEquation, WorkGraphLinearEquation},
    {kTopicAbsoluteValues, WorkAbsoluteValuesChain},
    {kTopicComplexArithmetic, SimplifyTypedLine},
    {kTopicNegativeExponents,
     [] {
         RecordTypedLine();
         ReduceTerm(0, false, true);
         SimplifyExpression();
     }},
};

const EngineChain* FindChain(int16_t topic) {
    for (const EngineChain& chain : kChains)
        if (chain.topic == topic) return &chain;
    return nullptr;
}

}  // namespace

void TypeProblem(const std::string& text) {
    // The keys leave the cells past the typed problem empty.
    InputChars.ClearRange(0, InputCharCount);
    InputCharCount = 0;
    for (char c : text) {
        InputChars(InputCharCount).assign(1, c);
        ++InputCharCount;
    }
    CollectVariables();
    InputToLayout();
    RefreshLayoutString();
}

bool HasEngineChain(int16_t topic) {
    return FindChain(topic) != nullptr;
}

bool WorkTypedProblem(int16_t topic) {
    const EngineChain* chain = FindChain(topic);
    if (chain == nullptr) return false;
    chain->work();
    return true;
}

bool SolveTypedProblem(int16_t topic, bool stepByStep, bool draw) {
    if (!HasEngineChain(topic)) return false;
    StepCount = 1;
    // Emptied up to the last step line a Solve wrote: the rest are empty already.
    Steps.Clear();
    CurStep = stepByStep ? 2 : 0;
    SolveCancelled = false;
    WorkTypedProblem(topic);
    if (SolveCancelled) return true;
    if (draw) DisplaySteps();
    CompactStepsByDetail();
    return true;
}

}  // namespace oz
