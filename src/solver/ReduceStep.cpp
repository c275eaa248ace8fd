#include "solver/ReduceStep.h"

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
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/GroupText.h"
#include "solver/Monomials.h"
#include "solver/NumberText.h"
#include "solver/ReduceStepParts.h"

namespace oz {

namespace reduce {

bool Has(const std::string& s, std::string_view part) {
    return Holds(s, part);
}
bool Has(const std::string& s, char c) {
    return Holds(s, c);
}

// The letter part as the step markup shows it: "x^1" as "x", "x^2" as "x^2^", a root closed by "~".
std::string Shown(const std::string& varText) {
    std::string shown = RemovePowerOne(varText);
    if (Has(shown, '^')) shown += "^";
    if (Has(shown, '~')) shown += "~";
    return shown;
}

// The first bar in `text` at or after `from`, or its end: the texts are a few digits long.
std::size_t BarAt(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] != '/') ++from;
    return from;
}

Fraction SplitFraction(const std::string& text) {
    const std::string_view whole = text;
    const std::size_t bar = BarAt(whole, 0);
    if (bar == whole.size()) return {whole, {}, false};
    // Up to a second bar, if there is one.
    return {whole.substr(0, bar), whole.substr(bar + 1, BarAt(whole, bar + 1) - bar - 1), true};
}

// The value of a number text; a few plain digits, as most sums are, are read at once.
double TextValue(std::string_view text) {
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return LeadingValue(text);
    double value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
}

// A term's number written anew keeps the letters below its bar: 2/(4x) is 1/(2x), not 1/2.
std::string WithLettersBelow(const std::string& number, const TermRec& t) {
    if (t.DenVarText.empty() || number == "0") return number;
    return number + (Has(number, '/') ? "" : "/") + t.DenVarText;
}

// A fraction raised as a whole is written back in parentheses: "3/2^2" would read as 3 over 2^2.
std::string RaisedFractionText(const TermRec& t, const std::string& fraction) {
    return "(" + fraction + ")" + t.NumVarText;
}
std::string RaisedFractionText(const TermRec& t) {
    return RaisedFractionText(t, Dt(std::abs(t.Num)) + "/" + Dt(t.Den));
}
// A term's new number text, with the power of a fraction raised as a whole kept outside it.
std::string KeepingRaise(const TermRec& t, const std::string& fraction) {
    return IsRaisedWrittenFraction(t) ? RaisedFractionText(t, fraction) : fraction;
}

float Quotient(float num, float den) {
    return static_cast<float>(Divide(num, den));
}
// The term's sign is not raised with its number: -1^2 is -(1^2).
float Raised(float base, float exponent) {
    return std::copysign(static_cast<float>(Power(std::abs(base), exponent)), base);
}

// Whether a term goes with a like group: the same letters above and below its bar.
bool SameLetters(const LikeTermRec& g, const TermRec& t) {
    if (g.DenVarText != t.DenVarText) return false;
    // A number over letters (1/x^2, left by a negative exponent) opens its group with no letters
    // above its bar; a later one carries there the power 1 the term loop gives every number.
    return g.NumVarText == t.NumVarText ||
           (g.NumVarText.empty() && t.NumVarText == "^1" && !t.DenVarText.empty());
}

// A letter term too small to show at the chosen places keeps its exact fraction, or its own decimal:
// rounded, a^2/201 at two places would be 0a^2 and vanish, and 1/(201a^2) would be 0. So does one
// that a factor multiplies next (`beforeProduct`): 2(x/6) is .33x, not 2(.17x). `rounded` is the
// sum's magnitude as the number text writes it.
std::string ShownUnrounded(const LikeTermRec& g, const std::string& rounded, bool beforeProduct) {
    if (UseFraction || g.Sum == 0 || (LeadingValue(rounded) != 0 && !beforeProduct) ||
        (g.NumVarText.empty() && g.DenVarText.empty()) || Has(g.NumVarText, '~'))
        return rounded;
    if (!g.Exact.known) return Dt(std::fabs(g.Sum));
    if (g.Exact.decimal) return SevenDigitText(std::fabs(g.Exact.num / g.Exact.den));
    if (g.Exact.den == 1) return rounded;
    return Dt(static_cast<float>(std::fabs(g.Exact.num))) + "/" + Dt(static_cast<float>(g.Exact.den));
}

// The magnitude of num/den as the number text writes it, with both parts moved past their decimal
// points as the exact fraction to write: 512.53 is 51253/100, .66/718 is 66/71800 and 2E-05 is
// 2/100000, where the search alone would find a nearby fraction (or none below 1E-04).
std::string ExactText(float value, float num, float den) {
    double top = std::fabs(num);
    double bottom = std::fabs(den);
    // Small whole numbers are written without a point: their texts need not be read for places.
    const bool whole = SmallWhole(num) && SmallWhole(den);
    // Moved past the point from the texts: the float of 272213.4 is 272213.40625, a unit off.
    if (!whole) WrittenParts(std::fabs(num), std::fabs(den), top, bottom);
    // While fractions are wanted the exact fraction is the one written, in lowest terms so that the
    // parts stay within a float's whole numbers (1368704/718.54 is 1849600/971); past the number
    // texts (1792750/1.1 is 17927500/11) it is an overflow, not the fraction nearest its float.
    if (UseFraction && !whole && bottom != 0 && top < 9007199254740992.0 && bottom < 9007199254740992.0) {
        const double common =
            static_cast<double>(std::gcd(static_cast<int64_t>(top), static_cast<int64_t>(bottom)));
        top /= common;
        bottom /= common;
        CheckWithinNumberTexts(ToSingle(top), ToSingle(bottom));
    }
    // A decimal answer is the quotient of the parts as they are: through floats, parts past 2^24
    // would be neighbours of themselves (8696625/1.6 is 5435391, not 5435390).
    if (!UseFraction && bottom != 0) return AbsDecimalText(value, top / bottom);
    return AbsNumberText(value, static_cast<float>(top), static_cast<float>(bottom));
}

void SingleStep::Run() {
    // A number past the seven digits of the number texts cannot be worked on exactly: 1/3130+3195
    // over 3130 would come back as 3195 alone.
    const int16_t count = TermCount(CurLevel, part_);
    for (int16_t j = 1; j <= count; ++j) {
        const TermRec& t = Terms(CurSide, CurLevel, part_, j);
        CheckWithinNumberTexts(t.Num, t.Den);
    }
    PassChanged = false;

    // A term with a letter above and below its bar (6x/x^2, left by a product with a quotient) is
    // written anew the same way: its letters cancel there, as a negative exponent's do.
    auto letterOverLetter = [&] {
        for (int16_t j = 1; j <= count; ++j) {
            const TermRec& t = Terms(CurSide, CurLevel, part_, j);
            if (!t.DenVarText.empty() && SharesVariable(t.NumVarText, t.DenVarText)) return true;
        }
        return false;
    };
    const bool negativeExponents =
        !skipNeg_ && CurLevel == 0 &&
        (HoldsInWalk(entryText_, "^-") ||
         (!VarNames(1).empty() && Has(entryText_, '=') && Has(entryText_, '/') && !Has(entryText_, '[')) ||
         letterOverLetter());
    // The layout as the step found it is read only for those and for the roots test of a group of
    // more than one term.
    if (negativeExponents || TermCount(CurLevel, part_) != 1) entryLayout_ = JoinLayout();
    if (negativeExponents) NegativeExponents();

    const std::string& rootTest = TermCount(CurLevel, part_) == 1 ? entryText_ : entryLayout_;
    if (Has(rootTest, '~'))
        NextStepExplain = kSimplifyRoots;
    else
        NextStepExplain.Set(StepKind::kReorderPolynomial, kReorder);
    newText_.clear();
    PassChanged = false;

    TermLoop();
    Rebuild();
    Finish();
}

namespace {

// Whether a raised part of the display opens with "-": x^2^-5 closes its power before the minus.
bool OpensNegativePower(std::string_view layout) {
    bool raised = false;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i] != '^') continue;
        raised = !raised;
        if (raised && i + 1 < layout.size() && layout[i + 1] == '-') return true;
    }
    return false;
}

}  // namespace

void SingleStep::NegativeExponents() {
    if (Has(entryText_, "^-")) NextStepExplain = "Remove negative exponents from all terms in polynomial.";
    if (OpensNegativePower(entryLayout_)) {
        NextStepExplain = "Remove negative exponents moving the term to the denominator.";
    } else if (Has(entryLayout_, '.')) {
        if (Has(entryLayout_, '#')) NextStepExplain = "Divide to find decimal answers.";
    } else if (Has(entryLayout_, '#')) {
        NextStepExplain = "Remove common factors from fractions.";
    } else if (Has(entryLayout_, '~')) {
        NextStepExplain = kSimplifyRoots;
    } else if (!VarNames(1).empty()) {
        NextStepExplain = "Combine like terms.";
    } else if (const long caret = InStr(entryText_, "^");
               caret > 0 && LeadingValue(Mid(entryText_, caret + 1, 1)) > 1) {
        NextStepExplain = "Any constant that is raised to a power like " + Mid(entryText_, caret - 1, 3) +
                          "^ should be expanded out by multiplying. Ex( 3^2^ = 9 )";
    } else {
        NextStepExplain.Set(StepKind::kReorderPolynomial, kReorder);
    }

    std::string text = GroupPrefix(part_);
    bool negSeen = false;
    const int16_t count = TermCount(0, part_);
    for (int16_t j = 1; j <= count; ++j) {
        TermRec& t = Terms(CurSide, 0, part_, j);
        text += t.Op;
        if (t.NumVarText.empty() && t.DenVarText.empty()) {
            if (t.SourceText.empty()) {
                if (t.Den == 0) t.Den = 1;
                text += Dt(std::abs(Quotient(t.Num, t.Den)));
            } else {
                text += t.SourceText;
            }
        } else if (negSeen || t.NumVarText.starts_with('^')) {
            // A number's own power is worked by the number rule, on the numerator it is written on:
            // divided first, 3^-2/1587 would raise 1/529.
            text += Dt(std::abs(t.Num)) + t.NumVarText;
            if (!(std::abs(t.Den) == 1 && t.DenVarText.empty()))
                text += "/" + Dt(std::abs(t.Den)) + t.DenVarText;
        } else {
            const bool negative = Has(t.NumVarText, "^-");
            if (negative) negSeen = true;
            text += DivideMonomials(t.NumVarText, std::abs(t.Num), t.DenVarText, std::abs(t.Den));
            // The example names the exponent that moved; a term without one keeps the sentence
            // chosen from the display above.
            if (negative)
                NextStepExplain = "Remove the negative exponent by moving the term to the denominator (ex. " +
                                  VarNames(1) + "^" + Dt(t.Exps(2)) + "^=#1/" + VarNames(1) + "^" +
                                  Dt(std::abs(t.Exps(2))) + "^#).";
        }
    }
    text += GroupSuffix(part_);
    SplitToTokens(text);
    RecordStep(silent_, 0, false);
}

// A term that the number rule takes: a number, with a power of its own or over a number.
bool IsNumberTerm(const TermRec& t) {
    float above = 1;
    float below = 1;
    return t.SourceText.empty() && !Has(t.NumVarText, "^0") &&
           (t.NumVarText.empty() || t.NumVarText.starts_with('^')) &&
           (t.DenVarText.empty() || ReadPowersAboveAndBelow(t, above, below)) && !t.ParseFlagB;
}

bool RoundsAway(const TermRec& t) {
    return !UseFraction && t.Num != 0 &&
           LeadingValue(AbsNumberText(Quotient(t.Num, t.Den), t.Num, t.Den)) == 0;
}

// A written fraction of whole numbers in lowest terms with letters below its bar only, while
// fractions are wanted, or in decimals where its number rounds to 0: it keeps its fraction then (see
// ShownUnrounded), and like terms over the same letters still join it (1/(999x)-1/(999x) is 0).
bool OverLettersInLowestTerms(const TermRec& t) {
    return !t.DenVarText.empty() && !t.DenVarText.starts_with('^') &&
           (t.NumVarText.empty() || t.NumVarText == "^1") && !IsRaisedWrittenFraction(t) &&
           t.Num == std::floor(t.Num) && t.Den == std::floor(t.Den) &&
           ReduceFraction(std::abs(t.Num), t.Den) == t.SourceText && (UseFraction || RoundsAway(t));
}

void SingleStep::TermLoop() {
    const int16_t count = TermCount(CurLevel, part_);
    // A 0 that is the group's only number has nothing to be added to: it goes in a step of its own,
    // or a+0 and -0 would be left as they are.
    int16_t numbers = 0;
    bool zero = false;
    for (int16_t j = 1; j <= count; ++j) {
        records_[static_cast<std::size_t>(j)] = &TermAt(j);
        const TermRec& t = Record(j);
        if (t.DenVarText.empty() && !HoldsLetter(t.NumVarText)) ++letterFree_;
        if (!IsNumberTerm(t)) continue;
        ++numbers;
        zero = t.Num == 0 && !ZeroToNegativePower(t);
    }
    loneZero_ = numbers == 1 && zero && (count > 1 || TermAt(1).Op == "-");
    numberTerms_ = numbers;
    for (int16_t j = 1; j <= count; ++j) {
        if (stepDone_ || constantsFolded_ >= 2) {
            exitTerm_ = j;
            break;
        }
        TermRec& t = Record(j);
        if (!HoldsAnyOf(t.NumVarText, "^~/")) t.NumVarText += "^1";
        PassChanged = false;
        const int16_t open = likeCount_;
        for (int16_t k = 1; k <= open - 1 && !stepDone_; ++k) {
            if (!t.NumVarText.empty() && !t.SourceText.empty()) {
                // A number over letters in lowest terms is a like term all the same: 1/(11x^2) and 1/x^2.
                if (!WrittenFractionInLikePass(t) && !t.DenVarText.empty() && SameLetters(like_(k), t))
                    LikeTermRule(t, k);
            } else if (SameLetters(like_(k), t)) {
                LikeTermRule(t, k);
            }
        }
        if (stepDone_) continue;
        if (Has(t.NumVarText, "^0")) {
            ZerothPower(t);
        } else if (t.SourceText.empty()) {
            if (IsNumberTerm(t))
                NumberRule(t);
            else
                NewGroupRule(t);
        } else if (OverLettersInLowestTerms(t)) {
            // A like group of its own, which the same letters below a bar join: 1/(11a^2)-1/(11a^2).
            NewGroupRule(t);
        } else {
            WrittenFraction(t);
        }
    }
}

template <class RecordOf>
std::string ReorderedGroup(int16_t Part, RecordOf recordOf) {
    const GroupRec& group = Levels(CurLevel).Groups(Part);
    std::string text;
    if (group.StartTok > 0) AppendTokenText(text, 0, group.StartTok);
    if (CurSide == 1 && CurLevel == 0) {
        TrimInPlace(text);
        text += '=';
    }
    const int16_t count = TermCount(CurLevel, Part);
    // Room for the terms at a typical length, so that the line is not copied as it grows.
    text.reserve(text.size() + 16 * static_cast<std::size_t>(std::max<int16_t>(count, 0)) + 16);
    int16_t maxDegree = 0;
    // The group's records and their degrees, looked up once for the passes below; on the stack, as
    // a group holds at most 100 terms (a record past them raises on its look-up).
    // Only the cells of the group's terms are written and read: no need to clear the rest first.
    std::array<const TermRec*, TermTable::kTerms> terms;
    std::array<float, TermTable::kTerms> degrees;
    for (int16_t t = 1; t <= count; ++t) {
        const TermRec& term = recordOf(t);
        terms[static_cast<std::size_t>(t)] = &term;
        const float degree = term.Exps(2);
        degrees[static_cast<std::size_t>(t)] = degree;
        if (degree > maxDegree) maxDegree = ToInteger(degree);
    }
    // One flag per term the group can hold.
    std::array<bool, TermTable::kTerms> placed{};
    // A term with its letters.
    auto append = [&text](const TermRec& term) {
        text += term.Op;
        AppendDt(text, std::abs(term.Num));
        if (Holds(term.NumVarText, ' ')) {
            // The letters without blanks around them, trimmed in place on the line.
            const std::size_t letters = text.size();
            AppendWithoutPowerOne(text, term.NumVarText);
            const std::size_t last = text.find_last_not_of(' ');
            text.erase(last == std::string::npos || last < letters ? letters : last + 1);
            text.erase(letters, text.find_first_not_of(' ', letters) - letters);
        } else {
            AppendWithoutPowerOne(text, term.NumVarText);
        }
        if (!(term.Den == 1 && term.DenVarText.empty())) {
            text += '/';
            AppendDt(text, term.Den);
            text += term.DenVarText;
        }
    };
    // Terms of a whole degree from maxDegree + 1 down to 1 come first, highest degree first and in
    // term order within a degree; one pass finds them instead of one pass per degree.
    struct DegreeOfTerm {
        int32_t degree;
        int16_t term;
    };
    std::array<DegreeOfTerm, TermTable::kTerms> degreeOrder;
    std::size_t inDegreeOrder = 0;
    for (int16_t t = 1; t <= count; ++t) {
        const TermRec& term = *terms[static_cast<std::size_t>(t)];
        const float degree = degrees[static_cast<std::size_t>(t)];
        if (!(degree >= 1 && degree <= static_cast<float>(maxDegree + 1) &&
              degree == static_cast<float>(static_cast<int32_t>(degree))) ||
            term.NumVarText.empty() || term.NumVarText.front() == '^')
            continue;
        degreeOrder[inDegreeOrder++] = {static_cast<int32_t>(degree), t};
    }
    const std::span<DegreeOfTerm> byDegree(degreeOrder.data(), inDegreeOrder);
    // Term order breaks the ties: a plain sort then needs no buffer. A line written in this order
    // by the last step is mostly in it already.
    auto before = [](const DegreeOfTerm& a, const DegreeOfTerm& b) {
        return a.degree != b.degree ? a.degree > b.degree : a.term < b.term;
    };
    if (!std::is_sorted(byDegree.begin(), byDegree.end(), before))
        std::sort(byDegree.begin(), byDegree.end(), before);
    for (const auto& [degree, t] : byDegree) {
        const TermRec& term = *terms[static_cast<std::size_t>(t)];
        placed[static_cast<std::size_t>(t)] = true;
        append(term);
    }
    // The rest keep their letters or their own exponent: a term of no whole degree, or 2^3, is
    // written as it stands.
    for (int16_t t = 1; t <= count; ++t) {
        if (placed[static_cast<std::size_t>(t)]) continue;
        const TermRec& term = *terms[static_cast<std::size_t>(t)];
        if (IsRaisedWrittenFraction(term)) {
            text += term.Op;
            text += RaisedFractionText(term);
        } else if (float above = 1, below = 1; ReadPowersAboveAndBelow(term, above, below)) {
            text += term.Op;
            text += PowersAboveAndBelowText(term, above, below);
        } else {
            append(term);
        }
    }
    AppendTokenText(text, group.EndTok, TokenCount);
    return text;
}

std::string WithoutMarks(const std::string& text) {
    std::string plain = text;
    std::erase_if(plain, [](char c) { return c == '[' || c == ']'; });
    return RemovePowerOne(plain);
}

// Whether a reordered text is one a step reorders: not empty, with no "*", and with the first variable
// when there is one.
bool Reordered(const std::string& ordered) {
    return !ordered.empty() && !Has(ordered, '*') && (VarNames(1).empty() || Has(ordered, VarNames(1)));
}

void SingleStep::Finish() {
    // The step's last use of its line: taken, not copied.
    const std::string changed = std::move(newText_);
    // The records as the term loop looked them up: the line has not been parsed again since.
    auto record = [this](int16_t t) -> const TermRec& { return Record(t); };
    bool reorder = false;
    if (CurLevel == 0 && !ReorderExplained(CurLevel)) {
        const std::string ordered = ReorderedGroup(part_, record);
        // The whole-line comparison last.
        if (HasFirstVariable(ordered) && !Has(ordered, '*') &&
            WithoutMarks(entryText_) != WithoutMarks(ordered)) {
            // The reordered start is recorded with the long sentence; the change is made again next
            // call.
            const StepExplanation explain = NextStepExplain;
            NextStepExplain = kReorderLong;
            SplitToTokens(ordered);
            ReorderExplained(CurLevel) = true;
            RecordStep(false, 0, false);
            NextStepExplain = explain;
            SplitToTokens(changed);
            RecordStep(true, 0, false);
            SplitToTokens(ordered);
            RecordStep(false, 0, false);
            return;
        }
        reorder = Reordered(ordered);
    } else {
        reorder = Reordered(ReorderedGroup(part_, record));
    }
    SplitToTokens(changed);
    RecordStep(true, 0, false);
    if (reorder) {
        newText_ = ReorderPolynomial(part_);
        SplitToTokens(newText_);
    }
}

}  // namespace reduce

using reduce::ReorderedGroup;
using reduce::SingleStep;

void ReducePolynomialStep(int16_t Part, bool Silent, bool SkipNeg) {
    ReducePolynomialStep(Part, Silent, SkipNeg, JoinTokens());
}

void ReducePolynomialStep(int16_t Part, bool Silent, bool SkipNeg, const std::string& line) {
    SingleStep(Part, Silent, SkipNeg, line).Run();
}

std::string ReorderPolynomial(int16_t Part) {
    return ReorderedGroup(Part,
                          [Part](int16_t t) -> const TermRec& { return Terms(CurSide, CurLevel, Part, t); });
}

}  // namespace oz
