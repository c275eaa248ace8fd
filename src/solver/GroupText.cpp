#include "solver/GroupText.h"

#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"

namespace oz {

std::string TokenText(long from, long to) {
    std::string text;
    AppendTokenText(text, from, to);
    return text;
}

void AppendTokenText(std::string& out, long from, long to) {
    // Each token without its blanks, appended in place.
    for (long i = from; i <= to; ++i) AppendTrimmed(out, Tokens(i));
}

std::string GroupPrefix(int16_t group) {
    const GroupRec& g = Levels(CurLevel).Groups(group);
    std::string prefix = g.StartTok > 0 ? TokenText(0, g.StartTok) : "";
    if (CurSide == 1 && CurLevel == 0) prefix = Trim(prefix) + "=";
    return prefix;
}

std::string GroupSuffix(int16_t group) {
    return TokenText(Levels(CurLevel).Groups(group).EndTok, TokenCount);
}

bool FactorReachesIntoAGroup(const GroupRec& g) {
    for (long k = g.CoefStart + 1; k < g.StartTok; ++k)
        if (Tokens(k) == ")") return true;
    return false;
}

std::string RemovePowerOne(const std::string& text) {
    std::string out;
    AppendWithoutPowerOne(out, text);
    return out;
}

void AppendWithoutPowerOne(std::string& out, const std::string& text) {
    // One walk over the few letters: a search per "^1" costs more than the text is long.
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t from = 0;
    for (std::size_t at = 0; at + 1 < size; ++at) {
        if (!WholePowerOneAt(text, at)) continue;
        out.append(data + from, at - from);
        from = at + 2;
    }
    out.append(data + from, size - from);
}

void AppendTrimmed(std::string& out, const std::string& text) {
    // Most texts have no blank at either end: no search for one then.
    if (text.empty()) return;
    if (text.front() != ' ' && text.back() != ' ') {
        out += text;
        return;
    }
    const auto first = text.find_first_not_of(' ');
    if (first != std::string::npos) out.append(text, first, text.find_last_not_of(' ') + 1 - first);
}

void TrimInPlace(std::string& text) {
    if (text.empty() || (text.front() != ' ' && text.back() != ' ')) return;
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
}

namespace {

// The value of group `group`'s numbers and number fractions into `total`: its letter terms aside, as
// the answer writes its number apart from them. False for a number with a power or over 0.
bool NumbersOfGroup(int16_t group, double& total) {
    total = 0;
    for (int16_t i = 1; i <= TermCount(CurLevel, group); ++i) {
        const TermRec& t = Terms(CurSide, CurLevel, group, i);
        const std::string above = RemovePowerOne(t.NumVarText);
        if (!t.DenVarText.empty() || (!above.empty() && !above.starts_with('^'))) continue;
        if (!above.empty() || t.Den == 0) return false;
        total += static_cast<double>(t.Num) / t.Den;
    }
    return true;
}

}  // namespace

bool DecimalSumWorkedOn(int16_t group, int16_t numbers, double& total) {
    total = 0;
    if (CurLevel > 0) {
        // Bars or parentheses with only a sign before them and nothing after them hold the answer.
        const GroupRec& g = Levels(CurLevel).Groups(group);
        const std::string before = TokenText(0, g.StartTok - 1);
        const bool wholeLine =
            (before.empty() || before == "+" || before == "-") && TokenText(g.EndTok + 1, TokenCount).empty();
        if (!wholeLine) return true;
    }
    return numbers > 2 && NumbersOfGroup(group, total);
}

bool IsRaisedWrittenFraction(const TermRec& t) {
    return !t.SourceText.empty() && t.Den != 1.0F && t.VarText.find('/') == std::string::npos &&
           t.NumVarText.rfind('^', 0) == 0 && t.NumVarText != "^1";
}

bool ZeroToNegativePower(const TermRec& t) {
    return t.Num == 0 && t.NumVarText.starts_with('^') && LeadingValue(t.NumVarText.substr(1)) < 0;
}

bool ReadPowersAboveAndBelow(const TermRec& t, float& above, float& below) {
    // The denominator's power first: most terms have none, and it needs no search.
    if (!t.DenVarText.starts_with('^')) return false;
    const std::string& shape = t.VarText;
    const std::size_t bar = shape.find('/');
    if (bar == std::string::npos || shape.compare(bar, 2, "/^") != 0) return false;
    for (char ch : shape)
        if (std::isalpha(static_cast<unsigned char>(ch))) return false;
    above = shape[0] == '^' ? static_cast<float>(LeadingValue(t.NumVarText.substr(1))) : 1;
    below = static_cast<float>(LeadingValue(t.DenVarText.substr(1)));
    return true;
}

std::string PowersAboveAndBelowText(const TermRec& t, float above, float below) {
    return TrimmedText(std::fabs(t.Num)) + "^" + TrimmedText(above) + "/" + TrimmedText(std::fabs(t.Den)) +
           "^" + TrimmedText(below);
}

}  // namespace oz
