#pragma once
// The engine's working tables, counters and flags, which the working problem holds, and the reset
// of a typed problem.
#include "engine/State.h"
#include "engine/WorkingProblem.h"

namespace oz {

// Starts a new problem: the working problem back to how the program starts (WorkingProblem::Reset),
// the graph's equation emptied and, with ClearSteps, the step store; ends with a wide reset of the
// term model.
void ClearProblem(bool ClearSteps);

}  // namespace oz
