// The number rule of the single step: the group's numbers folded into one.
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

namespace oz::reduce {

void SingleStep::NumberRule(TermRec& t) {
    LikeTermRec& acc = like_(0);
    if (loneZero_ && t.Num == 0) {
        // A sentence chosen for the line (its roots) stands.
        if (NextStepExplain.Kind() == StepKind::kReorderPolynomial)
            NextStepExplain = TermCount(CurLevel, part_) > 1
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
    // The raised parts in whole numbers a double holds, where a float cannot: a decimal answer is
    // their quotient (58^5/73 is 8991189, not the 8991188 of 58^5's float).
    double wholeTop = 0;
    double wholeBottom = 0;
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
            if (UseFraction && (top > kLargestWholeText || bottom > kLargestWholeText)) Raise(kOverflow);
            wholeTop = top;
            wholeBottom = bottom;
            if (top < 16777216.0 && bottom < 16777216.0) {
                exactNum = static_cast<float>(std::copysign(top, static_cast<double>(t.Num) * t.Den));
                exactDen = static_cast<float>(bottom);
            }
        } else if (UseFraction) {
            Raise(kOverflow);  // far past the number texts: 211^-7 is not the float's 0
        }
    }
    // The sum as it stood, for a number written out below instead of folded in: taken back by a float
    // subtraction, a decimal would leave the sum beside its value (905+132.3-132.3 is 905.00006).
    const float sumBefore = acc.Sum;
    const ExactSum exactBefore = acc.Exact;
    if (acc.Den != 0) {
        // A decimal sum that more working takes on must keep the places the answer shows.
        if (double total = 0; !UseFraction && constantsFolded_ == 1 && exactDen == 1 &&
                              DecimalSumWorkedOn(part_, numberTerms_, total))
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
    // to, it would stand in the answer with its power. So is the only number with its own power
    // over a number where its value reads otherwise than the line shows it (#2/1# for 2^1/1, #0/2#
    // for 0^1/2).
    const bool raised = above != 1 || (powerBelow && below != 1);
    const bool shownOtherwise = t.NumVarText.starts_with('^') && Has(t.VarText, '/') &&
                                sumText != Dt(std::abs(t.Num)) + "/" + Dt(t.Den);
    // A number divided twice is written as the one fraction it is, even when that is in lowest terms.
    if (own != written || t.DividedAgain || (raised && (t.Den != 1 || numberTerms_ == 1)) ||
        (shownOtherwise && numberTerms_ == 1)) {
        // A number with a power is written as its raised value, not its base; as a fraction still
        // when decimal mode converts it after the product a factor makes: 11(3^-3+1) is not 11(0+1).
        if (!UseFraction && ToBeDistributed() && exactDen != 1 && exactNum == std::floor(exactNum) &&
            exactDen == std::floor(exactDen))
            newText_ += t.Op + Dt(std::fabs(exactNum)) + "/" + Dt(exactDen);
        else if (!UseFraction && wholeBottom != 0)
            newText_ += t.Op + AbsDecimalText(Quotient(acc.Num, acc.Den), wholeTop / wholeBottom);
        else
            newText_ += t.Op + ExactText(Quotient(acc.Num, acc.Den), exactNum, exactDen);
        // The sum comes back as it stood, with no float error to clear: a number it held below 1E-04
        // (.00002 of .00002-.000015 at five places) is still there to be written.
        acc.Sum = sumBefore;
        acc.Exact = exactBefore;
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

}  // namespace oz::reduce
