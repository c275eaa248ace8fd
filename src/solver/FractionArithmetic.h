#pragma once
// Fraction arithmetic on one group: reducing, multiplying, dividing and adding over the LCD.
#include <cstdint>

namespace oz {

// Works group Term of numeric fractions step by step to one fraction in lowest terms.
void SolveFractionArithmetic(int16_t& Term);
inline void SolveFractionArithmetic(int16_t&& Term) {
    SolveFractionArithmetic(Term);
}

// Adds the fractions of group Term over their least common denominator in up to five steps.
void AddFractionsLCD(int16_t& Term);
inline void AddFractionsLCD(int16_t&& Term) {
    AddFractionsLCD(Term);
}

}  // namespace oz
