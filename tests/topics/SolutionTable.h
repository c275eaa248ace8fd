#pragma once
// Whole solutions as the step store holds them (every pair from the restatement on), worked on a
// recording paper so that what a solver draws can be checked too.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/State.h"
#include "fakes/RecordingSurface.h"
#include "fakes/ScriptedDialogs.h"
#include "render/Paper.h"

namespace oz {

struct StepPair {
    std::string line;
    std::string explain;
    bool operator==(const StepPair&) const = default;
};

inline void PrintTo(const StepPair& s, std::ostream* os) {
    *os << "{\"" << s.line << "\", \"" << s.explain << "\"}";
}

// The store and the paper as Solve leaves them just before it calls a solver (show-all mode,
// the typed line on the first sheet).
inline void StartSolve(int16_t roundDigits = 2) {
    ScriptedDialogs::Install();
    RoundDigits = roundDigits;
    StepCount = 1;
    Steps.Fill("");
    StepExplains.Fill("");
    CurStep = 0;
    PaperPage = 0;
    LineEndX = LineEndY = 0;
}

inline std::vector<StepPair> WrittenSteps() {
    std::vector<StepPair> pairs;
    for (int i = 1; i < StepCount; ++i) pairs.push_back({Steps(i), StepExplains(i)});
    return pairs;
}

// How many times the solution was drawn to its end (each display ends with the check mark).
inline int CheckMarks(testing::RecordingPaper& paper) {
    int marks = 0;
    for (const auto& sheet : paper.sheets) {
        for (const auto& op : sheet.ops) marks += op.kind == testing::DrawOp::Picture && op.text == "check";
    }
    return marks;
}

// The y at which each drawn step line starts (every paper line begins with its margin).
inline std::vector<double> LineStarts(const testing::RecordingSurface& sheet) {
    std::vector<double> starts;
    for (const auto& op : sheet.ops) {
        if (op.kind == testing::DrawOp::Text && op.text == std::string(17, ' ')) starts.push_back(op.y);
    }
    return starts;
}

struct SolutionCase {
    std::string name;
    std::function<void()> solve;
    std::vector<StepPair> expected;
    int16_t roundDigits = 2;
    bool displayed = true;  // false: the solver ends without drawing anything
};

// Each case starts from a fresh store and paper; its whole step list must match, and it must be
// drawn exactly once (or not at all).
inline void ExpectSolutions(const std::vector<SolutionCase>& cases) {
    for (const SolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingPaper paper;
        paper.sheets[0].CurrentY = 81;
        StartSolve(c.roundDigits);
        c.solve();
        EXPECT_EQ(WrittenSteps(), c.expected);
        EXPECT_EQ(CheckMarks(paper), c.displayed ? 1 : 0);
    }
}

}  // namespace oz
