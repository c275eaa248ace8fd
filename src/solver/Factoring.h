#pragma once
// Factoring one group of an equation side, and the quadratic formula as its fallback.
#include <cstdint>
#include <string>

namespace oz {

// Takes out the common factor of the group's terms (Force, or a first term that is not a square),
// or factors a quadratic trinomial into two binomials. Leaves the factored text in Tokens and its
// caption in NextStepExplain for the caller's next record. True when the quadratic is finished
// without binomial factors (the formula was used, or its roots are imaginary).
bool FactorPolynomial(int16_t Level, int16_t Group, bool Force);

// Records the two roots of the quadratic in the current group (and, at Low detail, the formula
// first); roots that are not real are reported on the paper instead. Always true.
bool QuadraticFormula(const std::string& VarName);

}  // namespace oz
