#include "solver/Factoring.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "solver/EquationText.h"
#include "solver/NumberText.h"

namespace oz {

namespace {

// The factoring searches its fractions with no reference fraction of its own.
constexpr auto kSearchReference = static_cast<float>(kLargestWholeText);
const char* const kImaginary = " has imaginary solutions...cannot factor.";

// The quadratic's coefficients by the degree of each term, 0 for a missing degree, so that
// x^2-4 or a trinomial written out of order is read correctly.
struct Quadratic {
    double a = 0, b = 0, c = 0;
};

int32_t TermDegree(const TermRec& term) {
    return Holds(term.NumVarText, VarNames(1)) ? ToLong(term.Exps(2)) : 0;
}

Quadratic QuadraticOf(int16_t level, int16_t group) {
    Quadratic q;
    const int16_t count = TermCount(level, group);
    for (int16_t k = 1; k <= count; ++k) {
        const TermRec& term = Terms(CurSide, level, group, k);
        switch (TermDegree(term)) {
            case 2:
                q.a += term.Num;
                break;
            case 1:
                q.b += term.Num;
                break;
            case 0:
                q.c += term.Num;
                break;
            default:
                break;
        }
    }
    return q;
}

bool HasRealRoots(const Quadratic& q) {
    return !(q.b * q.b < 4 * q.a * q.c);
}

// The group's text in Tokens replaced by F; the rest of the equation stays.
void ReplaceGroupText(int16_t level, int16_t group, const std::string& F) {
    const GroupRec& g = Levels(level).Groups(group);
    std::string text = JoinTokenRange(0, g.StartTok - 1) + F;
    if (Tokens(g.EndTok) == "=") text += "=";
    text += JoinTokenRange(g.EndTok + 1, TokenCount);
    SplitToTokens(text);
}

// The variable part of a term with the variable's exponent lowered to e (the variable drops out
// at 0); other letters of the term stay as they are.
std::string LoweredVarPart(const std::string& numVarText, const std::string& var, int32_t e) {
    const std::string text = Trim(numVarText);
    const long at = var.empty() ? 0 : InStr(text, var);
    if (at == 0) return text;
    long end = at + Len(var);  // first position after the variable and its exponent
    if (Mid(text, end, 1) == "^") {
        ++end;
        if (Mid(text, end, 1) == "-") ++end;
        while (end <= Len(text) && (IsNumeric(Mid(text, end, 1)) || Mid(text, end, 1) == ".")) ++end;
    }
    std::string power;
    if (e == 1) power = var;
    if (e > 1) power = var + "^" + std::to_string(e);
    return Left(text, at - 1) + power + Mid(text, end);
}

std::string MagnitudeText(float value) {
    int32_t maxDen = 0;
    return Trim(NumberToText(std::fabs(value), maxDen, false, kSearchReference, kSearchReference));
}

bool CommonFactorPass(int16_t level, int16_t group) {
    const int16_t n = TermCount(level, group);
    if (n <= 1) return false;
    const std::string& var = VarNames(1);
    std::string list;
    double P = 99;
    bool everyTermHoldsVar = true;
    for (int16_t k = 1; k <= n; ++k) {
        const TermRec& term = Terms(CurSide, level, group, k);
        list += std::to_string(ToLong(term.Num)) + " ";
        if (Holds(term.NumVarText, var)) {
            P = std::min<double>(P, term.Exps(2));
        } else {
            P = 0;
            everyTermHoldsVar = false;
        }
    }
    int32_t g = ToLong(LeadingValue(GCFOfList(Trim(list))));
    const bool negativeLead = Terms(CurSide, level, group, 1).Num < 0;
    if (negativeLead) g = -g;

    const bool writeNumber = std::abs(g) > 1;
    const bool writeVar = everyTermHoldsVar && P > 0 && P < 99;
    if (!writeNumber && !writeVar) return false;

    // A factor of -1 is written as its sign, so the factored text keeps the polynomial's value.
    std::string F = writeNumber ? std::to_string(g) : (g < 0 ? "-" : "");
    if (writeVar) F += var + "^" + TrimmedText(P);
    NextStepExplain = "  -  Factor out the GCF";
    F += "(";
    for (int16_t k = 1; k <= n; ++k) {
        const TermRec& term = Terms(CurSide, level, group, k);
        const float q = static_cast<float>(Divide(term.Num, g));
        if (q < 0) F += "-" + MagnitudeText(q);
        if (q > 0) F += "+" + MagnitudeText(q);
        const int32_t e = ToLong(Round(term.Exps(2) - P));
        if (e > 0 || Holds(term.NumVarText, var)) F += LoweredVarPart(term.NumVarText, var, e);
    }
    F += ")";
    ReplaceGroupText(level, group, F);
    return false;
}

// Numerator and denominator of a root as the search for a small fraction finds them, computed
// as in fraction mode whatever the user's setting; false when none has a denominator up to a.
struct RootFraction {
    double num = 0, den = 0;
};

bool FindRootFraction(float root, double a, RootFraction& out) {
    const bool savedUseFraction = UseFraction;
    UseFraction = true;
    int32_t maxDen = ToLong(a);
    std::string text;
    try {
        text = NumberToText(root, maxDen, true, kSearchReference, kSearchReference);
    } catch (...) {
        UseFraction = savedUseFraction;
        throw;
    }
    UseFraction = savedUseFraction;
    const long slash = InStr(text, "/");
    if (slash == 0) return false;
    out.num = LeadingValue(Left(text, slash - 1));
    out.den = LeadingValue(Mid(text, slash + 1));
    return std::fabs(out.den) <= a;
}

std::string BinomialFactor(double root, const RootFraction& f) {
    return "(+" + TrimmedText(std::fabs(f.den)) + VarNames(1) + (root > 0 ? "-" : "+") +
           TrimmedText(std::fabs(f.num)) + ")";
}

bool TrinomialPass(int16_t level, int16_t group) {
    if (TermCount(level, group) < 2) return false;
    const Quadratic q = QuadraticOf(level, group);
    if (!HasRealRoots(q)) {
        FPrintLine(kImaginary, 0);
        return true;
    }
    const double root = SquareRoot(q.b * q.b - 4 * q.a * q.c);
    const double r1 = Divide(-q.b + root, 2 * q.a);
    const float r2 = ToSingle(Divide(-q.b - root, 2 * q.a));
    RootFraction f1, f2;
    if (!FindRootFraction(static_cast<float>(r1), q.a, f1) || !FindRootFraction(r2, q.a, f2)) {
        QuadraticFormula(VarNames(1));
        return true;
    }
    NextStepExplain = "  -  factor ";
    ReplaceGroupText(level, group, BinomialFactor(r1, f1) + BinomialFactor(r2, f2));
    return false;
}

}  // namespace

bool FactorPolynomial(int16_t Level, int16_t Group, bool Force) {
    NextStepTag = 1;
    if (Force || Terms(CurSide, Level, Group, 1).Exps(2) != 2.0f) return CommonFactorPass(Level, Group);
    return TrinomialPass(Level, Group);
}

bool QuadraticFormula(const std::string& VarName) {
    const Quadratic q = QuadraticOf(CurLevel, 0);
    if (!HasRealRoots(q)) {
        FPrintLine(kImaginary, 0);
        return true;
    }
    const double root = SquareRoot(q.b * q.b - 4 * q.a * q.c);
    const double root0 = Divide(-q.b + root, 2 * q.a);
    const double root1 = Divide(-q.b - root, 2 * q.a);
    if (DetailLevel >= 3) {
        const std::string& v = VarNames(1);
        NextStepExplain = "  -  quadratic equation";
        Steps(StepCount) = v + "=#-b\\~b^2^-4ac~/2a# for a" + v + "^2^+b" + v + "+c=0";
        StepExplains(StepCount) = "  -  quadratic equation";
        StepCount = AddInteger(StepCount, 1);
    }
    NextStepExplain = "  -  solve";
    int32_t maxDen0 = 0, maxDen1 = 0;
    const std::string text =
        Trim(VarName) + " = " +
        Trim(NumberToText(ToSingle(Round(root0, 5)), maxDen0, false, kSearchReference, kSearchReference)) +
        "," +
        Trim(NumberToText(ToSingle(Round(root1, 5)), maxDen1, false, kSearchReference, kSearchReference));
    SplitToTokens(text);
    RecordStep(false, 0, false);
    return true;
}

}  // namespace oz
