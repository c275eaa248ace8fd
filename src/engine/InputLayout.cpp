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

// Digits with at most one point: a typed number, or one part of a typed fraction.
bool IsNumberText(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
           std::count(text.begin(), text.end(), '.') <= 1;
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
    for (long k = 4; k <= LayoutCount + 4; k += 4) {
        const std::string& cell = Layout(k);
        if (cell == "{") {
            Tokens(TokenCount++) = "/";
        } else if (!cell.empty()) {
            // Every number is read as every step writes it: typed with zeros in front (04, 2~03),
            // it would keep them to the answer and in the explanations that quote it.
            Tokens(TokenCount++) = ReadNumber(cell);
        }
    }
    if (HasZeroDenominator()) Raise(kDivisionByZero);
}

std::string ReadNumber(const std::string& text) {
    const std::size_t bar = text.find('/');
    if (bar != std::string::npos)
        return ReadNumber(text.substr(0, bar)) + "/" + ReadNumber(text.substr(bar + 1));
    if (!IsNumberText(text)) return text;
    // A point with no digit after it writes nothing: 3. is 3.
    if (text.size() > 1 && text.back() == '.') return ReadNumber(text.substr(0, text.size() - 1));
    const std::size_t lead = text.find_first_not_of('0');
    if (lead == 0) return text;
    if (lead == std::string::npos) return "0";
    // The 0 before the point goes as the number texts leave it out (.5), but one that is the whole
    // value stays (0.0).
    if (text[lead] == '.' && text.find_first_of("123456789", lead) == std::string::npos)
        return text.substr(lead - 1);
    return text.substr(lead);
}

TypedNumbers HowTypedNumbersRead() {
    TypedNumbers how = TypedNumbers::kAsTyped;
    std::string number;
    auto read = [&] {
        if (ReadNumber(number) == number) return;
        const bool pointAtEnd = number.size() > 1 && number.back() == '.';
        const std::string before = pointAtEnd ? number.substr(0, number.size() - 1) : number;
        if (ReadNumber(before) != before)
            how = TypedNumbers::kZerosInFront;
        else if (how == TypedNumbers::kAsTyped)
            how = TypedNumbers::kPointAtEnd;
    };
    for (long k = 0; k <= InputCharCount; ++k) {
        const std::string& c = InputChars(k);
        if (IsDigitChar(c) || c == ".") {
            number += c;
            continue;
        }
        read();
        number.clear();
    }
    read();
    return how;
}

}  // namespace oz
