#include "solver/GroupReduction.h"

#include <string>

#include "engine/Engine.h"
#include "runtime/RuntimeError.h"
#include "shell/TopicIds.h"
#include "solver/FamilyText.h"
#include "solver/FractionArithmetic.h"
#include "solver/GroupText.h"
#include "solver/Parentheses.h"
#include "solver/Products.h"
#include "solver/Simplifier.h"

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

bool HandsOverInLoop(int16_t term) {
    const int16_t n = TermCount(CurLevel, term);
    const int f = familytext::CountSlashTokens(0, TokenCount);
    const std::string x = JoinTokens();
    const std::string g = GroupTextForFractions(term, x);
    if (n <= 1 || Contains(g, ".") || !Contains(g, "/")) return false;
    const std::string& v = VarNames(1);
    return (Contains(x, "|") && CurLevel == 1) || (v.empty() && CurLevel == 0 && f >= n - 1) ||
           (!v.empty() && !Contains(x, v));
}

// A term that is a number written with its own exponent blocks the closing fraction work.
bool GroupHasNumberPower(int16_t term) {
    for (int16_t k = 1; k <= TermCount(CurLevel, term); ++k) {
        TermRec& t = Terms(CurSide, CurLevel, term, k);
        if (t.Exps(1) != 1.0F && (BeginsWith(t.NumVarText, "^") || BeginsWith(t.DenVarText, "^")))
            return true;
    }
    return false;
}

}  // namespace

void ReduceTerm(int16_t& Term, bool Silent, bool SkipNeg) {
    DepthGuard guard;
    NoChange = false;
    NextStepTag = 2;
    if (Levels(CurLevel).GroupCount < 0) return;

    for (int passes = 0; !NoChange && passes < 30; ++passes) {
        if (!Contains(JoinTokens(), "|") && CurLevel > 0) {
            RemoveParentheses(false);
            RecordStep(false, 0, false);
        }
        // A product whose factor had a power is left after the power is written out: it is
        // multiplied before any like terms are added, or 2*1 would be summed as 3.
        for (std::string before; !Contains(JoinTokens(), "~") && GroupHasProduct(CurLevel, Term);) {
            if (JoinTokens() == before) break;
            before = JoinTokens();
            MultiplyTermFactors(Term, false);
        }
        const int16_t before = TermCount(0, 0);
        if (Term <= Levels(CurLevel).GroupCount) {
            ReducePolynomialStep(Term, Silent, SkipNeg);
            if (TopicId == kTopicRoots) {
                // The roots topic shows a reduction only when it changed the number of terms.
                RecordStep(true, 0, false);
                if (TermCount(0, 0) != before) RecordStep(Silent, 0, true);
            } else {
                RecordStep(Silent, 0, false);
            }
        }
        if (HandsOverInLoop(Term)) {
            SolveFractionArithmetic(Term);
            break;
        }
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

}  // namespace oz
