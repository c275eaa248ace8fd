#include "solver/SquareRoots.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "solver/NumberText.h"

namespace oz {

namespace {

const char* const kMultiplyZero = "Multiply the 0 by the ";

// One radical term rewritten: the new term text, and the product still to carry out (R) when the
// new term is a coefficient times a radical.
struct RadicalChange {
    bool changed = false;
    std::string newTerm;
    std::string product;
};

// The root of a radicand written as coefficient, "~" and what stays under the root, or as the
// whole root. A whole radicand is split exactly: from the float value of its root, the square
// factors of one past seven digits would be found wrongly (12358099 read as 9.000001*1373122).
std::string RadicalOf(const std::string& radicand) {
    const double value = LeadingValue(radicand);
    if (!IsNumeric(radicand) || value < 1 || value != std::floor(value) || value > 1e15)
        return ValueToRadical(static_cast<float>(SquareRoot(value)));
    long long outside = 1;
    long long rest = 1;
    SplitSquareFactors(static_cast<long long>(value), outside, rest);
    RadicalFound = rest != 1;
    if (rest == 1) return Dt64(static_cast<double>(outside));
    return Dt64(static_cast<double>(outside)) + "~" + Dt64(static_cast<double>(rest));
}

RadicalChange WorkRadical(float n, const std::string& v, const std::string& sign) {
    RadicalChange out;
    const long rootAt = InStr(v, "~");
    std::string radicand = Mid(v, rootAt + 1);
    if (const long second = InStr(radicand, "~"); second > 0) radicand = Left(radicand, second - 1);

    std::string r = radicand == "0" ? "0" : RadicalOf(radicand);
    // The root itself, for the sentence: taken back from its product with a coefficient past seven
    // digits it would be a float's neighbour (~1225~ as 34.99998 beside 287727).
    const double root = LeadingValue(r);
    const std::vector<std::string> pieces = Split(r, "~");
    if (InStr(r, "~") == 0) {
        r = Dt(std::abs(static_cast<float>(LeadingValue(r) * n)));
    } else if (pieces.size() == 2) {
        r = Dt(std::abs(static_cast<float>(LeadingValue(pieces[0]) * n))) + "~" + pieces[1];
    } else {
        r = Dt(std::abs(n)) + "~" + (pieces.size() > 1 ? pieces[1] : "");
    }
    if (Left(r, 2) == "1~") r = Replace(r, "1~", "~");
    out.product = r;

    const std::string zeroSentence = kMultiplyZero + v + "~ using the order of operations.";
    if (InStr(r, "~") == 0) {
        out.changed = true;
        if (n == 0) {
            out.newTerm = sign + "0";
            NextStepExplain = zeroSentence;
            return out;
        }
        const std::string q = Dt(std::abs(static_cast<float>(root)));
        out.newTerm =
            n == 1 ? sign + Dt(static_cast<float>(LeadingValue(r))) : sign + Dt(std::abs(n)) + "*" + q;
        NextStepExplain =
            "Simplify the square root by removing any perfect squares from under the radical (" + v +
            "~=" + q + ").";
        return out;
    }

    const std::vector<std::string> parts = Split(r, "~");
    std::string a = parts.empty() ? "" : parts[0];
    const std::string b = parts.size() > 1 ? parts[1] : "";
    if (a.empty()) a = "1";
    const bool twoPieces = parts.size() == 2;
    if (twoPieces && n == 0) {
        out.changed = true;
        out.newTerm = sign + "0";
        NextStepExplain = zeroSentence;
        return out;
    }
    const float aValue = static_cast<float>(LeadingValue(a));
    out.changed = twoPieces && Divide(aValue, n) != 1 &&
                  (b != Replace(v, "~", "") || static_cast<float>(std::abs(n)) != aValue);
    if (!out.changed) return out;
    // The factor taken out is the root's own, not its product with a long coefficient divided back.
    const std::string q = pieces.size() == 2 ? Dt(std::abs(static_cast<float>(LeadingValue(pieces[0]))))
                                             : Dt(std::abs(static_cast<float>(Divide(aValue, n))));
    const std::string f = Dt(static_cast<float>(Divide(LeadingValue(radicand), LeadingValue(b))));
    out.newTerm = n == 1 ? sign + q + "~" + b : sign + Dt(std::abs(n)) + "*" + q + "~" + b;
    NextStepExplain =
        "Simplify the square root by removing any perfect square factors from under the radical.  "
        "In this problem (" +
        radicand + "=" + f + "*" + b + ") there is a perfect square factor (" + f +
        ") that can be moved outside the radical (~" + f + "~ = " + q + ").";
    return out;
}

}  // namespace

void SimplifySquareRoots() {
    bool changed = true;
    while (changed) {
        changed = false;
        std::string before, newTerm, after, running, product, changedSign;
        const int16_t count = TermCount(0, 0);
        for (int16_t k = 1; k <= count; ++k) {
            const TermRec& term = Terms(0, 0, 0, k);
            const float n = term.Num;
            const std::string v = term.NumVarText;
            const std::string sign = term.Op;
            bool thisTerm = false;
            if (InStr(v, "~") > 0 && !changed) {
                const RadicalChange change = WorkRadical(n, v, sign);
                if (change.changed) {
                    changed = thisTerm = true;
                    newTerm = change.newTerm;
                    product = change.product;
                    // The product step rebuilds this term with its own sign, not a later term's.
                    changedSign = sign;
                } else {
                    running += sign + Dt(std::abs(n)) + v;
                }
            } else {
                running += sign + Dt(std::abs(n)) + v;
            }
            if (changed) {
                if (thisTerm) {
                    before = running;
                    running.clear();
                } else {
                    after = running;
                }
            }
        }
        if (!changed) return;

        SplitToTokens(before + newTerm + after);
        RecordStep(false, 0, false);
        // The factor left before the root, or before the root's value when it went (2*5 for 2~25),
        // is multiplied in a step of its own.
        {
            const long rootAt = InStr(newTerm, "~");
            std::string factors = rootAt > 0 ? Left(newTerm, rootAt - 1) : newTerm;
            // A term that is itself a factor (after "*") starts with that "*", not with a sign.
            if (Left(factors, 1) == "*") factors = Mid(factors, 2);
            if (factors != "+0" && !factors.empty() && InStr(factors, "*") > 0) {
                const long times = InStr(factors, "*");
                NextStepExplain = "Multiply " + Replace(Left(factors, times - 1), "+", "") + " by " +
                                  Mid(factors, times + 1) + " using the order of operations.";
                SplitToTokens(before + changedSign + product + after);
                RecordStep(false, 0, false);
            }
        }
    }
}

}  // namespace oz
