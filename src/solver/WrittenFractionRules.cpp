// The written-fraction rules of the single step: fractions reduced, decimals converted, and their
// sentences.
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

namespace {

// A letter term too small to show at the chosen places: it keeps its fraction as written, or rounded
// its letter would be lost (2/(999x) at two places would be 0).
bool LetterTermRoundsAway(const TermRec& t) {
    return (!t.DenVarText.empty() || HoldsLetter(t.NumVarText)) && RoundsAway(t);
}

}  // namespace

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

void SingleStep::ExplainSilentDecimal(const TermRec& t, const std::string& decimal) {
    // A fraction that decimals write as its decimal without marking a change is still a step when it
    // is the group's only number and nothing else in the step changes: unexplained, the line would
    // not be recorded, and x-x+1/3 would end on the fraction 1/3 where a decimal answer is asked for.
    // Beside other numbers the step that adds them shows it.
    if (UseFraction || letterFree_ != 1 || NextStepExplain.Kind() != StepKind::kReorderPolynomial) return;
    if (decimal == Dt(std::abs(t.Num)) + (t.Den != 1 ? "/" + Dt(t.Den) : "")) return;
    NextStepExplain = ConvertSentence(t, (t.Num < 0 ? "-" : "") + decimal, false);
}

bool SingleStep::WrittenFractionInLikePass(TermRec& t) {
    // A letter term whose number rounds to 0 keeps its fraction: 1/(25x^3) beside x at one place.
    if (RoundsAway(t) && !t.DenVarText.empty()) return false;
    const float v = Quotient(t.Num, t.Den);
    const std::string w = ExactText(v, t.Num, t.Den);
    if (w == t.SourceText || ConvertedAfterProduct(t)) return false;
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
        NextStepExplain = ConvertSentence(t, NumberText(v, t.Num, t.Den), false);
    }
    MarkChange();
    return true;
}

void SingleStep::WrittenFraction(TermRec& t) {
    // A part below 1E-4 is a decimal written in exponent form (9E-05), without its point.
    auto decimalText = [](const std::string& text) { return Has(text, '.') || Has(text, "E-"); };
    const bool decimalParts = decimalText(Dt(t.Num)) || decimalText(Dt(t.Den));
    if (decimalParts && ConvertedAfterProduct(t)) {
        newText_ += t.Op + Dt(std::abs(t.Num)) + "/" + Dt(t.Den);
        return;
    }
    // .5/(11y) at one place keeps its fraction.
    if (decimalParts && LetterTermRoundsAway(t)) {
        newText_ += t.Op + Dt(std::abs(t.Num)) + t.NumVarText + "/" + Dt(t.Den) + t.DenVarText;
        return;
    }
    if (decimalParts && AbsNumberText(t.Num, t.Den, kNoReference) != t.SourceText) {
        const float v = Quotient(t.Num, t.Den);
        const std::string w = ExactText(v, t.Num, t.Den);
        newText_ += t.Op + WithLettersBelow(w, t);
        const Fraction f = SplitFraction(w);
        if (!UseFraction)
            NextStepExplain = ConvertSentence(t, NumberText(v, t.Num, t.Den), false);
        else if (decimalText(t.SourceText))
            NextStepExplain = kToFraction;
        else if (f.top == "0")
            NextStepExplain = kZeroOver;
        else
            NextStepExplain = ReduceSentence(t, f);
        MarkChange();
        return;
    }

    // 0 over a number is 0, even when no like group is open to take it, and so is 0 over letters
    // (0/(11y), left by a negative exponent). Decimals convert it below, where the line's letters are
    // this term's; beside letters it would be written as 0 unexplained, and the step lost.
    const bool variableInText = VarNames(1).empty() || Has(entryText_, VarNames(1));
    if ((UseFraction || !variableInText) && t.Num == 0 && RemovePowerOne(t.NumVarText).empty() &&
        (t.DenVarText.empty() || UseFraction) && !IsRaisedWrittenFraction(t)) {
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
            // Decimals write the sum at the places chosen, which must fit the number texts where more
            // working takes it on: 1(9111+1/3011)-9111+x is not x.
            if (double total = 0; !UseFraction && constantsFolded_ == 2 && acc.Exact.known &&
                                  DecimalSumWorkedOn(part_, numberTerms_, total))
                CheckDecimalWithinNumberTexts(Round(acc.Exact.num / acc.Exact.den, RoundDigits), total);
            if (constantsFolded_ == 2) NextStepExplain = "Combine fractions using fraction arithmetic.";
            if (constantsFolded_ == 1) ExplainSilentDecimal(t, SumText());
            return;
        }
        if (IsRaisedWrittenFraction(t)) {
            // Written back as it stands: its power is worked out as a product of the fraction.
            newText_ += t.Op + RaisedFractionText(t);
            return;
        }
        if (!decimalParts && !variableInText) {
            const std::string decimal = AbsNumberText(Quotient(t.Num, t.Den), t.Num, t.Den);
            newText_ += t.Op + WithLettersBelow(decimal, t);
            ExplainSilentDecimal(t, decimal);
            return;
        }
        // A letter term too small to show keeps its fraction, as one with its letters above the bar does.
        const bool lettersKept = LetterTermRoundsAway(t);
        if (variableInText && (UseFraction || lettersKept)) {
            newText_ += t.Op + Dt(std::abs(t.Num));
            if (HasFirstVariable(t.NumVarText) || lettersKept) newText_ += t.NumVarText;
            if (!(t.Den == 1 && t.DenVarText.empty())) newText_ += "/" + Dt(t.Den) + t.DenVarText;
            return;
        }
        // The decimal form is always written; it is a change only when it differs from the term's text.
        // Decimals round the quotient of the numbers written, not its float.
        const std::string decimal = UseFraction ? AbsNumberText(Quotient(t.Num, t.Den))
                                                : AbsNumberText(Quotient(t.Num, t.Den), t.Num, t.Den);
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
        if (decimalText(t.SourceText))
            NextStepExplain = kToFraction;
        else if (f.top != "0")
            NextStepExplain = ReduceSentence(t, f);
        else
            NextStepExplain = kZeroOver;
    } else {
        NextStepExplain = ConvertSentence(t, NumberText(Quotient(t.Num, t.Den), t.Num, t.Den), true);
    }
    MarkChange();
}

}  // namespace oz::reduce
