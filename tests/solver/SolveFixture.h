#pragma once
// Whole Solves of the typed engine topics, from the typed line to the step store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SolverTest.h"
#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "solver/SolveProblem.h"

namespace oz::test {

struct Settings {
    bool useFraction = true;
    int16_t roundDigits = 2;
    int16_t detail = 1;
};

// The problem as the student typed it on a fresh paper of the topic, worked without drawing;
// the steps the student sees (from step 2 on).
inline std::vector<Step> Solve(int16_t topic, const std::string& typed, Settings s = {}) {
    ResetEngineState();
    TopicId = topic;
    UseFraction = s.useFraction;
    RoundDigits = s.roundDigits;
    DetailLevel = s.detail;
    TypeProblem(typed);
    SolveTypedProblem(topic, false, false);
    return RecordedSteps();
}

struct SolveCase {
    int16_t topic;
    std::string typed;
    std::vector<Step> expected;
    Settings settings = {};
};

inline void ExpectSolves(const std::vector<SolveCase>& cases) {
    for (const SolveCase& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic) + ": " + c.typed);
        EXPECT_EQ(Solve(c.topic, c.typed, c.settings), c.expected);
    }
}

}  // namespace oz::test

namespace oz::test {

// The typed problem recorded as step 1, as every engine chain starts, for driving one routine.
inline void RecordTypedProblem(int16_t topic, const std::string& typed) {
    ResetEngineState();
    TopicId = topic;
    TypeProblem(typed);
    LayoutToTokens();
    NormalizeTokens();
    RecordStep(false, 0, false);
}

}  // namespace oz::test
