/*
 * Judges one typed key against the line typed so far and keeps the typing state in step with it. A
 * Checker snapshots the last typed characters, two Layout cells and the joined input, and Check
 * picks a rule set: comparing values, one point, two points, or a general set that dispatches on
 * the key. Each rule returns a Verdict, usually sets InputErrorText when it refuses, and moves the
 * shared flags (ParenDepth, ExpOpen, DenomOpen, RootOpen, AbsOpen, HasEquals) as it decides.
 * Finish then completes and quotes the message unless the refusal was final.
 */
#include "engine/InputChecker.h"

#include <string_view>

#include "engine/State.h"
#include "engine/Tables.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// A cell of Layout; cells outside the table count as empty.
std::string_view LayoutCell(long k) {
    return k < 0 || k > 2000 ? std::string_view() : Layout(k);
}

// The outcome of the rules for one character.
enum class Verdict { Accept, Refuse, RefuseFinal };

// Holds one key's decision; its fields are fixed at construction, while the rule methods read and
// write the shared typing state directly.
class Checker {
  public:
    // The previous two characters are read with the index clamped at 0, so with one character
    // typed prev2_ repeats prev_; last_ and second_ are the Layout cells 4 and 8 back from
    // LayoutCount, and last_ is read as the number being typed.
    explicit Checker(const std::string& c)
        : c_(c),
          prev_(InputChars(InputCharCount - 1 < 0 ? 0 : InputCharCount - 1)),
          prev2_(InputChars(InputCharCount - 2 < 0 ? 0 : InputCharCount - 2)),
          last_(LayoutCell(LayoutCount - 4)),
          second_(LayoutCell(LayoutCount - 8)),
          s_(JoinInputChars()),
          nothingTyped_(InputCharCount == 0) {}

    bool Check();

  private:
    // Refuse still lets Finish default, override and quote the message; RefuseFinal keeps it
    // exactly as given.
    Verdict Refuse(const std::string& message) {
        InputErrorText = message;
        return Verdict::Refuse;
    }
    Verdict RefuseFinal(const std::string& message) {
        InputErrorText = message;
        return Verdict::RefuseFinal;
    }
    std::string M1() const { return "You can't type a " + c_ + " after a " + prev_ + "."; }
    std::string M2() const {
        return "You can't type a " + c_ + " after a " + prev_ + " in '" + TopicName + "'.";
    }
    std::string M3() const {
        return "The character you typed (" + c_ + ") is not allowed after a " + prev_ + " in '" + TopicName +
               "'.  Click the Zazedavaz Ari for details.";
    }
    std::string M4() const {
        return "Only one comma is necessary to seperate points in '" + TopicName +
               "'.  Click the Zazedavaz Ari for details.";
    }
    std::string M5() const {
        return "You can't type a " + c_ + " after a " + prev_ + " in '" + TopicName +
               "'.  Click the Zazedavaz Ari for details.";
    }
    std::string DigitsMessage() const {
        return "Please keep all numbers to " + RawText(MaxDigits - 1) + " digits or less.";
    }
    bool Numeric(const std::string& t) const { return IsNumeric(t); }
    bool LastFits() const { return Len(last_) < MaxDigits; }

    Verdict ComparingValues();
    Verdict OnePoint();
    Verdict TwoPoints();
    Verdict General();
    Verdict Digit();
    Verdict LetterKey();
    Verdict FractionBar();
    Verdict Root();
    Verdict Operator();
    Verdict EqualSign();
    Verdict CloseParen();
    Verdict Caret();
    Verdict OpenParen();
    Verdict OtherKey();
    void Finish(bool accepted);

    const std::string c_;
    const std::string prev_;
    const std::string prev2_;
    const std::string last_;
    const std::string second_;
    const std::string s_;
    const bool nothingTyped_;
};

// Only RefuseFinal skips Finish; a bare Verdict::Refuse, as from OnePoint after ")", gets Finish's
// default M2 message when InputErrorText is empty.
bool Checker::Check() {
    Verdict verdict;
    if (TopicId == kTopicComparingValues) {
        verdict = ComparingValues();
    } else if (TopicId == kTopicPointQuadrant || TopicId == kTopicPlottingPoint) {
        verdict = OnePoint();
    } else if (TopicId == kTopicLineThroughTwoPoints) {
        verdict = TwoPoints();
    } else {
        verdict = General();
    }
    if (verdict != Verdict::RefuseFinal) Finish(verdict == Verdict::Accept);
    return verdict == Verdict::Accept;
}

// A comma is taken once and only after a digit, digits while the number fits, a minus only as the
// very first key, and any key right after the comma.
Verdict Checker::ComparingValues() {
    if (c_ == ",") return InStr(s_, ",") == 0 && Numeric(prev_) ? Verdict::Accept : Refuse(M4());
    if (Numeric(c_) && LastFits()) return Verdict::Accept;
    if ((c_ == "-" && nothingTyped_) || prev_ == ",") return Verdict::Accept;
    return Refuse(c_ + " is not a valid character in '" + TopicName + "'.");
}

Verdict Checker::OnePoint() {
    if (prev_ == ")") return Verdict::Refuse;
    if (c_ == "-") return prev_ == "(" || prev_ == "," || nothingTyped_ ? Verdict::Accept : Refuse(M5());
    if (Numeric(c_) && LastFits()) return Verdict::Accept;
    if (c_ == "(") {
        return nothingTyped_ ? Verdict::Accept
                             : Refuse("You can't type a ( except to start off the point. [(4,6)] in '" +
                                      TopicName + "'.  Click the Zazedavaz Ari for details.");
    }
    if (c_ == ")") return InStr(s_, ",") > 0 && Numeric(prev_) ? Verdict::Accept : Refuse(M5());
    if (c_ == ",") return InStr(s_, ",") == 0 && Numeric(prev_) ? Verdict::Accept : Refuse(M4());
    return Refuse(M3());
}

Verdict Checker::TwoPoints() {
    if (Numeric(c_) && LastFits()) {
        const bool starts =
            prev_ == "(" || prev_ == "," || (prev_ == "-" && (prev2_ == "(" || prev2_ == ","));
        return starts ? Verdict::Accept : Refuse(M3());
    }
    if (c_ == "-") {
        const bool ok = prev_ == "(" || prev_ == "," || (prev_ == ")" && InStr(s_, ",") > 0);
        return ok ? Verdict::Accept : Refuse(M3());
    }
    if (c_ == "(") return prev_ == "-" || nothingTyped_ ? Verdict::Accept : Refuse(M3());
    if (c_ == ")") {
        const bool afterComma = LayoutCell(LayoutCount - 12) == "," || LayoutCell(LayoutCount - 8) == ",";
        return afterComma && Numeric(prev_) ? Verdict::Accept : Refuse(M3());
    }
    if (c_ == ",") {
        // The search starts at position 3 and finds the first point's comma: with (-4,6)-(1 typed
        // it is at 4, so the second point's comma is accepted; a first comma later than 4 is
        // refused.
        const long comma = InStr(3, s_, ",");
        return (comma == 0 || comma <= 4) && Numeric(prev_) ? Verdict::Accept : Refuse(M4());
    }
    return Verdict::Refuse;
}

Verdict Checker::General() {
    // In kTopicMixedToFraction the line stops growing past 20 Layout cells, or past 12 once the
    // last cell holds a whole fraction.
    if (TopicId == kTopicMixedToFraction &&
        ((IsNumericFraction(last_) && LayoutCount > 12) || LayoutCount > 20)) {
        return Verdict::Refuse;
    }
    if (Numeric(c_) && prev_ != "%") return Digit();
    if (IsLetter(c_)) return LetterKey();
    if (c_ == "/") return FractionBar();
    if (c_ == "~") return Root();
    if (c_ == "-" || c_ == "+" || c_ == "*") return Operator();
    if (c_ == "=") return EqualSign();
    if (c_ == ")") return CloseParen();
    if (c_ == "^") return Caret();
    if (c_ == "(") return OpenParen();
    return OtherKey();
}

// Measures the number with the new digit counted: numLen the whole part (or, after a bar, the
// denominator so far), decLen the decimals, denLen a pointed fraction's denominator; with last_
// 3.14 decLen is 3 and the digit is refused, with 3.1 it is 2.
Verdict Checker::Digit() {
    long numLen = 0;
    long decLen = 0;
    long denLen = 0;
    const bool fraction = IsNumericFraction(last_);
    if (InStr(last_, ".") == 0) {
        numLen = Numeric(last_) ? Len(last_) + 1 : 1;
        if (fraction || (last_ == "/" && Numeric(second_))) {
            numLen = Len(SplitPart(last_, "/", 1)) + 1;
        }
    } else if (!fraction) {
        numLen = Len(SplitPart(last_, ".", 0));
        decLen = Len(SplitPart(last_, ".", 1)) + 1;
    } else {
        const std::string num = SplitPart(last_, "/", 0);
        const std::string den = Mid(last_, InStr(last_, "/") + 1);
        if (InStr(num, ".") == 0) {
            numLen = Len(num) + 1;
        } else {
            numLen = Len(SplitPart(num, ".", 0));
            decLen = Len(SplitPart(num, ".", 1));
        }
        if (InStr(den, ".") == 0) {
            denLen = Len(den) + 1;
        } else {
            denLen = Len(SplitPart(den, ".", 0));
            decLen = Len(SplitPart(den, ".", 1)) + 1;
        }
    }
    if (numLen >= MaxDigits) return RefuseFinal(DigitsMessage());
    if (decLen >= 3) return RefuseFinal("Please keep all decimal portions to 2 digits or less.");
    if (denLen >= MaxDigits) return RefuseFinal(DigitsMessage());
    // A bar with no absolute value open has just closed one, so a digit may not follow it.
    const bool closingBar = prev_ == "|" && !AbsOpen;
    // Inside an exponent a digit is taken only while numLen is at most 1; otherwise the exponent
    // message follows.
    if (prev_ != ")" && !IsLetter(prev_) && !closingBar && (!ExpOpen || numLen <= 1)) return Verdict::Accept;
    if (ExpOpen) return Refuse("Exponents can't be greater than one digit.");
    if (prev_ != "|" && prev_ != ")") {
        return Refuse("You can't type more than " + RawText(MaxDigits - 1) + " numbers in a row.");
    }
    return Refuse("You can't type a number after a '" + prev_ + "'.");
}

Verdict Checker::LetterKey() {
    if (ExpOpen) return RefuseFinal("You can't have a variable in an exponent.");
    if (DenomOpen) {
        return RefuseFinal(
            "You can't have a variable in the denominator of a fraction in Orvandelle Zintra!");
    }
    // A new letter needs VarCount within VarLimit; a letter already in use always has room.
    const bool room = VarCount <= VarLimit || FindVariable(c_) != 0;
    const bool candidate =
        prev_ != c_ && room && (!IsLetter(prev_) || VarLimit >= 3) && prev_ != ")" && !AbsOpen;
    if (candidate) {
        // A variable may appear once per term.
        for (long k = InputCharCount - 1; k >= 0; --k) {
            const std::string& ch = InputChars(k);
            if (IsOperator(ch) || ch == "(" || ch == "=") return Verdict::Accept;
            if (ch == c_) return Verdict::RefuseFinal;
        }
        return Verdict::Accept;
    }
    if (prev_ == c_) return Refuse("You can't type the same variable twice in a row in '" + TopicName + "'.");
    if (VarLimit == 1) return Refuse("Only one different variable is allowed in '" + TopicName + "'.");
    return Refuse("Only " + RawText(VarLimit) + "different variables are allowed in '" + TopicName + "'.");
}

Verdict Checker::FractionBar() {
    // In kTopicFractionArithmetic a bar right after a whole fraction is taken and closes the open
    // denominator.
    if (IsNumericFraction(last_) && TopicId == kTopicFractionArithmetic) {
        DenomOpen = false;
        return Verdict::Accept;
    }
    const bool prevOk = prev_ != "(" && prev_ != "^" && prev_ != "." && prev_ != ")" && prev_ != "|" &&
                        prev_ != "/" && !IsOperator(prev_);
    // Only one denominator opens at a time; DenomParenDepth records its depth so = closes it only
    // at that depth, and the bar ends any exponent.
    if (!nothingTyped_ && prevOk && !DenomOpen) {
        DenomOpen = true;
        DenomParenDepth = ParenDepth;
        ExpOpen = false;
        return Verdict::Accept;
    }
    return Refuse("You can't type a / after a " + prev_ + ".");
}

Verdict Checker::Root() {
    if (!RootOpen && (Numeric(prev_) || IsSign(prev_) || nothingTyped_)) {
        RootOpen = true;
        return Verdict::Accept;
    }
    return Refuse("You can't type a ~~ after a " + prev_ + ". ");
}

Verdict Checker::Operator() {
    // A sign right after ^, or after ^-, keeps the exponent open; any other operator ends it, even
    // when a rule below then refuses.
    if (ExpOpen && prev_ != "^" && !(prev2_ == "^" && prev_ == "-")) ExpOpen = false;
    // Topics from kTopicRanges to kTopicMeans take an operator only after a comma.
    if (TopicId >= kTopicRanges && TopicId <= kTopicMeans && prev_ != ",") return Refuse(M1());
    if ((c_ == "-" && TopicId == kTopicMixedToFraction) ||
        (prev_ == "^" && (TopicId == kTopicSimplifyingPolynomials || TopicId == kTopicEvaluatingPolynomials)))
        return Refuse(M1());
    if (prev_ == "~") return Refuse(M1());
    // (- starts a negative term and, like any accepted operator, closes an open root; it leaves an
    // open denominator as it is.
    if (prev_ == "(" && c_ == "-") {
        RootOpen = false;
        return Verdict::Accept;
    }
    if (c_ == "+" && (nothingTyped_ || ExpOpen)) return Refuse(M1());
    if (c_ == "*" && (prev_ == "|" || nothingTyped_ || ExpOpen)) return Refuse(M1());
    if (IsOperator(prev_) || prev_ == "(") return Refuse(M1());
    DenomOpen = false;
    RootOpen = false;
    return Verdict::Accept;
}

Verdict Checker::EqualSign() {
    if (IsOperator(prev_) || HasEquals || ParenDepth > 0 || nothingTyped_) {
        return Refuse(ParenDepth > 0 ? "You must close the parenthesis before typing the equal sign (=)."
                                     : M1());
    }
    ExpOpen = false;
    if (ParenDepth == DenomParenDepth) DenomOpen = false;
    if (prev_ == "(") return Refuse(M1());
    HasEquals = true;
    return Verdict::Accept;
}

Verdict Checker::CloseParen() {
    // Nothing may close an exponent before its digit: the parser would take the ")" for one.
    if (IsOperator(prev_) || prev_ == "^") return Refuse(M1());
    if (prev_ == "(")
        return Refuse("You must have at least one term inside the parenthesis before it can be closed.");
    if (ParenDepth == 0) return Refuse("The ')' is not allowed because there are no open parenthesis.");
    ExpOpen = false;
    --ParenDepth;
    // A closing parenthesis right after a whole fraction ends its denominator.
    if (IsNumericFraction(last_)) DenomOpen = false;
    return Verdict::Accept;
}

Verdict Checker::Caret() {
    // An exponent goes on a letter or on a number not preceded by ?, never inside a denominator or
    // another exponent.
    if (!DenomOpen && !ExpOpen && (IsLetter(prev_) || (Numeric(prev_) && prev2_ != "?"))) {
        ExpOpen = true;
        return Verdict::Accept;
    }
    if (ExpOpen) return Refuse("You can't type another exponent inside an exponent.");
    return Refuse("You can't type a " + c_ + " inside an exponent in this problem.");
}

Verdict Checker::OpenParen() {
    // With depth already 2, after ) or after ((, a new ( is refused outright, so parentheses nest
    // at most two deep.
    if (InputCharCount >= 2 && (prev_ == ")" || ParenDepth > 1 || (prev2_ == "(" && prev_ == "("))) {
        return RefuseFinal("Close the last parenthesis before opening a new one.");
    }
    // An exponent is a number: no parenthesis opens it after its minus either (2^-(8) would end the
    // exponent at its sign and leave a line the parser cannot read).
    if (prev_ == "-" && prev2_ == "^") return Refuse("You can't type a " + c_ + " in an exponent.");
    if (prev_ != "^" && prev_ != "?" && !DenomOpen) {
        ExpOpen = false;
        ++ParenDepth;
        return Verdict::Accept;
    }
    return Refuse(M1());
}

Verdict Checker::OtherKey() {
    // A point follows a digit, a sign or nothing; a number takes one, but a denominator may take
    // its own after a pointed numerator: with last_ 1.5/2, slash is 4, point is 2 and none follows
    // 4, so it is accepted.
    if (c_ == "." && (Numeric(prev_) || IsSign(prev_) || nothingTyped_)) {
        const long slash = InStr(last_, "/");
        const long point = InStr(last_, ".");
        // A decimal point in the denominator of a fraction whose numerator has one.
        const bool denominatorPoint =
            slash > 0 && point > 0 && point < slash && InStr(slash, last_, ".") == 0;
        if (point == 0 || denominatorPoint) {
            InputErrorText.clear();
            return Verdict::Accept;
        }
        return Refuse("A number can only have one decimal point.");
    }
    if (c_ == ":" && Numeric(prev_)) {
        if (InStr(s_, ":") == 0) {
            DenomOpen = false;
            return Verdict::Accept;
        }
        return Refuse(M2());
    }
    if (c_ == "," && Numeric(prev_)) return Verdict::Accept;
    // A bar closes an open absolute value unless it follows an operator or another bar, and opens
    // one after a sign or at the start; AbsCount follows both.
    if (c_ == "|" && AbsOpen && !IsOperator(prev_) && prev_ != "|") {
        AbsOpen = false;
        --AbsCount;
        return Verdict::Accept;
    }
    if (c_ == "|" && !AbsOpen && (IsSign(prev_) || nothingTyped_)) {
        AbsOpen = true;
        ++AbsCount;
        return Verdict::Accept;
    }
    if (c_ == "%" && Numeric(prev_)) return Verdict::Accept;
    return Refuse(M2());
}

// On a refusal the message is completed; on either outcome, when prev_ is not empty, every
// space-led prev_ and then c_ is quoted, so You can't type a + after a -. becomes You can't type a
// '+' after a '-'.
void Checker::Finish(bool accepted) {
    if (!accepted) {
        if (InputErrorText.empty()) InputErrorText = M2();
        if (nothingTyped_) {
            InputErrorText = c_ == "^" ? "You can't start the problem with an exponent."
                                       : "You can't start the problem with a '" + c_ + "'.";
        }
        if (InStr(InputErrorText, "^") > 0) {
            // Messages are drawn as markup, where "^" would open a raised part.
            if (prev_ == "^" && c_ == "^") {
                InputErrorText = "You can 't type another exponent inside an exponent.";
            } else if (prev_ == "^") {
                InputErrorText = "You can't type a '" + c_ + "' in an exponent.";
            } else if (c_ == "^") {
                InputErrorText = "You can't have an exponent after a '" + prev_ + "'.";
            }
        }
    }
    if (!prev_.empty()) {
        InputErrorText = Replace(InputErrorText, " " + prev_, " '" + prev_ + "'");
        InputErrorText = Replace(InputErrorText, " " + c_, " '" + c_ + "'");
    }
}

}  // namespace

// A fresh Checker per key keeps its snapshot in step with the current input; nothing here appends
// C to InputChars.
bool CheckTypedChar(const std::string& C) {
    Checker checker(C);
    return checker.Check();
}

}  // namespace oz
