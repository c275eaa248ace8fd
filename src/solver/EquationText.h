#pragma once
// Small text helpers the equation routines share: joining a run of token cells and the
// case-sensitive "holds this letter" test the solver uses everywhere.
#include <cstdint>
#include <string>

namespace oz {

// The non-empty cells Tokens(first) to Tokens(last) joined in index order ("" when last < first).
std::string JoinTokenRange(long first, long last);

// True when Text holds Part exactly; an empty Part is held by every text, as the solver's
// containment tests have always behaved.
bool Holds(const std::string& Text, const std::string& Part);

}  // namespace oz
