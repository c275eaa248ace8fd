/*
 * Rewrites the exponent form of PlainText as a plain decimal. It gathers the mantissa's digits and
 * puts the point one place past the exponent, padding with zeros on whichever side needs them.
 */
#include "topics/TopicNumbers.h"

#include <cstdlib>

#include "runtime/Number.h"

namespace oz {

std::string DecimalText(double value) {
    const std::string text = PlainText(value);
    const auto e = text.find('E');
    if (e == std::string::npos) return text;

    // Number text keeps its 15 significant digits in the mantissa; only the point moves.
    std::string mantissa = text.substr(0, e);
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // For 1.5E-07 the exponent is -7, so point is -6 and the result is "0." plus six zeros plus
    // "15". For 1.25E+1 point is 2 and the result is 12.5.
    const long point = 1 + exponent;  // digits before the point
    if (point <= 0) return sign + "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    if (point >= static_cast<long>(digits.size()))
        return sign + digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<size_t>(point)) + "." +
           digits.substr(static_cast<size_t>(point));
}

}  // namespace oz
