#pragma once
// Number-text conversions shared by the parser, the simplifier and the topic solvers.
#include <string>

namespace oz {

// A number written in E-notation ("1.5E+03") as a plain number text ("1500"); a text without a
// capital "E" comes back unchanged.
std::string ExpandENotation(const std::string& Text);

// "n/d" as the text of its decimal value, rounded to RoundDigits places when Rounded; a text
// without "/" comes back unchanged; a zero denominator gives "".
std::string FractionToDecimalStr(const std::string& Text, bool Rounded);

// The least common multiple of a comma-separated list of whole numbers, as a whole-number text.
std::string CalcLCM(const std::string& List);

}  // namespace oz
