#pragma once
// The simplification main loop and the calculating-roots driver.
namespace oz {

// Works the expression in Tokens down to its simplest form, innermost level first, one recorded
// step per change (at most 10 passes).
void SimplifyExpression();

// Square roots: perfect squares taken out, the products carried out, the expression reduced.
void SolveCalculatingRoots();

}  // namespace oz
