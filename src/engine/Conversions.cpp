#include "engine/Conversions.h"

#include <cmath>
#include <vector>

#include "engine/State.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"

namespace oz {

std::string ExpandENotation(const std::string& Text) {
    const long p = InStr(Text, "E");
    if (p == 0) return Text;
    const double mantissa = ToDouble(Left(Text, p - 1));
    const int16_t exponent = ToInteger(Mid(Text, p + 1));
    return PlainText(Checked(mantissa * std::pow(10.0, exponent)));
}

std::string FractionToDecimalStr(const std::string& Text, bool Rounded) {
    double numerator = 0;
    double denominator = 0;
    bool found = false;
    for (long i = 1; i <= Len(Text); ++i) {
        if (Mid(Text, i, 1) != "/") continue;
        numerator = ToDouble(Left(Text, i - 1));
        denominator = ToDouble(Mid(Text, i + 1));
        found = true;
    }
    if (!found) return Text;
    if (denominator == 0) return "";
    const double quotient = Divide(numerator, denominator);
    return PlainText(Rounded ? Round(quotient, RoundDigits) : quotient);
}

std::string CalcLCM(const std::string& List) {
    if (ToDouble(Replace(List, ",", "")) == 0) return "0";
    std::vector<std::string> items = Split(List, ",");
    // Descending by value, by the exchange the list has always been sorted with.
    for (auto& at : items) {
        std::string held = at;
        for (auto& other : items) {
            if (ToDouble(held) > ToDouble(other)) std::swap(held, other);
        }
        at = held;
    }
    const std::string& largest = items.front();
    const double largestValue = ToDouble(largest);
    for (long m = 1;; ++m) {
        std::size_t counted = 0;
        for (std::size_t k = 1; k < items.size(); ++k) {
            if (items[k] == "0" || largest == "0") return "0";
            if (Mod(ToLong(largestValue * static_cast<double>(m)), ToLong(items[k])) == 0) ++counted;
        }
        if (counted == items.size() - 1) return std::to_string(ToLong(largestValue * static_cast<double>(m)));
    }
}

}  // namespace oz
