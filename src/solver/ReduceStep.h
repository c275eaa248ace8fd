#pragma once
// The single simplification step: one change to one group of the current level (negative
// exponents, like terms and constants, written fractions, decimals, zeroth powers, reordering).
#include <cstdint>
#include <string>

namespace oz {

// Leaves the changed expression in Tokens and its explanation in NextStepExplain for the caller to
// record. Silent records the negative-exponent rewrite without a step; SkipNeg skips it.
void ReducePolynomialStep(int16_t Part, bool Silent, bool SkipNeg);
// The same for a caller that holds the line as it stands (JoinTokens) already.
void ReducePolynomialStep(int16_t Part, bool Silent, bool SkipNeg, const std::string& line);

// The whole expression with group Part of the current level written in decreasing order of degree,
// numbers last.
std::string ReorderPolynomial(int16_t Part);

}  // namespace oz
