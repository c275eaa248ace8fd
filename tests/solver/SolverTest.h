#pragma once
// Simplifier tests start each problem the way Solve does: the typed line becomes the tokens and is
// recorded as step 1; the recorded steps are then read back as the display shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "workspace/NewProblem.h"

namespace oz::test {

struct Step {
    std::string line;
    std::string explain;
    bool operator==(const Step&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Step& s) {
    return out << "{\"" << s.line << "\", \"" << s.explain << "\"}";
}

// Fresh engine state for one problem of `topic`: the typed line fills InputChars (whose letters
// are the problem's variables) and, unless `tokens` is given, the tokens too.
inline void StartProblem(int16_t topic, const std::string& typed, bool fractions = true,
                         const std::string& tokens = "") {
    ResetEngineState();
    TopicId = topic;
    UseFraction = fractions;
    for (std::size_t i = 0; i < typed.size(); ++i) InputChars(static_cast<long>(i)) = typed.substr(i, 1);
    InputCharCount = static_cast<int16_t>(typed.size());
    SplitToTokens(tokens.empty() ? typed : tokens);
    RecordStep(false, 0, false);
}

// The steps recorded after the problem line, as line and explanation.
inline std::vector<Step> RecordedSteps() {
    std::vector<Step> steps;
    for (int16_t i = 2; i < StepCount; ++i) steps.push_back({Steps(i), StepExplains(i)});
    return steps;
}

}  // namespace oz::test
