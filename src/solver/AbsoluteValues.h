#pragma once
// Absolute values: a one-term group between bars replaced by its magnitude, with the reason.
#include <cstdint>

namespace oz {

// Group Group of the current level, once it holds one term, replaced by its magnitude; recorded.
void ReduceAbsoluteValue(int16_t& Group);
inline void ReduceAbsoluteValue(int16_t&& Group) {
    ReduceAbsoluteValue(Group);
}

// The text rewrite: the bars of the group and everything between them become the magnitude.
void ReplaceAbsWithValue(int16_t Level, int16_t Group);

// The short absolute-value pass run on each side of an equation.
void ReduceAbsoluteValues();

}  // namespace oz
