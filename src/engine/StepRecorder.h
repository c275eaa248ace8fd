#pragma once
// Turns the expression in Tokens into a recorded step, and thins recorded steps by detail.
#include <string>
#include <vector>

namespace oz {

// Set by tests: every parse that RecordStep skips is made anyway, and the lines where what it
// leaves differs from what the skip left are kept here.
inline bool CheckSkippedParses = false;
inline std::vector<std::string> SkippedParseFaults;
inline long SkippedParsesChecked = 0;

// NoRecord: re-parse and format only. The middle argument is not read. CountCheck: an unchanged
// term count of the working group counts as no change. The outcome shows in NoChange and StepCount.
void RecordStep(bool NoRecord, int Unused, bool CountCheck);

// Keeps the steps the detail setting asks for and the last one, renumbered from 2.
void CompactStepsByDetail();

}  // namespace oz
