#pragma once
// The typed line: typed characters into display cells, and at Solve the display cells into tokens.
#include <string>

namespace oz {

// Layout and LayoutCount from InputChars, number by number.
void InputToLayout();
// Tokens from the laid-out line, each number read as ReadNumber reads it, VarNames collected; a
// typed zero denominator raises 11.
void LayoutToTokens();

// A typed number as the program writes it: no zeros in front (0953 is 953, 00.5 and 0.5 are .5),
// but a number that is 0 keeps one (00 is 0, 00.0 is 0.0), and no point at its end (3. is 3); each
// part of a fraction so (03/04 is 3/4). Any other text stays as it is.
std::string ReadNumber(const std::string& text);
// How the numbers of the typed line read: each as it was typed, or not, with zeros in front of one
// (04, 2~03, 0.5), or else with a point at the end of one (3.).
enum class TypedNumbers { kAsTyped, kZerosInFront, kPointAtEnd };
TypedNumbers HowTypedNumbersRead();

}  // namespace oz
