#pragma once
// Putting numbers in for the variables of a polynomial, one recorded step per variable.

namespace oz {

// Asks a value for every variable (input boxes, asked again until a number below 999999999 is
// given), then substitutes them one variable per recorded step. False when the user cancelled an
// input box: nothing is substituted and the Solve ends there.
bool EvaluateForValues();

}  // namespace oz
