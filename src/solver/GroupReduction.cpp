#include "solver/GroupReduction.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "runtime/RuntimeError.h"
#include "solver/FamilyText.h"
#include "solver/FractionArithmetic.h"
#include "solver/GroupText.h"
#include "solver/Parentheses.h"
#include "solver/Products.h"
#include "solver/Simplifier.h"
#include "solver/TopicDrivers.h"

namespace oz {

using familytext::BeginsWith;
using familytext::Contains;

namespace {

// The text of the group the fraction test looks at: inside bars, the inside of absolute value
// number Term + 1; otherwise the group's own tokens.
std::string GroupTextForFractions(int16_t term, const std::string& joined) {
    if (Contains(joined, "|")) {
        const long wanted = 2L * term + 1;
        long bars = 0;
        std::string text;
        bool inside = false;
        for (long i = 0; i <= TokenCount; ++i) {
            const std::string& t = Tokens(i);
            if (t == "|") {
                ++bars;
                if (inside) break;
                if (bars == wanted) inside = true;
                continue;
            }
            if (inside) text += t;
        }
        return text;
    }
    const GroupRec& g = Levels(CurLevel).Groups(term);
    std::string text;
    for (long i = g.StartTok + 1; i <= g.EndTok - 1; ++i) text += Tokens(i);
    return text;
}

// A term that is a number written with its own exponent blocks the closing fraction work.
bool GroupHasNumberPower(int16_t term) {
    for (int16_t k = 1; k <= TermCount(CurLevel, term); ++k) {
        const TermRec& t = Terms(CurSide, CurLevel, term, k);
        if (t.Exps(1) != 1.0F && (BeginsWith(t.NumVarText, "^") || BeginsWith(t.DenVarText, "^")))
            return true;
    }
    return false;
}

// `x` is the line as the pass left it.
bool HandsOverInLoop(int16_t term, const std::string& x) {
    const int16_t n = TermCount(CurLevel, term);
    // A single term has nothing to hand over.
    if (n <= 1) return false;
    // The group's text is written from tokens of the line: a line with no bar has none in it.
    if (!Contains(x, "/")) return false;
    const std::string g = GroupTextForFractions(term, x);
    // A number's power is written out first: the fraction work would read 2^2 as 2.
    if (Contains(g, ".") || !Contains(g, "/") || GroupHasNumberPower(term)) return false;
    const std::string& v = VarNames(1);
    // A sum of numbers over a number keeps its parentheses, (1/2+1)/2: its fractions are added
    // inside them.
    const bool overNumber =
        CurLevel >= 1 && v.empty() && Tokens(Levels(CurLevel).Groups(term).EndTok + 1) == "/";
    return (Contains(x, "|") && CurLevel == 1) || overNumber ||
           (v.empty() && CurLevel == 0 && familytext::CountSlashTokens(0, TokenCount) >= n - 1) ||
           (!v.empty() && !Contains(x, v));
}

// The line the fraction arithmetic handed back, with its level and group, while its reduction runs.
struct HandedBack {
    const std::string* line = nullptr;
    int16_t level = 0;
    int16_t term = 0;
};
HandedBack handedBack;

bool IsHandedBack(int16_t term, const std::string& line) {
    return handedBack.line && *handedBack.line == line && handedBack.level == CurLevel &&
           handedBack.term == term;
}

}  // namespace

void ReduceTerm(int16_t& Term, bool Silent, bool SkipNeg) {
    DepthGuard guard;
    NoChange = false;
    NextStepTag = 2;
    if (Levels(CurLevel).GroupCount < 0) return;

    // The line as it stands, joined again only after a step that can change it.
    std::string line = JoinTokens();
    for (int passes = 0; !NoChange && passes < 30; ++passes) {
        // A pass that leaves the line as it found it and records no step would be repeated
        // unchanged up to the pass limit, so the loop stops there.
        const std::string start = line;
        const int16_t stepsBefore = StepCount;
        if (CurLevel > 0 && !Contains(line, "|")) {
            RemoveParentheses(false);
            RecordStep(false, 0, false);
            line = JoinTokens();
        }
        // A product whose factor had a power is left after the power is written out: it is
        // multiplied before any like terms are added, or 2*1 would be summed as 3.
        for (std::string before; !Contains(line, "~") && GroupHasProduct(CurLevel, Term);
             line = JoinTokens()) {
            if (line == before) break;
            before = line;
            MultiplyTermFactors(Term, false);
        }
        const int16_t before = TermCount(0, 0);
        if (Term <= Levels(CurLevel).GroupCount) {
            ReducePolynomialStep(Term, Silent, SkipNeg, line);
            if (TopicId == kTopicRoots) {
                // The roots topic shows a reduction only when it changed the number of terms.
                RecordStep(true, 0, false);
                // The count is compared with the one before the reduction: the parse just made has
                // already taken the new count, so a count check would stop after the first sum.
                if (TermCount(0, 0) != before) RecordStep(Silent, 0, false);
            } else {
                RecordStep(Silent, 0, false);
            }
        }
        // Both readings below leave the line as it is.
        line = JoinTokens();
        const bool changed = line != start || StepCount != stepsBefore;
        if (!IsHandedBack(Term, line) && HandsOverInLoop(Term, line)) {
            SolveFractionArithmetic(Term);
            break;
        }
        if (!changed) break;
    }

    const int f = familytext::CountSlashTokens(0, TokenCount);
    const bool numberPower = GroupHasNumberPower(Term);
    const std::string x = JoinTokens();
    const int16_t n = TermCount(CurLevel, Term);
    if (n > 1 && !Contains(x, ".") &&
        ((Contains(x, "|") && CurLevel == 1) ||
         (VarNames(1).empty() && CurLevel == 0 && f >= n - 1 && !numberPower))) {
        ReducePolynomialStep(Term, false, SkipNeg);
        RecordStep(false, 0, false);
        SolveFractionArithmetic(Term);
    }
    NextStepTag = 1;
    if (TopicId == kTopicRoots) return;
    RecordStep(Silent, 0, true);
}

void ReduceHandedBackTerm(int16_t& Term, const std::string& line) {
    // Put back on every way out: a run-time error leaves through here too.
    struct Scope {
        HandedBack outer = handedBack;
        ~Scope() { handedBack = outer; }
    } scope;
    handedBack = {&line, CurLevel, Term};
    ReduceTerm(Term, false, false);
}

}  // namespace oz
