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

namespace oz {

namespace {

const char* const kSimplifyRoots =
    "Simplfy the square roots by removing any perfect squares from under the radical.";
const char* const kReorder = "Reorder the polynomial.";
const char* const kReorderLong =
    "Polynomials are written in decreasing order of terms. The largest term or the term with the highest "
    "exponent in "
    "the polynomial is usually written first. The first term in a polynomial is called the leading term. ";
const char* const kToFraction = "Convert the decimal number to a fraction.";
const char* const kZeroOver = "0 divided by any number equals 0.";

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

// The terms' texts gathered in a buffer and put onto the line in few appends: written piece by
// piece, a line of many terms makes several string appends per term. A piece with no room left is
// appended after what the buffer holds. Flush puts the buffer onto the line; nothing else may write
// to the line before it.
class TermWriter {
  public:
    explicit TermWriter(std::string& line) : line_(line) {}

    void Add(char c) {
        if (size_ == kRoom) Flush();
        data_[size_++] = c;
    }
    void Add(std::string_view piece) {
        if (piece.size() > kRoom - size_) {
            Flush();
            line_.append(piece);
            return;
        }
        // Counted in a local: a store of a character could alias the member for the compiler.
        std::size_t size = size_;
        for (const char c : piece) data_[size++] = c;
        size_ = size;
    }
    // The number as Dt writes it: a whole number below a million is its digits.
    void AddDt(float value) {
        if (kRoom - size_ < 12 || !SmallWhole(value)) {
            Flush();
            AppendDt(line_, value);
            return;
        }
        size_ = static_cast<std::size_t>(
            std::to_chars(data_ + size_, data_ + kRoom, static_cast<int32_t>(value)).ptr - data_);
    }
    // The letters as AppendWithoutPowerOne writes them: each whole exponent 1 left out.
    void AddWithoutPowerOne(const std::string& letters) {
        if (letters.size() > kRoom - size_) {
            Flush();
            AppendWithoutPowerOne(line_, letters);
            return;
        }
        std::size_t size = size_;
        for (std::size_t at = 0; at < letters.size(); ++at) {
            if (WholePowerOneAt(letters, at)) {
                ++at;
                continue;
            }
            data_[size++] = letters[at];
        }
        size_ = size;
    }
    void Flush() {
        if (size_ == 0) return;
        line_.append(data_, size_);
        size_ = 0;
    }

  private:
    static constexpr std::size_t kRoom = 256;
    std::string& line_;
    char data_[kRoom];
    std::size_t size_ = 0;
};

// A number text split at its fraction bar: views into the text, which must outlive them.
struct Fraction {
    std::string_view top;
    std::string_view bottom;  // empty when there is no bar
    bool hasBar = false;
};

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

// A sum of fractions kept exactly while its parts are whole numbers a float holds: the float sum
// alone would be written as a nearby fraction (1-1/9457 as 9452/9453, x-x/4142 as 4140x/4141).
struct ExactSum {
    double num = 0;
    double den = 1;
    bool known = true;

    void Fold(float n, float d) {
        constexpr double kExactWhole =
            9007199254740992.0;  // 2^53: a double's whole numbers are exact below it
        if (!known || n != std::floor(n) || d != std::floor(d) || d == 0 || std::fabs(n) >= 16777216.0F ||
            std::fabs(d) >= 16777216.0F) {
            known = false;
            return;
        }
        const double top = num * d + static_cast<double>(n) * den;
        const double bottom = den * d;
        if (std::fabs(top) >= kExactWhole || std::fabs(bottom) >= kExactWhole) {
            known = false;
            return;
        }
        const double g = static_cast<double>(
            std::gcd(static_cast<int64_t>(std::fabs(top)), static_cast<int64_t>(std::fabs(bottom))));
        num = g > 0 ? top / g : top;
        den = g > 0 ? bottom / g : bottom;
        if (den < 0) {
            num = -num;
            den = -den;
        }
    }

    // Moves the float sum by n/d, and takes it from the exact fraction while that is known: float
    // steps there and back would leave a neighbour (8/7-8281+8281 as 585/512).
    void Add(float& sum, float n, float d) {
        sum = sum + Quotient(n, d);
        Fold(n, d);
        if (known) sum = static_cast<float>(num / den);
    }

    // The magnitude of sum as the number text writes it, from the exact fraction when that is known
    // and fits a float's whole numbers.
    std::string AbsText(float sum) const {
        // A fraction past the seven digits of the number texts in lowest terms cannot be written:
        // the float's own digits would show a neighbour (3311+1/5111 as 3311). Decimals round.
        if (known && UseFraction && den > 1 && (std::fabs(num) > 9999999.0 || den > 9999999.0))
            Raise(kOverflow);
        if (known) return AbsNumberText(sum, static_cast<float>(std::fabs(num)), static_cast<float>(den));
        return AbsNumberText(sum);
    }
};

struct LikeTermRec {
    float Sum = 0;
    float Num = 0;
    float Den = 0;
    std::string Text;
    std::string NumVarText;
    std::string DenVarText;
    ExactSum Exact;
};

// Whether a term goes with a like group: the same letters above and below its bar.
bool SameLetters(const LikeTermRec& g, const TermRec& t) {
    return g.NumVarText == t.NumVarText && g.DenVarText == t.DenVarText;
}

// A letter term too small to show at the chosen places keeps its exact fraction, or its own decimal:
// rounded, a^2/201 at two places would be 0a^2 and vanish. So does one that a factor multiplies next
// (`beforeProduct`): 2(x/6) is .33x, not 2(.17x). `rounded` is the sum's magnitude as the number
// text writes it.
std::string ShownUnrounded(const LikeTermRec& g, const std::string& rounded, bool beforeProduct = false) {
    if (UseFraction || g.Sum == 0 || (LeadingValue(rounded) != 0 && !beforeProduct) || g.NumVarText.empty() ||
        Has(g.NumVarText, '~'))
        return rounded;
    if (!g.Exact.known) return Dt(std::fabs(g.Sum));
    if (g.Exact.den == 1) return rounded;
    return Dt(static_cast<float>(std::fabs(g.Exact.num))) + "/" + Dt(static_cast<float>(g.Exact.den));
}

// The digits after the point of a number text; none for a text in exponent form.
int DecimalPlaces(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.find('E') != std::string::npos) return 0;
    return static_cast<int>(text.size() - point - 1);
}

// The magnitude of num/den as the number text writes it, with both parts moved past their decimal
// points as the exact fraction to write: 512.53 is 51253/100 and .66/718 is 66/71800, where the
// search alone would find a nearby fraction.
std::string ExactText(float value, float num, float den) {
    // Small whole numbers are written without a point: their texts need not be read for places.
    const bool whole = SmallWhole(num) && SmallWhole(den);
    const int places = whole ? 0 : std::max(DecimalPlaces(Dt(num)), DecimalPlaces(Dt(den)));
    const double scale = std::pow(10.0, places);
    // Moved past the point from the texts: the float of 272213.4 is 272213.40625, a unit off.
    auto scaled = [&](float part) {
        return std::round(places > 0 ? std::fabs(ToDouble(Dt(part))) * scale : std::fabs(part));
    };
    double top = scaled(num);
    double bottom = scaled(den);
    // While fractions are wanted the exact fraction is the one written, in lowest terms so that the
    // parts stay within a float's whole numbers (1368704/718.54 is 1849600/971); past the number
    // texts (1792750/1.1 is 17927500/11) it is an overflow, not the fraction nearest its float.
    if (UseFraction && places > 0 && bottom != 0) {
        const double common =
            static_cast<double>(std::gcd(static_cast<int64_t>(top), static_cast<int64_t>(bottom)));
        top /= common;
        bottom /= common;
        CheckWithinNumberTexts(ToSingle(top), ToSingle(bottom));
    }
    return AbsNumberText(value, static_cast<float>(top), static_cast<float>(bottom));
}

// ReorderPolynomial over the group's records as `recordOf(t)` hands out record t.
template <class RecordOf>
std::string ReorderedGroup(int16_t Part, RecordOf recordOf);
// Whether that text is one a step reorders: not empty, with no "*", and with the first variable
// when there is one.
template <class RecordOf>
bool ReorderedGroupWanted(int16_t Part, RecordOf recordOf);

// One call of the step: its working state and its sections.
class SingleStep {
  public:
    // The line is read, never copied: the caller keeps it unchanged while the step runs.
    SingleStep(int16_t part, bool silent, bool skipNeg, const std::string& line)
        : part_(part), silent_(silent), skipNeg_(skipNeg), entryText_(line) {}
    void Run();

  private:
    TermRec& TermAt(int16_t j) { return Terms(CurSide, CurLevel, part_, j); }
    // The group's record j as the term loop looked it up: the line is not parsed again until the
    // step has written its new line.
    TermRec& Record(int16_t j) { return *records_[static_cast<std::size_t>(j)]; }
    // Whether the group is inside parentheses that a factor in front of them or after their "*", or
    // the group beside them, multiplies next.
    bool ToBeDistributed() const {
        if (CurLevel == 0) return false;
        const GroupRec& g = ReadGroup(CurLevel, part_);
        if (g.IsAbs) return false;
        return g.Coef != 1.0F || !g.CoefText.empty() || g.CoefDen != 1.0F || g.NextGroup > -1 ||
               Tokens(g.StartTok - 1) == ")" || Tokens(g.StartTok - 1) == "*" || Tokens(g.EndTok + 1) == "*";
    }
    // A number over a number that decimal mode converts after the product, not before: 40(1/49)
    // rounded to one place first would be 40(0).
    bool ConvertedAfterProduct(const TermRec& t) const {
        return !UseFraction && ToBeDistributed() && RemovePowerOne(t.NumVarText).empty() &&
               t.DenVarText.empty();
    }
    bool HasFirstVariable(const std::string& s) const { return !VarNames(1).empty() && Has(s, VarNames(1)); }
    void MarkChange() {
        constantsFolded_ = 3;
        PassChanged = true;
        stepDone_ = true;
    }

    void NegativeExponents();
    void TermLoop();
    void LikeTermRule(TermRec& t, int16_t k);
    void NumberRule(TermRec& t);
    void NewGroupRule(TermRec& t);
    void ZerothPower(TermRec& t);
    void WrittenFractionInLikePass(TermRec& t);
    void WrittenFraction(TermRec& t);
    std::string DivisorText(const TermRec& t, const Fraction& f) const;
    std::string ReduceSentence(const TermRec& t, const Fraction& f) const;
    std::string ConvertSentence(const TermRec& t, const std::string& value, bool periodInside) const;
    void Rebuild();
    void WriteGroups();
    void WriteRemainingTerms();
    void Finish();

    int16_t part_;
    bool silent_;
    bool skipNeg_;
    // Filled by the term loop for the group's terms; a group holds at most 100.
    std::array<TermRec*, TermTable::kTerms> records_;
    const std::string& entryText_;
    std::string entryLayout_;
    std::string newText_;
    std::string keptText_;
    std::string prefixText_;
    // One like group per term a group can hold, made as the step opens it: most steps open a few.
    class LikeGroups {
      public:
        LikeTermRec& operator()(int16_t k) {
            if (k < 0 || k > 100) Raise(kSubscriptOutOfRange);
            if (static_cast<std::size_t>(k) >= groups_.size()) {
                // Room for every group at once: the groups already handed out stay in place.
                groups_.reserve(101);
                groups_.resize(static_cast<std::size_t>(k) + 1);
            }
            return groups_[static_cast<std::size_t>(k)];
        }
        // A group the step has opened already (below its count of groups): no checks needed.
        LikeTermRec& Opened(int16_t k) { return groups_[static_cast<std::size_t>(k)]; }

      private:
        std::vector<LikeTermRec> groups_;
    };
    LikeGroups like_;
    int16_t likeCount_ = 1;
    bool stepDone_ = false;
    int16_t constantsFolded_ = 0;
    std::string SumText() { return like_(0).Exact.AbsText(like_(0).Sum); }
    int16_t exitTerm_ = 0;
    bool loneZero_ = false;
    int16_t numberTerms_ = 0;
};

void SingleStep::Run() {
    // A number past the seven digits of the number texts cannot be worked on exactly: 1/3130+3195
    // over 3130 would come back as 3195 alone.
    const int16_t count = ReadTermCount(CurLevel, part_);
    for (int16_t j = 1; j <= count; ++j) {
        const TermRec& t = ReadTerm(CurSide, CurLevel, part_, j);
        CheckWithinNumberTexts(t.Num, t.Den);
    }
    PassChanged = false;

    const bool negativeExponents =
        !skipNeg_ && CurLevel == 0 &&
        (HoldsInWalk(entryText_, "^-") ||
         (!VarNames(1).empty() && Has(entryText_, '=') && Has(entryText_, '/') && !Has(entryText_, '[')));
    // The layout as the step found it is read only for those and for the roots test of a group of
    // more than one term.
    if (negativeExponents || ReadTermCount(CurLevel, part_) != 1) entryLayout_ = JoinLayout();
    if (negativeExponents) NegativeExponents();

    const std::string& rootTest = ReadTermCount(CurLevel, part_) == 1 ? entryText_ : entryLayout_;
    NextStepExplain = Has(rootTest, '~') ? kSimplifyRoots : kReorder;
    newText_.clear();
    PassChanged = false;

    TermLoop();
    Rebuild();
    Finish();
}

void SingleStep::NegativeExponents() {
    if (Has(entryText_, "^-")) NextStepExplain = "Remove negative exponents from all terms in polynomial.";
    if (Has(entryLayout_, "^-")) {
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
        NextStepExplain = kReorder;
    }

    std::string text = GroupPrefix(part_);
    bool negSeen = false;
    const int16_t count = ReadTermCount(0, part_);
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

void SingleStep::TermLoop() {
    const int16_t count = ReadTermCount(CurLevel, part_);
    // A 0 that is the group's only number has nothing to be added to: it goes in a step of its own,
    // or a+0 and -0 would be left as they are.
    int16_t numbers = 0;
    bool zero = false;
    for (int16_t j = 1; j <= count; ++j) {
        records_[static_cast<std::size_t>(j)] = &TermAt(j);
        const TermRec& t = Record(j);
        if (!IsNumberTerm(t)) continue;
        ++numbers;
        zero = t.Num == 0;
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
            if (!t.NumVarText.empty() && !t.SourceText.empty())
                WrittenFractionInLikePass(t);
            else if (SameLetters(like_.Opened(k), t))  // most groups are passed over: no call for those
                LikeTermRule(t, k);
        }
        if (stepDone_) continue;
        if (Has(t.NumVarText, "^0")) {
            ZerothPower(t);
        } else if (t.SourceText.empty()) {
            // A number over a number may carry a power below the bar too (3^3/2^2).
            float above = 1;
            float below = 1;
            const bool number = (t.NumVarText.empty() || t.NumVarText.starts_with('^')) &&
                                (t.DenVarText.empty() || ReadPowersAboveAndBelow(t, above, below)) &&
                                !t.ParseFlagB;
            if (number)
                NumberRule(t);
            else
                NewGroupRule(t);
        } else {
            WrittenFraction(t);
        }
    }
}

void SingleStep::LikeTermRule(TermRec& t, int16_t k) {
    LikeTermRec& g = like_(k);
    if (!SameLetters(g, t)) return;
    if (t.NumVarText.empty() && t.DenVarText.empty()) return;
    const std::string p = Shown(t.NumVarText);
    std::string explain;
    if (t.Den == 1) {
        explain =
            t.Num < 0 ? "Subtract " + Dt(std::abs(t.Num)) + p + " from " : "Add " + Dt(t.Num) + p + " and ";
    } else {
        const std::string d = "/" + Dt(t.Den);
        explain = t.Num < 0 ? "Subtract #" + Dt(std::abs(t.Num)) + p + d + "# from "
                            : "Add #" + Dt(t.Num) + p + d + "# and ";
    }
    std::string q = Shown(g.NumVarText);
    if (g.Den == 1)
        explain += Dt(g.Num) + q + " to form the new term (";
    else
        explain += "#" + Dt(g.Num) + q + "/" + Dt(g.Den) + "# to form the new term (";
    g.Exact.Add(g.Sum, t.Num, t.Den);
    g.Num = g.Sum;
    g.Den = t.Den;
    stepDone_ = true;
    if (g.Sum == 0) q.clear();
    const std::string s =
        (g.Sum < 0 ? "-" : "") + ShownUnrounded(g, g.Exact.AbsText(g.Sum), ToBeDistributed());
    if (const long bar = InStr(s, "/"); bar > 0)
        explain += "#" + Left(s, bar - 1) + q + Mid(s, bar) + "#).";
    else
        explain += s + q + ").";
    NextStepExplain = explain;
}

void SingleStep::NumberRule(TermRec& t) {
    LikeTermRec& acc = like_(0);
    if (loneZero_ && t.Num == 0) {
        // A sentence chosen for the line (its roots) stands.
        if (NextStepExplain == kReorder)
            NextStepExplain = ReadTermCount(CurLevel, part_) > 1
                                  ? "Adding or subtracting 0 does not change the value."
                                  : "The opposite of 0 is 0.";
        MarkChange();
        return;
    }
    if (constantsFolded_ == 1) {
        std::string explain;
        if (t.Den == 1) {
            explain = t.Num < 0 ? "Subtract " + Dt(std::abs(t.Num)) + " from " : "Add " + Dt(t.Num) + " and ";
        } else {
            const std::string d = "/" + Dt(t.Den);
            explain = t.Num < 0 ? "Subtract #" + Dt(std::abs(t.Num)) + d + "# from "
                                : "Add #" + Dt(t.Num) + d + "# and ";
        }
        std::string sum = (acc.Sum < 0 ? "-" : "") + SumText();
        if (Has(sum, '/')) sum = "#" + sum + "#";
        NextStepExplain = explain + sum + " to form the new term (";
    }
    // A power raises the part it is written on: 3^2/2 is 9 over 2, 3/2^2 is 3 over 4, and 3^3/2^2
    // raises each part by its own power.
    float above = t.NumVarText.starts_with('^') ? t.Exps(1) : 1.0F;
    float below = 1;
    const bool powerBelow = ReadPowersAboveAndBelow(t, above, below);
    acc.Num = Raised(t.Num, above);
    acc.Den = Raised(t.Den, below);
    // The raised value as whole numbers in lowest terms: a negative power moves its part across the
    // bar (9^-1 is 1/9, not the decimal .1111111 written as a fraction), and a value past the seven
    // digits of the number texts overflows (311^3/4 is not the float's 7520058).
    float exactNum = acc.Num;
    float exactDen = acc.Den;
    if ((above != 1 || below != 1) && t.Num != 0 && t.Den != 0 && t.Num == std::floor(t.Num) &&
        t.Den == std::floor(t.Den) && above == std::floor(above) && below == std::floor(below)) {
        const double n = std::fabs(t.Num);
        const double d = std::fabs(t.Den);
        double top = (above < 0 ? 1 : Power(n, above)) * (below < 0 ? Power(d, -below) : 1);
        double bottom = (above < 0 ? Power(n, -above) : 1) * (below < 0 ? 1 : Power(d, below));
        if (top < 9007199254740992.0 && bottom < 9007199254740992.0) {
            const auto common =
                static_cast<double>(std::gcd(static_cast<int64_t>(top), static_cast<int64_t>(bottom)));
            top /= common;
            bottom /= common;
            if (UseFraction && (top > 9999999.0 || bottom > 9999999.0)) Raise(kOverflow);
            if (top < 16777216.0 && bottom < 16777216.0) {
                exactNum = static_cast<float>(std::copysign(top, static_cast<double>(t.Num) * t.Den));
                exactDen = static_cast<float>(bottom);
            }
        } else if (UseFraction) {
            Raise(kOverflow);  // far past the number texts: 211^-7 is not the float's 0
        }
    }
    if (acc.Den != 0) {
        // A decimal sum that another term takes on must keep the places the answer shows.
        if (double total = 0; !UseFraction && constantsFolded_ == 1 && exactDen == 1 && numberTerms_ > 2 &&
                              PlainGroupSum(part_, total))
            CheckDecimalWithinNumberTexts(DecimalSum(acc.Sum, exactNum), total);
        acc.Exact.Add(acc.Sum, exactNum, exactDen);
        ++constantsFolded_;
    }
    std::string sumText = SumText();
    const std::string written = ExactText(Quotient(t.Num, t.Den), t.Num, t.Den);
    std::string own = Dt(std::abs(acc.Num));
    if (acc.Den != 1) own += "/" + Dt(acc.Den);
    // A fraction with a power on a part, or the group's only number with a power, is written out
    // even when the power leaves the value as written (1^2/2, 1^2): folded in with nothing to add it
    // to, it would stand in the answer with its power.
    const bool raised = above != 1 || (powerBelow && below != 1);
    // A number divided twice is written as the one fraction it is, even when that is in lowest terms.
    if (own != written || t.DividedAgain || (raised && (t.Den != 1 || numberTerms_ == 1))) {
        // A number with a power is written as its raised value, not its base; as a fraction still
        // when decimal mode converts it after the product a factor makes: 11(3^-3+1) is not 11(0+1).
        if (!UseFraction && ToBeDistributed() && exactDen != 1 && exactNum == std::floor(exactNum) &&
            exactDen == std::floor(exactDen))
            newText_ += t.Op + Dt(std::fabs(exactNum)) + "/" + Dt(exactDen);
        else
            newText_ += t.Op + ExactText(Quotient(acc.Num, acc.Den), exactNum, exactDen);
        acc.Exact.Add(acc.Sum, -exactNum, exactDen);
        if (Round(acc.Sum, 4) == 0) acc.Sum = 0;
        PassChanged = true;
        stepDone_ = true;
        constantsFolded_ = 3;
        NextStepExplain = kToFraction;
        return;
    }
    if (acc.Sum < 0) sumText = "-" + sumText;
    if (Has(sumText, '/')) sumText = "#" + sumText + "#";
    if (constantsFolded_ == 2) NextStepExplain += sumText + ").";
}

// The square factors of a whole radicand taken out in whole numbers (9*~12 is 18*~3, 2~25 is 10), as
// the root topic writes them; false when the coefficient or the radicand is not a whole number.
bool TakeOutSquares(LikeTermRec& g) {
    const double radicand = LeadingValue(Replace(g.NumVarText, "~", ""));
    if (TopicId != 82 || RemovePowerOne(g.NumVarText) != "~" + Dt64(radicand) || radicand < 1 ||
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
    if (t.Num == 0 && !stepDone_ && NextStepExplain == kReorder) {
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

std::string SingleStep::DivisorText(const TermRec& t, const Fraction& f) const {
    if (f.top != "0") return Dt64(std::abs(static_cast<double>(t.Num) / LeadingValue(f.top)));
    return Dt(std::abs(t.Den));
}

std::string SingleStep::ReduceSentence(const TermRec& t, const Fraction& f) const {
    std::string g = DivisorText(t, f);
    if (t.Num < 0) g = "-" + g;
    const std::string n = Dt(t.Num);
    const std::string d = Dt(t.Den);
    const std::string top(f.top);
    const std::string below = f.hasBar ? std::string(f.bottom) : "1";
    return "Reduce #" + n + "/" + d + "# by dividing the numerator and denominator by " + g + ". ( #" + n +
           "/" + d + "# = #" + g + "*" + top + "/" + g + "*" + below + "# )";
}

std::string SingleStep::ConvertSentence(const TermRec& t, const std::string& value, bool periodInside) const {
    const std::string sentence = "Convert #" + Dt(t.Num) + RemovePowerOne(t.NumVarText) + "/" + Dt(t.Den) +
                                 "# to decimal notation by dividing the numerator by the denominator" +
                                 (periodInside ? ". (" : " (") + value + ").";
    return Replace(sentence, "()", "(0)");
}

void SingleStep::WrittenFractionInLikePass(TermRec& t) {
    const float v = Quotient(t.Num, t.Den);
    const std::string w = ExactText(v, t.Num, t.Den);
    if (w == t.SourceText || ConvertedAfterProduct(t)) return;
    newText_ += t.Op + KeepingRaise(t, WithLettersBelow(w, t));
    const Fraction f = SplitFraction(w);
    if (UseFraction) {
        if (f.top != "0")
            NextStepExplain = "Reduce #" + Dt(std::abs(t.Num)) + RemovePowerOne(t.NumVarText) + "/" +
                              Dt(t.Den) + "# by dividing the numerator and denominator by " +
                              Dt64(std::abs(LeadingValue(DivisorText(t, f)))) + ".";
        else
            NextStepExplain = kZeroOver;
    } else {
        NextStepExplain = ConvertSentence(t, NumberText(v), false);
    }
    MarkChange();
}

void SingleStep::WrittenFraction(TermRec& t) {
    const bool decimalParts = Has(Dt(t.Num), ".") || Has(Dt(t.Den), ".");
    if (decimalParts && ConvertedAfterProduct(t)) {
        newText_ += t.Op + Dt(std::abs(t.Num)) + "/" + Dt(t.Den);
        return;
    }
    if (decimalParts && AbsNumberText(t.Num, t.Den, kNoReference) != t.SourceText) {
        const float v = Quotient(t.Num, t.Den);
        const std::string w = ExactText(v, t.Num, t.Den);
        newText_ += t.Op + WithLettersBelow(w, t);
        const Fraction f = SplitFraction(w);
        if (!UseFraction)
            NextStepExplain = ConvertSentence(t, NumberText(v), false);
        else if (Has(t.SourceText, '.'))
            NextStepExplain = kToFraction;
        else if (f.top == "0")
            NextStepExplain = kZeroOver;
        else
            NextStepExplain = ReduceSentence(t, f);
        MarkChange();
        return;
    }

    // 0 over a number is 0, even when no like group is open to take it. Decimals convert it below,
    // where the line's letters are this term's; beside letters it would be written as 0 unexplained,
    // and the step lost.
    const bool variableInText = VarNames(1).empty() || Has(entryText_, VarNames(1));
    if ((UseFraction || !variableInText) && t.Num == 0 && RemovePowerOne(t.NumVarText).empty() &&
        t.DenVarText.empty() && !IsRaisedWrittenFraction(t)) {
        newText_ += t.Op + "0";
        NextStepExplain = kZeroOver;
        MarkChange();
        return;
    }
    const std::string lowest = ReduceFraction(std::abs(t.Num), t.Den);
    if (lowest == t.SourceText) {
        if (ConvertedAfterProduct(t)) {
            newText_ += t.Op + Dt(std::abs(t.Num)) + "/" + Dt(t.Den);
            return;
        }
        if (!VarNames(1).empty() && t.DenVarText.empty() && Has(JoinTokens(), VarNames(1))) {
            LikeTermRec& acc = like_(0);
            acc.Num = Raised(t.Num, t.Exps(1));
            acc.Den = Raised(t.Den, t.Exps(1));
            if (acc.Den != 0) {
                acc.Exact.Add(acc.Sum, acc.Num, acc.Den);
                ++constantsFolded_;
            }
            if (constantsFolded_ == 2) NextStepExplain = "Combine fractions using fraction arithmetic.";
            return;
        }
        if (IsRaisedWrittenFraction(t)) {
            // Written back as it stands: its power is worked out as a product of the fraction.
            newText_ += t.Op + RaisedFractionText(t);
            return;
        }
        if (!decimalParts && !variableInText) {
            newText_ += t.Op + WithLettersBelow(AbsNumberText(Quotient(t.Num, t.Den), t.Num, t.Den), t);
            return;
        }
        if (variableInText && UseFraction) {
            newText_ += t.Op + Dt(std::abs(t.Num));
            if (HasFirstVariable(t.NumVarText)) newText_ += t.NumVarText;
            if (!(t.Den == 1 && t.DenVarText.empty())) newText_ += "/" + Dt(t.Den) + t.DenVarText;
            return;
        }
        // The decimal form is always written; it is a change only when it differs from the term's text.
        const std::string decimal = AbsNumberText(Quotient(t.Num, t.Den));
        std::string own = Dt(std::abs(t.Num));
        if (t.Den != 1) own += "/" + Dt(t.Den);
        newText_ += t.Op + WithLettersBelow(decimal, t);
        if (own == decimal) return;
        MarkChange();
        if (variableInText)
            NextStepExplain = ConvertSentence(t, (t.Num < 0 ? "-" : "") + decimal, false);
        else
            NextStepExplain = "Convert the decimal number to a fraction";
        return;
    }

    const Fraction f = SplitFraction(lowest);
    newText_ += t.Op + KeepingRaise(t, WithLettersBelow(lowest, t));
    // A fraction that decimal mode converts after the product is only reduced here: its line shows
    // the fraction in lowest terms, and so does its sentence.
    if (UseFraction || ConvertedAfterProduct(t)) {
        if (Has(t.SourceText, '.'))
            NextStepExplain = kToFraction;
        else if (f.top != "0")
            NextStepExplain = ReduceSentence(t, f);
        else
            NextStepExplain = kZeroOver;
    } else {
        NextStepExplain = ConvertSentence(t, NumberText(Quotient(t.Num, t.Den)), true);
    }
    MarkChange();
}

void SingleStep::Rebuild() {
    // The rules' texts move aside; the new line gets room for the line read and those texts, so that
    // it is not copied as it grows.
    keptText_ = std::move(newText_);
    newText_.clear();
    newText_.reserve(entryText_.size() + keptText_.size() + 16);
    stepDone_ = false;
    const GroupRec& group = ReadGroup(CurLevel, part_);
    if (group.StartTok > 0) AppendTokenText(newText_, 0, group.StartTok);
    prefixText_ = newText_;
    if (CurSide == 1 && CurLevel == 0) {
        TrimInPlace(newText_);
        newText_ += '=';
    }
    const bool variableInEntry = HasFirstVariable(entryText_);
    if (!variableInEntry) newText_ += keptText_;
    WriteGroups();
    WriteRemainingTerms();
    if (variableInEntry) newText_ += keptText_;

    const bool prefixOnly =
        prefixText_.empty() || (!newText_.empty() && Replace(prefixText_, newText_, "").empty());
    if (likeCount_ >= 2 && CurLevel > 0 && prefixOnly)
        newText_ += "+0";
    else if (newText_.empty() && CurLevel == 0 && likeCount_ > 1)
        newText_ = "+0";

    AppendTokenText(newText_, group.EndTok, TokenCount);

    // A side left empty by the "=" gets a 0; the sides are copied out only for that.
    if (const std::size_t equals = newText_.find('='); equals != std::string::npos) {
        const std::size_t next = newText_.find('=', equals + 1);
        const std::size_t rightEnd = next == std::string::npos ? newText_.size() : next;
        if (equals == 0 || rightEnd == equals + 1) {
            const std::string left = newText_.substr(0, equals);
            const std::string right = newText_.substr(equals + 1, rightEnd - equals - 1);
            if (left.empty()) newText_ = "+0=" + right;
            if (right.empty()) newText_ = left + "=+0";
        }
    }
    if (newText_.empty()) newText_ = "+0";
    // Written anew only when there is an empty pair to fill: the line is long.
    if (Has(newText_, "()")) newText_ = Replace(newText_, "()", "(+0)");
    if (Has(newText_, "||")) newText_ = Replace(newText_, "||", "|+0|");
}

void SingleStep::WriteGroups() {
    auto sign = [](float sum) { return sum < 0 ? '-' : '+'; };
    for (int16_t k = 1; k <= likeCount_ - 1; ++k) {
        LikeTermRec& g = like_(k);
        std::string s;
        if ((g.NumVarText.empty() || !stepDone_) && g.Sum != g.Num) {
            s = g.Exact.known ? g.Exact.AbsText(g.Sum) : AbsNumberText(g.Sum, g.Num, g.Den);
            if (Dt(g.Num) + "/" + Dt(g.Den) != s) PassChanged = true;
        } else {
            s = g.Exact.AbsText(g.Sum);
        }
        s = ShownUnrounded(g, s, ToBeDistributed());
        const Fraction f = SplitFraction(s);
        g.Num = static_cast<float>(TextValue(f.top));
        // Written over its old text: its storage is kept.
        g.Text.assign(f.top);
        g.Text += g.NumVarText;
        if (f.hasBar) {
            g.Den = static_cast<float>(TextValue(f.bottom));
            g.Text += "/" + Dt(g.Den) + g.DenVarText;
        } else if (!g.DenVarText.empty()) {
            g.Text += "/" + g.DenVarText;
        }
        if (RadicalFound) {
            if (g.Sum == 0) continue;
            const std::vector<std::string> root = Split(s, "~");
            TrimInPlace(newText_);
            newText_ += sign(g.Sum) + (root.empty() ? "" : root[0]) + Trim(g.Text) + "~" +
                        (root.size() > 1 ? root[1] : "");
            stepDone_ = true;
        } else if (g.Sum != 0) {
            TrimInPlace(newText_);
            newText_ += sign(g.Sum);
            AppendTrimmed(newText_, g.Text);
            stepDone_ = true;
            if (Has(g.Text, '~')) PassChanged = true;
        }
    }
    LikeTermRec& acc = like_(0);
    if (acc.Sum == 0) return;
    const std::string s = SumText();
    const Fraction f = SplitFraction(s);
    acc.Num = static_cast<float>(TextValue(f.top));
    acc.Text.assign(f.top);
    if (f.hasBar) {
        acc.Den = static_cast<float>(TextValue(f.bottom));
        acc.Text += "/" + Dt(acc.Den) + acc.DenVarText;
    }
    if (RadicalFound) {
        const std::vector<std::string> root = Split(s, "~");
        TrimInPlace(newText_);
        newText_ += sign(acc.Sum) + (root.empty() ? "" : root[0]) + "~" + (root.size() > 1 ? root[1] : "");
    } else {
        TrimInPlace(newText_);
        newText_ += sign(acc.Sum);
        newText_ += acc.Text;
    }
}

void SingleStep::WriteRemainingTerms() {
    if (exitTerm_ == 0) return;
    const int16_t count = ReadTermCount(CurLevel, part_);
    TermWriter written(newText_);
    for (int16_t j = exitTerm_; j <= count; ++j) {
        const TermRec& t = Record(j);
        if (IsRaisedWrittenFraction(t)) {
            written.Add(t.Op);
            written.Add(RaisedFractionText(t));
            continue;
        }
        // Only a power below the bar makes one: most terms need no call to find that out.
        if (float above = 1, below = 1;
            t.DenVarText.starts_with('^') && ReadPowersAboveAndBelow(t, above, below)) {
            written.Add(t.Op);
            written.Add(PowersAboveAndBelowText(t, above, below));
            continue;
        }
        if (!t.SourceText.empty()) {
            written.Add(t.Op);
            written.Add(WithLettersBelow(t.SourceText, t));
            continue;
        }
        if (t.Num == 0) continue;
        // Gathered piece by piece: a joined copy per term would be made and dropped.
        written.Add(t.Op);
        written.AddDt(std::abs(t.Num));
        written.Add(t.NumVarText);
        if (!(t.DenVarText.empty() && (t.Den == 1 || t.Den == 0))) {
            written.Add('/');
            written.AddDt(t.Den);
            written.Add(t.DenVarText);
        }
    }
    written.Flush();
}

std::string WithoutMarks(const std::string& text) {
    std::string plain = text;
    std::erase_if(plain, [](char c) { return c == '[' || c == ']'; });
    return RemovePowerOne(plain);
}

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
            const std::string explain = NextStepExplain;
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
        // Where the order is not to be explained the reordered text is only tested: it is not written.
        reorder = ReorderedGroupWanted(part_, record);
    }
    SplitToTokens(changed);
    RecordStep(true, 0, false);
    if (reorder) {
        newText_ = ReorderPolynomial(part_);
        SplitToTokens(newText_);
    }
}

}  // namespace

void ReducePolynomialStep(int16_t Part, bool Silent, bool SkipNeg) {
    ReducePolynomialStep(Part, Silent, SkipNeg, JoinTokens());
}

void ReducePolynomialStep(int16_t Part, bool Silent, bool SkipNeg, const std::string& line) {
    SingleStep(Part, Silent, SkipNeg, line).Run();
}

std::string ReorderPolynomial(int16_t Part) {
    return ReorderedGroup(
        Part, [Part](int16_t t) -> const TermRec& { return ReadTerm(CurSide, CurLevel, Part, t); });
}

namespace {

template <class RecordOf>
std::string ReorderedGroup(int16_t Part, RecordOf recordOf) {
    const GroupRec& group = ReadGroup(CurLevel, Part);
    std::string text;
    if (group.StartTok > 0) AppendTokenText(text, 0, group.StartTok);
    if (CurSide == 1 && CurLevel == 0) {
        TrimInPlace(text);
        text += '=';
    }
    const int16_t count = ReadTermCount(CurLevel, Part);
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
    // The terms gathered and written onto the line in few appends.
    TermWriter written(text);
    // A term with its letters.
    auto append = [&text, &written](const TermRec& term) {
        written.Add(term.Op);
        written.AddDt(std::abs(term.Num));
        if (Holds(term.NumVarText, ' ')) {
            // The letters without blanks around them, trimmed in place on the line.
            written.Flush();
            const std::size_t letters = text.size();
            AppendWithoutPowerOne(text, term.NumVarText);
            const std::size_t last = text.find_last_not_of(' ');
            text.erase(last == std::string::npos || last < letters ? letters : last + 1);
            text.erase(letters, text.find_first_not_of(' ', letters) - letters);
        } else {
            written.AddWithoutPowerOne(term.NumVarText);
        }
        if (!(term.Den == 1 && term.DenVarText.empty())) {
            written.Add('/');
            written.AddDt(term.Den);
            written.Add(term.DenVarText);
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
            written.Add(term.Op);
            written.Add(RaisedFractionText(term));
        } else if (float above = 1, below = 1; ReadPowersAboveAndBelow(term, above, below)) {
            written.Add(term.Op);
            written.Add(PowersAboveAndBelowText(term, above, below));
        } else {
            append(term);
        }
    }
    written.Flush();
    AppendTokenText(text, group.EndTok, TokenCount);
    return text;
}

template <class RecordOf>
bool ReorderedGroupWanted(int16_t Part, RecordOf recordOf) {
    // A one-letter variable, a "*" and a term's letters are found in the pieces the text is written
    // from, in any order; so are the blanks and "^1" left out of it. A text where a number could be
    // written with letters, or a term written in a form of its own, is written out and read.
    const std::string& variable = VarNames(1);
    const bool oneLetter = variable.size() == 1 && std::isalpha(static_cast<unsigned char>(variable[0])) != 0;
    if (!variable.empty() && !oneLetter) return Reordered(ReorderedGroup(Part, recordOf));
    const char letter = oneLetter ? variable[0] : '*';  // with no variable, none is looked for
    bool star = false;
    bool found = false;
    auto note = [&](const std::string& piece) {
        for (const char c : piece) {
            if (c == '*')
                star = true;
            else if (c == letter)
                found = true;
        }
    };
    const GroupRec& group = ReadGroup(CurLevel, Part);
    // The tokens before and after the group, and the "=" before the right side.
    bool written = CurSide == 1 && CurLevel == 0;
    auto noteTokens = [&](long from, long to) {
        for (long i = from; i <= to; ++i) {
            const std::string& token = std::as_const(Tokens)(i);
            note(token);
            written |= token.find_first_not_of(' ') != std::string::npos;
        }
    };
    // Read in the order the text is written, so that a look-up that raises raises as it would there.
    if (group.StartTok > 0) noteTokens(0, group.StartTok);
    const int16_t count = ReadTermCount(CurLevel, Part);
    for (int16_t t = 1; t <= count; ++t) {
        const TermRec& term = recordOf(t);
        const bool denWritten = !(term.Den == 1 && term.DenVarText.empty());
        // A degree past the whole numbers a degree is kept in raises as it is read there.
        if (IsRaisedWrittenFraction(term) || term.DenVarText.starts_with('^') || term.Exps(2) > 32767.0F ||
            !SmallWhole(std::abs(term.Num)) || (denWritten && !SmallWhole(term.Den)))
            return Reordered(ReorderedGroup(Part, recordOf));
        // Its numbers, written in digits, hold neither.
        note(term.Op);
        note(term.NumVarText);
        note(term.DenVarText);
        written = true;
    }
    noteTokens(group.EndTok, TokenCount);
    return written && !star && (variable.empty() || found);
}

}  // namespace

}  // namespace oz
