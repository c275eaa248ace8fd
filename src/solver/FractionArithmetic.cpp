#include "solver/FractionArithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/FamilyText.h"
#include "solver/GroupReduction.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"
#include "solver/Simplifier.h"

namespace oz {

using familytext::Contains;

namespace {

void Record(const std::string& text) {
    SplitToTokens(text);
    RecordStep(false, 0, false);
}

// The group's own tokens: after its opening token up to the one before its closing token; the
// whole left side (from cell 0) for group 0 of level 0.
std::vector<std::string> GroupTokens(int16_t term) {
    const GroupRec& g = Levels(CurLevel).Groups(term);
    std::vector<std::string> tokens;
    for (long i = g.StartTok == 0 ? 0 : g.StartTok + 1; i <= g.EndTok - 1; ++i)
        if (!Tokens(i).empty()) tokens.push_back(Tokens(i));
    return tokens;
}

int SlashTokensOfGroup(int16_t term) {
    const GroupRec& g = Levels(CurLevel).Groups(term);
    return familytext::CountSlashTokens(g.StartTok, g.EndTok);
}

struct Parts {
    std::string num;
    std::string den;
};

// An operand of a product or quotient: a numeric fraction by its parts, anything else over 1.
Parts OperandParts(const std::string& token) {
    if (!IsNumericFraction(token)) return {Trim(token), "1"};
    const auto slash = token.find('/');
    return {Trim(token.substr(0, slash)), Trim(token.substr(slash + 1))};
}

// A whole number written in plain digits, with no sign, point or exponent.
bool WholeDigits(const std::string& text) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The single fraction left, in lowest terms: reduced from the exact whole numbers it is written
// with, so that large or tiny results are not lost to a 32-bit value.
std::string LowestTerms(const TermRec& t) {
    const std::string& written = t.SourceText;
    const auto slash = written.find('/');
    if (slash != std::string::npos) {
        const std::string num = written.substr(0, slash);
        const std::string den = written.substr(slash + 1);
        if (WholeDigits(num) && WholeDigits(den) && std::stoll(den) != 0) {
            const long long n = std::stoll(num);
            const long long d = std::stoll(den);
            const long long common = std::gcd(n, d) == 0 ? 1 : std::gcd(n, d);
            const std::string top = std::to_string(n / common);
            return d / common == 1 ? top : top + "/" + std::to_string(d / common);
        }
    }
    return AbsNumberText(static_cast<float>(Divide(t.Num, t.Den)), 1000000000.0F, 1000000000.0F);
}

}  // namespace

void SolveFractionArithmetic(int16_t& Term) {
    DepthGuard guard;
    const std::string entry = JoinTokens();

    bool multiplyOrDivide = false;
    for (const std::string& t : GroupTokens(Term))
        if (t == "*" || t == "/") multiplyOrDivide = true;
    if (!multiplyOrDivide) {
        CombineCommonDenominators(Term);
        if (SlashTokensOfGroup(Term) < TermCount(CurLevel, Term) - 1 && TopicId == kTopicFractionArithmetic)
            ReduceTerm(int16_t(Term), false, false);
        std::string text = GroupPrefix(Term);
        bool anyTerm = false;
        for (int16_t i = 1; i <= TermCount(CurLevel, Term); ++i) {
            const TermRec& t = Terms(CurSide, CurLevel, Term, i);
            CheckWithinNumberTexts(t.Num, t.Den);
            if (t.Num != 0.0F) {
                // A decimal number (fractions off) is no fraction to reduce: .25 stays .25.
                text +=
                    t.Op + (t.Den == 1.0F ? Dt(std::fabs(t.Num)) : ReduceFraction(std::fabs(t.Num), t.Den));
                anyTerm = true;
            } else {
                NextStepExplain = "0 divided by any number equals 0.";
            }
            text = RemovePowerOne(text);
        }
        // Terms that all came to 0 still leave a number in the line.
        if (!anyTerm) text += "+0";
        text += GroupSuffix(Term);
        if (text != entry) {
            NextStepExplain = "Reduce fractions.";
            Record(text);
            if (TopicId != kTopicFractionArithmetic) return;
        }
    }

    const int f = SlashTokensOfGroup(Term);
    const int16_t n = TermCount(CurLevel, Term);
    if ((f <= n && n <= 1) || !UseFraction || f == 0) {
        if (n > 1) ReduceHandedBackTerm(Term, entry);
        return;
    }
    NextStepTag = 3;

    bool addOrSubtract = false;
    for (int passes = 0;; ++passes) {
        const GroupRec& g = Levels(CurLevel).Groups(Term);
        if (Len(Mid(JoinTokens(), g.StartTok + 1, g.EndTok - g.StartTok)) <= 2 || passes >= 20) return;

        multiplyOrDivide = false;
        const std::vector<std::string> tokens = GroupTokens(Term);
        for (const std::string& t : tokens) {
            if (t == "*" || t == "/") multiplyOrDivide = true;
            if (t == "+" || t == "-") addOrSubtract = true;
        }
        if (!multiplyOrDivide && addOrSubtract) {
            CombineCommonDenominators(Term);
            const int slashes = SlashTokensOfGroup(Term);
            const int16_t count = TermCount(CurLevel, Term);
            if (!((slashes <= count && count <= 1) || slashes == 0))
                AddFractionsLCD(Term);
            else if (slashes == 0 && count > 1)
                ReduceTerm(Term, false, false);  // the fractions came to whole numbers: 2+3-6 is added up
            return;
        }

        std::string text;
        bool done = false;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::string& t = tokens[i];
            if (!done && i > 0 && (t == "*" || t == "/") && i + 1 < tokens.size()) {
                const Parts a = OperandParts(tokens[i - 1]);
                const Parts b = OperandParts(tokens[i + 1]);
                text.erase(text.size() - tokens[i - 1].size());
                if (t == "*") {
                    double num = ToDouble(a.num) * ToDouble(b.num);
                    double den = ToDouble(a.den) * ToDouble(b.den);
                    CancelPastNumberTexts(num, den);
                    text += Dt64(num) + "/" + Dt64(den);
                    NextStepExplain = "Multiply the numerators and denominators to form the new fraction.";
                } else {
                    text += a.num + "/" + a.den + "*" + b.den + "/" + b.num;
                    NextStepExplain =
                        "To divide two fractions, flip the numerator and denominator of one of the "
                        "fractions, then "
                        "multiply the fractions.";
                }
                done = true;
                ++i;
                continue;
            }
            text += t;
        }
        Record(GroupPrefix(Term) + text + GroupSuffix(Term));

        if (Tokens(3) != "/" && TermCount(CurLevel, Term) == 1 && CurLevel == 0) {
            const TermRec& t = Terms(CurSide, 0, 0, 1);
            NextStepExplain = "Simplify the fraction.";
            Record(GroupPrefix(Term) + t.Op + LowestTerms(t) + GroupSuffix(Term));
            return;
        }
    }
}

void AddFractionsLCD(int16_t& Term) {
    NextStepTag = 3;
    const std::string prefix = GroupPrefix(Term);
    const std::string suffix = GroupSuffix(Term);

    // The sign before each fraction, sized like the fraction tables.
    Array<std::string, 0, 20> signs;
    Array<std::string, 0, 20> nums;
    Array<std::string, 0, 20> dens;
    int16_t k = 0;
    const GroupRec& g = Levels(CurLevel).Groups(Term);
    for (long i = g.StartTok == 0 ? 0 : g.StartTok + 1; i <= g.EndTok - 1; ++i) {
        const std::string& t = Tokens(i);
        if (IsOperator(t)) {
            signs(k) = t;
        } else if (!(t.empty() || t == " ")) {
            const auto slash = t.find('/');
            nums(k) = t.substr(0, slash);
            dens(k) = slash == std::string::npos ? "1" : t.substr(slash + 1);
            ++k;
        }
    }
    if (k == 0) return;
    // The least common denominator, worked out once. The denominators are whole numbers within the
    // seven digits (the sum checked its terms before); a 0 among them, left by 0 to a negative power,
    // makes it 0, and the division by it below fails. It stops growing past the 32 bits it is
    // written in.
    constexpr long long kLongest = std::numeric_limits<int32_t>::max();
    long long common = 1;
    bool zero = false;
    for (int16_t m = 0; m < k; ++m) {
        zero = zero || ToDouble(nums(m)) == 0;
        if (common <= kLongest) common = std::lcm(common, static_cast<long long>(ToDouble(dens(m))));
    }
    // A fraction 0 over a number adds nothing: where its denominator would take the common one past
    // the seven digits of the number texts (0/343-5/6301016), it is dropped first.
    if (zero && common > kLargestWholeText) {
        std::string w;
        for (int16_t m = 0; m < k; ++m)
            if (ToDouble(nums(m)) != 0)
                w += (signs(m).empty() ? "+" : signs(m)) + nums(m) + (dens(m) == "1" ? "" : "/" + dens(m));
        NextStepExplain = "0 divided by any number equals 0.";
        Record(prefix + (w.empty() ? "+0" : w) + suffix);
        // With only whole numbers left (1-11) they are added up, not put over a denominator of 1.
        if (TermCount(CurLevel, Term) > 1 && SlashTokensOfGroup(Term) == 0)
            ReduceTerm(Term, false, false);
        else if (TermCount(CurLevel, Term) > 1)
            AddFractionsLCD(Term);
        return;
    }
    if (common > kLongest) Raise(kOverflow);
    const std::string lcd = std::to_string(common);
    if (signs(0) == "+") signs(0).clear();

    std::vector<double> factor(static_cast<std::size_t>(k));
    for (int16_t m = 0; m < k; ++m) factor[m] = Divide(static_cast<double>(common), ToDouble(dens(m)));
    auto next = [&](int16_t m) { return m < k - 1 ? signs(m + 1) : std::string(); };

    std::string w = signs(0);
    for (int16_t m = 0; m < k; ++m) {
        const std::string f = Dt64(factor[m]);
        w += "[" + f + "/" + f + "]*" + nums(m) + "/" + dens(m) + next(m);
    }
    NextStepExplain =
        "Find the least common denominator of all the fractions (" + lcd +
        "), then multiply all of the fractions by a number over itself (which will be equivalent to "
        "multiplying the fraction by 1 and will not affect the value of the fraction) that will produce "
        "the common denominator (" +
        lcd + ") in all the fractions.";
    Record(prefix + w + suffix);

    w.clear();
    for (int16_t m = 0; m < k; ++m)
        w += signs(m) + Dt64(factor[m] * ToDouble(nums(m))) + "/" + Dt64(factor[m] * ToDouble(dens(m)));
    const int16_t last = static_cast<int16_t>(k - 1);
    NextStepExplain =
        "Multiply to form the fractions that all have the same denominator. Remember that we haven't changed "
        "the "
        "value of the fractions, we've changed their form (ex. #" +
        Dt64(factor[last] * ToDouble(nums(last))) + "/" + Dt64(factor[last] * ToDouble(dens(last))) + "#=#" +
        nums(last) + "/" + dens(last) + "#).";
    Record(prefix + w + suffix);

    w = "(" + signs(0);
    int32_t sum = 0;
    for (int16_t m = 0; m < k; ++m) {
        const double part = factor[m] * ToDouble(nums(m));
        w += Dt64(part) + next(m);
        sum = ToLong(signs(m) == "-" ? sum - part : sum + part);
    }
    w += ")/" + lcd;
    NextStepExplain = "Combine the numerators of each fraction and place over the common denominator.";
    Record(prefix + w + suffix);

    const std::string sign = sum < 0 ? "-" : "+";
    const double magnitude = std::fabs(static_cast<double>(sum));
    NextStepTag = 1;
    NextStepExplain = "Combine all the terms in the numerator using arithmetic.";
    Record(prefix + sign + Dt64(magnitude) + "/" + lcd + suffix);

    // Numerators that cancel leave 0, not 0 over the denominator.
    if (magnitude == 0) {
        NextStepExplain = "0 divided by any number equals 0.";
        Record(prefix + "+0" + suffix);
        return;
    }
    const std::string reduced = ReduceFraction(magnitude, ToDouble(lcd));
    if (magnitude > LeadingValue(reduced.substr(0, reduced.find('/')))) {
        NextStepExplain = "Simplify the fraction.";
        Record(prefix + sign + reduced + suffix);
    }
}

}  // namespace oz
