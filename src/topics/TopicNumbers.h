#pragma once
// Texts that the percent, notation and formula topics share beyond the frame's own.
#include <string>

namespace oz {

// The message pair of the solvers that call a zero divisor illegal rather than not allowed.
inline constexpr const char* kDivisionIllegal = "Division by 0 is illegal.";
inline constexpr const char* kDivisionExplain = "It is impossible to divide any number by 0.";

// The value as number text, but never in exponent form: 1.5E-07 becomes 0.00000015 and 1E+20 a
// 1 with twenty zeros. Answers that claim to be regular decimals must read as such.
std::string DecimalText(double value);

}  // namespace oz
