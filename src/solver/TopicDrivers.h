#pragma once
// The engine topics' drivers: each runs its topic from the recorded problem to the last step.
#include <cstdint>
#include <string>

namespace oz {

// Absolute values: lays the typed line out, records it, simplifies and draws by itself.
void SolveAbsoluteValues();
// Exponential notation: a product of whole numbers written as a product of prime powers.
void SolveExponentialNotation();
// Evaluating polynomials: simplifies (one variable, no negative exponent), asks the values,
// substitutes and works the numbers out. False when the user cancelled a value.
bool SolveEvaluatePolynomial();
// Both sides of the equation through the absolute-value pass, left first, then recorded.
void SimplifyBothSides(const std::string& VarName);

// The equation topics' chains, named in the engine's rows (solver/SolveProblem.cpp): each works the
// laid-out typed problem from the typed line to its last recorded step, without drawing (the Solve
// procedure draws once for every topic); SolveCancelled says whether the user cancelled.
void WorkAbsoluteValuesChain();
void WorkSolvingEquations();
void WorkEvaluatingPolynomials();
void WorkExponentialNotation();
void WorkGraphLinearEquation();

// The user cancelled an input box during the last Solve: it ended there, with nothing drawn or
// thinned, and the Solve command stays available for the same problem.
inline bool SolveCancelled = false;

// The variable the linear-equation topic solves for: y for x and y (or y alone), the only letter
// when there is one, otherwise the letter the user names. False when the user cancelled.
bool ChooseGraphVariable(std::string& v, std::string& w);

// The worked equation's signed string with its letters renamed for the graph (v to y, w to x)
// and split into the graph window's elements.
void BuildGraphTokens(std::string signedText, const std::string& v, const std::string& w);

}  // namespace oz
