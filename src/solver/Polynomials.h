#pragma once
// Two parenthesised groups side by side multiplied term by term into one parenthesis.
#include <cstdint>

namespace oz {

// Writes every partial product of group Group times group Next of level Level, unsimplified, and
// sets the explanation; the caller records.
void MultiplyPolynomials(int16_t Level, int16_t Group, int16_t Next);

}  // namespace oz
