#pragma once
// Runs one topic solver the way Solve does, on fresh sheets, and hands back every pair it wrote
// from the restatement on; SolveWith also checks that the solution was drawn exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SolutionTable.h"
#include "runtime/RuntimeError.h"

namespace oz::test {

using StepList = std::vector<StepPair>;

inline StepList SolveOn(testing::RecordingPaper& paper, const std::function<void()>& solver,
                        int roundDigits = 2) {
    (void)paper;  // the desk for its lifetime
    StartSolve(static_cast<int16_t>(roundDigits));
    solver();
    return WrittenSteps();
}

inline StepList SolveWith(const std::function<void()>& solver, int roundDigits = 2) {
    testing::RecordingPaper paper;
    StepList steps = SolveOn(paper, solver, roundDigits);
    EXPECT_EQ(CheckMarks(paper), 1) << (steps.empty() ? std::string() : steps.front().line);
    return steps;
}

// The error number a solver raised, 0 when it finished.
inline int ErrorOf(const std::function<void()>& solver) {
    testing::RecordingPaper paper;
    StartSolve();
    try {
        solver();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace oz::test
