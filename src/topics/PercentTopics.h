#pragma once
// The percent formula with one unknown and the conversions between percents, decimals and fractions.
#include <string>

namespace oz {

// The unknown arrives as its own name: "amount", "N" or "base".
void SolvePercentOfBase(const std::string& Amount, const std::string& N, const std::string& Base);
void PercentToDecimal(std::string& P);  // removes every "%" from P
void DecimalToPercent(const std::string& P, bool Standalone);
void FractionToPercent(const std::string& P);
void PercentToFraction(std::string& P);  // removes every "%" from P

}  // namespace oz
