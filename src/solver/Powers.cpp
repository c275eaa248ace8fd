#include "solver/Powers.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "solver/FamilyText.h"
#include "solver/GroupText.h"
#include "solver/Parentheses.h"
#include "solver/Products.h"
#include "solver/Simplifier.h"

namespace oz {

using familytext::BeginsWith;

namespace {

const char* const kRemoveExponents =
    "Remove exponents by multiplying the number by itself the same number of times as the exponent.";

// The factors all go into one group: more than it holds are a value too large to work, refused
// before their text outgrows the tokens.
std::string Repeated(const std::string& factor, int16_t times) {
    if (times >= TermTable::kTerms) Raise(kOverflow);
    std::string text;
    for (int16_t c = 1; c <= times; ++c) {
        if (c != 1) text += "*";
        text += factor;
    }
    return text;
}

// A number's own power and the letters after it ("^2x", "^-2xy"): a letter's exponent takes the
// number's place in the term, so the power and the letters are read back from the written text.
void ReadOwnPower(const std::string& numVarText, float& power, std::string& letters) {
    if (!BeginsWith(numVarText, "^")) return;
    std::size_t end = 1;
    if (end < numVarText.size() && numVarText[end] == '-') ++end;
    while (end < numVarText.size() &&
           (std::isdigit(static_cast<unsigned char>(numVarText[end])) || numVarText[end] == '.'))
        ++end;
    // A power written in exponent form ("1E-05") keeps its "E" and signed digits.
    if (end + 1 < numVarText.size() && numVarText[end] == 'E' &&
        (numVarText[end + 1] == '+' || numVarText[end + 1] == '-')) {
        end += 2;
        while (end < numVarText.size() && std::isdigit(static_cast<unsigned char>(numVarText[end]))) ++end;
    }
    power = static_cast<float>(LeadingValue(numVarText.substr(1, end - 1)));
    letters = numVarText.substr(end);
}

}  // namespace

bool ExpandTermPowers(int16_t& Group) {
    DepthGuard guard;
    bool found = false;
    for (int16_t k = 1; k <= TermCount(CurLevel, Group) && !found; ++k) {
        const TermRec& t = Terms(CurSide, CurLevel, Group, k);
        found = BeginsWith(t.NumVarText, "^") || BeginsWith(t.DenVarText, "^");
    }
    if (!found) return false;

    const int16_t startLevel = CurLevel;
    ExpandPowers(Group);
    if (CurLevel > startLevel)
        MultiplyTermFactors(0, false);
    else
        MultiplyTermFactors(Group, false);
    if (Levels(CurLevel).Groups(Group).Coef != 1.0F) {
        DistributeIntoParens(CurLevel, Group, false);
        RecordStep(false, 0, false);
    }
    return true;
}

void ExpandPowers(int16_t Group) {
    NextStepTag = 2;
    std::string w;
    bool zeroPower = false;
    bool numeratorWrapped = false;  // a written-out numerator of this product is in parentheses
    for (int16_t k = 1; k <= TermCount(CurLevel, Group); ++k) {
        const TermRec& t = Terms(CurSide, CurLevel, Group, k);
        if (t.Op != "*") numeratorWrapped = false;
        const std::string c = AbsNumberText(t.Num, 1000000000.0F, 1000000000.0F);
        auto denominatorTail = [&](const char* bar) {
            if ((t.Den == 1.0F || t.Den == 0.0F) && t.DenVarText != "^1") {
                // Letters below the bar stay there: 1/x is not 1.
                if (t.VarText.find('/') != std::string::npos && !t.DenVarText.empty() &&
                    !BeginsWith(t.DenVarText, "^"))
                    w += bar + t.DenVarText;
                return;
            }
            w += bar + Dt(t.Den) + t.DenVarText;
        };
        w += t.Op;
        float e = t.Exps(1);
        std::string letters;
        ReadOwnPower(t.NumVarText, e, letters);
        // A written fraction raised as a whole, (3/2)^2: every factor is the fraction, turned over for
        // a negative exponent, and the power 0 leaves 1; the numerator alone would lose the denominator.
        float above = 1;
        float below = 1;
        auto put = [](std::string& side, const std::string& base, float power) {
            if (power == 0) return;
            side += (side.empty() ? "" : "*") + Repeated(base, ToInteger(std::fabs(power)));
        };
        if (ReadPowersAboveAndBelow(t, above, below)) {
            // Each part is raised by its own power; a negative power moves its factors across the bar.
            if (above < 0 && t.Num == 0) Raise(kDivisionByZero);
            const std::string den = Dt(std::fabs(t.Den));
            std::string top;
            std::string bottom;
            put(above > 0 ? top : bottom, c, above);
            put(below > 0 ? bottom : top, den, below);
            if (above == 0 || below == 0) zeroPower = true;
            // A part that is one plain number stands bare: 10/2^1, a fraction that kept the power 1 of
            // the parentheses it came out of, is 10/2 again; (10)/(2) would open two groups of its own.
            auto part = [](const std::string& text) {
                if (text.empty()) return std::string("1");
                return text.find_first_of("*/") == std::string::npos ? text : "(" + text + ")";
            };
            w += part(top) + "/" + part(bottom);
        } else if (BeginsWith(t.DenVarText, "^")) {
            // Letters over a number with its own power, x/2^2: that power raises the denominator only,
            // x/(2*2); a power of the numerator's number stays its own.
            const bool ownPower = BeginsWith(t.NumVarText, "^");
            const float power = ownPower ? e : 1;
            const std::string numLetters = ownPower ? letters : t.NumVarText;
            std::string denLetters;
            ReadOwnPower(t.DenVarText, below, denLetters);
            if (power < 0 && t.Num == 0) Raise(kDivisionByZero);
            std::string top;
            std::string bottom;
            if (ownPower || numLetters.empty() || c != "1") put(power > 0 ? top : bottom, c, power);
            put(below > 0 ? bottom : top, Dt(std::fabs(t.Den)), below);
            if (power == 0 || below == 0) zeroPower = true;
            top += numLetters;
            bottom += denLetters;
            auto part = [](const std::string& text) {
                return text.find('*') == std::string::npos ? text : "(" + text + ")";
            };
            w += top.empty() ? "1" : part(top);
            if (!bottom.empty()) w += "/" + part(bottom);
        } else if (IsRaisedWrittenFraction(t)) {
            if (e < 0 && t.Num == 0) Raise(kDivisionByZero);
            const std::string top = Dt(std::fabs(t.Num));
            const std::string bottom = Dt(std::fabs(t.Den));
            if (e == 0) {
                w += "1" + letters;
                zeroPower = true;
            } else {
                w += Repeated(e > 0 ? top + "/" + bottom : bottom + "/" + top, ToInteger(std::fabs(e))) +
                     letters;
            }
        } else if (e < 0) {
            if (t.Num == 0) Raise(kDivisionByZero);
            w += "1/(" + Repeated(c, ToInteger(std::fabs(e))) + ")";
            if (!letters.empty()) w += "*" + letters;
            denominatorTail("*1/");
        } else if (e > 0 && BeginsWith(t.NumVarText, "^")) {
            // The numerator written out goes in parentheses once per product: a second group after
            // the first one's denominator, 2*(3*3)/2*(3*3)/2, would read as that number's factor;
            // there it is written 3*3/2.
            const bool over = t.VarText.find('/') != std::string::npos && t.Den != 1.0F;
            const bool wrap = over && !(t.Op == "*" && numeratorWrapped);
            numeratorWrapped = wrap || (t.Op == "*" && numeratorWrapped);
            if (wrap) w += "(";
            w += Repeated(c, ToInteger(e)) + letters;
            if (over)
                w += (wrap ? ")/" : "/") + Dt(t.Den) + Trim(t.DenVarText);
            else if (t.Den != 1.0F && t.Den != 0.0F)
                // A written fraction keeps the power 1 of the parentheses it came out of: 1/16^1 is 1/16.
                w += "/" + Dt(t.Den) + Trim(t.DenVarText);
        } else if (e == 0 && (BeginsWith(t.NumVarText, "^") || t.NumVarText.empty())) {
            w += "1" + letters;
            zeroPower = true;
            denominatorTail("/");
        } else {
            w += c + t.NumVarText;
            denominatorTail("/");
        }
    }
    const GroupRec& g = Levels(CurLevel).Groups(Group);
    SplitToTokens(TokenText(0, g.StartTok) + w + TokenText(g.EndTok, TokenCount));
    NextStepExplain = zeroPower ? "Any number raised to the 0th power is 1." : kRemoveExponents;
    RecordStep(false, 0, false);
}

bool ExpandGroupPower(int16_t Level, int16_t Group) {
    NextStepExplain =
        "Expand the term out by replacing it with the same number of factors as the power it is raised to.";
    NextStepTag = 2;
    const GroupRec& g = Levels(Level).Groups(Group);
    std::string text = TokenText(0, g.StartTok - 1);
    bool expanded = false;
    if (g.Power > 1.0F) {
        const std::string copy = TokenText(g.StartTok, g.EndTok);
        for (int c = 1; static_cast<float>(c) <= g.Power; ++c) text += copy;
        expanded = true;
    } else if (g.Power == 0.0F) {
        text += "(+1)";
        NextStepExplain = "Any number raised to the 0th power is 1.";
        expanded = true;
    } else {
        text += TokenText(g.StartTok, g.AfterTok - 1);
    }
    text += TokenText(g.AfterTok, TokenCount);
    SplitToTokens(text);
    return expanded;
}

bool RemoveTermExponent(int16_t& Group) {
    NextStepTag = 3;
    const GroupRec g = Levels(CurLevel).Groups(Group);
    if (!BeginsWith(g.CoefText, "^") && !BeginsWith(g.CoefExpText, "^")) return false;
    // After a group over a number, +2^1*1(+1)/2(+1), the second group's factor is not its own.
    if (FactorReachesIntoAGroup(g)) return false;

    std::string text = TokenText(0, g.CoefStart);
    const bool negative = g.CoefExp < 0;
    const bool zero = g.CoefExp == 0;
    // 0 to a negative power is 1 over 0, as for a term's own power.
    if (negative && g.CoefNum == 0) Raise(kDivisionByZero);
    if (negative) {
        text += "1/(" +
                Repeated(AbsNumberText(g.CoefNum, 1000000000.0F, 1000000000.0F),
                         ToInteger(std::fabs(g.CoefExp))) +
                ")";
        if (g.CoefExpText == "^1" || (g.CoefDen != 1.0F && g.CoefDen != 0.0F))
            text += "*1/" + Dt(g.CoefDen) + g.CoefExpText;
        else
            text += "*";
    } else {
        if (g.CoefDen != 1.0F) text += "(";
        if (zero) {
            text += IsOperator(Right(text, 1)) ? "1" : "+1";
        } else {
            const int16_t n = ToInteger(g.CoefExp);
            for (int16_t c = 1; c <= n; ++c) text += Dt(std::fabs(g.CoefNum)) + "*";
        }
        if (g.CoefDen != 1.0F) {
            if (!zero && !text.empty()) text.pop_back();
            text += ")/" + Dt(g.CoefDen) + "*";
        }
    }
    text += TokenText(g.StartTok, TokenCount);
    const int16_t den = ToInteger(g.CoefDen);
    SplitToTokens(text);
    NextStepExplain = zero ? "Any variable or number raised to the 0th power is 1." : kRemoveExponents;
    RecordStep(false, 0, false);
    if (Group > 1 && den != 1 && !negative && !zero)
        MultiplyTermFactors(static_cast<int16_t>(Group - 1), false);
    if (negative) MultiplyTermFactors(0, false);
    return true;
}

}  // namespace oz
