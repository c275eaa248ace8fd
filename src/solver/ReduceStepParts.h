#pragma once
// The parts of the single simplification step, shared by the files of its rule families: the step's
// working state (SingleStep) and the helpers its rules write their texts with. Only the step's own
// files include it.
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"

namespace oz::reduce {

inline constexpr const char* kSimplifyRoots =
    "Simplfy the square roots by removing any perfect squares from under the radical.";
inline constexpr const char* kReorder = "Reorder the polynomial.";
inline constexpr const char* kReorderLong =
    "Polynomials are written in decreasing order of terms. The largest term or the term with the highest "
    "exponent in "
    "the polynomial is usually written first. The first term in a polynomial is called the leading term. ";
inline constexpr const char* kToFraction = "Convert the decimal number to a fraction.";
inline constexpr const char* kZeroOver = "0 divided by any number equals 0.";

bool Has(const std::string& s, std::string_view part);
bool Has(const std::string& s, char c);
// The letter part as the step markup shows it: "x^1" as "x", "x^2" as "x^2^", a root closed by "~".
std::string Shown(const std::string& varText);

// A number text split at its fraction bar: views into the text, which must outlive them.
struct Fraction {
    std::string_view top;
    std::string_view bottom;  // empty when there is no bar
    bool hasBar = false;
};

Fraction SplitFraction(const std::string& text);
// The value of a number text; a few plain digits, as most sums are, are read at once.
double TextValue(std::string_view text);
// A term's number written anew keeps the letters below its bar: 2/(4x) is 1/(2x), not 1/2.
std::string WithLettersBelow(const std::string& number, const TermRec& t);
// A fraction raised as a whole is written back in parentheses: "3/2^2" would read as 3 over 2^2.
std::string RaisedFractionText(const TermRec& t, const std::string& fraction);
std::string RaisedFractionText(const TermRec& t);
// A term's new number text, with the power of a fraction raised as a whole kept outside it.
std::string KeepingRaise(const TermRec& t, const std::string& fraction);
float Quotient(float num, float den);
// The term's sign is not raised with its number: -1^2 is -(1^2).
float Raised(float base, float exponent);

// A sum of fractions kept exactly while its parts are whole numbers a float holds: the float sum
// alone would be written as a nearby fraction (1-1/9457 as 9452/9453, x-x/4142 as 4140x/4141).
struct ExactSum {
    double num = 0;
    double den = 1;
    bool known = true;
    bool decimal = false;  // a decimal of decimal mode was folded in, as its digits over a power of ten

    void Fold(float n, float d) {
        constexpr double kExactWhole =
            9007199254740992.0;  // 2^53: a double's whole numbers are exact below it
        if (!known || d == 0) {
            known = false;
            return;
        }
        double parts[2] = {n, d};
        if (n != std::floor(n) || d != std::floor(d)) {
            // A decimal answer adds the numbers as written: 9111.1 is 91111/10, not its float.
            if (UseFraction) {
                known = false;
                return;
            }
            WrittenParts(n, d, parts[0], parts[1]);
            decimal = true;
        } else if (std::fabs(n) >= 16777216.0F || std::fabs(d) >= 16777216.0F) {
            known = false;
            return;
        }
        const double top = num * parts[1] + parts[0] * den;
        const double bottom = den * parts[1];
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
        Fold(n, d);
        if (known)
            sum = static_cast<float>(num / den);
        else
            sum = UseFraction ? sum + Quotient(n, d) : DecimalSumAsWritten(sum, Quotient(n, d));
    }

    // The magnitude of sum as the number text writes it, from the exact fraction when that is known
    // and fits a float's whole numbers.
    std::string AbsText(float sum) const {
        // A fraction past the seven digits of the number texts in lowest terms cannot be written:
        // the float's own digits would show a neighbour (3311+1/5111 as 3311). Decimals round.
        if (known && UseFraction && den > 1 &&
            (std::fabs(num) > kLargestWholeText || den > kLargestWholeText))
            Raise(kOverflow);
        if (known && !UseFraction) return AbsDecimalText(sum, num / den);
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
bool SameLetters(const LikeTermRec& g, const TermRec& t);
// A letter term too small to show at the chosen places keeps its exact fraction, or its own decimal.
std::string ShownUnrounded(const LikeTermRec& g, const std::string& rounded, bool beforeProduct = false);
// The magnitude of num/den as the number text writes it, as the exact fraction to write.
std::string ExactText(float value, float num, float den);
// A term that the number rule takes: a number, with a power of its own or over a number.
bool IsNumberTerm(const TermRec& t);
// In decimals, a term whose number is not 0 but rounds to 0 at the chosen places.
bool RoundsAway(const TermRec& t);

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
    // the group beside them, multiplies next. A factor 1 counts when a product leads into it:
    // 8*1(512/43) is 8 times the group.
    bool ToBeDistributed() const {
        if (CurLevel == 0) return false;
        const GroupRec& g = Levels(CurLevel).Groups(part_);
        if (g.IsAbs) return false;
        return g.Coef != 1.0F || !g.CoefText.empty() || g.CoefDen != 1.0F || g.NextGroup > -1 ||
               Tokens(g.StartTok - 1) == ")" || Tokens(g.CoefStart) == "*" || Tokens(g.EndTok + 1) == "*";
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
    // Whether it rewrote the term (a fraction not in lowest terms, or a decimal conversion).
    bool WrittenFractionInLikePass(TermRec& t);
    void WrittenFraction(TermRec& t);
    // The conversion sentence for a fraction written as its decimal with no change marked, where the
    // step has no other change to explain.
    void ExplainSilentDecimal(const TermRec& t, const std::string& decimal);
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
    GrowingArray<LikeTermRec, 0, 100> like_;
    int16_t likeCount_ = 1;
    bool stepDone_ = false;
    int16_t constantsFolded_ = 0;
    std::string SumText() { return like_(0).Exact.AbsText(like_(0).Sum); }
    int16_t exitTerm_ = 0;
    bool loneZero_ = false;
    int16_t numberTerms_ = 0;
    // The terms without letters: numbers, written fractions and their powers.
    int16_t letterFree_ = 0;
};

}  // namespace oz::reduce
