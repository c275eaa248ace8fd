#pragma once
// The one reset that starts a new problem: the workspace's load, Erase, Example and problem
// loading run it, and so do the tests and benchmarks that start a problem from scratch.
namespace oz {

// Empties the typed problem, the tokens, the term model and the step store, forgets what the
// recorder and the simplifier remember of the last problem, and puts the paper position back at
// the top of the first sheet. Topic and settings are left as they are.
void StartNewProblem();

}  // namespace oz
