#pragma once
// Number texts and conversions as the program's texts and files assume them, locale-independent.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace oz {

inline constexpr int kSingleDigits = 7;   // significant digits of a 32-bit float's text
inline constexpr int kDoubleDigits = 15;  // of a 64-bit float's text
// The largest whole number a 32-bit float's text writes digit for digit; the next is "1E+07". A
// value past it is worked on as a rounded neighbour of itself.
inline constexpr double kLargestWholeText = 9999999.0;

// Raw text: a sign position (blank or "-"), no "0" before the point, no trailing zeros,
// `digits` significant digits rounded in decimal, exponent form ("1E-05", "1.5E+10") when the
// decimal exponent is below -4 or at least `digits`. Negative zero writes as " 0".
std::string RawText(double value, int digits = kDoubleDigits);
inline std::string RawText(float value) {
    return RawText(static_cast<double>(value), kSingleDigits);
}
template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
std::string RawText(I value) {
    return RawText(static_cast<double>(value), kDoubleDigits);
}

// Trimmed text: the raw text without blanks ("3", "-3", ".5").
std::string TrimmedText(double value, int digits = kDoubleDigits);
inline std::string TrimmedText(float value) {
    return TrimmedText(static_cast<double>(value), kSingleDigits);
}
template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
std::string TrimmedText(I value) {
    return TrimmedText(static_cast<double>(value), kDoubleDigits);
}

// Plain text: no sign position, leading zero kept ("0.5", "-0.025").
std::string PlainText(double value, int digits = kDoubleDigits);
inline std::string PlainText(float value) {
    return PlainText(static_cast<double>(value), kSingleDigits);
}
template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
std::string PlainText(I value) {
    return PlainText(static_cast<double>(value), kDoubleDigits);
}

// Fixed-point text with exactly `places` digits after the point ("2.50", "0.30", "-1.000"), the
// value first taken to 15 significant digits, as its number text shows it, then rounded half to
// even or half away from zero. places below 0 raises 5; a non-finite value raises 6.
std::string FixedText(double value, int places, bool tiesToEven);

// The value of the text's longest numeric prefix (leading blanks skipped, E-form included);
// 0 when there is none. Never fails on the text; a value beyond the double range raises 6.
double LeadingValue(std::string_view text);
// A text of digits with at most one point among them, at least one digit and at most 15
// characters: true, with its exact value (the double nearest to it, as every reader gives it).
// False for any other text, value unchanged.
bool ReadPlainDecimal(std::string_view text, double& value);

// True when the whole text reads as a number (".5" and "5." do; a single character only when it
// is a digit).
bool IsNumeric(const std::string& text);

// Strict conversions: a text that is not a number raises 13; a value out of range raises 6.
double ToDouble(const std::string& text);
float ToSingle(const std::string& text);
float ToSingle(double value);  // raises 6 outside the float range

// To 16- and 32-bit integers, rounding half to even; outside the range raises 6.
int16_t ToInteger(double value);
int32_t ToLong(double value);
int16_t ToInteger(const std::string& text);
int32_t ToLong(const std::string& text);

// Round half to even to `places` decimal places (places >= 0, else 5), deciding ties on the
// value's 15-digit text, so Round(1.15, 1) is 1.2 as the user reads it.
double Round(double value, int places = 0);
// Floor and truncation toward zero.
double Int(double value);
double Fix(double value);
// Integer remainder with the dividend's sign; both operands rounded half to even to 32 bits first.
// Mod by 0 raises 11.
int32_t Mod(double a, double b);

// Checked arithmetic: raise where C++ would quietly give inf or NaN.
double Checked(double value);                // non-finite raises 6
double Divide(double a, double b);           // x/0 raises 11, 0/0 raises 6
double Power(double base, double exponent);  // negative base to a fractional power raises 5
double SquareRoot(double value);             // negative raises 5
int16_t AddInteger(int16_t a, int16_t b);    // 16-bit overflow raises 6
int32_t AddLong(int32_t a, int32_t b);       // 32-bit overflow raises 6
int32_t MultiplyLong(int32_t a, int32_t b);  // 32-bit overflow raises 6

}  // namespace oz
