#pragma once
// Solving an equation for one variable, and the moves across the equals sign it is made of.
#include <string>

namespace oz {

// Works the equation in Tokens for VarName step by step: the no-variable verdicts, the factoring
// paths for a leading square or higher power, or the linear moves and the division. True after
// the division and after turning to the problem's other variable.
bool SolveEquation(const std::string& VarName);

// Terms without VarName go from the left side to the right (or the sides swap). Records nothing.
void SolveForLeft(const std::string& VarName);
// Terms with VarName (every term when MoveAll) go from the right side to the left (or the sides
// swap). Records nothing.
void SolveForRight(const std::string& VarName, bool MoveAll);
// Wraps the side CurSide in "-(" and ")". Records nothing.
void MultiplyByNegative();
// Both sides times -1, worked out and recorded.
void NegateBothSides();
// Every term of both sides over Divisor; the display line goes straight into the step store.
void DivideBothSides(float Divisor, const std::string& VarName);
// Every right-side term moved to the left and both sides reduced, recorded.
void SetPolynomialEqualToZero();

}  // namespace oz
