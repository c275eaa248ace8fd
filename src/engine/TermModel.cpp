#include "engine/TermModel.h"

#include <algorithm>
#include <span>

#include "engine/Tables.h"
#include "engine/Tokens.h"
#include "runtime/RuntimeError.h"

namespace oz {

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

namespace {

// A group back to its defaults, spanning the tokens from `startTok` to `endTok` with `afterTok`
// after them.
void ResetGroup(GroupRec& group, int16_t startTok, int16_t endTok, int16_t afterTok) {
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

}  // namespace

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
    constexpr long kLastGroup = decltype(LevelRec::Groups)::Upper();
    constexpr long kLastTermGroup = TermTable::kGroups - 1;
    constexpr long kLastTerm = TermTable::kTerms - 1;
    for (int L = 0; L <= 5 + E; ++L) {
        LevelRec& level = Levels(L);
        long lastGroup = std::min<long>(level.GroupCount + 5 + E, kLastGroup);
        // A group index handed on by reference can write the level's count after the parse (a
        // product's group set back to 0): a group past the count that still holds terms is reset
        // too, or the next parse would add to them.
        const long made = level.Groups.end() - level.Groups.begin();
        for (long g = std::min<long>(made - 1, kLastTermGroup); g > lastGroup; --g) {
            if (TermCount(L, g) != 0) {
                lastGroup = g;
                break;
            }
        }
        for (long g = 0; g <= lastGroup; ++g) {
            GroupHasProduct(L, g) = false;
            ResetGroup(level.Groups(g), startTok, endTok, afterTok);
            if (g > kLastTermGroup) continue;
            int16_t& count = TermCount(L, g);
            GroupTerms& records = Terms.Group(side, L, g);
            // Record 0 takes what follows a closed group before any term opens ("(1)/50"): it
            // starts every parse fresh, or its denominator would grow with every parse.
            records.RewriteRange(0, 0, [](TermRec& term) { term = TermRec{}; });
            // A record no line reached is not made: it reads as a reset one already.
            records.RewriteRange(1, std::clamp<long>(count + 4 + E, 0, kLastTerm), ResetTerm);
            count = 0;
        }
        level.GroupCount = 0;
    }
}

int16_t CountTokens() {
    // A count past the table raises once every cell in it holds something, as reading the cell past
    // the last one does.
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
