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

}  // namespace

bool HasEngineChain(int16_t topic) {
    switch (topic) {
        case kTopicFractionArithmetic:
        case kTopicExponents:
        case kTopicRoots:
        case kTopicArithmetic:
        case kTopicSimplifyingPolynomials:
        case kTopicComplexArithmetic:
        case kTopicNegativeExponents:
            return true;
        default:
            return IsEquationTopic(topic);
    }
}

void TypeProblem(const std::string& text) {
    InputChars.Clear();
    InputCharCount = 0;
    for (char c : text) {
        InputChars(InputCharCount).assign(1, c);
        ++InputCharCount;
    }
    CollectVariables();
    InputToLayout();
    RefreshLayoutString();
}

bool WorkTypedProblem(int16_t topic) {
    if (!HasEngineChain(topic)) return false;
    if (IsEquationTopic(topic)) {
        WorkEquationTopic(topic);
        return true;
    }
    if (topic == kTopicFractionArithmetic) {
        TokensFromTypedLine();
        UseFraction = true;
        RecordStep(false, 0, false);
        const int fractions = familytext::CountSlashTokens(0, TokenCount);
        // A single fraction is still written in lowest terms (6/8 is 3/4), and -0 is 0.
        if (ReadTermCount(CurLevel, 0) > 1 || fractions >= 1)
            SolveFractionArithmetic(0);
        else
            ReduceTerm(0, false, false);
        return true;
    }
    TokensFromTypedLine();
    RecordStep(false, 0, false);
    switch (topic) {
        case kTopicRoots:
            SolveCalculatingRoots();
            break;
        case kTopicNegativeExponents:
            ReduceTerm(0, false, true);
            SimplifyExpression();
            break;
        default:
            SimplifyExpression();
            break;
    }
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
