#pragma once
// Fraction arithmetic on one group of the current level.
#include <cstdint>

namespace oz {

// Adds the fractions of group `Term` that share a denominator, two at a time, then reduces every
// fraction, recording each change as a step.
void CombineCommonDenominators(int16_t& Term);

}  // namespace oz
