#pragma once
// The typed line: typed characters into display cells, and at Solve the display cells into tokens.
namespace oz {

// Layout and LayoutCount from InputChars, number by number.
void InputToLayout();
// Tokens from the laid-out line, VarNames collected; a typed zero denominator raises 11.
void LayoutToTokens();

}  // namespace oz
