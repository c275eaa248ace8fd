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
// but a number that is 0 keeps one (00 is 0, 00.0 is 0.0); each part of a fraction so (03/04 is
// 3/4). Any other text stays as it is.
std::string ReadNumber(const std::string& text);
// Whether every number of the typed line reads as it was typed (no 04, 2~03 or 0.5 on it).
bool TypedNumbersReadAsTyped();

}  // namespace oz
