#pragma once
// Explanations that many whole-Solve cases expect, written once.
#include <string>

namespace oz::test {

inline const char* const kRemoveExponents =
    "Remove exponents by multiplying the number by itself the same number of times as the exponent.";

inline std::string Multiplied(const std::string& a, const std::string& b) {
    return "Multiply " + a + " by " + b + " using the order of operations.";
}

}  // namespace oz::test
