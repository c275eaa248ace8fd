// The like-term rules of the single step: like terms added, a term that opens a like group, roots
// with square factors, zeroth powers.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/GroupText.h"
#include "solver/Monomials.h"
#include "solver/NumberText.h"
#include "solver/ReduceStepParts.h"

namespace oz::reduce {

void SingleStep::LikeTermRule(TermRec& t, int16_t k) {
    LikeTermRec& g = like_(k);
    if (!SameLetters(g, t)) return;
    if (t.NumVarText.empty() && t.DenVarText.empty()) return;
    // A term as the sentence names it; letters below its bar make it a stacked fraction (#1/x^2^#).
    const std::string below = Shown(g.DenVarText);
    auto named = [&below](float num, float den, const std::string& letters) {
        if (den == 1 && below.empty()) return Dt(num) + letters;
        return "#" + Dt(num) + letters + "/" + (den == 1 ? "" : Dt(den)) + below + "#";
    };
    const std::string p = Shown(t.NumVarText);
    std::string explain = t.Num < 0 ? "Subtract " + named(std::abs(t.Num), t.Den, p) + " from "
                                    : "Add " + named(t.Num, t.Den, p) + " and ";
    std::string q = Shown(g.NumVarText);
    explain += named(g.Num, g.Den, q) + " to form the new term (";
    g.Exact.Add(g.Sum, t.Num, t.Den);
    g.Num = g.Sum;
    g.Den = t.Den;
    stepDone_ = true;
    if (g.Sum == 0) q.clear();
    const std::string s =
        (g.Sum < 0 ? "-" : "") + ShownUnrounded(g, g.Exact.AbsText(g.Sum), ToBeDistributed());
    if (const long bar = InStr(s, "/"); bar > 0)
        explain += "#" + Left(s, bar - 1) + q + Mid(s, bar) + (g.Sum == 0 ? "" : below) + "#).";
    else if (g.Sum != 0 && !below.empty())
        explain += "#" + s + q + "/" + below + "#).";
    else
        explain += s + q + ").";
    NextStepExplain = explain;
}

// The square factors of a whole radicand taken out in whole numbers (9*~12 is 18*~3, 2~25 is 10), as
// the root topic writes them; false when the coefficient or the radicand is not a whole number.
bool TakeOutSquares(LikeTermRec& g) {
    const double radicand = LeadingValue(Replace(g.NumVarText, "~", ""));
    if (TopicId != kTopicRoots || RemovePowerOne(g.NumVarText) != "~" + Dt64(radicand) || radicand < 1 ||
        radicand != std::floor(radicand) || radicand > 2147483647.0 || g.Num != std::floor(g.Num))
        return false;
    long long outside = 1;
    long long rest = 1;
    SplitSquareFactors(static_cast<long long>(radicand), outside, rest);
    g.Num = static_cast<float>(static_cast<double>(g.Num) * static_cast<double>(outside));
    RadicandText.clear();
    if (rest == 1) {
        RadicalFound = false;
        g.NumVarText.clear();
        g.Sum = g.Num;
    } else {
        RadicalFound = true;
        g.NumVarText = "~" + std::to_string(rest);
        g.Sum = Quotient(g.Num, g.Den);
    }
    return true;
}

void SingleStep::NewGroupRule(TermRec& t) {
    const int16_t slot = likeCount_;
    LikeTermRec& g = like_(slot);
    // Opened afresh, its texts keeping their storage.
    g.Sum = 0;
    g.Num = t.Num;
    g.Den = t.Den;
    g.Text.clear();
    g.NumVarText = t.NumVarText;
    g.DenVarText = t.DenVarText;
    g.Exact = ExactSum{};
    if (g.NumVarText.starts_with('^')) {
        g.NumVarText.clear();
        g.Num = Raised(g.Num, t.Exps(1));
    }
    if (g.DenVarText.starts_with('^')) {
        g.DenVarText.clear();
        g.Den = Raised(g.Den, t.Exps(1));
    }
    g.Sum = Quotient(g.Num, g.Den);

    if (Has(g.NumVarText, '~') && TakeOutSquares(g)) {
        // A whole number under the root: its square factors come out exactly.
    } else if (Has(g.NumVarText, '~')) {
        const float sign = g.Num >= 0 ? 1.0F : -1.0F;
        RadicandText = RemovePowerOne(g.NumVarText);
        const double root = SquareRoot(LeadingValue(Replace(g.NumVarText, "~", "")));
        const std::string value = AbsNumberText(static_cast<float>(g.Num * root));
        if (RadicalFound) {
            const std::vector<std::string> pieces = Split(value, "~");
            g.NumVarText = "~" + (pieces.size() > 1 ? pieces[1] : "");
            g.Num = static_cast<float>(sign * LeadingValue(pieces.empty() ? "" : pieces[0]));
            g.Sum = Quotient(g.Num, g.Den);
            RadicandText.clear();
        } else {
            g.Num = static_cast<float>(sign * LeadingValue(value));
            g.Sum = g.Num;
            g.NumVarText.clear();
        }
    }
    // The group's sum starts as its first term's value, when that is the fraction of its parts.
    if (g.Sum == Quotient(g.Num, g.Den))
        g.Exact.Fold(g.Num, g.Den);
    else
        g.Exact.known = false;

    // Only whole numbers have common factors: .057b/2 is no 0b/2.
    if (t.Den != 1 && t.Num == std::floor(t.Num) && t.Den == std::floor(t.Den)) {
        const std::string lowest = ReduceFraction(std::abs(t.Num), t.Den);
        if (Dt(std::abs(t.Num)) + "/" + Dt(t.Den) != lowest) {
            const Fraction f = SplitFraction(lowest);
            newText_ += t.Op + WithLettersBelow(std::string(f.top) + t.NumVarText +
                                                    (f.hasBar ? "/" + std::string(f.bottom) : ""),
                                                t);
            NextStepExplain = "Reduce fraction by dividing the numerator and denominator by " +
                              Dt64(std::abs(t.Num) / std::abs(LeadingValue(f.top))) + ".";
            ++constantsFolded_;
            PassChanged = true;
            stepDone_ = true;
        }
    }
    if (g.Sum != 0 && !stepDone_) ++likeCount_;
    // A term with letters and the number 0 vanishes; the line that loses it is a step of its own,
    // or 0x+1 would be left as it is.
    if (t.Num == 0 && !stepDone_ && NextStepExplain.Kind() == StepKind::kReorderPolynomial) {
        NextStepExplain = "0 times any number is 0.";
        MarkChange();
    }
}

void SingleStep::ZerothPower(TermRec& t) {
    // Only the power becomes 1: the term keeps its own sign or operator.
    if (HasFirstVariable(t.NumVarText))
        newText_ += t.Op + Dt(std::abs(t.Num));
    else
        newText_ += t.Op + "1";
    // A fraction raised as a whole to the power 0 is 1: its denominator goes with the power.
    if (t.Den != 1 && !IsRaisedWrittenFraction(t)) newText_ += "/" + Dt(t.Den);
    NextStepExplain = "Any variable or number raised to the 0th power is 1.";
    MarkChange();
}

}  // namespace oz::reduce
