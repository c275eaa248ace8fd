#pragma once
// Products written with "*" inside one group, carried out one per recorded step.
#include <cstdint>
#include <string>

namespace oz {

// Rewrites the first "*" of the group and returns the two factors as "left,right".
std::string MultiplyNextPair(int16_t Level, int16_t Group);

// Normal mode multiplies out the products of group Term (setting Term to 0 after each); reorder
// mode turns the factor after the group's ")*" into a group of its own.
void MultiplyTermFactors(int16_t& Term, bool Reorder);
inline void MultiplyTermFactors(int16_t&& Term, bool Reorder) {
    MultiplyTermFactors(Term, Reorder);
}

}  // namespace oz
