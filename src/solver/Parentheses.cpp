#include "solver/Parentheses.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/AbsoluteValues.h"
#include "solver/FamilyText.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"
#include "solver/Powers.h"
#include "solver/Simplifier.h"

namespace oz {

using familytext::BeginsWith;
using familytext::Contains;

namespace {

struct NewTerm {
    float Num = 0;
    float Den = 0;
    // The product as formed, written from these: its float would round the seventh digit again.
    double ExactNum = 0;
    double ExactDen = 0;
    float Value = 0;
    std::string NumVarText;
    std::string DenVarText;
};

// The explanation's name for the factor in front of the parenthesis.
std::string FactorName(const GroupRec& g) {
    std::string c = Dt(g.CoefNum);
    if (Dt(g.CoefDen) != "1") c += "/" + Dt(g.CoefDen);
    if (g.CoefText.empty() && IsNumericFraction(c)) {
        const auto slash = c.find('/');
        c = "#" + c.substr(0, slash) + "/" + c.substr(slash + 1) + "#";
    } else {
        c = Dt(g.CoefNum) + g.CoefText;
        if (c.find('^', 1) != std::string::npos) c += "^";
        // Letters below the factor's bar are part of its name: #65/a#, not 65.
        const std::string below = BeginsWith(g.CoefExpText, "^") ? "" : g.CoefExpText;
        if (g.CoefNum != 0.0F && (g.CoefDen != 1.0F || !below.empty())) {
            c += "/" + (g.CoefDen != 1.0F || below.empty() ? Dt(g.CoefDen) : "") + below +
                 (Contains(below, "^") ? "^" : "");
            if (c.find('/', 1) != std::string::npos) c = "#" + c + "#";
        }
    }
    return Replace(c, "^1^", "");
}

// The tokens 0 to `last` joined, with the sign of the term that ends there turned over: a "-"
// moved out of a parenthesis that follows "*", "/" or a fraction keeps the value that way.
std::string PrefixWithTermSignTurned(long last) {
    // The term's own sign: signs inside the groups and bars among its factors are passed over.
    long k = last;
    int depth = 0;
    bool insideBars = false;
    for (; k >= 0; --k) {
        const std::string& t = Tokens(k);
        if (t == ")")
            ++depth;
        else if (t == "(")
            --depth;
        else if (t == "|")
            insideBars = !insideBars;
        else if (depth == 0 && !insideBars && IsSign(t) && (k == 0 || Tokens(k - 1) != "^"))
            break;
    }
    std::string text;
    for (long i = 0; i <= last; ++i) {
        const std::string t = Trim(Tokens(i));
        text += i == k ? (t == "-" ? "+" : "-") : t;
    }
    return k < 0 ? "-" + text : text;
}

// A divisor that can stand after "/" without parentheses and still be read as the whole divisor:
// a plain number, with no letters, power or fraction of its own.
bool PlainDivisor(const TermRec& t) {
    return t.Den == 1.0F && t.NumVarText.empty() && t.DenVarText.empty() && t.SourceText.empty();
}

// A term with a denominator of its own: a typed fraction, a number over a number, letters below a bar.
bool IsFractionTerm(const TermRec& t) {
    return t.Den != 1.0F || !t.DenVarText.empty() || Contains(t.SourceText, "/");
}

// True when the bars of a group of the current level open at token `tok`.
bool BarsOpenAt(long tok) {
    for (int16_t gi = 0; gi <= Levels(CurLevel).GroupCount; ++gi) {
        const GroupRec& g = Levels(CurLevel).Groups(gi);
        if (g.IsAbs && g.StartTok == tok) return true;
    }
    return false;
}

bool IsWholeText(const std::string& t) {
    return !t.empty() && t.size() <= static_cast<std::size_t>(kSingleDigits) &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number in front of a parenthesis that a whole number divides afterwards, as in
// 36(279936)/6 or 11(941192)/6*3: when multiplying it in would pass the seven digits of the number texts, the
// factor the divisor shares with it, and then with the one number inside, is cancelled first, so that the
// product left fits.
bool CancelWithDivisor(int16_t Level, int16_t Group, bool inside) {
    const GroupRec& g = Levels(Level).Groups(Group);
    const long bar = g.EndTok + 1;
    const std::string& divisor = Tokens(bar + 1);
    const std::string& after = Tokens(bar + 2);
    if (Tokens(bar) != "/" || !IsWholeText(divisor) ||
        !(after.empty() || IsSign(after) || after == ")" || after == "=" || after == "*"))
        return false;
    if (g.CoefDen != 1.0F || !g.CoefExpText.empty()) return false;
    // The factor is written as one number after the term's sign or a "*", and its letters.
    long coefAt = -1;
    for (long i = g.CoefStart; i <= g.StartTok - 1; ++i) {
        const std::string& t = Tokens(i);
        if ((IsSign(t) || t == "*") && i == g.CoefStart) continue;
        if (coefAt < 0 && i == g.CoefStart + 1 && IsWholeText(t))
            coefAt = i;
        else if (coefAt < 0 || !IsLetter(t))
            return false;
    }
    if (coefAt < 0) return false;
    const double coef = LeadingValue(Tokens(coefAt));
    bool passes = false;
    for (int16_t i = 1; i <= TermCount(Level, Group); ++i)
        if (std::fabs(static_cast<double>(Terms(CurSide, Level, Group, i).Num) * coef) > kLargestWholeText)
            passes = true;
    // Inside, only a group of one whole number: its term is the numerator's other factor.
    const long at = inside ? g.StartTok + 2 : coefAt;
    if (!passes || (inside && (g.EndTok != g.StartTok + 3 || !IsWholeText(Tokens(at))))) return false;
    const double num = LeadingValue(Tokens(at));
    const double den = LeadingValue(divisor);
    const auto common = static_cast<double>(std::gcd(static_cast<int64_t>(num), static_cast<int64_t>(den)));
    if (common <= 1) return false;
    const std::string n = Dt64(num);
    const std::string d = Dt64(den);
    const std::string c = Dt64(common);
    const std::string top = Dt64(num / common);
    const std::string below = Dt64(den / common);
    std::string text = TokenText(0, at - 1) + top + TokenText(at + 1, bar - 1);
    if (below != "1") text += "/" + below;
    text += TokenText(bar + 2, TokenCount);
    SplitToTokens(text);
    NextStepExplain = "Reduce #" + n + "/" + d + "# by dividing the numerator and denominator by " + c +
                      ". ( #" + n + "/" + d + "# = #" + c + "*" + top + "/" + c + "*" + below + "# )";
    RecordStep(false, 0, false);
    return true;
}

// Where the factor that ends before token `end` starts: a number, or a number with the power 1
// that the line does not show, or a zero fraction; -1 for anything else, also for a number that is
// an exponent (the 0 of 2^-0 is no factor).
long PlainFactorStart(long end) {
    if (end >= 3 && Tokens(end - 1) == "1" && Tokens(end - 2) == "^" && IsNumeric(Tokens(end - 3)))
        return end - 3;
    // 0 to a positive whole power is 0 as well (0^2*5(2097152)); 0^0 is 1.
    if (end >= 3 && Tokens(end - 2) == "^" && Tokens(end - 3) == "0" && IsWholeText(Tokens(end - 1)) &&
        LeadingValue(Tokens(end - 1)) > 0)
        return end - 3;
    if (end < 1 || !(IsNumeric(Tokens(end - 1)) || IsZeroNumber(Tokens(end - 1)))) return -1;
    const bool exponent = end >= 2 && (Tokens(end - 2) == "^" ||
                                       (end >= 3 && IsSign(Tokens(end - 2)) && Tokens(end - 3) == "^"));
    return exponent ? -1 : end - 1;
}

// A term with a 0 among the numbers in front of a parenthesis, 0*5(2097152) or 2*0*21(489411): the
// 0 is multiplied by the numbers before it, then by those between it and the parenthesis, one by
// one, so that no product that could pass the number texts is formed on the way to 0.
void MultiplyZeroFirst(int16_t Level, int16_t Group) {
    for (;;) {
        const GroupRec& g = Levels(Level).Groups(Group);
        const long times = g.CoefStart;
        if (Tokens(times) != "*" || g.StartTok != times + 2 || !IsNumeric(Tokens(times + 1))) return;
        // The term's first factor, and the "*" after it; the last 0 before the parenthesis, and the
        // "*" before it.
        long after = times;
        long first = PlainFactorStart(times);
        long zero = first >= 1 && IsZeroNumber(Tokens(first)) ? first : -1;
        while (first >= 1 && Tokens(first - 1) == "*") {
            after = first - 1;
            first = PlainFactorStart(after);
            if (zero < 0 && first >= 1 && IsZeroNumber(Tokens(first))) zero = first;
        }
        if (first < 1 || zero < 0 || !IsSign(Tokens(first - 1))) return;
        std::string quoted = Tokens(zero) == "0" ? "0" : "#" + Tokens(zero) + "#";
        // A power other than 1 on the 0 is shown, and goes with it into the product.
        const bool powered = Tokens(zero + 1) == "^" && Tokens(zero + 2) != "1";
        if (powered) quoted += "^" + Tokens(zero + 2) + "^";
        if (zero != first) {
            // The factor before the 0, and its "*", give way to the 0.
            const long before = PlainFactorStart(zero - 1);
            std::string factor = Tokens(before);
            if (!IsNumeric(factor)) factor = "#" + factor + "#";
            SplitToTokens(TokenText(0, before - 1) + "0" + TokenText(zero + 1, TokenCount));
            NextStepExplain = "Multiply " + factor + " by " + quoted + " using the order of operations.";
            RecordStep(false, 0, false);
            continue;
        }
        long end = after + 1;
        while (Tokens(end) != "*" && Tokens(end) != "(") ++end;
        const std::string factor = Tokens(after + 1);
        SplitToTokens(TokenText(0, first - 1) + "0" + TokenText(first + (powered ? 3 : 1), after - 1) +
                      TokenText(end, TokenCount));
        NextStepExplain = "Multiply " + quoted + " by " + factor + " using the order of operations.";
        RecordStep(false, 0, false);
        if (after == times) return;
    }
}

}  // namespace

bool IsZeroNumber(const std::string& token) {
    return token == "0" || (IsNumericFraction(token) && token.rfind("0/", 0) == 0);
}

bool DistributeIntoParens(int16_t& Level, int16_t& Group, bool Silent) {
    DepthGuard guard;
    auto g = [&]() -> const GroupRec& { return Levels(Level).Groups(Group); };
    NextStepTag = 2;
    // Before a divisor the number in front is a numerator, and before a power it multiplies the
    // power, not the base; the factors of a product inside are not terms to multiply one by one.
    // Distributing would change the value in each case.
    // A group right after ")" is the second factor of a product of groups; its coefficient fields
    // hold what the first group left, not a factor of its own.
    const std::string& before = Tokens(g().StartTok - 1);
    if (before == "/" || before == ")" || g().Power != 1.0F || GroupHasProduct(Level, Group)) return false;
    // Nor is the factor of a group after a group over a number, -(+3)/2(+5), its own: the first
    // group is worked first.
    if (FactorReachesIntoAGroup(g())) return false;
    // A number written with its own exponent inside is worked out first: the products below would
    // take its base alone.
    for (int16_t i = 1; i <= TermCount(Level, Group); ++i)
        if (BeginsWith(Terms(CurSide, Level, Group, i).NumVarText, "^")) return false;
    if (BeginsWith(g().CoefVarText, "^")) {
        RemoveTermExponent(Group);
        return false;
    }

    // Behind a bare "+" the factor is 1: the products are the terms, and a 0 times letters is written
    // 0 by the step that says so, not by a product with 1.
    if (Tokens(g().StartTok - 1) == "+" && g().CoefNum == 1.0F && g().CoefDen == 1.0F && g().CoefText.empty())
        for (int16_t i = 1; i <= TermCount(Level, Group); ++i)
            if (const TermRec& t = Terms(CurSide, Level, Group, i); t.Num == 0.0F && !t.NumVarText.empty())
                return false;

    std::string factor = Dt(std::fabs(g().CoefNum)) + g().CoefVarText;
    if (g().CoefDen != 1.0F || !g().CoefExpText.empty()) factor += "/" + Dt(g().CoefDen) + g().CoefExpText;
    const std::string reduced = RemovePowerOne(
        DivideMonomials(g().CoefVarText, std::fabs(g().CoefNum), g().CoefExpText, g().CoefDen));
    if (reduced != factor && !Silent) {
        // Reduced where it is written, in front of the group: the same text may stand earlier in the
        // line, as 1/2 does at the start of 1/2301.
        const GroupRec& group = g();
        SplitToTokens(TokenText(0, group.CoefStart) +
                      Replace(TokenText(group.CoefStart + 1, group.StartTok - 1), factor, reduced, 1) +
                      TokenText(group.StartTok, TokenCount));
        NextStepExplain = "Reduce the term in front of the parenthesis before multiplying.";
        RecordStep(false, 0, false);
    }
    MultiplyZeroFirst(Level, Group);
    if (!CancelWithDivisor(Level, Group, false) || Tokens(g().EndTok + 1) == "/")
        CancelWithDivisor(Level, Group, true);
    if (Tokens(g().CoefStart) == "*") {
        SplitToTokens(Replace(JoinTokens(), "*(", "("));
        RecordStep(true, 0, false);
        // Without its "*" the factor may now be a number with an exponent, which is written out
        // first; multiplying in its base alone would drop the exponent.
        if (BeginsWith(g().CoefVarText, "^") || BeginsWith(g().CoefText, "^")) {
            RemoveTermExponent(Group);
            return false;
        }
    }

    // A bare "-" in front. The parser gives a zero factor the value 1 as well (-0/3 has -1 there):
    // that factor is a number of its own, whose products are 0 and explained.
    const bool minusOne = g().Coef == -1.0F && g().CoefNum != 0.0F;
    const bool zeroNumber = g().CoefNum == 0.0F && g().CoefText.empty();

    // One entry per term of the group (a group holds at most 100 terms), plus the empty one after;
    // kept off the stack, since this routine recurses through the products and powers it calls.
    auto table = std::make_unique<Array<NewTerm, 0, 100>>();
    Array<NewTerm, 0, 100>& entries = *table;
    bool bareMinus = false;
    int16_t k = 0;
    const int16_t count = TermCount(Level, Group);
    // Four places clear the float noise of a product's value; decimal terms keep every place the
    // student chose to round to, or a third place of a product like 3*.00292 would be rounded away.
    // The product is rounded once, from its exact value, to those places or to fewer where the seven
    // digits of the number texts leave fewer: rounded to four places and then to seven digits, a tie
    // made by the first rounding would go to even (1218.22947 would end 1218.23, not 1218.229).
    // Numerators and denominators are multiplied as the decimals they are written as, and keep all
    // their places while fractions are wanted: 1.11*1.11*1.11 is 1.367631, not 3419/2500.
    const int places = std::max<int>(4, RoundDigits);
    for (int16_t i = 1; i <= count; ++i) {
        const TermRec& t = Terms(CurSide, Level, Group, i);
        if (g().CoefText.empty() && minusOne) bareMinus = true;
        NewTerm& e = entries(k);
        // While fractions are wanted a term past the seven digits of the number texts is not
        // multiplied: read back through its text (18161345/32 as 1.816134E+07/32) it would be taken
        // for the exact value. A zero factor makes the product 0 all the same.
        if (UseFraction && g().CoefNum != 0.0F) CheckWithinNumberTexts(t.Num, t.Den);
        // Nor is a factor past them (a sum of fractions outside Fraction Arithmetic, 11691621/32).
        if (UseFraction && t.Num != 0.0F) CheckWithinNumberTexts(g().CoefNum, g().CoefDen);
        const float quotient = static_cast<float>(Divide(t.Num, t.Den));
        // A product past the float range is an overflow, never a term worth infinity. A term too
        // small to show at four places is still there: only a zero product drops out, as every
        // product of a zero number and a number does (0 times letters is written 0 by a step of its own).
        const float product =
            ToSingle(static_cast<double>(quotient) * (zeroNumber && t.NumVarText.empty() ? 0.0F : g().Coef));
        e.Value = ToSingle(Round(product, places));
        if (e.Value == 0.0F) e.Value = product;
        double num = 0;
        double den = 1;
        if (!UseFraction || !WholeFractionOfProducts(t.Num, g().CoefNum, t.Den, g().CoefDen, num, den)) {
            num = DecimalProduct(t.Num, g().CoefNum);
            den = DecimalProduct(t.Den, g().CoefDen);
            CancelPastNumberTexts(num, den);
            // A decimal part past the seven digits of the number texts would be cut before it is
            // divided: where that moves the quotient's last place (111/2 times 1011.12 is 56117.16, not
            // 112234.3/2), the quotient is written.
            if (!UseFraction && CutQuotientMoves(num, den)) {
                num = RoundedOnce(num / den, places);
                den = 1;
            } else if (!UseFraction && !(std::fabs(g().CoefNum) == 1.0F && g().CoefDen == 1.0F)) {
                // A factor 1 (the sign of -(...)) leaves the term as it is: rounded here, .8333333x
                // would go on as .8333x and be rounded twice.
                num = RoundedOnce(num, places);
                den = RoundedOnce(den, places);
            }
        }
        e.Num = ToSingle(num);
        e.Den = ToSingle(den);
        e.ExactNum = num;
        e.ExactDen = den;
        e.NumVarText = MultiplyMonomialVars(t.NumVarText, g().CoefText);
        // Letters below the factor's bar go below each product's bar: 1/a times 3 is 3/a, not 3.
        e.DenVarText =
            MultiplyMonomialVars(t.DenVarText, BeginsWith(g().CoefExpText, "^") ? "" : g().CoefExpText);
        ++k;
    }

    NextStepExplain = "Multiply the " + FactorName(g()) +
                      (TermCount(Level, Group) > 1 ? " by each one of the terms inside the parenthesis."
                                                   : " by the term inside the parenthesis.");

    std::string s;
    for (long i = 0; i <= g().CoefStart - 1; ++i) s += Tokens(i);
    const std::string opener = Tokens(g().CoefStart);
    s += (opener == "/" || opener == "*") ? opener + "(" : "+(";
    const std::string start = s;
    for (int16_t m = 0; m <= k; ++m) {
        const NewTerm& e = entries(m);
        if (e.Value == 0.0F) continue;
        std::string d = SevenDigitText(std::fabs(e.ExactNum));
        if (!(e.Den == 1.0F || e.Num == 0.0F)) d += "/" + SevenDigitText(e.ExactDen);
        const auto slash = d.find('/');
        const std::string whole = d.substr(0, slash);
        std::string mark;
        if (slash != std::string::npos)
            mark = "/" + d.substr(slash + 1);
        else if (!e.DenVarText.empty())
            mark = "/";
        // A radical coefficient is written in the same plain form: it keeps the value.
        s = Trim(s) + (e.Value > 0 ? "+" : "-") + whole + Trim(e.NumVarText) + mark + Trim(e.DenVarText);
    }
    if (s == start) s = Trim(s) + "+0";
    s += TokenText(g().EndTok, TokenCount);

    SplitToTokens(s);
    if (minusOne) {
        RecordStep(true, 0, false);
        RemoveParentheses(false);
        RecordStep(false, 0, false);
    }
    if (!Silent && g().Coef != 1.0F) {
        RecordStep(false, 0, false);
        RemoveParentheses(false);
        RecordStep(false, 0, false);
    }
    return bareMinus;
}

bool RemoveParentheses(bool KeepFractionCoef) {
    NextStepExplain.Set(StepKind::kRemoveParenthesis, "Remove the parenthesis.");
    NextStepTag = 2;
    const std::string line = JoinTokens();
    if (!Contains(line, "(") || CurLevel <= 0) {
        if (Levels(CurLevel).Groups(0).IsAbs) ReduceAbsoluteValue(0);
        return false;
    }

    std::string text;
    bool rewritten = false;
    bool barsReduced = false;  // the line changed under the loop
    const int16_t last = Levels(CurLevel).GroupCount;
    for (int16_t gi = 0; gi <= last && !rewritten; ++gi) {
        const GroupRec& g = Levels(CurLevel).Groups(gi);
        const long s = g.StartTok;
        const long e = g.EndTok;
        const std::string a = Tokens(s - 1);
        const std::string b = Tokens(s - 2);
        const std::string z = Tokens(e + 1);
        const int16_t n = TermCount(CurLevel, gi);
        const bool blocked =
            z == "(" || !IsOperator(a) || g.NextGroup != -1 || g.Coef != 1.0F || g.Power != 1.0F || g.IsAbs;
        // Before bars the group is a factor of their value, like one before "*".
        bool held = blocked || (a == "/" && n > 1) ||
                    ((z == "*" || (z == "|" && BarsOpenAt(e + 1))) && n > 1) ||
                    (a == "*" && IsNumericFraction(b) && z != "/");
        if (a == "/" && z == "(" && n == 1) held = false;
        // A one-term divisor loses its parentheses whatever stands before the "/": that number is
        // the numerator, not a factor of the group.
        if (a == "/" && n == 1 && z != "^" && z != "/" && g.Power == 1.0F && !g.IsAbs && g.NextGroup == -1 &&
            PlainDivisor(Terms(CurSide, CurLevel, gi, 1)))
            held = false;
        const bool negativeInside = Tokens(s + 1) == "-";
        // A divisor that is a fraction keeps its parentheses (/(4/2) is not /4/2); a number over a
        // number is divided by as the product with its reciprocal.
        if (const TermRec& t = Terms(CurSide, CurLevel, gi, 1); a == "/" && n == 1 && IsFractionTerm(t)) {
            held = true;
            // As for a plain divisor, the number before the "/" is the numerator, not a factor.
            const bool alone = z != "^" && z != "(" && g.Power == 1.0F && !g.IsAbs && g.NextGroup == -1;
            if (alone && t.NumVarText.empty() && t.DenVarText.empty() && t.Num != 0) {
                text = (negativeInside ? PrefixWithTermSignTurned(s - 2) : TokenText(0, s - 2)) + "*" +
                       Dt(t.Den) + "/" + Dt(std::abs(t.Num)) + TokenText(e + 1, TokenCount);
                NextStepExplain = "Dividing by a fraction is the same as multiplying by its reciprocal.";
                rewritten = true;
                break;
            }
        }

        if (!held) {
            if ((a != "*" && z != "*" && z != "/") || n <= 1) {
                if (a == "*" || a == "/")
                    text = (negativeInside ? PrefixWithTermSignTurned(s - 2) : TokenText(0, s - 2)) + a;
                else
                    text = TokenText(0, s - 2) + Trim(Tokens(s + 1));
                text += TokenText(s + 2, e - 1) + TokenText(e + 1, TokenCount);
                rewritten = true;
            }
        } else if (IsNumericFraction(a) && n == 1 && !KeepFractionCoef) {
            text = (negativeInside ? PrefixWithTermSignTurned(s - 1) : TokenText(0, s - 1)) + "*" +
                   TokenText(s + 2, e - 1) + TokenText(e + 1, TokenCount);
            rewritten = true;
        } else if (g.IsAbs) {
            // The group found between bars is the one reduced. That records the new line and parses
            // it again, so the groups left in this loop no longer exist.
            int16_t abs = gi;
            ReduceAbsoluteValue(abs);
            barsReduced = true;
            break;
        }
    }
    SplitToTokens(rewritten ? text : barsReduced ? JoinTokens() : line);
    return true;
}

}  // namespace oz
