#include "engine/Conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/State.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

std::string ExpandENotation(const std::string& Text) {
    const long p = InStr(Text, "E");
    if (p == 0) return Text;
    const double mantissa = ToDouble(Left(Text, p - 1));
    // The exponent is the signed whole number after "E"; what follows it stays as it is: a fraction
    // token's numerator may be written in exponent form (9E-05/2).
    auto end = static_cast<std::size_t>(p) + 1;
    if (end < Text.size() && (Text[end] == '+' || Text[end] == '-')) ++end;
    while (end < Text.size() && Text[end] >= '0' && Text[end] <= '9') ++end;
    const int16_t exponent = ToInteger(Mid(Text, p + 1, static_cast<long>(end) - p));
    return PlainText(Checked(mantissa * std::pow(10.0, exponent))) + Text.substr(end);
}

std::string FractionToDecimalStr(const std::string& Text, bool Rounded) {
    double numerator = 0;
    double denominator = 0;
    bool found = false;
    for (long i = 1; i <= Len(Text); ++i) {
        if (Text[static_cast<std::size_t>(i - 1)] != '/') continue;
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
    // Descending by value, by the pairwise exchange below, which also fixes the order of items of
    // equal value (their texts may differ: 0 and 0.0).
    for (auto& at : items) {
        std::string held = at;
        for (auto& other : items) {
            if (ToDouble(held) > ToDouble(other)) std::swap(held, other);
        }
        at = held;
    }
    const std::string& largest = items.front();
    const double largestValue = ToDouble(largest);
    // The first multiple is checked item by item: that pass decides a "0" in the list, a divisor
    // that rounds to 0 and an item beyond the 32-bit range, whichever it meets first.
    std::size_t counted = 0;
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (items[k] == "0" || largest == "0") return "0";
        if (Mod(ToLong(largestValue), ToLong(items[k])) == 0) ++counted;
    }
    if (counted == items.size() - 1) return std::to_string(ToLong(largestValue));
    std::vector<int64_t> divisors;
    for (std::size_t k = 1; k < items.size(); ++k) divisors.push_back(std::abs(int64_t{ToLong(items[k])}));
    if (largestValue == std::floor(largestValue)) {
        // largest*m is a multiple of d exactly when m is a multiple of d / gcd(d, largest), so the
        // first multiple of them all is at the LCM of those steps. Every multiple before it is
        // smaller, so it overflows 32 bits exactly when one before it would have.
        const int64_t whole = std::abs(static_cast<int64_t>(largestValue));
        int64_t m = 1;
        for (int64_t d : divisors) {
            m = std::lcm(m, d / std::gcd(d, whole));
            if (m > std::numeric_limits<int32_t>::max()) Raise(kOverflow);
        }
        return std::to_string(ToLong(largestValue * static_cast<double>(m)));
    }
    // A fractional largest item rounds each multiple to a whole number. Those grow with m, so the
    // first that every divisor divides is the first common multiple of the divisors that some m
    // rounds to; the m that can round to a value v lie within one step of v / largest.
    if (largestValue > 0) {
        int64_t common = 1;
        for (int64_t d : divisors) {
            common = std::lcm(common, d);
            if (common > std::numeric_limits<int32_t>::max()) Raise(kOverflow);
        }
        constexpr double kLongEnd = std::numeric_limits<int32_t>::max() + 0.5;
        for (int64_t v = common; v <= std::numeric_limits<int32_t>::max(); v += common) {
            const double v0 = static_cast<double>(v);
            for (double m = std::max(2.0, std::floor((v0 - 0.5) / largestValue) - 1);
                 m <= std::ceil((v0 + 0.5) / largestValue) + 1; ++m) {
                if (largestValue * m >= kLongEnd) break;
                if (ToLong(largestValue * m) == v) return std::to_string(v);
            }
        }
        Raise(kOverflow);
    }
    // A negative one, which only a list that reads as one number can hold, is searched multiple by
    // multiple.
    for (long m = 2;; ++m) {
        const int32_t multiple = ToLong(largestValue * static_cast<double>(m));
        counted = 0;
        for (int64_t d : divisors)
            if (multiple % d == 0) ++counted;
        if (counted == divisors.size()) return std::to_string(multiple);
    }
}

}  // namespace oz
