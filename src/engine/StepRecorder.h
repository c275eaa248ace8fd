#pragma once
// Turns the expression in Tokens into a recorded step, and thins recorded steps by detail.
#include <string>
#include <vector>

namespace oz {

// NoRecord: re-parse and format only. The middle argument is not read. CountCheck: an unchanged
// term count of the working group counts as no change. The outcome shows in NoChange and StepCount.
void RecordStep(bool NoRecord, int Unused, bool CountCheck);

// Keeps the steps the detail setting asks for and the last one, renumbered from 2.
void CompactStepsByDetail();

}  // namespace oz
