#pragma once
// The records of the term model: terms, groups, levels and their tables.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/RuntimeError.h"
#include "runtime/Table.h"

namespace oz {

// The exponents a term starts with: 1 in slots 0 to 2, as the reset leaves them.
inline Array<float, 0, 10> FreshExps() {
    Array<float, 0, 10> exps;
    exps(0) = exps(1) = exps(2) = 1.0f;
    return exps;
}

// One term: the operand between two of "+", "-", "*" inside one group. A record starts with the
// values ResetTerm writes, so that a reset leaves a record no line reached as it is and a group's
// records need only be made when a line reaches them.
struct TermRec {
    float Num = 1;
    float Den = 1;
    float Value = 1;
    bool ParseFlagA = false;
    bool ParseFlagB = false;
    // A number divided by a second bar (1/2/3): the line shows it otherwise than Num over Den.
    bool DividedAgain = false;
    Array<float, 0, 10> Exps = FreshExps();  // powers by letter slot
    int16_t VarSlot = 1;
    std::string VarText;
    std::string NumVarText;
    std::string DenVarText;
    std::string SourceText;
    std::string Op;

    bool operator==(const TermRec&) const = default;
};

// Puts one term record back to its defaults (its Op is kept): a fresh record stays as it is.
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

    bool operator==(const GroupRec&) const = default;
};

// One nesting level: its groups and the index of the last group opened.
struct LevelRec {
    GrowingArray<GroupRec, 0, 100> Groups;
    int16_t GroupCount = 0;

    bool operator==(const LevelRec&) const = default;
};

// The records of one group: Terms(side, level, group, 0 to 100).
using GroupTerms = GrowingArray<TermRec, 0, 100>;

// Terms(side 0..1, level 0..20, group 0..50, term 0..100), by the records of each group. Of its
// 216,342 records a problem reaches a few hundred: a group's records are made as a line reaches
// them, and a reset of the working problem costs what the last problem made.
class TermTable {
  public:
    static constexpr long kSides = 2, kLevels = 21, kGroups = 51, kTerms = 101;

    TermRec& operator()(long side, long level, long group, long term) {
        return Group(side, level, group)(term);
    }
    // The records of one group; raises for a subscript outside the table.
    GroupTerms& Group(long side, long level, long group) {
        if (side < 0 || side >= kSides || level < 0 || level >= kLevels || group < 0 || group >= kGroups) {
            Raise(kSubscriptOutOfRange);
        }
        return groups_[static_cast<std::size_t>((side * kLevels + level) * kGroups + group)];
    }
    // Every record back to how the program starts.
    void Reset() {
        for (GroupTerms& group : groups_) group.Clear();
    }

    bool operator==(const TermTable&) const = default;

  private:
    std::array<GroupTerms, kSides * kLevels * kGroups> groups_;
};

// TermCount(level 0..50, group 0..50): the terms opened in each group.
using TermCountTable = Table<int16_t, Dim<0, 50>, Dim<0, 50>>;
// GroupHasProduct(level 0..100, group 0..100): a "*" joins terms of the group.
using GroupProductTable = Table<bool, Dim<0, 100>, Dim<0, 100>>;

}  // namespace oz
