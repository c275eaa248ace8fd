#pragma once
// Distributing the factor in front of a parenthesis, and removing needless parentheses.
#include <cstdint>
#include <string>

namespace oz {

// A number token worth 0: 0, or a fraction 0 over a number.
bool IsZeroNumber(const std::string& token);

// Multiplies the factor in front of group Group of level Level into its terms. Both are read
// through their references at every use, since the steps recorded inside re-parse the model.
// True for a bare minus in front of a non-empty group (the caller records nothing of its own).
bool DistributeIntoParens(int16_t& Level, int16_t& Group, bool Silent);
inline bool DistributeIntoParens(int16_t& Level, int16_t&& Group, bool Silent) {
    return DistributeIntoParens(Level, Group, Silent);
}

// Drops the parentheses of the first group of the current level that can lose them; hands
// absolute values on. True when the scan ran (there was a "(" at a level above 0).
bool RemoveParentheses(bool KeepFractionCoef);

}  // namespace oz
