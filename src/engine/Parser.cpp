#include "engine/Parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Conversions.h"
#include "engine/State.h"
#include "engine/StepRecorder.h"
#include "engine/Tables.h"
#include "engine/TermModel.h"
#include "engine/Tokens.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// Products and quotients are worked in doubles and stored as 32-bit floats.
float Single(double value) {
    return ToSingle(value);
}

std::string T(float value) {
    return TrimmedText(value);
}

// ReadPlainWhole for a text of two to seven characters.
bool ReadPlainDigits(const std::string& t, float& value) {
    if (t.empty() || t.size() > 7 || t[0] == '0') return false;
    long whole = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return false;
        whole = whole * 10 + (c - '0');
    }
    value = static_cast<float>(whole);
    return true;
}

// One to seven digits without a leading zero: a whole number a float holds exactly, which T writes
// back as the very same digits. Its value in `value` when it is one.
inline bool ReadPlainWhole(const std::string& t, float& value) {
    // One digit, most exponents and many coefficients, read in place without a call.
    if (t.size() == 1) {
        if (t[0] < '1' || t[0] > '9') return false;
        value = static_cast<float>(t[0] - '0');
        return true;
    }
    return ReadPlainDigits(t, value);
}

bool IsPlainWhole(const std::string& t) {
    float value = 0;
    return ReadPlainWhole(t, value);
}

// Single(LeadingValue(t)), read without the general number reader where the token is a plain whole
// number.
float SingleValue(const std::string& t) {
    float value = 0;
    return ReadPlainWhole(t, value) ? value : Single(LeadingValue(t));
}

// The two numbers of a fraction written as plain numbers with a denominator other than 0: "3/4",
// "2.5/10". False for any other text.
bool ReadPlainFraction(const std::string& t, double& num, double& den) {
    const std::size_t bar = t.find('/');
    // A digit before the bar makes it a numeric fraction (IsNumericFraction), "2./3" is not one.
    if (bar == std::string::npos || bar == 0 || t[bar - 1] < '0' || t[bar - 1] > '9') return false;
    const std::string_view text = t;
    return ReadPlainDecimal(text.substr(0, bar), num) && ReadPlainDecimal(text.substr(bar + 1), den) &&
           den != 0;
}

// The float of num/den as FractionToDecimalStr writes it (15 digits) and the text is read back. The
// text moves the quotient by less than 1e-13 of itself, so the float is the quotient's own unless a
// rounding boundary between two floats lies that close; only then is the text written and read.
float QuotientSingle(double num, double den) {
    const double quotient = Divide(num, den);
    if (quotient > 1e-30 && quotient < 1e30) {
        const float nearest = static_cast<float>(quotient);
        // The floats on either side of a positive normal float are one step of its bits away.
        const auto bits = std::bit_cast<uint32_t>(nearest);
        const double below = (static_cast<double>(nearest) + std::bit_cast<float>(bits - 1)) / 2;
        const double above = (static_cast<double>(nearest) + std::bit_cast<float>(bits + 1)) / 2;
        const double margin = quotient * 1e-13;
        if (quotient - margin > below && quotient + margin < above) return nearest;
    }
    return ToSingle(PlainText(quotient));
}

// ToSingle(FractionToDecimalStr(t, false)), without writing a text where the token is a plain whole
// number or a plain fraction.
float DecimalSingle(const std::string& t) {
    double num = 0;
    double den = 0;
    if (float whole = 0; ReadPlainWhole(t, whole)) return whole;
    if (ReadPlainFraction(t, num, den)) return QuotientSingle(num, den);
    return ToSingle(FractionToDecimalStr(t, false));
}

// T(value) for the value SingleValue read from `token`: a plain whole number is its own text.
std::string ValueText(const std::string& token, float value) {
    return IsPlainWhole(token) ? token : T(value);
}

// IsNumericFraction, without the call for a one-character cell: a numeric fraction has two
// characters at least.
bool IsFractionCell(const std::string& t) {
    return t.size() > 1 && IsNumericFraction(t);
}

// Token i; before the first token the parse reads the first.
const std::string& TokenAt(long i) {
    return Tokens(i < 0 ? 0 : i);
}

// One left-to-right pass over the tokens of the side CurSide.
class SideParser {
  public:
    void Run();

  private:
    // Token i: a cell inside the table read in place, any other through TokenAt, which reads the
    // first for an index before it and raises past the table's end.
    const std::string& Cell(long i) const {
        // One unsigned comparison covers both ends: an index before the first cell reads as a large one.
        const auto at = static_cast<std::size_t>(i);
        if (at < cells_.size()) return cells_[at];
        return TokenAt(i);
    }
    // The open term of the group being read, looked up once until the term or the group changes.
    TermRec& Term() {
        if (!term_) term_ = &LookUpTerm();
        return *term_;
    }
    // Kept out of line, so that the cached term above is read in place at every letter and number.
    TermRec& LookUpTerm() { return TermAt(TermCount(ParseLevel, ParseGroup)); }
    // Term `count` of the group being read.
    TermRec& TermAt(int16_t count) { return Terms(CurSide, ParseLevel, ParseGroup, count); }
    // The first term the group being read opens: the group's count is looked up, to be kept for
    // the terms after it.
    TermRec& OpenFirst() {
        count_ = &TermCount(ParseLevel, ParseGroup);
        return Open(++*count_);
    }
    // A term opens at its defaults, whatever an earlier line left in its record. A typed line holds
    // a few dozen terms: a group past its last slot is a product the engine wrote out in full (a
    // power, a number's prime factors) from a value too large to work, an overflow as a number text
    // in exponent form is.
    TermRec& Open(int16_t count) {
        if (count >= TermTable::kTerms) Raise(kOverflow);
        TermRec& term = TermAt(count);
        ResetTerm(term);
        return term;
    }
    // The group being read changes: its records and count are looked up when it opens a term.
    void LeaveGroup() {
        term_ = nullptr;
        count_ = nullptr;
        termLeft_ = false;
    }
    GroupRec& Group() { return Levels(ParseLevel).Groups(ParseGroup); }
    // Cell i follows a closed group or that group's power.
    bool AfterGroup(long i) const { return IsChar(Cell(i - 1), ')') || groupPowerEnd_ == i - 1; }
    [[gnu::always_inline]] TermRec& OpenTerm(char op) {
        WriteNumVarText();
        // A group can grow past the slots the last reset reached (a product of two long
        // polynomials), and a group's count can step back and open a term again: a term opened
        // there must not read what was written before.
        term_ = count_ ? &Open(++*count_) : &OpenFirst();
        termLeft_ = false;
        TermRec& term = *term_;
        SetCharCell(term.Op, op);
        return term;
    }
    void OpenGroup() {
        WriteNumVarText();
        LevelRec& level = Levels(ParseLevel);
        if (TermCount(ParseLevel, level.GroupCount) != 0) ++level.GroupCount;
        ParseGroup = level.GroupCount;
        LeaveGroup();
        if (ParseLevel > CurLevel) CurLevel = ParseLevel;
    }

    std::string& PartText() { return parts_[part_]; }
    // Writes the open term's NumVarText where it still reads as the part text.
    void WriteNumVarText() {
        if (!numIsPart_) return;
        term_->NumVarText = PartText();
        numIsPart_ = false;
    }
    // prevPartText_ as it reads now.
    const std::string& PrevPartText() {
        if (prevIs_ == Prev::kPartPrefix) prevPartText_.assign(PartText(), 0, prevPartLength_);
        if (prevIs_ == Prev::kOtherPart) prevPartText_ = parts_[part_ ^ 1];
        prevIs_ = Prev::kOwn;
        return prevPartText_;
    }
    // The part text as it stands is the text before; a new one starts empty in the other text.
    void PartTextToPrev() {
        WriteNumVarText();
        part_ ^= 1;
        PartText().clear();
        prevIs_ = Prev::kOtherPart;
    }
    // The part text starts again empty; prevPartText_ keeps what it reads as.
    void ClearPartText() {
        WriteNumVarText();
        if (prevIs_ == Prev::kPartPrefix) PrevPartText();
        PartText().clear();
    }

    // The coefficient text starts again as `text`, with nothing of the part text so far.
    void SetCoefVarAcc(const std::string& text) {
        coefHead_ = text;
        coefFrom_ = PartText().size();
    }
    void ClearCoefVarAcc() {
        coefHead_.clear();
        coefFrom_ = PartText().size();
    }
    // coefHead_ takes the whole coefficient text: what the part text takes next is not its.
    const std::string& HoldCoefVarAcc() {
        coefHead_.append(PartText(), coefFrom_);
        coefFrom_ = PartText().size();
        return coefHead_;
    }

    [[gnu::always_inline]] void Letter(long i, const std::string& t);
    [[gnu::always_inline]] void Sign(char sign);
    void Product();
    void Equals(long i);
    void Slash(long i);
    void Bar(long i);
    void OpenParen(long i);
    void CloseParen(long i);
    [[gnu::always_inline]] long Exponent(long i);
    void Number(long i, const std::string& t);
    void OtherNumber(long i, const std::string& t);

    int16_t slot_ = 1;
    float pendingExp_ = 0;
    float coefValue_ = 0;
    int termSign_ = 0;
    // The part text, the term's variables and powers read so far, only grows until it is cleared.
    // The two texts take turns holding it: a new term's part text goes in the other one, so that the
    // one before stays as it stood without a copy.
    std::array<std::string, 2> parts_;
    int part_ = 0;
    // The coefficient text: coefHead_ and then the part text from coefFrom_ on. The two take the
    // same letters and powers between one sign and the next but for a few turns, where coefHead_
    // takes the text that differs.
    std::string coefHead_;
    std::size_t coefFrom_ = 0;
    // The text before, as the last sign, letter or group left it: prevPartText_ itself, the first
    // prevPartLength_ characters of the part text (copied out only when it is cleared), or the
    // other part text whole.
    enum class Prev { kOwn, kPartPrefix, kOtherPart };
    Prev prevIs_ = Prev::kOwn;
    std::size_t prevPartLength_ = 0;
    std::string prevPartText_;
    float savedNum_ = 0;
    float savedDen_ = 0;
    int16_t outerGroup_ = 0;
    bool barOpen_ = false;
    long denNumberAt_ = -1;    // token index of the denominator's number read last
    long groupPowerEnd_ = -1;  // token index of the last cell of the power of the group closed last
    TermRec* term_ = nullptr;
    // The open term left the enclosing group as the factor of the group just closed, 2(x)/3: the
    // number below the bar divides it, and a group after that number takes it for its factor
    // without its leaving the count again.
    bool termLeft_ = false;
    // Per level, whether the group opened there last took the term before it out of the enclosing
    // group as its coefficient.
    Array<bool, 0, TermTable::kLevels - 1> coefLeft_;
    // The count of the group being read, for the terms it opens; null until it opens one.
    int16_t* count_ = nullptr;
    // The open term's NumVarText reads as the part text: the letters and powers both take are
    // written once, when the part text is to take anything else, the term or the group changes, a
    // handler reads the text, or the parse ends.
    bool numIsPart_ = false;
    // An exponent's text where it is not its token's: every exponent but a plain whole number
    // writes it anew.
    std::string exponentText_;
    // The table's cells up to the side's end or the table's last cell, whichever comes first.
    std::span<const std::string> cells_;
};

void SideParser::Run() {
    CollectVariables();
    ClearTermModel(false);
    const int16_t equals = NormalizeAndCountTokens();
    CurLevel = 0;
    ParseLevel = 0;
    ParseGroup = 0;
    if (CurSide == 0) {
        SideStart = 0;
        SideEnd = equals;
    } else {
        SideStart = static_cast<int16_t>(equals + 1);
        SideEnd = static_cast<int16_t>(TokenCount + 1);
    }
    // The side's cells inside the table are read through one span; a side that runs past the table
    // raises where the reading reaches the end.
    cells_ = Tokens.CellsTo(std::min<long>(SideEnd, Tokens.Upper()));
    const long end = SideEnd;
    // A parse stopped by an error leaves the model as far as it read.
    struct WriteAtEnd {
        SideParser& parser;
        ~WriteAtEnd() { parser.WriteNumVarText(); }
    } writeAtEnd{*this};
    for (long i = SideStart; i <= end; ++i) {
        const std::string& t = Cell(i);
        if (t.empty()) continue;
        // Every sign is one character and none is a letter; any other token is a letter or a number.
        switch (t.size() == 1 ? t[0] : '\0') {
            case '[':
            case ']':
                break;
            case '+':
            case '-':
                Sign(t[0]);
                break;
            case '=':
                Equals(i);
                break;
            case '*':
                Product();
                break;
            case '/':
                Slash(i);
                break;
            case '|':
                Bar(i);
                break;
            case '(':
                OpenParen(i);
                break;
            case ')':
                CloseParen(i);
                break;
            case '^':
                i = Exponent(i);
                break;
            default:
                if (IsLetter(t)) {
                    // A letter right after a group, or after its power or its highlight, multiplies
                    // it as a factor of its own: only a substitution writes one there, 6(0)[(3)]y.
                    if (AfterGroup(i) || (IsChar(Cell(i - 1), ']') && IsChar(Cell(i - 2), ')'))) Product();
                    Letter(i, t);
                } else {
                    Number(i, t);
                }
        }
    }
}

inline void SideParser::Letter(long i, const std::string& t) {
    TermRec& term = Term();
    const bool ofDenominator = term.ParseFlagA || IsFractionCell(Cell(i - 1));
    // The numerator text stays as it is while the part text takes a letter of the denominator.
    if (ofDenominator) WriteNumVarText();
    // A letter that starts a term gives it the coefficient +1 or -1 (0 before any sign).
    if (term.Num == 1.0f) term.Num = static_cast<float>(termSign_);
    term.Exps(slot_) = 1.0f;
    if (slot_ > 1) term.Exps(slot_ - 1) = pendingExp_;
    ++term.VarSlot;
    AppendCell(term.VarText, t);
    std::string& part = PartText();
    AppendCell(part, t);
    prevIs_ = Prev::kPartPrefix;
    prevPartLength_ = part.size();
    if (ofDenominator) {
        term.DenVarText = part;
        term.ParseFlagA = true;
    } else {
        numIsPart_ = true;
    }
    slot_ = term.VarSlot;
}

inline void SideParser::Sign(char sign) {
    PartTextToPrev();
    coefValue_ = 1.0f;
    // The term opens fresh: no denominator text to clear.
    OpenTerm(sign);
    termSign_ = sign == '+' ? 1 : -1;
    pendingExp_ = 1.0f;
    slot_ = 1;
    ClearCoefVarAcc();
}

void SideParser::Product() {
    PartTextToPrev();
    OpenTerm('*');
    termSign_ = 1;
    coefValue_ = 1.0f;
    pendingExp_ = 1.0f;
    slot_ = 1;
    ClearCoefVarAcc();
    GroupHasProduct(ParseLevel, ParseGroup) = true;
}

void SideParser::Equals(long i) {
    WriteNumVarText();
    Group().EndTok = static_cast<int16_t>(i);
    if (TermRec& term = Term(); term.ParseFlagA) term.DenVarText = PartText();
    Terms(1, ParseLevel, ParseGroup, TermCount(ParseLevel, ParseGroup)).Value = 0;
    coefValue_ = 0;
    termSign_ = 1;
    pendingExp_ = 1.0f;
}

void SideParser::Slash(long i) {
    WriteNumVarText();
    // A group over a number, 2(x)/3: the number divides the term that left as the group's
    // coefficient, not the term before it.
    if (IsChar(Cell(i - 1), ')') && coefLeft_(ParseLevel + 1)) {
        term_ = &TermAt(static_cast<int16_t>(TermCount(ParseLevel, ParseGroup) + 1));
        termLeft_ = true;
    }
    TermRec& term = Term();
    // A second bar divides the denominator again: the numerator's letters stay the numerator's
    // (y/2/2 is y over 4, not 1 over 4).
    const bool divideAgain = term.VarText.find('/') != std::string::npos;
    term.VarText += "/";
    const std::string coefText = PartText() + "/";
    if (Group().Power <= 1.0f && !IsChar(Cell(i - 1), ')') && !divideAgain) {
        term.NumVarText = PartText();
        term.ParseFlagB = true;
    }
    if (!IsChar(Cell(i + 1), '(')) term.ParseFlagA = true;
    termSign_ = 1;
    slot_ = 1;
    ClearPartText();
    SetCoefVarAcc(coefText);
}

void SideParser::Bar(long i) {
    WriteNumVarText();
    if (barOpen_) {
        Group().EndTok = static_cast<int16_t>(i);
        --ParseLevel;
        coefValue_ = 1.0f;
        ParseGroup = Levels(ParseLevel).GroupCount;
        LeaveGroup();
        barOpen_ = false;
        return;
    }
    outerGroup_ = ParseGroup;
    ++ParseLevel;
    barOpen_ = true;
    OpenGroup();
    GroupRec& group = Group();
    group.IsAbs = true;
    group.StartTok = static_cast<int16_t>(i);
    group.Coef = coefValue_;
    group.Power = pendingExp_;
    coefValue_ = 1.0f;
    pendingExp_ = 1.0f;
    // What stood before the bar was read as a term; it is the bar group's coefficient instead.
    if (!IsOperator(Cell(i - 1))) --TermCount(ParseLevel - 1, outerGroup_);
}

void SideParser::OpenParen(long i) {
    WriteNumVarText();
    // Right after a group, or after its power, (2)^2(3): a product of groups, with no term
    // between them to give this one a factor.
    const bool afterGroup = AfterGroup(i);
    const bool afterGroupOverNumber = termLeft_;
    // "/" clears the running sign for the denominator's number; a fraction in front of the group
    // keeps its own sign in its numerator: -x/3(5) is minus a third of x times 5.
    int sign = termSign_;
    if (!afterGroup) {
        const TermRec& term = Term();
        // After a group over a number the sign is the first group's coefficient's already.
        if (!afterGroupOverNumber && term.VarText.find('/') != std::string::npos && term.Num < 0) sign = -1;
        SetCoefVarAcc(term.NumVarText);
        savedNum_ = term.Num;
        prevPartText_ = term.DenVarText;
        prevIs_ = Prev::kOwn;
        savedDen_ = term.Den;
    }
    outerGroup_ = ParseGroup;
    ++ParseLevel;
    OpenGroup();
    Group().StartTok = static_cast<int16_t>(i);
    if (afterGroup) {
        // The group just closed is multiplied by this one.
        if (ParseGroup == 0) {
            Group().NextGroup = 0;
        } else {
            Levels(ParseLevel).Groups(ParseGroup - 1).NextGroup = ParseGroup;
        }
    }
    long k = Group().StartTok;
    while (true) {
        const std::string& at = Cell(k);
        if (IsChar(at, '*') || (IsSign(at) && !IsChar(Cell(k - 1), '^'))) break;
        --k;
        if (k <= 0) break;
    }
    GroupRec& group = Group();
    group.CoefStart = static_cast<int16_t>(k);
    if (coefValue_ == 0) coefValue_ = 1.0f;
    group.Coef = Single(std::fabs(coefValue_) * sign);
    group.CoefVarText = HoldCoefVarAcc();
    group.CoefNum = savedNum_;
    group.CoefExpText = PrevPartText();
    group.CoefDen = savedDen_;
    group.CoefExp = pendingExp_;
    group.CoefText = coefHead_;
    ClearCoefVarAcc();
    pendingExp_ = 1.0f;
    // A group after a closing highlight, ](, follows a group as one after ")" does: no coefficient
    // term stood before it to leave the enclosing group.
    const std::string& before = Cell(i - 1);
    const bool coefLeaves = !afterGroup && !afterGroupOverNumber && !IsChar(before, '[') &&
                            !IsChar(before, ']') && !IsOperator(before);
    if (coefLeaves) --TermCount(ParseLevel - 1, outerGroup_);
    coefLeft_(ParseLevel) = coefLeaves;
    coefValue_ = 1.0f;
    termSign_ = 1;
}

void SideParser::CloseParen(long i) {
    WriteNumVarText();
    Group().EndTok = static_cast<int16_t>(i);
    --ParseLevel;
    coefValue_ = 1.0f;
    ParseGroup = Levels(ParseLevel).GroupCount;
    LeaveGroup();
}

// Reads the exponent after "^" and returns the index of its last token.
inline long SideParser::Exponent(long i) {
    // A power written on the denominator's number raises the denominator: x/2^2 is x over 4.
    const bool ofDenominator = denNumberAt_ == i - 1;
    // The exponent's text as T writes it, taken from its token where that is the same; "^" goes
    // before it.
    std::string& written = exponentText_;
    const std::string* e = &written;
    if (const std::string& power = Cell(i + 1); ReadPlainWhole(power, pendingExp_)) {
        e = &power;
    } else if (IsNumeric(power)) {
        pendingExp_ = Single(LeadingValue(power));
        written = T(pendingExp_);
    } else if (IsChar(power, '-')) {
        const std::string& magnitude = Cell(i + 2);
        pendingExp_ = -SingleValue(magnitude);
        const std::string magnitudeText = ValueText(magnitude, std::fabs(pendingExp_));
        HoldCoefVarAcc();
        coefHead_ += "^-" + magnitudeText;
        // T writes a negative zero without its sign.
        written = pendingExp_ == 0 ? T(pendingExp_) : "-" + magnitudeText;
        ++i;
    } else {
        written = T(pendingExp_);
    }
    // Most exponents are one digit: the power goes on a text without a copy call.
    const auto appendPower = [e](std::string& text) {
        text.push_back('^');
        AppendCell(text, *e);
    };
    const std::string& before = Cell(i - 1);
    // The power is read first: most are not negative, and the cell two back is then not read. A
    // group's highlight closed right after it, (2)[(7)]^2, leaves the power the group's.
    const bool ofTerm = !IsChar(before, '|') && !IsChar(before, ')') &&
                        (pendingExp_ >= 0 || !IsChar(Cell(i - 2), ')')) &&
                        !(IsChar(before, ']') && IsChar(Cell(i - 2), ')'));
    ++i;
    if (ofTerm) {
        TermRec& term = Term();
        term.Exps(slot_) = pendingExp_;
        appendPower(term.VarText);
        if (term.ParseFlagA) {
            WriteNumVarText();
            appendPower(term.DenVarText);
        } else if (!numIsPart_) {
            appendPower(term.NumVarText);
        }
        appendPower(PartText());
        if (ofDenominator && !IsLetter(Cell(i + 1))) {
            term.ParseFlagA = false;
            term.ParseFlagB = false;
        }
    } else {
        LevelRec& inner = Levels(ParseLevel + 1);
        GroupRec& closed = inner.Groups(inner.GroupCount);
        closed.AfterTok = static_cast<int16_t>(i + 1);
        closed.Power = pendingExp_;
        groupPowerEnd_ = i;
    }
    return i;
}

void SideParser::Number(long i, const std::string& t) {
    // A plain whole number outside a denominator, most numbers of a line, is the coefficient as it
    // stands: a float that holds it exactly, times the sign.
    if (float whole = 0; ReadPlainWhole(t, whole)) {
        if (TermRec& term = Term(); !term.ParseFlagA) {
            coefValue_ = whole;
            savedNum_ = whole;
            term.Num = whole * static_cast<float>(termSign_);
            numIsPart_ = true;
            term.Exps(slot_) = pendingExp_;
            return;
        }
    }
    OtherNumber(i, t);
}

void SideParser::OtherNumber(long i, const std::string& t) {
    WriteNumVarText();
    // A number text in exponent form ("1.133799E+08") is a value that outgrew the seven digits of
    // the number texts the working expression is written in: its exact value is lost.
    // One pass over the few characters of the token finds what the readings below depend on; a
    // plain whole number, most numbers of a line, is read at once and has none of them.
    float whole = 0;
    const bool plainWhole = ReadPlainWhole(t, whole);
    bool overflow = false;
    bool radical = false;
    bool exponent = false;
    bool bar = false;  // only a text with a bar can be a fraction
    for (std::size_t k = 0; k < (plainWhole ? 0 : t.size()); ++k) {
        if (t[k] == 'E') {
            exponent = true;
            if (k + 1 < t.size() && t[k + 1] == '+') overflow = true;
        } else if (t[k] == '/') {
            bar = true;
        } else if (t[k] == '~') {
            radical = true;
        }
    }
    // Only a text with an exponent or a bar is rewritten before its value is read.
    const bool rewritten = exponent || bar;
    if (overflow) Raise(kOverflow);
    TermRec& term = Term();
    if (radical) {
        // Coefficient, "~", radicand: 2~3 is two times the root of 3.
        const std::string factor = SplitPart(t, "~", 0);
        const std::string radicand = SplitPart(t, "~", 1);
        coefValue_ = factor.empty() ? 1.0f : Single(LeadingValue(factor));
        term.Num = Single(static_cast<double>(std::fabs(term.Num)) * std::fabs(coefValue_) * termSign_);
        term.Exps(slot_) = pendingExp_;
        term.NumVarText = "~" + radicand;
        HoldCoefVarAcc();
        PartText() += "~" + radicand;
        TryRadicalText = 1;
        return;
    }
    if (term.ParseFlagA) {
        const float den = plainWhole ? whole : DecimalSingle(t);
        // A second bar divides again: 48/2/5 is 48 over 2*5, and no longer the fraction as written.
        if (term.Den != 1.0f) {
            term.SourceText.clear();
            term.DividedAgain = term.Den != 0.0f;
        }
        // A term read after a closed group has no denominator of its own yet (0): the number is it.
        term.Den = term.Den == 0.0f ? den : Single(static_cast<double>(term.Den) * den);
        term.Value = Single(Divide(term.Num, term.Den));
        savedNum_ = term.Num;
        coefValue_ = Single(Divide(coefValue_, den));
        savedDen_ = term.Den;
        denNumberAt_ = i;
        // The fraction ends here unless letters or the number's own power follow.
        if (!IsLetter(Cell(i + 1)) && !IsChar(Cell(i + 1), '^')) {
            term.ParseFlagA = false;
            term.ParseFlagB = false;
        }
        if (bar && IsNumericFraction(t)) term.SourceText = t;
        return;
    }
    double num = 0;
    double den = 0;
    const bool plainFraction = rewritten && ReadPlainFraction(t, num, den);
    if (!rewritten) {
        coefValue_ = plainWhole ? whole : SingleValue(t);
    } else if (plainFraction && UseFraction) {
        coefValue_ = QuotientSingle(num, den);
    } else {
        coefValue_ = Single(UseFraction ? LeadingValue(FractionToDecimalStr(ExpandENotation(t), false))
                                        : LeadingValue(ExpandENotation(t)));
    }
    if (plainFraction) {
        term.Num = Single(num * termSign_);
        term.Den = Single(den);
        term.SourceText = t;
    } else if (bar && IsNumericFraction(t)) {
        term.Num = Single(LeadingValue(SplitPart(t, "/", 0)) * termSign_);
        term.Den = Single(LeadingValue(SplitPart(t, "/", 1)));
        term.SourceText = t;
    } else {
        savedNum_ = coefValue_;
        term.Num = Single(std::fabs(coefValue_) * termSign_);
        term.NumVarText = PartText();
    }
    term.Exps(slot_) = pendingExp_;
}

void AppendSignedTerms(std::string& out) {
    for (long t = 1; t <= TermCount(0, 0); ++t) {
        const TermRec& term = Terms(CurSide, 0, 0, t);
        out.append(term.Num < 0 ? "-" : "+");
        out.append(T(std::fabs(term.Num)));
        out.append("/");
        out.append(T(std::fabs(term.Den)));
        // Only the variable text holds powers ("^" is written "^+"): a number text has none.
        const std::string& vars = term.NumVarText;
        std::size_t from = 0;
        for (std::size_t at = vars.find('^'); at != std::string::npos; at = vars.find('^', at + 1)) {
            out.append(vars, from, at + 1 - from).append("+");
            from = at + 1;
        }
        out.append(vars, from);
    }
}

}  // namespace

void BreakdownExpression() {
    SideParser parser;
    parser.Run();
}

std::string EquationToSignedString() {
    std::string out;
    CurSide = 0;
    RecordStep(true, 0, false);
    AppendSignedTerms(out);
    CurSide = 1;
    RecordStep(true, 0, false);
    out += "=";
    AppendSignedTerms(out);
    return out;
}

}  // namespace oz
