#pragma once
// The Solve command's engine chain for a typed problem, without the window around it.
#include <cstdint>
#include <string>

namespace oz {

// What the workspace's key handling leaves behind for a line typed key by key: the characters in
// InputChars, the problem's letters collected and the line laid out.
void TypeProblem(const std::string& text);

// True for the topics the engine works (one row each in SolveProblem.cpp); the workspace's own
// topic solvers work the rest.
bool HasEngineChain(int16_t topic);

// Works the typed problem of topic `topic` from the typed line to its last recorded step, as the
// Solve command does for the engine topics. False when the topic has no engine chain here.
bool WorkTypedProblem(int16_t topic);

// The whole Solve of a typed engine topic: fresh step store, the chain, the display (when `draw`)
// and the thinning by detail. Run-time errors reach the caller, whose handler shows the message.
// When the user cancels an input box the Solve ends there, with SolveCancelled set.
// False when the topic has no engine chain here (nothing is changed then).
bool SolveTypedProblem(int16_t topic, bool stepByStep, bool draw = true);

}  // namespace oz
