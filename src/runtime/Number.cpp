#include "runtime/Number.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "runtime/RuntimeError.h"

namespace oz {

namespace {

// A magnitude as significant decimal digits d0 d1 d2 ... meaning d0.d1d2... x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Reads "d.ddde+XX" as written by to_chars.
Decimal ReadScientific(const char* text, const char* end) {
    Decimal d;
    // The digits before and after the point, each taken whole.
    const char* p = std::find(text, end, 'e');
    const char* point = std::find(text, p, '.');
    d.digits.assign(text, point);
    if (point != p) d.digits.append(point + 1, p);
    // The exponent after "e" has its sign; from_chars takes a "-" but not a "+".
    if (p != end && p + 1 != end) std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
    return d;
}

// Rounds the shortest text's digits (more than `digits`, at most 17) to `digits` where that is the
// value's own rounding. The shortest text is less than half a unit of the value's last binary place
// away from it, and that half unit is below 12 units of the text's 17th digit: cut-off digits
// further than that from halfway round the way the value does. False, digits untouched, otherwise.
bool RoundShortest(Decimal& d, int digits) {
    constexpr int kShortestDigits = 17;
    constexpr uint64_t kWithinBinaryPlace = 12;
    uint64_t tail = 0;
    uint64_t half = 5;
    for (int i = digits; i < kShortestDigits; ++i) {
        tail = tail * 10 + (i < static_cast<int>(d.digits.size()) ? d.digits[i] - '0' : 0);
        if (i > digits) half *= 10;
    }
    const uint64_t distance = tail > half ? tail - half : half - tail;
    if (distance <= kWithinBinaryPlace) return false;
    d.digits.resize(digits);
    if (tail > half) {
        int i = digits - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        }
    }
    return true;
}

// The exact binary value rounded to the requested digits, ties to even, as printf's "%e" gives it,
// never depending on the locale.
Decimal ToDecimal(double magnitude, int digits) {
    char buf[64];
    // The shortest text that reads back as a normal value lies within half a unit of its last
    // binary place; with at most 15 digits asked for that is less than half a unit of the last
    // digit asked for, so when it has no more digits it is the rounded value as well.
    constexpr int kExactDigits = 15;
    if (digits <= kExactDigits && magnitude >= DBL_MIN) {
        const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific).ptr;
        Decimal d = ReadScientific(buf, end);
        if (static_cast<int>(d.digits.size()) <= digits) {
            d.digits.append(digits - d.digits.size(), '0');
            return d;
        }
        if (digits >= 1 && RoundShortest(d, digits)) return d;
    }
    const auto end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1).ptr;
    return ReadScientific(buf, end);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of `text` (optional sign, digits with at most one point and
// at least one digit, optional "E" exponent with digits); 0 when none starts there.
std::size_t ScanNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    if (i < text.size() && text[i] == 'E') {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Value of a text that ScanNumber accepted whole. Beyond the double range raises 6; below it
// reads as 0.
double ParseScanned(std::string_view number) {
    bool negative = false;
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
        negative = number[0] == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    // Most number texts are a few digits with or without a point.
    if (ReadPlainDecimal(number, value)) return negative ? -value : value;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the decimal exponent of the first non-zero digit tells which.
        const auto e = std::min(number.find('E'), number.size());
        const std::string_view mantissa = number.substr(0, e);
        const auto first = mantissa.find_first_not_of("0.");
        const auto point = std::min(mantissa.find('.'), mantissa.size());
        const double exponent = e < number.size() ? std::atof(std::string(number.substr(e + 1)).c_str()) : 0;
        const double place = first < point ? double(point - first - 1) : -double(first - point);
        if (first != std::string_view::npos && exponent + place > 0) Raise(kOverflow);
        value = 0;
    }
    return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Appends the magnitude's digits and exponent to `out` (its sign); leadingZero writes "0.5"
// rather than ".5".
std::string Unsigned(std::string out, double magnitude, int digits, bool leadingZero) {
    if (magnitude == 0) {
        out += '0';
        return out;
    }
    if (std::isnan(magnitude)) {
        out += "NaN";
        return out;
    }
    if (std::isinf(magnitude)) {
        out += "Inf";
        return out;
    }
    // A whole number with no more digits than asked for is its own text (below 10^15 every whole
    // number is exact).
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<uint64_t>(magnitude)).ptr;
        if (end - whole <= digits) {
            out.append(whole, end);
            return out;
        }
    }
    Decimal d = ToDecimal(magnitude, digits);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < -4 || d.exponent >= digits) {
        out += d.digits[0];
        if (n > 1) out.append(".").append(d.digits, 1);
        const int e = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (d.exponent < 0) {
        out.append(leadingZero ? "0." : ".").append(-d.exponent - 1, '0').append(d.digits);
    } else if (n <= d.exponent + 1) {
        out.append(d.digits).append(d.exponent + 1 - n, '0');
    } else {
        out.append(d.digits, 0, d.exponent + 1).append(".").append(d.digits, d.exponent + 1);
    }
    return out;
}

// The fixed-point text of a value from its 15-digit decimal digits (none for 0) and its sign:
// the digits of the value times 10^places, rounded at the units place.
std::string FixedDigitsText(const Decimal& d, bool negativeValue, int places, bool tiesToEven) {
    std::string scaled;
    if (!d.digits.empty()) {
        const int keep = d.exponent + places + 1;  // digits at or above the last place kept
        if (keep >= static_cast<int>(d.digits.size())) {
            scaled = d.digits + std::string(keep - d.digits.size(), '0');
        } else if (keep >= 0) {
            scaled = d.digits.substr(0, keep);
            const char next = d.digits[keep];
            const bool restNonZero = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
            const bool lastOdd = !scaled.empty() && (scaled.back() - '0') % 2 == 1;
            const bool up = next > '5' || (next == '5' && (restNonZero || !tiesToEven || lastOdd));
            if (up) {
                int i = static_cast<int>(scaled.size()) - 1;
                for (; i >= 0 && scaled[i] == '9'; --i) scaled[i] = '0';
                if (i < 0)
                    scaled.insert(scaled.begin(), '1');
                else
                    ++scaled[i];
            }
        }
    }
    if (scaled.find_first_not_of('0') == std::string::npos) scaled.clear();
    const bool negative = negativeValue && !scaled.empty();
    if (static_cast<int>(scaled.size()) < places + 1) scaled.insert(0, places + 1 - scaled.size(), '0');
    std::string out = negative ? "-" : "";
    out.append(scaled, 0, scaled.size() - places);
    if (places > 0) out.append(".").append(scaled, scaled.size() - places);
    return out;
}

double RoundHalfEvenToWhole(double value) {
    if (!std::isfinite(value)) Raise(kOverflow);
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

template <class I>
I ToWhole(double value) {
    const double r = RoundHalfEvenToWhole(value);
    if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
        r > static_cast<double>(std::numeric_limits<I>::max()))
        Raise(kOverflow);
    return static_cast<I>(r);
}

}  // namespace

std::string RawText(double value, int digits) {
    const bool negative = std::signbit(value) && value != 0;
    return Unsigned(negative ? "-" : " ", std::fabs(value), digits, false);
}

std::string TrimmedText(double value, int digits) {
    // The raw text without its blank sign position, written without it in the first place.
    const bool negative = std::signbit(value) && value != 0;
    return Unsigned(negative ? "-" : "", std::fabs(value), digits, false);
}

std::string PlainText(double value, int digits) {
    const bool negative = std::signbit(value) && value != 0;
    return Unsigned(negative ? "-" : "", std::fabs(value), digits, true);
}

std::string FixedText(double value, int places, bool tiesToEven) {
    if (places < 0) Raise(kInvalidArgument);
    if (!std::isfinite(value)) Raise(kOverflow);
    const Decimal d = value != 0 ? ToDecimal(std::fabs(value), kDoubleDigits) : Decimal{};
    return FixedDigitsText(d, value < 0, places, tiesToEven);
}

bool ReadPlainDecimal(std::string_view text, double& value) {
    // The digits form a whole number below 2^53 and the point divides it by a power of ten that a
    // double holds exactly, so one correctly rounded division gives the nearest double.
    constexpr std::size_t kExactWhole = 15;  // digits of a whole number a double always holds
    if (text.empty() || text.size() > kExactWhole) return false;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int64_t whole = 0;
    int places = 0;
    bool point = false;
    bool digit = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            places += point;
            digit = true;
        } else {
            return false;
        }
    }
    if (!digit) return false;
    value = static_cast<double>(whole) / kPowers[places];
    return true;
}

double LeadingValue(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t length = ScanNumber(rest);
    return length == 0 ? 0.0 : ParseScanned(rest.substr(0, length));
}

bool IsNumeric(const std::string& text) {
    const std::string_view body = TrimBlanks(text);
    return !body.empty() && ScanNumber(body) == body.size();
}

double ToDouble(const std::string& text) {
    const std::string_view body = TrimBlanks(text);
    if (body.empty() || ScanNumber(body) != body.size()) Raise(kTypeMismatch);
    return ParseScanned(body);
}

float ToSingle(const std::string& text) {
    return ToSingle(ToDouble(text));
}

float ToSingle(double value) {
    if (std::isnan(value)) Raise(kOverflow);
    const float f = static_cast<float>(value);
    if (std::isinf(f)) Raise(kOverflow);
    return f;
}

int16_t ToInteger(double value) {
    return ToWhole<int16_t>(value);
}
int32_t ToLong(double value) {
    return ToWhole<int32_t>(value);
}
int16_t ToInteger(const std::string& text) {
    return ToInteger(ToDouble(text));
}
int32_t ToLong(const std::string& text) {
    return ToLong(ToDouble(text));
}

double Round(double value, int places) {
    if (places < 0) Raise(kInvalidArgument);
    if (value == 0 || !std::isfinite(value)) return value;
    // A whole number below 10^15 has only zeros past its point: its text rounds to itself.
    if (std::fabs(value) < 1e15 && value == std::floor(value)) return value;
    // Already exact to the places asked for: rounding the text would only drop digits.
    const Decimal d = ToDecimal(std::fabs(value), kDoubleDigits);
    if (d.exponent + places + 1 >= kDoubleDigits) return value;
    return ParseScanned(FixedDigitsText(d, value < 0, places, true));
}

double Int(double value) {
    return std::floor(value);
}
double Fix(double value) {
    return std::trunc(value);
}

int32_t Mod(double a, double b) {
    const int32_t x = ToLong(a);
    const int32_t y = ToLong(b);
    if (y == 0) Raise(kDivisionByZero);
    if (y == -1) return 0;  // INT32_MIN % -1 would trap
    return x % y;
}

double Checked(double value) {
    if (!std::isfinite(value)) Raise(kOverflow);
    return value;
}

double Divide(double a, double b) {
    if (b == 0) Raise(a == 0 || std::isnan(a) ? kOverflow : kDivisionByZero);
    return Checked(a / b);
}

double Power(double base, double exponent) {
    if (base < 0 && exponent != std::trunc(exponent)) Raise(kInvalidArgument);
    if (base == 0 && exponent < 0) Raise(kDivisionByZero);
    return Checked(std::pow(base, exponent));
}

double SquareRoot(double value) {
    if (value < 0) Raise(kInvalidArgument);
    return Checked(std::sqrt(value) + 0.0);
}

int16_t AddInteger(int16_t a, int16_t b) {
    const int sum = a + b;
    if (sum < INT16_MIN || sum > INT16_MAX) Raise(kOverflow);
    return static_cast<int16_t>(sum);
}

int32_t AddLong(int32_t a, int32_t b) {
    int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) Raise(kOverflow);
    return sum;
}

int32_t MultiplyLong(int32_t a, int32_t b) {
    int32_t product;
    if (__builtin_mul_overflow(a, b, &product)) Raise(kOverflow);
    return product;
}

}  // namespace oz
