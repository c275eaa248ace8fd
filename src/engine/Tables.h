#pragma once
// The engine's working tables, counters and flags, which the working problem holds, and the reset
// of a typed problem.
#include "engine/State.h"
#include "engine/WorkingProblem.h"

namespace oz {

// Resets the typed problem, the tokens and the input state for a new problem; with ClearSteps
// also the step store. Ends with a wide reset of the term model.
void ClearProblem(bool ClearSteps);

}  // namespace oz
