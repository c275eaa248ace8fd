#include "solver/Polynomials.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"
#include "solver/Simplifier.h"

namespace oz {

namespace {

struct Product {
    float Num = 0;
    float Den = 0;
    double ExactNum = 0;
    double ExactDen = 0;
    std::string NumVarText;
    std::string DenVarText;
};

// The product of two terms' numbers, as numerator and denominator. While fractions are wanted a part
// whose places the number texts cannot write is not rounded to seven digits and worked on as exact:
// the product is the exact fraction in whole numbers (674145 times -1.5 is -2022435/2, not
// -1011218), or an overflow where that does not fit them either.
void MultiplyParts(const TermRec& a, const TermRec& b, double& num, double& den) {
    // A zero numerator makes the product 0 whatever the other term and the denominators.
    const bool zero = a.Num == 0.0F || b.Num == 0.0F;
    // A term past the seven digits is not multiplied either: it is read through its text.
    if (UseFraction && !zero) {
        CheckWithinNumberTexts(a.Num, a.Den);
        CheckWithinNumberTexts(b.Num, b.Den);
    }
    if (UseFraction && WholeFractionOfProducts(b.Num, a.Num, b.Den, a.Den, num, den)) return;
    if (!DecimalProductFits(b.Num, a.Num) || (!zero && !DecimalProductFits(b.Den, a.Den))) Raise(kOverflow);
    // Whole numbers multiply exactly in a double; decimals as they are written, not as their floats
    // (936.43 times 15.5 is 14514.665, a tie that rounds to even).
    if (a.Num == std::floor(a.Num) && b.Num == std::floor(b.Num)) {
        num = static_cast<double>(b.Num) * a.Num;
    } else {
        num = DecimalProduct(b.Num, a.Num);
    }
    if (a.Den == std::floor(a.Den) && b.Den == std::floor(b.Den)) {
        den = static_cast<double>(b.Den) * a.Den;
    } else {
        den = DecimalProduct(b.Den, a.Den);
    }
    CancelPastNumberTexts(num, den);
}

// A term as the explanation quotes it: signed coefficient and letters, a stacked fraction over
// its denominator.
std::string Quoted(const TermRec& t) {
    std::string q = Dt(t.Num) + t.NumVarText;
    if (q.find('^') != std::string::npos) q += "^";
    if (t.Den != 1.0F) q = "#" + q + "/" + Dt(t.Den) + "#";
    return q;
}

std::string Explanation(const TermRec& a, const TermRec& b, int16_t countA, int16_t countB) {
    if (countA == 1 && countB == 1) {
        if (a.NumVarText.empty() && b.NumVarText.empty()) {
            // Fractions are named whole: their numerators alone would misstate the product.
            double num = 0;
            double den = 1;
            MultiplyParts(a, b, num, den);
            std::string product = SevenDigitText(num);
            if (den != 1.0) product = "#" + product + "/" + SevenDigitText(den) + "#";
            return "Multiply the " + Quoted(a) + " by " + Quoted(b) + " to form the new term (" + product +
                   ").";
        }
        return Replace("Multiply " + Quoted(a) + " by " + Quoted(b) + " using the order of operations.",
                       "^1^", "");
    }
    if (countA == 1) return "Multiply the polynomial inside the parenthesis by " + Quoted(a) + ".";
    if (countB == 1) return "Multiply the polynomial inside the parenthesis by " + Quoted(b) + ".";
    return "Multiply the polynomials together by multiplying each term of the first by every term in the "
           "second.";
}

// The number the second group is over, (-x-1)(4)/5, or 0 when it is over none or where it stays:
// a product of one term loses its parentheses, (180)/2, and a line without letters adds a sum over a
// number where it stands, (1/2+1)/2.
float DivisorAfter(const GroupRec& next, int16_t products) {
    if (products <= 1 || VarNames(1).empty()) return 0;
    const long e = next.EndTok;
    if (next.Power != 1.0F || Tokens(e + 1) != "/" || !IsNumeric(Tokens(e + 2))) return 0;
    const std::string& after = Tokens(e + 3);
    if (!(after.empty() || after == "(" || after == ")" || after == "*" || IsSign(after))) return 0;
    return static_cast<float>(LeadingValue(Tokens(e + 2)));
}

// Term `k` of group `group`, divided by `divisor` when there is one.
TermRec Over(int16_t Level, int16_t group, int16_t k, float divisor) {
    TermRec t = Terms(CurSide, Level, group, k);
    if (divisor != 0.0F) t.Den = static_cast<float>(DecimalProduct(t.Den, divisor));
    return t;
}

}  // namespace

void MultiplyPolynomials(int16_t Level, int16_t Group, int16_t Next) {
    NextStepTag = 2;
    const int16_t countA = TermCount(Level, Group);
    const int16_t countB = TermCount(Level, Next);
    // A second group over a number gives every product that number as its denominator: multiplied
    // into the first group's terms alone, it would leave a group over a number that no step works.
    const float divisor = DivisorAfter(Levels(Level).Groups(Next), static_cast<int16_t>(countA * countB));
    NextStepExplain =
        Explanation(Terms(CurSide, Level, Group, 1), Over(Level, Next, 1, divisor), countA, countB);

    // Every partial product is kept, however many the two groups make.
    std::vector<Product> products;
    if (countA > 0 && countB > 0)
        products.reserve(static_cast<std::size_t>(countA) * static_cast<std::size_t>(countB));
    for (int16_t i = 1; i <= countA; ++i) {
        for (int16_t j = 1; j <= countB; ++j) {
            const TermRec& a = Terms(CurSide, Level, Group, i);
            // Copied only where the divisor changes it: most products have none.
            TermRec over;
            if (divisor != 0.0F) over = Over(Level, Next, j, divisor);
            const TermRec& b = divisor != 0.0F ? over : Terms(CurSide, Level, Next, j);
            double num = 0;
            double den = 1;
            MultiplyParts(a, b, num, den);
            products.push_back({static_cast<float>(num), static_cast<float>(den), num, den,
                                MultiplyMonomialVars(a.NumVarText, b.NumVarText),
                                MultiplyMonomialVars(a.DenVarText, b.DenVarText)});
        }
    }

    std::string s = TokenText(0, Levels(Level).Groups(Group).StartTok);
    for (const Product& p : products) {
        // A radical coefficient is written in the same plain form: it keeps the value.
        if (p.Num == 0.0F) continue;
        TrimInPlace(s);
        s += p.Num > 0 ? '+' : '-';
        // Written from the product as formed: its float would round the seventh digit again.
        auto append = [&s](float single, double exact) {
            if (SmallWhole(single))
                AppendDt(s, single);
            else
                s += SevenDigitText(exact);
        };
        append(std::fabs(p.Num), std::fabs(p.ExactNum));
        s += p.NumVarText;
        if (p.Den != 1.0F) {
            s += '/';
            append(p.Den, p.ExactDen);
            s += p.DenVarText;
        } else if (!p.DenVarText.empty()) {
            s += '/';
            s += p.DenVarText;  // letters below the bar are kept even over a whole number
        }
    }
    // A power 1 written on the second group (a value put in for x^1) goes with it: left after the
    // product's ")" it would stay on the last term once the parentheses go.
    const GroupRec& next = Levels(Level).Groups(Next);
    if (divisor != 0.0F)
        s += ")" + TokenText(next.EndTok + 3, TokenCount);
    else if (next.Power == 1.0F && next.AfterTok > next.EndTok + 1 && Tokens(next.EndTok + 1) == "^")
        s += ")" + TokenText(next.AfterTok, TokenCount);
    else
        s += TokenText(next.EndTok, TokenCount);
    // Written anew only when there is an empty pair to fill: the line is long.
    if (s.find("()") != std::string::npos) s = Replace(s, "()", "(+0)");
    SplitToTokens(s);
}

}  // namespace oz
