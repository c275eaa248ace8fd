#pragma once
// Parses the side CurSide of Tokens into the term model.
#include <string>

namespace oz {

void BreakdownExpression();

// The equation in Tokens as one flat signed text: sign, |numerator|, "/", |denominator| and the
// variable text of every top-level term of each side, every "^" written "^+"; sides joined by "=".
std::string EquationToSignedString();

}  // namespace oz
