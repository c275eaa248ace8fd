#include "engine/TermModel.h"

#include <algorithm>

#include "engine/Tables.h"
#include "engine/Tokens.h"
#include "runtime/RuntimeError.h"

namespace oz {

TermTable::Block& TermTable::Allocate(std::size_t index) {
    blocks_[index] = std::make_unique<Block>();
    made_.push_back(index);
    Block& block = *blocks_[index];
    // The resets that reached this group before its first use take effect now.
    for (long t = 1; t <= marks_[index].resetTo; ++t) ResetTerm(block.records[static_cast<std::size_t>(t)]);
    return block;
}

void TermTable::ResetRecords(std::size_t index, long last, bool release) {
    Marks& marks = marks_[index];
    // A group never handed out has no block yet; the block is reset when it is allocated.
    if (!blocks_[index]) {
        if (last >= 1) marks.resetTo = static_cast<int16_t>(std::max<long>(marks.resetTo, last));
        return;
    }
    Block& block = *blocks_[index];
    const bool handedOut = marks.handedTo >= 0;
    // Slot 0 takes what follows a closed group before any term opens ("(1)/50"): it starts as a
    // fresh table has it, or its denominator would grow with every parse of the line. Unless it was
    // handed out, it still holds the fresh slot the last reset (or the allocation) left.
    if (marks.handedFrom == 0) block.records[0] = TermRec{};
    if (last < 1) return;
    // The records handed out that an earlier reset reached, then those no reset reached yet.
    const long handedLast = std::min<long>({marks.handedTo, marks.resetTo, last});
    for (long t = std::max<long>(marks.handedFrom, 1); t <= handedLast; ++t)
        ResetTerm(block.records[static_cast<std::size_t>(t)]);
    for (long t = marks.resetTo + 1; t <= last; ++t) ResetTerm(block.records[static_cast<std::size_t>(t)]);
    if (handedOut && release) {
        marks = Marks{};
        marks.resetTo = static_cast<int16_t>(last);
    } else {
        marks.resetTo = static_cast<int16_t>(std::max<long>(marks.resetTo, last));
    }
}

void GroupTable::Reset(long last, int16_t startTok, int16_t endTok, int16_t afterTok) {
    groups_(last);
    for (long g = 0; g <= last; ++g) {
        GroupRec& group = groups_(g);
        group.StartTok = startTok;
        group.EndTok = endTok;
        group.AfterTok = afterTok;
        group.Coef = 1.0f;
        group.CoefStart = 1;
        group.CoefExp = 1.0f;
        group.Power = 1.0f;
        group.NextGroup = -1;
        group.IsAbs = false;
        group.CoefNum = 1;
        group.CoefDen = 1;
        group.CoefText.clear();
    }
}

void TermTable::ResetGroups(std::size_t row, long lastGroup, int16_t* counts, long countsEnd, long margin,
                            bool release) {
    const std::size_t first = row * kGroups;
    // A reset over groups a reset with as wide a margin reached before stops after the last group
    // handed out or counted: the groups after it hold its defaults and a count of 0 already.
    long end = lastGroup + 1;
    if (end <= reachedEnd_[row] && margin <= reachedMargin_[row])
        end = std::min(end, std::max<long>(handedEnd_[row], countsEnd));
    for (long g = 0; g < end; ++g) {
        const long last = std::min<long>(counts[g] + margin, kTerms - 1);
        counts[g] = 0;
        // Most groups of the margin were not handed out since they were last reset that far: they
        // already hold what this reset would write.
        const std::size_t index = first + static_cast<std::size_t>(g);
        fresh_[index] = Fresh{resets_, 1, static_cast<int16_t>(last)};
        const Marks& marks = marks_[index];
        if (marks.handedTo < 0 && last <= marks.resetTo) continue;
        ResetRecords(index, last, release);
    }
    // Every group up to lastGroup now holds defaults to at least this margin; one reached only
    // before keeps its wider margin, for a record's reach never shrinks.
    if (lastGroup + 1 >= reachedEnd_[row]) {
        reachedEnd_[row] = static_cast<int16_t>(lastGroup + 1);
        reachedMargin_[row] = static_cast<int16_t>(margin);
    }
    if (release && handedEnd_[row] <= lastGroup + 1) handedEnd_[row] = 0;
}

void TermTable::Reset() {
    // A block made once is kept for the next problem, its records as a new block holds them.
    for (std::size_t index : made_) blocks_[index]->records.fill(TermRec{});
    marks_.fill(Marks{});
    fresh_.fill(Fresh{});
    resets_ = 0;
    handedEnd_.fill(0);
    reachedEnd_.fill(0);
    reachedMargin_.fill(0);
}

void ResetTerm(TermRec& term) {
    term.VarText.clear();
    term.NumVarText.clear();
    term.DenVarText.clear();
    term.SourceText.clear();
    term.ParseFlagB = false;
    term.ParseFlagA = false;
    term.DividedAgain = false;
    term.Value = 1;
    term.Num = 1.0f;
    term.Den = 1.0f;
    term.VarSlot = 1;
    term.Exps(0) = 1.0f;
    term.Exps(1) = 1.0f;
    term.Exps(2) = 1.0f;
}

void ClearTermModel(bool Wide) {
    CurLevel = 0;
    ParseLevel = 0;
    ParseGroup = 0;
    const int E = Wide ? 10 : 0;
    // Nothing changes Tokens, CurSide or TokenCount during the reset: they are read once.
    const int16_t equals = FindEquals();
    const int16_t side = CurSide;
    const int16_t startTok = side == 0 ? int16_t{0} : equals;
    const int16_t endTok = side == 0 ? equals : TokenCount;
    const int16_t afterTok = TokenCount;
    // A parse that ended in a subscript error leaves a count one past its table; the reset stays
    // inside the tables so that the next problem starts clean.
    constexpr int kLastGroup = static_cast<int>(decltype(LevelRec::Groups)::Upper());
    constexpr int kLastTermGroup = static_cast<int>(TermTable::kGroups - 1);
    Terms.StartReset();
    for (int L = 0; L <= 5 + E; ++L) {
        LevelRec& level = Levels(L);
        const int lastGroup = std::min(level.GroupCount + 5 + E, kLastGroup);
        level.Groups.Reset(lastGroup, startTok, endTok, afterTok);
        GroupHasProduct.ClearRow(L, lastGroup);
        // Only a new problem's wide reset releases the groups: nothing holds a record across it.
        const int lastTermGroup = std::min(lastGroup, kLastTermGroup);
        Terms.ResetLevel(side, L, lastTermGroup, TermCount.Row(L), TermCount.TouchedEnd(L), 4 + E, Wide);
        TermCount.Cleared(L, lastTermGroup);
        level.GroupCount = 0;
    }
}

int16_t CountTokens() {
    // Read through the const table: the count hands out no cell for writing. A count past the table
    // raises once every cell in it holds something, as reading the cell past the last one does.
    // The first "=" lies before the first empty cell: cells from the new count on are not searched.
    const auto tokens = Tokens.CellsTo(std::min<long>(TokenCount, Tokens.Upper()));
    long equals = -1;
    std::size_t i = 0;
    for (; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t.size() == 1) {
            if (t[0] == '=') {
                equals = static_cast<long>(i++);
                break;
            }
        } else if (t.empty() && i >= 1) {
            TokenCount = static_cast<int16_t>(i);
            break;
        }
    }
    // Past the first "=" only the first empty cell is looked for.
    if (equals >= 0) {
        for (; i < tokens.size(); ++i) {
            if (tokens[i].empty()) {
                TokenCount = static_cast<int16_t>(i);
                break;
            }
        }
    }
    if (TokenCount > Tokens.Upper()) Raise(kSubscriptOutOfRange);
    return static_cast<int16_t>(equals >= 0 ? equals : TokenCount);
}

}  // namespace oz
