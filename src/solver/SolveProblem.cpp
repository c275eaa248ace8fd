#include "solver/SolveProblem.h"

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

// Every engine chain starts by turning the typed line into tokens in canonical form.
void TokensFromTypedLine() {
    LayoutToTokens();
    NormalizeTokens();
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

// A problem typed with zeros in front of a number (04, 2~03) is worked as read, without them; when
// nothing more is to be worked, the problem as read is shown once, so that the answer on the paper
// is the number and not the line as typed.
void ShowProblemAsRead() {
    if (StepCount != 2) return;
    const TypedNumbers how = HowTypedNumbersRead();
    if (how == TypedNumbers::kAsTyped) return;
    Steps(2) = Steps(1);
    StepExplains(2) = how == TypedNumbers::kZerosInFront
                          ? "Zeros in front of a number do not change its value."
                          : "A decimal point with no digits after it does not change the value.";
    StepTags(2) = 1;
    StepCount = 3;
}

const EngineChain* FindChain(int16_t topic) {
    for (const EngineChain& chain : kChains)
        if (chain.topic == topic) return &chain;
    return nullptr;
}

}  // namespace

void TypeProblem(const std::string& text) {
    InputChars.ClearFrom(0);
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
    if (!SolveCancelled) ShowProblemAsRead();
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
