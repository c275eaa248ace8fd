#pragma once
// The term model: the structured view of one side of the working expression, filled by
// BreakdownExpression on every recorded step and read by the simplifier. Its tables are part of the
// working problem.
#include <cstdint>

#include "engine/TermRecords.h"
#include "engine/WorkingProblem.h"

namespace oz {

// Resets the model over the levels and groups last in use plus a margin (a wider one when Wide).
void ClearTermModel(bool Wide);

// Trims TokenCount to the first empty cell from 1 up to TokenCount (unchanged when none), and
// returns FindEquals() of the trimmed line, found in the same walk.
int16_t CountTokens();

}  // namespace oz
