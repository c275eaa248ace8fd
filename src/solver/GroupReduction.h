#pragma once
// Group reduction: one group of the current level reduced step by step until nothing changes.
#include <cstdint>
#include <string>

namespace oz {

// Reduces group Term of the current level: needless parentheses, products, then single steps
// until one records nothing (at most 30 passes); a sum of numeric fractions goes to the fraction
// arithmetic. Term is shared with the workers it calls, which may set it to 0.
void ReduceTerm(int16_t& Term, bool Silent, bool SkipNeg);
inline void ReduceTerm(int16_t&& Term, bool Silent, bool SkipNeg) {
    ReduceTerm(Term, Silent, SkipNeg);
}

// ReduceTerm for the fraction arithmetic, which hands back a group it leaves to the reduction with
// `line` as it found it: the reduction does not hand that same line straight back, or the two would
// call each other without end.
void ReduceHandedBackTerm(int16_t& Term, const std::string& line);

}  // namespace oz
