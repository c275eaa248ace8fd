#include "engine/InputLayout.h"

#include <algorithm>
#include <string>

#include "engine/Tables.h"
#include "engine/Tokens.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

bool IsDigitChar(const std::string& c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

// A number whose value is 0, also one written as a fraction: 0/3 is 0.
bool IsZero(const std::string& number) {
    if (IsNumericFraction(number)) return IsZero(number.substr(0, number.find('/')));
    return IsNumeric(number) && ToDouble(number) == 0;
}

// A typed fraction or denominator whose value is 0, wherever it stands: 5/0, -5/0, (5/0), |5/0|,
// 1/00, 5/0.00, 5/(0), 0/1/0/1.
bool HasZeroDenominator() {
    for (long k = 0; k < TokenCount; ++k) {
        const std::string& t = Tokens(k);
        if (IsNumericFraction(t) && IsZero(t.substr(t.rfind('/') + 1))) return true;
        if (t != "/" || k + 1 > 2000) continue;
        const std::string& next = Tokens(k + 1);
        if (IsZero(next)) return true;
        if (next == "(" && k + 3 <= 2000 && IsZero(Tokens(k + 2)) && Tokens(k + 3) == ")") return true;
    }
    return false;
}

// A whole number without the zeros written before its first digit: 0953 is 953, 00 is 0.
std::string WithoutLeadingZeros(const std::string& number) {
    const bool whole = !number.empty() &&
                       std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!whole) return number;
    const std::size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

}  // namespace

void InputToLayout() {
    Layout.ClearFrom(0);
    long n = 0;
    bool inNumber = false;
    bool afterRaise = false;
    auto newCell = [&](const std::string& c) { Layout(++n) = c; };
    for (long k = 0; k <= InputCharCount; ++k) {
        const std::string& c = InputChars(k);
        if (c.empty()) continue;
        if (IsDigitChar(c) || c == ".") {
            if (inNumber) {
                Layout(n) += c;
            } else {
                newCell(c);
                inNumber = true;
            }
        } else if (c == "/") {
            const std::string& before = InputChars(std::max(k - 1, 0L));
            const std::string& after = InputChars(k + 1);
            if (before == ")" || after == "(" || afterRaise || !inNumber || IsNumericFraction(Layout(n))) {
                newCell(c);
                inNumber = false;
            } else if (IsLetter(after)) {
                newCell(c);
            } else if (Layout(std::max(n - 2, 0L)) == "^" || !IsDigitChar(after)) {
                newCell(c);
                inNumber = false;
            } else {
                Layout(n) += c;
            }
        } else if (c == "^" || c == "?") {
            newCell(c);
            afterRaise = true;
            inNumber = false;
        } else {
            newCell(c);
            inNumber = false;
            afterRaise = false;
        }
    }
    LayoutCount = static_cast<int16_t>(n);
}

void LayoutToTokens() {
    CollectVariables();
    // A new expression: nothing of an earlier Solve may follow it.
    Tokens.Clear();
    TokenCount = 0;
    if (Layout(4) != "-") {
        Tokens(0) = "+";
        TokenCount = 1;
    }
    // A root is open from its "~" to the "~" that closes it or the next operator.
    bool rootOpen = false;
    for (long k = 4; k <= LayoutCount + 4; k += 4) {
        const std::string& cell = Layout(k);
        if (cell == "{") {
            Tokens(TokenCount++) = "/";
            rootOpen = false;
        } else if (!cell.empty()) {
            // A radicand is read as its number, as every step writes it: typed with leading zeros
            // (2~03), it would keep them to the answer and miss the whole-number work on roots.
            const bool radicand = rootOpen && Tokens(TokenCount - 1) == "~";
            Tokens(TokenCount++) = radicand ? WithoutLeadingZeros(cell) : cell;
            if (cell == "~")
                rootOpen = !rootOpen;
            else if (IsOperator(cell))
                rootOpen = false;
        }
    }
    if (HasZeroDenominator()) Raise(kDivisionByZero);
}

}  // namespace oz
