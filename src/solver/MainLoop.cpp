#include "solver/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "solver/AbsoluteValues.h"
#include "solver/FamilyText.h"
#include "solver/GroupReduction.h"
#include "solver/GroupText.h"
#include "solver/Parentheses.h"
#include "solver/Polynomials.h"
#include "solver/Powers.h"
#include "solver/Products.h"
#include "solver/Simplifier.h"

namespace oz {

using familytext::Contains;

namespace {

void Record() {
    RecordStep(false, 0, false);
}

const GroupRec& Group(int16_t g) {
    return Levels(CurLevel).Groups(g);
}

// Products inside the group, or the factor written after its ")*" made a group of its own (after
// closing bars the sign the line's normal form puts there would swallow the "*").
void ProductHandling(int16_t& g) {
    if (GroupHasProduct(CurLevel, g))
        MultiplyTermFactors(g, false);
    else if (Group(g).Coef == 1.0F && Tokens(Group(g).EndTok + 1) == "*" && !Group(g).IsAbs)
        MultiplyTermFactors(g, true);  // bars are replaced by their value before the product
}

void PlainProductHandling(int16_t& g) {
    if (GroupHasProduct(CurLevel, g)) MultiplyTermFactors(g, false);
}

void FirstSweep() {
    const int16_t last = Levels(CurLevel).GroupCount;
    for (int16_t g = 0; g <= last; ++g) {
        if (RemoveParentheses(false)) Record();
        if (g > Levels(CurLevel).GroupCount) break;
        ExpandTermPowers(g);
        ProductHandling(g);
        ExpandTermPowers(g);
        RemoveTermExponent(g);
        ReduceTerm(g, false, false);
        RemoveTermExponent(g);
        if (Group(g).Power > 1.0F && ExpandGroupPower(CurLevel, g)) {
            Record();
            MultiplyPolynomials(CurLevel, g, static_cast<int16_t>(g + 1));
            Record();
            RemoveParentheses(false);
            Record();
        }
        if (RemoveParentheses(false)) Record();
    }
}

// The group powers of the level written out and multiplied; true when it multiplied.
bool WorkGroupPowers(int16_t& g) {
    bool changed = false;
    const int16_t last = Levels(CurLevel).GroupCount;
    for (int16_t j = 0; j <= last; ++j) {
        ProductHandling(g);
        ExpandTermPowers(g);
        RemoveTermExponent(g);
        if (Group(j).Power != 1.0F) {
            const float power = Group(j).Power;
            const int16_t level = CurLevel;
            const bool expanded = ExpandGroupPower(CurLevel, j);
            Record();
            if (!expanded) {
                ExpandGroupPower(CurLevel, j);
                Record();
            }
            if (power == 0.0F) {
                RemoveParentheses(false);
                Record();
            }
            // Once the group is gone (a power 0 removed it, or the level changed), index j names
            // another group, whose power is not this one's to multiply out.
            const int16_t copies = power != 0.0F && CurLevel == level ? ToInteger(Group(j).Power) : 1;
            for (int16_t k = 2; k <= copies; ++k) {
                MultiplyPolynomials(CurLevel, j, static_cast<int16_t>(j + 1));
                Record();
                ExpandTermPowers(g);
                ReduceTerm(j, false, false);
                changed = true;
            }
        } else if (CurLevel > 0) {
            RemoveParentheses(false);
            RecordStep(false, 0, true);
            ProductHandling(g);
        }
    }
    return changed;
}

// A 0 among the numbers multiplied together in front of the group at `open`, back to the term's
// sign: 0*1(78)(130572).
bool ZeroAmongFactorsBefore(long open) {
    for (long k = open - 1; k >= 1 && !IsSign(Tokens(k)); --k) {
        const std::string& t = Tokens(k);
        if (IsZeroNumber(t)) return true;
        if (t != "*" && !IsNumeric(t)) return false;
    }
    return false;
}

// Whether a product of a term of one group by a term of the other passes the seven digits of the
// number texts.
bool ProductPassesNumberTexts(int16_t g, int16_t next) {
    for (int16_t i = 1; i <= TermCount(CurLevel, g); ++i)
        for (int16_t j = 1; j <= TermCount(CurLevel, next); ++j) {
            const TermRec& a = Terms(CurSide, CurLevel, g, i);
            const TermRec& b = Terms(CurSide, CurLevel, next, j);
            if (std::fabs(static_cast<double>(a.Num) * b.Num) > kLargestWholeText) return true;
        }
    return false;
}

// The advance count runs on over every pass of the call.
void SecondSweep(int& advances) {
    int16_t g = 0;
    int16_t limit = Levels(CurLevel).GroupCount;
    // The text at the last restart: a restart that finds the text as it was can only repeat itself.
    std::string restartText;
    bool restarted = false;
    while (g <= limit) {
        if (advances == 10) return;
        bool changed = WorkGroupPowers(g);

        if (Group(g).NextGroup > -1) {
            // A product inside either group is one term: it is multiplied out before the groups are,
            // or (2)(1*1) would read as (2)(1+1).
            int16_t next = static_cast<int16_t>(g + 1);
            // A zero in front (0, 0x, or 0/1 before "*") decides first: the product of the groups
            // might not fit the number texts.
            const long open = Group(g).StartTok;
            const bool zeroTimes =
                (Tokens(open - 1) == "*" && IsZeroNumber(Tokens(open - 2)) && IsSign(Tokens(open - 3))) ||
                (ZeroAmongFactorsBefore(open) && ProductPassesNumberTexts(g, next));
            // A power of either group is written out first: (-2)(7)^0 is -2, not -14.
            const int16_t powered = Group(g).Power != 1.0F ? g : next;
            if (Group(powered).Power != 1.0F && ExpandGroupPower(CurLevel, powered)) {
                Record();
            } else if (zeroTimes ||
                       (Group(g).CoefNum == 0.0F &&
                        (IsSign(Tokens(Group(g).CoefStart)) || Tokens(Group(g).CoefStart) == "*") &&
                        !IsSign(Tokens(open - 1)) && !GroupHasProduct(CurLevel, g))) {
                RecordStep(DistributeIntoParens(CurLevel, g, false), 0, false);
            } else if (GroupHasProduct(CurLevel, g))
                MultiplyTermFactors(g, false);
            else if (GroupHasProduct(CurLevel, next))
                MultiplyTermFactors(next, false);
            // So is a number's own power: (3)(2^2-1) multiplies 3 by 4-1, not by 2-1.
            else if (ExpandTermPowers(g) || ExpandTermPowers(next)) {
            } else {
                MultiplyPolynomials(CurLevel, g, next);
                Record();
                ReduceTerm(g, false, false);
            }
            changed = true;
        }
        if (TermCount(CurLevel, g) == 1 && Group(g).IsAbs)
            ReduceAbsoluteValue(g);
        else if (Group(g).IsAbs)
            ReduceTerm(g, false, false);

        if (Group(g).Coef == 0.0F && Group(g).CoefText.empty()) {
            if (CurLevel > 0) {
                RemoveParentheses(false);
                Record();
            }
        } else if (CurLevel > 0) {
            RemoveTermExponent(g);
            if (Contains(JoinTokens(), "(")) {
                const bool bareMinus = DistributeIntoParens(CurLevel, g, false);
                RecordStep(bareMinus, 0, false);
            }
            RemoveParentheses(false);
            Record();
            PlainProductHandling(g);
            RemoveParentheses(false);
            Record();
            PlainProductHandling(g);
            ExpandTermPowers(g);
            ReduceTerm(g, false, false);
            changed = true;
        }

        if (changed) {
            Record();
            PlainProductHandling(g);
            ExpandTermPowers(g);
            ReduceTerm(g, false, false);
            const std::string now = JoinTokens();
            if (restarted && now == restartText) return;
            restartText = now;
            restarted = true;
            g = 0;
            limit = static_cast<int16_t>(Levels(CurLevel).GroupCount - 1);
        } else {
            ++g;
            ++advances;
        }
    }
}

}  // namespace

void SimplifyExpression() {
    NextStepTag = 0;
    RecordStep(true, 0, false);
    std::string previous;
    int passes = 0;
    int advances = 0;
    // A pass made progress when it left fewer powers than any pass before it, or a line shorter
    // than any since the last such pass: a long chain of factors (1*1^9*(1-1/2)) goes one factor a
    // pass, and the powers written out first can make it longer than the line was typed
    // (1^5*1^9*1^1/2). Ten passes without progress end the loop.
    long powers = std::numeric_limits<long>::max();
    long shortest = TokenCount;
    while (CurLevel >= 0) {
        const std::string text = JoinTokens();
        if (text == previous) break;
        previous = text;
        const long left = std::count(text.begin(), text.end(), '^');
        if (left < powers || TokenCount < shortest) {
            powers = std::min(powers, left);
            shortest = TokenCount;
            passes = 0;
        }
        if (++passes > 10) break;
        FirstSweep();
        SecondSweep(advances);
    }
    ReduceTerm(0, false, false);
    // Parentheses a silent step took off as the loop ended ((0) to 0) still make a line to show:
    // unrecorded, the Solve would end on them.
    auto bare = [](std::string line) {
        std::erase(line, '(');
        std::erase(line, ')');
        return line;
    };
    if (const std::string shown = TokensToLayout(); shown != PrevStep && bare(shown) == bare(PrevStep)) {
        NextStepExplain = "Remove the parenthesis.";
        RecordStep(false, 0, false);
    }
}

void SolveCalculatingRoots() {
    SimplifySquareRoots();
    MultiplyTermFactors(0, false);
    SimplifySquareRoots();
    const int16_t before = TermCount(0, 0);
    ReduceTerm(0, false, false);
    if (TermCount(0, 0) < before) RecordStep(false, 0, false);
}

}  // namespace oz
