#pragma once
// Powers written on numbers inside a group, on whole groups and on the factor before a group.
#include <cstdint>

namespace oz {

// When a term of the group is a number with its own exponent: writes the powers out, multiplies
// and distributes the group's coefficient. True when it did.
bool ExpandTermPowers(int16_t& Group);
inline bool ExpandTermPowers(int16_t&& Group) {
    return ExpandTermPowers(Group);
}

// Every term of the group rebuilt with number powers written as products, in one recorded step.
void ExpandPowers(int16_t Group);

// A group raised to a whole power becomes that many copies side by side, to the power 0 "(+1)".
// Records nothing; false when the text stayed as it was.
bool ExpandGroupPower(int16_t Level, int16_t Group);

// The number with an exponent in front of the group written as a product (or 1, or 1 over a
// product), recorded. False when the factor has no exponent.
bool RemoveTermExponent(int16_t& Group);
inline bool RemoveTermExponent(int16_t&& Group) {
    return RemoveTermExponent(Group);
}

}  // namespace oz
