/*
 * Reduces the absolute-value groups of the current side's parse to their magnitudes, rewriting the
 * token text and recording each step with its reason. ReduceAbsoluteValues first multiplies out
 * and reduces every group of the current level. It then works on group 0 again and again: a group
 * between bars goes to ReduceAbsoluteValue, and any other group, above level 0, has its
 * parentheses removed. ReduceAbsoluteValue acts only on a group already down to one term.
 * ReplaceAbsWithValue splices the text before the bars, the magnitude and the text after them.
 */
#include "solver/AbsoluteValues.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "solver/GroupReduction.h"
#include "solver/GroupText.h"
#include "solver/Parentheses.h"
#include "solver/Products.h"
#include "solver/Simplifier.h"

namespace oz {

namespace {

// The magnitude of a term's value as the step writes it: "3", or "3/4" over a denominator.
std::string MagnitudeText(const TermRec& t) {
    // Num -3 with Den 4 gives "3/4"; with Den 1, it gives "3".
    std::string text = Dt(std::fabs(t.Num));
    if (t.Den != 1.0F) text += "/" + Dt(t.Den);
    return text;
}

}  // namespace

void ReplaceAbsWithValue(int16_t Level, int16_t Group) {
    NextStepTag = 2;
    const TermRec& t = Terms(CurSide, Level, Group, 1);
    Divide(t.Num, t.Den);  // a zero denominator stops here
    const GroupRec& g = Levels(Level).Groups(Group);
    std::string before = TokenText(0, g.StartTok - 1);
    // A factor written against the bar multiplies the value: 2|-3| is 2*3, not the number 23.
    if (!before.empty()) {
        const unsigned char last = static_cast<unsigned char>(before.back());
        // The text "2|-3|" becomes "2*3", and ")|-3|" becomes ")*3".
        if (std::isalnum(last) || last == '.' || last == ')' || last == '|') before += "*";
    }
    std::string value = MagnitudeText(t);
    // A power on the bars raises the whole fraction, not its denominator alone.
    if (Tokens(g.EndTok + 1) == "^" && t.Den != 1.0F) value = "(" + value + ")";
    SplitToTokens(before + value + TokenText(g.EndTok + 1, TokenCount));
}

void ReduceAbsoluteValue(int16_t& Group) {
    if (TermCount(CurLevel, Group) != 1) return;
    const TermRec& t = Terms(CurSide, CurLevel, Group, 1);
    // The value is read before ReplaceAbsWithValue re-splits the tokens, which changes what the
    // term records describe.
    const float value = static_cast<float>(Divide(t.Num, t.Den));
    std::string a = MagnitudeText(t);
    if (a.find('/') != std::string::npos) a = "#" + a + "#";
    ReplaceAbsWithValue(CurLevel, Group);
    // For -3, the reason reads "Since -3 < 0, the absolute value of -3 is 3."
    if (value == 0.0F)
        NextStepExplain = "The absolute value of 0 is 0.";
    else if (value < 0)
        NextStepExplain = "Since -" + a + " < 0, the absolute value of -" + a + " is " + a + ".";
    else
        NextStepExplain = "Since " + a + " > 0, the absolute value of " + a + " is " + a + ".";
    RecordStep(false, 0, false);
}

void ReduceAbsoluteValues() {
    NextStepTag = 1;
    RecordStep(true, 0, false);
    const int16_t last = Levels(CurLevel).GroupCount;
    // Groups run from 0 to GroupCount inclusive.
    for (int16_t g = 0; g <= last; ++g) {
        if (GroupHasProduct(CurLevel, g)) MultiplyTermFactors(int16_t(g), false);
        ReduceTerm(int16_t(g), false, false);
    }
    if (CurLevel >= 0) {
        // The number of passes is fixed from the group count before any rewrite; each pass works
        // on group 0 of the current level.
        const int repeats = Levels(CurLevel).GroupCount + 1;
        for (int r = 0; r < repeats; ++r) {
            if (Levels(CurLevel).Groups(0).IsAbs) {
                ReduceAbsoluteValue(0);
            } else if (CurLevel > 0) {
                RemoveParentheses(false);
                RecordStep(false, 0, false);
            }
        }
    }
    ReduceTerm(0, false, false);
}

}  // namespace oz
