#pragma once
// The term model: the structured view of one side of the working expression, filled by
// BreakdownExpression on every recorded step and read by the simplifier. Its tables are part of the
// working problem.
#include <cstdint>
#include <utility>

#include "engine/TermRecords.h"
#include "engine/WorkingProblem.h"

namespace oz {

// Reads of the term model: they hand out nothing for writing.
inline const TermRec& ReadTerm(long side, long level, long group, long term) {
    return Terms.Read(side, level, group, term);
}
inline const GroupRec& ReadGroup(long level, long group) {
    return std::as_const(Levels)(level).Groups.Read(group);
}
inline int16_t ReadTermCount(long level, long group) {
    return std::as_const(TermCount)(level, group);
}

// Resets the model over the levels and groups last in use plus a margin (a wider one when Wide).
void ClearTermModel(bool Wide);

// Trims TokenCount to the first empty cell from 1 up to TokenCount (unchanged when none), and
// returns FindEquals() of the trimmed line, found in the same walk.
int16_t CountTokens();

}  // namespace oz
