#pragma once
// Writing numbers in another notation: mixed numbers and improper fractions, simplifying,
// ratios, proportions, and decimals to fractions and back; plus the fraction-text arithmetic
// those solvers share.
#include <string>

namespace oz {

void MixedToFraction(const std::string& W, const std::string& F);
// W and n/d as the improper fraction text (2 and 3/4 give "11/4").
std::string MixedToImproper(const std::string& W, const std::string& F);

void FractionToMixed(const std::string& P);
// The mixed number in markup ("3 #1/2#"); "" for a zero denominator, "1" for n = d, P itself
// when it is already proper.
std::string ImproperToMixed(const std::string& P);

// Standalone is true when Solve calls it for its own topic; false when another solver appends
// its steps inside its own solution (no restatement, no drawing).
void SimplifyFraction(const std::string& P, bool Standalone);
// The fraction reduced by its greatest common divisor; sets LastGCF.
std::string ReduceFractionStr(const std::string& P);

void RatioToFraction(const std::string& P);
// The proportion A/B = C/D with exactly one of the four texts "x".
void SolveProportion(const std::string& A, const std::string& B, const std::string& C, const std::string& D);

void DecimalToFraction(const std::string& P, bool Standalone);
// The digits over a power of ten ("0.25" gives "25/100", "3" gives "3/1").
std::string DecimalToFractionStr(std::string S);
void FractionToDecimal(const std::string& P);

}  // namespace oz
