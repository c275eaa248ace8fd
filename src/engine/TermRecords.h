#pragma once
// The records of the term model: terms, groups, levels and their tables.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/RuntimeError.h"
#include "runtime/Table.h"

namespace oz {

// A term's powers, slots 0 to 10, each read and written alone: a checked array that, unlike a
// Table, keeps no note of how far writing reached, for nothing clears or scans the slots.
class PowerSlots {
  public:
    float& operator()(long slot) { return values_[Offset(slot)]; }
    const float& operator()(long slot) const { return values_[Offset(slot)]; }

  private:
    static std::size_t Offset(long slot) {
        // One unsigned comparison covers both bounds.
        const auto offset = static_cast<std::size_t>(slot);
        if (offset >= kSlots) Raise(kSubscriptOutOfRange);
        return offset;
    }
    static constexpr std::size_t kSlots = 11;
    std::array<float, kSlots> values_{};
};

// One term: the operand between two of "+", "-", "*" inside one group.
struct TermRec {
    float Num = 0;
    float Den = 0;
    float Value = 0;
    bool ParseFlagA = false;
    bool ParseFlagB = false;
    // A number divided by a second bar (1/2/3): the line shows it otherwise than Num over Den.
    bool DividedAgain = false;
    PowerSlots Exps;
    int16_t VarSlot = 0;
    std::string VarText;
    std::string NumVarText;
    std::string DenVarText;
    std::string SourceText;
    std::string Op;
};

// Puts one term record back to its defaults (its Op is kept).
void ResetTerm(TermRec& term);

// One parenthesised or bar-delimited group (at level 0, group 0 is the side itself).
struct GroupRec {
    float Coef = 0;
    int16_t CoefStart = 0;
    int16_t StartTok = 0;
    int16_t EndTok = 0;
    int16_t AfterTok = 0;
    float CoefExp = 0;
    float Power = 0;
    int16_t NextGroup = 0;
    bool IsAbs = false;
    float CoefNum = 0;
    float CoefDen = 0;
    std::string CoefVarText;
    std::string CoefExpText;
    std::string CoefText;
};

// The groups 0..100 of one level.
class GroupTable {
  public:
    static constexpr long Lower(int = 0) { return 0; }
    static constexpr long Upper(int = 0) { return 100; }

    GroupRec& operator()(long g) { return groups_(g); }
    const GroupRec& Read(long g) const { return groups_(g); }

    // Groups 0 to `last` back to their defaults, spanning the tokens from `startTok` to `endTok`
    // with `afterTok` after them.
    void Reset(long last, int16_t startTok, int16_t endTok, int16_t afterTok);
    // Every group as the program starts.
    void Clear() { groups_.Clear(); }

  private:
    Array<GroupRec, 0, 100> groups_;
};

// One nesting level: its groups and the index of the last group opened.
struct LevelRec {
    GroupTable Groups;
    int16_t GroupCount = 0;
};

// Terms(side 0..1, level 0..20, group 0..50, term 0..100). Over 200,000 records exist in
// principle but a parse touches a handful of groups, so each group's 101 records are allocated on
// first use; a record never touched reads as all zeros, exactly as a preallocated table would.
class TermTable {
  public:
    static constexpr long kSides = 2, kLevels = 21, kGroups = 51, kTerms = 101;

    TermRec& operator()(long side, long level, long group, long term);
    // A record to read: nothing counts as handed out or written.
    const TermRec& Read(long side, long level, long group, long term) {
        return BlockAt(BlockIndex(side, level, group, term)).records[static_cast<std::size_t>(term)];
    }
    // Hands out the records of one group for the terms a parse opens there: each back to its
    // defaults, its Op kept, as ResetTerm leaves it. A record the level's last reset left at its
    // defaults, and not opened since, is handed out as it stands; only for a parse, which writes the
    // model only through the records it opens (and the one before any it opens) after the reset.
    // The group is looked up once, for a parse opens a group's terms one after another.
    class GroupOpener {
      public:
        TermRec& Open(long term);

      private:
        friend class TermTable;
        TermTable* table_ = nullptr;
        std::size_t index_ = 0;
        std::size_t row_ = 0;
        long group_ = 0;
        TermRec* records_ = nullptr;
    };
    GroupOpener OpenerFor(long side, long level, long group);
    // A reset of the model starts: Open takes as they stand only records that the levels it resets
    // leave at their defaults, for the other levels may have been written since their last reset.
    void StartReset() { ++resets_; }
    // For groups 0 to `lastGroup` of one level: slot 0 back to a fresh record, then ResetTerm on
    // records 1 to the group's count in `counts` plus `margin` (at most the last record), and the
    // count set to 0. A record not handed out since the group's last full reset holds what resets
    // wrote and nothing else, so only records handed out since then and those no reset reached yet
    // are written: the reset's margin costs nothing where no line ever went. With `release` the
    // groups count as not handed out afterwards; only for a reset after which no caller still holds
    // a reference into the table (a new problem).
    // Groups from `countsEnd` on hold a count of 0 already.
    void ResetLevel(long side, long level, long lastGroup, int16_t* counts, long countsEnd, long margin,
                    bool release);
    // Back to the state at program start (every record zero), for a new problem.
    void Reset();

  private:
    struct Block {
        std::array<TermRec, kTerms> records;
    };
    // What the reset knows of one group's records, kept apart from the records so that a reset's
    // margin reads one small table rather than a corner of every block.
    struct Marks {
        // The records given to callers since the last release lie from handedFrom to handedTo.
        int16_t handedFrom = kTerms;
        int16_t handedTo = -1;
        int16_t resetTo = 0;  // records 1 to this one hold their defaults, but for those handed out
    };
    static constexpr std::size_t kBlocks = kSides * kLevels * kGroups;
    // The records from `from` to `to` of a group hold their defaults since the reset of the model
    // numbered `reset`, but for any a parse opened since.
    struct Fresh {
        uint32_t reset = 0;
        int16_t from = 1;
        int16_t to = 0;
    };
    // Index of the group's block; raises 9 for a subscript outside the table.
    static std::size_t BlockIndex(long side, long level, long group, long term);
    // Notes record `term` of a group as handed out.
    void NoteHanded(std::size_t index, std::size_t row, long group, long term) {
        Marks& marks = marks_[index];
        // Most calls hand out a record inside the range handed out already; a group with any record
        // handed out lies below its row's handedEnd (only a release lowers either), so nothing changes.
        if (term < marks.handedFrom || term > marks.handedTo) {
            marks.handedFrom = static_cast<int16_t>(std::min<long>(marks.handedFrom, term));
            marks.handedTo = static_cast<int16_t>(std::max<long>(marks.handedTo, term));
            int16_t& handedEnd = handedEnd_[row];
            handedEnd = static_cast<int16_t>(std::max<long>(handedEnd, group + 1));
        }
    }
    Block& BlockAt(std::size_t index);
    Block& Allocate(std::size_t index);
    void ResetRecords(std::size_t index, long last, bool release);
    // ResetLevel of a level some group of which was handed out or counted since it was last reset.
    void ResetGroups(std::size_t row, long lastGroup, int16_t* counts, long countsEnd, long margin,
                     bool release);
    std::array<std::unique_ptr<Block>, kBlocks> blocks_;
    std::vector<std::size_t> made_;  // the blocks made so far
    std::array<Marks, kBlocks> marks_;
    std::array<Fresh, kBlocks> fresh_{};
    // Per side and level, so that a reset visits only the groups it may have to write: groups from
    // handedEnd on were not handed out since the last release, and every group below reachedEnd was
    // reached by a reset with a margin of at least reachedMargin (its records 1 to at least that
    // margin hold their defaults).
    static constexpr std::size_t kRows = kSides * kLevels;
    std::array<int16_t, kRows> handedEnd_{};
    std::array<int16_t, kRows> reachedEnd_{};
    std::array<int16_t, kRows> reachedMargin_{};
    // The resets of the model so far: a group's Fresh holds only for the last one.
    uint32_t resets_ = 0;
};

// Every read and write of a term record comes through here: inline, the rare raise and
// allocation aside.
inline std::size_t TermTable::BlockIndex(long side, long level, long group, long term) {
    if (side < 0 || side >= kSides || level < 0 || level >= kLevels || group < 0 || group >= kGroups ||
        term < 0 || term >= kTerms) {
        Raise(kSubscriptOutOfRange);
    }
    return static_cast<std::size_t>((side * kLevels + level) * kGroups + group);
}

inline TermTable::Block& TermTable::BlockAt(std::size_t index) {
    Block* block = blocks_[index].get();
    if (!block) return Allocate(index);
    return *block;
}

inline TermRec& TermTable::operator()(long side, long level, long group, long term) {
    const std::size_t index = BlockIndex(side, level, group, term);
    // The row is the side and level the index was made of: no division by the row's length.
    NoteHanded(index, static_cast<std::size_t>(side * kLevels + level), group, term);
    return BlockAt(index).records[static_cast<std::size_t>(term)];
}

inline TermTable::GroupOpener TermTable::OpenerFor(long side, long level, long group) {
    GroupOpener opener;
    opener.table_ = this;
    opener.index_ = BlockIndex(side, level, group, 0);
    opener.row_ = static_cast<std::size_t>(side * kLevels + level);
    opener.group_ = group;
    opener.records_ = BlockAt(opener.index_).records.data();
    return opener;
}

inline TermRec& TermTable::GroupOpener::Open(long term) {
    if (static_cast<unsigned long>(term) >= static_cast<unsigned long>(kTerms)) Raise(kSubscriptOutOfRange);
    table_->NoteHanded(index_, row_, group_, term);
    TermRec& record = records_[term];
    Fresh& fresh = table_->fresh_[index_];
    if (fresh.reset == table_->resets_ && term >= fresh.from && term <= fresh.to) {
        // The parse opens a group's terms one after another: the records after this one stay fresh.
        fresh.from = static_cast<int16_t>(term + 1);
    } else {
        ResetTerm(record);
    }
    return record;
}

// A reset runs on every parse over levels that a line without groups never touches: those are told
// apart here, without a call.
inline void TermTable::ResetLevel(long side, long level, long lastGroup, int16_t* counts, long countsEnd,
                                  long margin, bool release) {
    const std::size_t row = BlockIndex(side, level, lastGroup, 0) / kGroups;
    // Nothing handed out or counted in the level since a reset with as wide a margin reached as far:
    // it holds what this reset would write, and the reach noted stays but for the margin.
    if (handedEnd_[row] == 0 && countsEnd == 0 && lastGroup + 1 <= reachedEnd_[row] &&
        margin <= reachedMargin_[row]) {
        if (lastGroup + 1 == reachedEnd_[row]) reachedMargin_[row] = static_cast<int16_t>(margin);
        return;
    }
    ResetGroups(row, lastGroup, counts, countsEnd, margin, release);
}

// TermCount(level 0..50, group 0..50): the terms opened in each group. Counts are changed only
// through the writing accessor, which notes per level how far into the row it reached, so that a
// reset clears a row only that far.
class TermCountTable {
  public:
    int16_t& operator()(long level, long group) {
        int16_t& count = counts_(level, group);
        int16_t& end = touchedEnd_[static_cast<std::size_t>(level)];
        end = static_cast<int16_t>(std::max<long>(end, group + 1));
        return count;
    }
    int16_t operator()(long level, long group) const { return counts_(level, group); }

    // The row of `level`, for a reset: every count from TouchedEnd(level) on is 0.
    int16_t* Row(long level) { return &counts_(level, 0); }
    long TouchedEnd(long level) const { return touchedEnd_[static_cast<std::size_t>(level)]; }
    // The reset has set the counts of groups 0 to `last` of `level` to 0.
    void Cleared(long level, long last) {
        int16_t& end = touchedEnd_[static_cast<std::size_t>(level)];
        if (end <= last + 1) end = 0;
    }

  private:
    Table<int16_t, Dim<0, 50>, Dim<0, 50>> counts_;
    std::array<int16_t, 51> touchedEnd_{};
};

// GroupHasProduct(level 0..100, group 0..100): a "*" joins terms of the group. Only the parse sets
// an entry, through Set, which notes per level how far into the row it reached, so that a reset
// clears a row only that far.
class GroupProductTable {
  public:
    bool operator()(long level, long group) const { return marks_(level, group); }
    void Set(long level, long group) {
        marks_(level, group) = true;
        int16_t& end = setEnd_[static_cast<std::size_t>(level)];
        end = static_cast<int16_t>(std::max<long>(end, group + 1));
    }
    // Groups 0 to `last` of `level` back to false.
    void ClearRow(long level, long last) {
        marks_(level, last);
        int16_t& end = setEnd_[static_cast<std::size_t>(level)];
        if (end == 0) return;
        std::fill_n(&marks_(level, 0), std::min<long>(end, last + 1), false);
        if (end <= last + 1) end = 0;
    }

  private:
    Table<bool, Dim<0, 100>, Dim<0, 100>> marks_;
    std::array<int16_t, 101> setEnd_{};
};

}  // namespace oz
