#pragma once
// Place value: a whole number in expanded notation, and rounding to a place.
#include <string>

namespace oz {

void SolveExpandedNotation(const std::string& P);
// Place is "1000", "100" or "10".
void RoundToPlace(const std::string& P, const std::string& Place);
// PlaceWord "whole number", "tenth", "hundredth" or "thousandth" with Digits "0" to "3".
void RoundToDecimals(const std::string& P, const std::string& PlaceWord, const std::string& Digits);

}  // namespace oz
