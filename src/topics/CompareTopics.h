#pragma once
// Comparing two values, with both shown on a small number line on the first sheet.
namespace oz {

void CompareValues(double A, double B);
// Draws the number line with A and B marked at its fixed place on the first sheet, and leaves
// the drawing position below it.
void DrawNumberLine(double A, double B);

}  // namespace oz
