#pragma once
// Whether a typed problem's Solve went right: every step line and the last one held against an exact
// evaluation of the typed line.
#include <string>
#include <vector>

#include "robustness/TypedFuzz.h"

namespace oz::differential {

// How a Solve went wrong; Right and the two Skipped kinds are no fault.
enum class Verdict {
    Right,
    SkippedProblem,  // not a problem with one value (a division by zero, nothing to Solve)
    SkippedAnswer,   // an ending this test does not judge (an input box's question, a long line refused)
    WrongValue,      // the last line is not equal to the problem, or does not solve the equation
    WrongStep,       // a line before the last is not equal to the problem, or unreadable
    ErrorMessage,    // a valid problem ended in a run-time error other than a true overflow
    Unfinished,      // the last line still holds arithmetic to do
    Unreadable,      // the last line is not mathematics
    DisplayFault,    // the paper could not draw a line within its limits
};
inline constexpr int kVerdictCount = 9;

const char* VerdictName(Verdict v);

struct Judgement {
    Verdict verdict = Verdict::Right;
    std::string detail;
    std::string kind;  // what went wrong within the verdict, to tell one fault from another
};

// The typed problem is an equation in these topics.
bool IsEquationTopic(int16_t topic);

Judgement Judge(const fuzz::Case& c, const fuzz::Outcome& out);

}  // namespace oz::differential
