#include "solver/Products.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "solver/FamilyText.h"
#include "solver/GroupReduction.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"
#include "solver/Parentheses.h"
#include "solver/Powers.h"
#include "solver/Simplifier.h"

namespace oz {

using familytext::Contains;

namespace {

struct Factor {
    float num = 0;
    float den = 1;
};

// A numeric factor of a product between bars: a numeric fraction by its parts, anything else by
// its leading value over 1.
Factor ReadFactor(const std::string& token) {
    if (IsNumericFraction(token)) {
        const auto slash = token.find('/');
        return {static_cast<float>(LeadingValue(token.substr(0, slash))),
                static_cast<float>(LeadingValue(token.substr(slash + 1)))};
    }
    return {static_cast<float>(LeadingValue(token)), 1.0F};
}

// The inner text of group `group` of the current level.
std::string InnerText(int16_t group) {
    const GroupRec& g = Levels(CurLevel).Groups(group);
    std::string text;
    for (long i = g.StartTok + 1; i <= g.EndTok - 1; ++i) text += Tokens(i);
    return text;
}

// A factor quoted in the explanation: a number's power worked out when the problem has letters,
// then the markup closes raised parts, roots and fractions.
std::string QuoteFactor(std::string f) {
    f = RemovePowerOne(f);
    const std::string& v = VarNames(1);
    if (Contains(f, "^") && !v.empty() && !Contains(f, v)) {
        const long caret = InStr(f, "^");
        const std::string after = Mid(f, caret + 1);
        const long second = InStr(after, "^");
        const std::string exponent = second > 0 ? Left(after, second - 1) : after;
        f = Dt64(Power(LeadingValue(Left(f, caret - 1)), LeadingValue(exponent)));
    }
    // Each raised part is the exponent, its sign and digits (or one letter), and closes where it
    // ends: 35x^5/x^6 has one on each side of its bar.
    for (std::size_t caret = f.find('^'); caret != std::string::npos; caret = f.find('^', caret)) {
        std::size_t end = caret + 1;
        if (end < f.size() && f[end] == '-') ++end;
        const std::size_t digits = end;
        while (end < f.size() && (std::isdigit(static_cast<unsigned char>(f[end])) || f[end] == '.')) ++end;
        if (end == digits && end < f.size()) ++end;
        f.insert(end, "^");
        caret = end + 1;
    }
    if (Contains(f, "~")) f += "~";
    if (Contains(f, "/")) f = "#" + f + "#";
    return f;
}

// In the term the next pair comes from, a factor 0 after others: 2552*3920*0. The factor before it
// is multiplied by the 0 first, so that no product that could pass the number texts is formed on
// the way to 0. Returns the quoted factor, or "" when the term has no such 0 or the factor before
// it is a group.
std::string MultiplyIntoZero(int16_t Level, int16_t Group) {
    const GroupRec& g = Levels(Level).Groups(Group);
    auto sign = [](long i) { return IsSign(Tokens(i)) && Tokens(i - 1) != "^"; };
    long times = g.StartTok;
    while (times <= g.EndTok && Tokens(times) != "*") ++times;
    if (times > g.EndTok) return "";
    for (long i = times; i + 1 <= g.EndTok && !sign(i); ++i) {
        if (Tokens(i) != "*" || Tokens(i + 1) != "0") continue;
        const std::string& next = Tokens(i + 2);
        if (!(next == "*" || next.empty() || i + 2 > g.EndTok || (IsSign(next)))) continue;
        long start = i - 1;
        while (start > g.StartTok && Tokens(start - 1) != "*" && !sign(start - 1)) --start;
        std::string factor;
        for (long k = start; k <= i - 1; ++k) factor += Tokens(k);
        if (factor.find_first_of("()|") != std::string::npos) return "";
        // 0 to a negative power is 1 over 0: it has no product with the 0.
        if (const std::size_t caret = factor.find("^-");
            caret != std::string::npos && IsNumeric(factor.substr(0, caret)) &&
            LeadingValue(factor.substr(0, caret)) == 0 && LeadingValue(factor.substr(caret + 2)) != 0)
            Raise(kDivisionByZero);
        SplitToTokens(TokenText(0, start - 1) + TokenText(i + 1, TokenCount));
        return factor;
    }
    return "";
}

}  // namespace

std::string MultiplyNextPair(int16_t Level, int16_t Group) {
    NextStepTag = 1;
    const GroupRec& g = Levels(Level).Groups(Group);
    const long s = g.StartTok;
    const long e = g.EndTok;
    std::string out;
    for (long i = 0; i <= s - 1; ++i) out += Tokens(i);
    std::string pair;
    bool done = false;
    std::size_t lastLength = 0;
    for (long i = s; i <= e; ++i) {
        const std::string t = Tokens(i);
        if (done) {
            out += t;
            lastLength = t.size();
        } else if (t == "*") {
            pair += ",";
            if (Contains(JoinTokens(), "|")) {
                // Between bars the numbers are multiplied at once. A slash straight after the
                // second factor is a fraction without its denominator ("3/"), which is no number:
                // its numerator alone would leave the slash hanging in the step. A decimal below 1
                // after it is that denominator, a cell of its own (2*6/.4): the factor takes it.
                const bool over = Tokens(i + 2) == "/";
                if (over && !IsNumeric(Tokens(i + 3))) Raise(kTypeMismatch);
                Factor a = ReadFactor(Tokens(i - 1));
                Factor b = ReadFactor(Tokens(i + 1));
                if (over) {
                    const Factor under = ReadFactor(Tokens(i + 3));
                    b = {static_cast<float>(static_cast<double>(b.num) * under.den),
                         static_cast<float>(static_cast<double>(b.den) * under.num)};
                }
                std::size_t factorLength = lastLength;
                // A number after a bar is the denominator of the factor before it: a decimal below 1
                // stays a cell of its own there (1/.1), and the product takes the whole fraction.
                if (Tokens(i - 2) == "/" && IsNumeric(Tokens(i - 1)) &&
                    (IsNumeric(Tokens(i - 3)) || IsNumericFraction(Tokens(i - 3)))) {
                    const Factor over = ReadFactor(Tokens(i - 3));
                    a = {over.num, static_cast<float>(static_cast<double>(over.den) * a.num)};
                    factorLength += Tokens(i - 3).size() + 1;
                }
                out.erase(out.size() - std::min(factorLength, out.size()));
                // Written from the exact product: its float would round the seventh digit again.
                const std::string top = DecimalProductText(a.num, b.num);
                // A zero numerator makes the product 0 whatever the denominators: one whose places
                // the number texts cannot write is not formed.
                const bool zero = (a.num == 0.0F || b.num == 0.0F) && !DecimalProductFits(a.den, b.den);
                const bool hasBar = !(a.den == 1.0F && b.den == 1.0F) && !zero;
                const std::string bottom = hasBar ? DecimalProductText(a.den, b.den) : "";
                const double topValue = DecimalProduct(a.num, b.num);
                const double bottomValue = hasBar ? DecimalProduct(a.den, b.den) : 1;
                if (!UseFraction && hasBar && CutQuotientMoves(topValue, bottomValue)) {
                    // A decimal part past the seven digits of the number texts, cut before it is
                    // divided, would move the quotient's last place (121/4 times 8325.1 is 251834.3,
                    // not 1007337/4): the quotient is written, keeping the places a product keeps.
                    out += SevenDigitText(RoundedOnce(topValue / bottomValue, std::max<int>(4, RoundDigits)));
                } else {
                    out += top;
                    if (hasBar) out += "/" + bottom;
                }
                pair = Tokens(i - 1) + "," + Tokens(i + 1) + (over ? "/" + Tokens(i + 3) : "");
                if (Tokens(i - 2) == "/")
                    for (long k = i - 2; !IsSign(Tokens(k)); --k) pair = Tokens(k) + pair;
                done = true;
                i += over ? 3 : 1;
            } else {
                out += "(+";
                long j = i;
                while ((Tokens(j) == "^" || !IsSign(Tokens(j + 1))) && Tokens(j + 1) != "*" && j != e) {
                    ++j;
                    out += Tokens(j);
                    pair += Tokens(j);
                }
                pair = Replace(pair, ")", "");
                out += ")";
                done = true;
                i = j;
            }
        } else {
            const std::string& before = Tokens(i - 1 >= 0 ? i - 1 : 0);
            if (before != "^" && IsSign(t))
                pair.clear();
            else
                pair += t;
            out += t;
            lastLength = t.size();
        }
    }
    for (long i = e + 1; i <= TokenCount; ++i) out += Tokens(i);
    SplitToTokens(out);
    return pair;
}

void MultiplyTermFactors(int16_t& Term, bool Reorder) {
    DepthGuard guard;
    if (Reorder) {
        const long e = Levels(CurLevel).Groups(Term).EndTok;
        std::string text;
        for (long i = 0; i <= e; ++i) text += Tokens(i);
        text += "*(+";
        long j = e + 2;
        bool hasPower = false;
        // The factor ends where its term ends, and at the close of an enclosing group or bars,
        // whose power stays the enclosing group's.
        auto ends = [](const std::string& t) {
            return t == "*" || IsSign(t) || t == "(" || t == ")" || t == "|" || t == "=" || t.empty();
        };
        // A sign straight after "^" is the power's own: 5^-1 is one factor.
        while (!ends(Tokens(j)) || (IsSign(Tokens(j)) && Tokens(j - 1) == "^")) {
            text += Tokens(j);
            // Any power but 1 is written out before the factor is multiplied as a group; a product
            // of groups takes a number's base alone.
            if (Tokens(j) == "^" && LeadingValue(Tokens(j + 1)) != 1) hasPower = true;
            ++j;
        }
        // A factor that divides by the group after it ("*1/(+5)") is not whole before that group;
        // wrapped alone it would lose its divisor. Such a product is left to the pairwise products.
        // A group after the "*" (a numerator written out over its number, *(1*1)/2) is a group
        // already: there is nothing to wrap.
        if (Tokens(j) == "(" && (Tokens(j - 1) == "/" || j == e + 2)) return;
        text += ")";
        for (long i = j; i <= TokenCount; ++i) text += Tokens(i);
        SplitToTokens(text);
        NextStepExplain.Set(StepKind::kReorderPolynomial, "Reorder the polynomial.");
        RecordStep(!hasPower, 0, false);
        if (hasPower) {
            int16_t next = static_cast<int16_t>(Term + 1);
            ExpandTermPowers(next);
        }
        return;
    }

    // The group the pairs come from: the first group after a pair, but between bars each value
    // keeps its own group, so a product left in a later pair of bars is finished there before it is
    // read. The caller is still handed back group 0 after a pair, as its sweep starts again there.
    int16_t group = Term;
    auto nextGroup = [&] {
        Term = 0;
        if (!Contains(JoinTokens(), "|") || !Contains(InnerText(group), "*")) group = 0;
        return InnerText(group);
    };
    auto leave = [&] { Term = group; };
    std::string inner = InnerText(group);
    while (Contains(inner, "*")) {
        if (!GroupHasProduct(CurLevel, group) && group == Levels(CurLevel).GroupCount) break;
        if (const std::string factor = MultiplyIntoZero(CurLevel, group); !factor.empty()) {
            NextStepExplain = "Multiply " + QuoteFactor(factor) + " by 0 using the order of operations.";
            RecordStep(false, 0, false);
            inner = nextGroup();
            continue;
        }
        const int16_t level = CurLevel;
        const std::string pair = MultiplyNextPair(CurLevel, group);
        RecordStep(true, 0, false);
        // Outside bars the right factor is put in a group of its own, the only one of the level
        // below, where a number's power in it is written out before the factor is multiplied in.
        // For the first group the call below finds it. For a later one the index names no group of
        // that level, so the power is written out here; left in, a fraction in front would take the
        // factor back out of its parentheses unmultiplied, again and again. The reduction that
        // ends the call then makes the product, and the caller starts again at group 0.
        if (int16_t factor = 0; group != 0 && CurLevel > level && ExpandTermPowers(factor)) {
            Term = 0;
            break;
        }
        if (ExpandTermPowers(group)) return leave();
        if (RemoveTermExponent(group)) return leave();
        if (!Contains(JoinTokens(), "|")) {
            RemoveParentheses(true);
            RecordStep(true, 0, false);
            if (RemoveTermExponent(group)) return leave();
            DistributeIntoParens(CurLevel, Levels(CurLevel).GroupCount, true);
            RecordStep(true, 0, false);
            RemoveParentheses(false);
        }
        const auto comma = pair.find(',');
        const std::string a = QuoteFactor(pair.substr(0, comma));
        const std::string b =
            comma == std::string::npos ? QuoteFactor("") : QuoteFactor(pair.substr(comma + 1));
        NextStepExplain = "Multiply " + a + " by " + b + " using the order of operations.";
        RecordStep(false, 0, false);
        inner = nextGroup();
    }

    if (TopicId == kTopicRoots) return;
    int16_t last = Levels(CurLevel).GroupCount;
    ExpandTermPowers(last);
    ReduceTerm(Levels(CurLevel).GroupCount, false, false);
}

}  // namespace oz
