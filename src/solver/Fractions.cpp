/*
 * Adds the fractions of one group that share a denominator and writes the group back into the
 * line. Each pass pairs equal-denominator terms, writes their sums ahead of the terms left
 * unpaired, splices that text between the surrounding prefix and suffix, re-tokenizes it and
 * records a step. It then reduces every fraction of the re-parsed group, recording a second step
 * only if one changed. Passes repeat until none combines anything, up to 20.
 */
#include "solver/Fractions.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"

namespace oz {

void CombineCommonDenominators(int16_t& Term) {
    // Both are read once, before any rewrite. Every pass splices its new group text between them.
    const std::string prefix = GroupPrefix(Term);
    const std::string suffix = GroupSuffix(Term);
    // A number past the seven digits of the number texts would be added as its rounded text
    // (10005573 as 1.000557E+07); each pass checks the terms it combined.
    for (int16_t i = 1; i <= TermCount(CurLevel, Term); ++i) {
        const TermRec& t = Terms(CurSide, CurLevel, Term, i);
        CheckWithinNumberTexts(t.Num, t.Den);
    }
    bool changed = true;
    // A pass that pairs nothing ends the loop, so at most one pass records nothing.
    for (int passes = 0; changed && passes < 20; ++passes) {
        changed = false;
        // Marks terms already summed in this pass, so each term joins at most one pair. Three
        // thirds therefore need two passes.
        Array<bool, 0, 20> used;
        std::string text;
        const int16_t count = TermCount(CurLevel, Term);
        for (int16_t i = 1; i <= count; ++i) {
            for (int16_t j = 1; j <= count; ++j) {
                if (j == i) continue;
                const TermRec& a = Terms(CurSide, CurLevel, Term, i);
                const TermRec& b = Terms(CurSide, CurLevel, Term, j);
                // Because j scans every index, a pair is found from whichever term comes first.
                // The used check stops it being taken again from the other side.
                if (used(i) || a.Den != b.Den || used(j)) continue;
                // Sums are held in 32 bits: ordinary problems pass the 16-bit range. Decimal
                // numbers (fractions off) add with their places: -.75 and 1 make .25, not 0.
                const double sum = DecimalSum(a.Num, b.Num);
                // A whole sum is written as an integer, and any other sum as seven-digit text.
                const bool whole = sum == std::floor(sum);
                if (double total = 0; !UseFraction && DecimalSumWorkedOn(Term, count, total))
                    CheckDecimalWithinNumberTexts(sum, total);
                const std::string magnitude = whole ? TrimmedText(std::abs(static_cast<int64_t>(ToLong(sum))))
                                                    : SevenDigitText(std::fabs(sum));
                const std::string sumText = (sum < 0 ? "-" : "") + magnitude;
                used(i) = used(j) = true;
                changed = true;
                // A denominator of 1 means both terms are plain numbers, so the sentence names
                // them without fractions.
                if (a.Den == 1) {
                    NextStepExplain = "Combine " + Dt(a.Num) + " and " + Dt(b.Num) +
                                      " to form the new term (" + sumText + ").";
                } else if (sum == 0) {
                    NextStepExplain = "Since #" + a.SourceText + "# and #" + b.SourceText +
                                      "# have common denominators, combine to form 0.";
                } else {
                    NextStepExplain = "Since #" + a.SourceText + "# and #" + b.SourceText +
                                      "# have common denominators, combine to form #" + sumText + "/" +
                                      Dt(a.Den) + "#.";
                }
                // A sign is written even before the first term. A zero sum drops its denominator,
                // giving "+0" rather than "+0/3".
                text += (sum < 0 ? "-" : "+") + magnitude;
                if (a.Den != 1 && sum != 0) text += "/" + Dt(a.Den);
            }
        }
        for (int16_t i = 1; i <= count; ++i) {
            if (used(i)) continue;
            const TermRec& t = Terms(CurSide, CurLevel, Term, i);
            // A term with no source text is rebuilt from its numerator alone.
            text += t.Op + (t.SourceText.empty() ? Dt(std::abs(t.Num)) : t.SourceText);
        }
        SplitToTokens(prefix + text + suffix);
        RecordStep(false, 0, false);

        text.clear();
        bool reduced = false;
        // Counts the terms of the line just parsed, which may differ from count.
        const int16_t parsed = TermCount(CurLevel, Term);
        for (int16_t i = 1; i <= parsed; ++i) {
            const TermRec& t = Terms(CurSide, CurLevel, Term, i);
            CheckWithinNumberTexts(t.Num, t.Den);
            if (t.Den != 1) {
                const std::string lowest = ReduceFraction(std::abs(t.Num), t.Den);
                text += t.Op + lowest;
                // Only a change in the written fraction counts, so 3/5 against a returned "3/5"
                // records nothing.
                if (Dt(std::abs(t.Num)) + "/" + Dt(t.Den) != lowest) reduced = true;
            } else {
                text += t.Op + Dt(std::abs(t.Num));
            }
            text = RemovePowerOne(text);
        }
        if (reduced) {
            NextStepExplain = "Reduce fractions.";
            SplitToTokens(prefix + text + suffix);
            RecordStep(false, 0, false);
        }
    }
}

}  // namespace oz
