/*
 * Reads the equation tokens in GraphTokens into (coefficient, base, exponent) triples and markers,
 * then draws the equation's curve across the view. ParseEquation must run first: it fills
 * ParsedTerms and RightStart. For each x, EvaluateEquation copies those back into WorkTerms, puts
 * x in, folds every group into one triple and leaves the flat result in TermValues. RightHandSide
 * sums the right-hand triples over the left coefficient. DrawCurve then takes the root the left
 * exponent asks for, with RootParity shared across one draw.
 */
#include "graph/EquationCurve.h"

#include <cmath>

#include "engine/State.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

double CurveEntry::Value() const {
    switch (kind) {
        case Kind::Empty:
            return 0;
        case Kind::Number:
            return number;
        case Kind::Text:
            break;
    }
    return ToDouble(text);
}

namespace {

const std::string& Token(long t) {
    return GraphTokens(t);
}
bool IsLetterXY(long t) {
    return Token(t) == "x" || Token(t) == "y";
}
std::string Signed(const std::string& sign, const std::string& text) {
    return sign == "-" ? "-" + text : text;
}
// A text a/b as the number a divided by b; any other text as its number.
double FractionValue(const std::string& text) {
    // InStr counts from 1 and gives 0 when there is no bar. For "3/4" the bar is at 2, Left takes
    // "3", Mid takes "4", and the value is 0.75.
    const long bar = InStr(text, "/");
    if (bar == 0) return ToDouble(text);
    return Divide(ToDouble(Left(text, bar - 1)), ToDouble(Mid(text, bar + 1)));
}
double Term(double c, double b, double e) {
    return Checked(c * Power(b, e));
}

}  // namespace

bool IsVerticalLine() {
    return Token(2) == "x" || Token(2) == "X";
}

void EquationCurve::Clear() {
    WorkTerms.Fill({});
    ParsedTerms.Fill({});
    TermValues.Fill({});
    ExpDenominators.Fill({});
}

void EquationCurve::ParseEquation() {
    // A parse starts from empty lists, also when the window was not unloaded in between.
    WorkTerms.Fill({});
    ParsedTerms.Fill({});
    try {
        long k = 0;
        auto append = [&](CurveEntry entry) { WorkTerms(k++) = std::move(entry); };
        for (long t = 0; t <= 100 && !Token(t).empty();) {
            const std::string& T = Token(t);
            if (T == "=" || T == "(" || T == ")" || T == "|") {
                append(CurveEntry::Of(T));
                ++t;
            } else if (T == "^") {
                // Only a group's power is a marker; a term's "^" was read with the term.
                if (t > 0 && (Token(t - 1) == ")" || Token(t - 1) == "|")) append(CurveEntry::Of(T));
                ++t;
            } else if (T == "+" || T == "-") {
                // Each term becomes exactly three entries, which the evaluation's steps of 3 rely
                // on. With no coefficient token, the sign alone gives "-1" or 1.
                const CurveEntry one = T == "-" ? CurveEntry::Of("-1") : CurveEntry::Of(1.0);
                const auto coefficient = [&](long at) { return CurveEntry::Of(Signed(T, Token(at))); };
                const auto exponent = [&](long sign) { return CurveEntry::Of(Signed(Token(sign), Token(sign + 1))); };
                // The longest pattern is tried first: "+ 2 x ^ + 3" gives "2", "x", "3" and moves
                // 6 tokens. Both x and y are stored as "x" and told apart later by their side of
                // "=".
                if (IsLetterXY(t + 2) && Token(t + 3) == "^") {
                    append(coefficient(t + 1)), append(CurveEntry::Of("x")), append(exponent(t + 4));
                    t += 6;
                } else if (IsLetterXY(t + 1) && Token(t + 2) == "^") {
                    append(one), append(CurveEntry::Of("x")), append(exponent(t + 3));
                    t += 5;
                } else if (Token(t + 2) == "^") {
                    append(one), append(CurveEntry::Of(Token(t + 1))), append(exponent(t + 3));
                    t += 5;
                } else if (IsLetterXY(t + 2)) {
                    append(coefficient(t + 1)), append(CurveEntry::Of("x")), append(CurveEntry::Of(1.0));
                    t += 3;
                } else if (IsLetterXY(t + 1)) {
                    append(one), append(CurveEntry::Of("x")), append(CurveEntry::Of(1.0));
                    t += 1;
                } else {
                    // A constant c becomes c·x^0. Here, as for a lone letter, only the sign is
                    // passed; the token after it matches no branch and is skipped by the final
                    // else.
                    append(coefficient(t + 1)), append(CurveEntry::Of("x")), append(CurveEntry::Of(0.0));
                    t += 1;
                }
            } else {
                ++t;
            }
        }
    } catch (const RuntimeError&) {
        // More entries than the lists hold: nothing of the equation is drawn.
        WorkTerms.Fill({});
    }
    RightStart = 0;
    for (long i = 0; i <= 100 && !WorkTerms(i).Empty(); ++i) {
        if (WorkTerms(i).Is("=")) RightStart = static_cast<int16_t>(i + 1);
        ParsedTerms(i) = WorkTerms(i);
    }
}

// Expects i at "(" or "|" with at least one triple before the closer, since the do loop reads a
// triple before it tests for the end.
long EquationCurve::EvaluateGroup(long i, double& value) {
    const bool bars = WorkTerms(i).Is("|");
    double g = 0;
    ++i;
    do {
        g = Checked(g + Term(WorkTerms(i).Value(), WorkTerms(i + 1).Value(), WorkTerms(i + 2).Value()));
        i += 3;
    } while (!WorkTerms(i).Is(")") && !WorkTerms(i).Is("|"));
    if (bars) g = std::fabs(g);
    ++i;
    // A power after the group raises its value; the triple after "^" gives the power.
    if (WorkTerms(i).Is("^")) {
        // The power's triple is read as a term: "^ + 2" was parsed as (2, "x", 0), so the exponent
        // is 2·x^0 = 2.
        g = Power(g, Term(WorkTerms(i + 1).Value(), WorkTerms(i + 2).Value(), WorkTerms(i + 3).Value()));
        i += 4;
    }
    value = g;
    return i;
}

void EquationCurve::EvaluateEquation(double X) {
    for (long i = 0; i <= 100 && !ParsedTerms(i).Empty(); ++i) WorkTerms(i) = ParsedTerms(i);
    for (long i = 0; i <= 100 && !WorkTerms(i).Empty(); ++i) {
        CurveEntry& entry = WorkTerms(i);
        // Left of "=" the variable becomes the text "y", which is never read as a number.
        // RightHandSide and DrawCurve read only TermValues(0) and TermValues(2) of the left side.
        if (entry.Is("x")) entry = i < RightStart ? CurveEntry::Of("y") : CurveEntry::Of(X);
        // A fraction such as "1/3" becomes its value here. Its denominator text is kept at the
        // same index for CheckExponentParity.
        if (entry.kind == CurveEntry::Kind::Text && InStr(entry.text, "/") > 0) {
            const long bar = InStr(entry.text, "/");
            ExpDenominators(i) = CurveEntry::Of(Mid(entry.text, bar + 1));
            entry = CurveEntry::Of(FractionValue(entry.text));
        }
    }
    long k = 0;
    for (long i = 0; i <= 100 && !WorkTerms(i).Empty();) {
        const CurveEntry& entry = WorkTerms(i);
        if (entry.Is("(") || entry.Is("|")) {
            double g = 0;
            i = EvaluateGroup(i, g);
            // The group multiplies the triple before it; right after "=" it stands as a term alone.
            if (k >= 3 && k - 3 >= RightStart) {
                const double before = Term(TermValues(k - 3).Value(), TermValues(k - 2).Value(), TermValues(k - 1).Value());
                // Worked example: "+ 2 ( + 1 x + 3 )" at x = 4 gives the triple (2, 4, 0) = 2 and
                // the group value 7, so the triple becomes (14, 1, 1).
                TermValues(k - 3) = CurveEntry::Of(Checked(before * g));
                TermValues(k - 2) = CurveEntry::Of(1.0);
                TermValues(k - 1) = CurveEntry::Of(1.0);
            } else {
                TermValues(k++) = CurveEntry::Of(g);
                TermValues(k++) = CurveEntry::Of(1.0);
                TermValues(k++) = CurveEntry::Of(1.0);
            }
            continue;
        }
        // Group closers and powers were consumed by EvaluateGroup. "=" is copied, so without
        // groups the right-hand triples keep their WorkTerms indices from RightStart on.
        if (!entry.Is(")") && !entry.Is("^") && !entry.Is("|")) TermValues(k++) = entry;
        ++i;
    }
    CheckExponentParity(static_cast<int16_t>(RightStart + 2));
    ValueCount = static_cast<int16_t>(k);
}

// Start is the first right-hand exponent. Once a call ends with 1, later calls return at once, so
// an even root holds for the rest of the draw.
void EquationCurve::CheckExponentParity(int16_t Start) {
    if (RootParity == 1) return;
    for (long i = Start; i <= ValueCount; i += 3) {
        // An exponent without a fraction reads 0 from its empty denominator entry, which counts as
        // even. A zero exponent leaves RootParity as it was.
        if (TermValues(i).Value() != 0) RootParity = Mod(ExpDenominators(i).Value(), 2) == 0 ? 1 : 2;
    }
}

void EquationCurve::Draw(const GraphView& view, Surface& surface, ListSink& list) {
    if (IsVerticalLine()) {
        DrawVerticalLine(view, surface, list);
    } else {
        DrawCurve(view, surface, list);
    }
}

void EquationCurve::DrawVerticalLine(const GraphView& view, Surface& surface, ListSink& list) {
    double v = 0;
    try {
        v = FractionValue(Token(8));
    } catch (const RuntimeError&) {
        return;  // no value to stand at: nothing is drawn
    }
    if (Token(7) == "-") v = -v;
    // Counting the steps, not adding them up, so the last whole y is reached at any step.
    const double span = (view.yMax - view.yMin) / view.PlotStep;
    // With yMin -10, yMax 10 and a step of 0.1, the span can come out just under 200. The 1e-9
    // keeps 200 steps, so the last y is 10.
    const long steps = static_cast<long>(std::floor(span + 1e-9));
    double previous = 0;
    for (long k = 0; k <= steps; ++k) {
        const double y = view.yMin + static_cast<double>(k) * view.PlotStep;
        if (IsWhole(y)) list.AddItem(CoordinateItem(v, y));
        surface.Line(v, previous, v, y, surface.ForeColor);
        previous = y;
    }
}

double EquationCurve::RightHandSide(double x, bool& negativeExponent) {
    EvaluateEquation(x);
    double s = 0;
    for (long i = RightStart; i < ValueCount; i += 3) {
        const double c = TermValues(i).Value();
        const double b = TermValues(i + 1).Value();
        const double e = TermValues(i + 2).Value();
        if (e < 0) negativeExponent = true;
        // For an odd root at a negative x, the sign is carried outside the power: b = -8 with e =
        // 1/3 adds c·-(8^(1/3)) = -2c.
        if (x < 0 && RootParity == 2 && e != 0) {
            s = Checked(s + c * -Power(std::fabs(b), e));
        } else {
            s = Checked(s + Term(c, b, e));
        }
    }
    // Divides by the left-hand coefficient, so for 2y = 6x the result is 3x.
    return Divide(s, TermValues(0).Value());
}

void EquationCurve::DrawCurve(const GraphView& view, Surface& surface, ListSink& list) {
    bool mirrored = false;
    bool negativeExponent = false;
    RootParity = 0;
    for (bool second = false;; second = true) {
        long drawn = 0;
        bool outOfView = false;
        double px = 0, py = 0;
        for (double x = view.xMin; x <= view.xMax; x += view.PlotStep) {
            x = Round(x, 2);
            double y = 0;
            try {
                y = RightHandSide(x, negativeExponent);
                const double n = TermValues(2).Value();
                if (n != 1) {
                    if (Mod(n, 2) == 0) {
                        if (y < 0) {
                            y = view.yMax + 1;
                        } else {
                            y = Power(y, Divide(1, n));
                            // An even root has two branches. From here on, the first pass draws
                            // the negative one and a second pass draws the positive one.
                            if (!second) mirrored = true;
                        }
                    } else {
                        y = y >= 0 ? Power(y, Divide(1, n)) : -Power(std::fabs(y), Divide(1, n));
                    }
                }
            } catch (const RuntimeError&) {
                y = view.yMax + 1;  // the point fails: above the view, the curve breaks there
            }
            if (mirrored && !second) y = -y;
            if (y > view.yMax || y < view.yMin) {
                outOfView = true;
                continue;
            }
            ++drawn;
            if (IsWhole(x)) list.AddItem(CoordinateItem(x, y));
            // When any right-hand exponent is negative, the line is not joined from the last x
            // below 0 to the first x above it.
            const bool acrossZero = negativeExponent && px < 0 && x > 0;
            if (drawn > 1 && !outOfView && !acrossZero) surface.Line(px, py, x, y, surface.ForeColor);
            px = x, py = y;
            outOfView = false;
        }
        if (second || !mirrored) break;
    }
}

}  // namespace oz
