#include "solver/NumberText.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

bool Has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// Prime factors of a whole number, counted by prime. Primes beyond the counting range (the
// program counts up to 200000) are refused as an index out of range.
struct PrimeCounts {
    std::map<long, int> count;
    long largest = 0;
};

PrimeCounts CountPrimes(double x) {
    constexpr long kLargestCounted = 200000;
    PrimeCounts counts;
    for (const std::string& part : Split(PrimeFactorString(TrimmedText(Round(x))), "*")) {
        const long p = ToLong(part);
        if (p < 0 || p > kLargestCounted) Raise(kSubscriptOutOfRange);
        if (++counts.count[p] > 32767) Raise(kOverflow);
        if (counts.count.size() == 1 || p > counts.largest) counts.largest = p;
    }
    return counts;
}

int CountOf(const PrimeCounts& counts, long p) {
    const auto it = counts.count.find(p);
    return it == counts.count.end() ? 0 : it->second;
}

// The whole square root of x when x is a perfect square.
bool IsPerfectSquare(double x) {
    const double root = std::sqrt(x);
    return root == Round(root);
}

// The greatest divisor of v (v >= 1) that is not above limit.
int32_t LargestDivisorUpTo(int32_t v, int32_t limit) {
    if (v <= limit) return v;
    int32_t best = 1;
    for (int32_t q = 1; int64_t{q} * q <= v; ++q) {
        if (v % q != 0) continue;
        if (q <= limit) best = std::max(best, q);
        if (v / q <= limit) best = std::max(best, v / q);
    }
    return best;
}

// Whether a multiple x can pass the searches' test below at all: that test takes x to four places
// (through its 15-digit text) and then to a float, which lands on the whole number only from within
// the float spacing there. The test rounds through text; this bound spares it for the many
// multiples nowhere near a whole number.
bool NearWhole(double x, int32_t whole) {
    const float magnitude = std::abs(static_cast<float>(whole));
    const double spacing = std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude;
    return std::abs(x - whole) <= 1e-4 + 1e-14 * std::abs(x) + spacing;
}

// The value of a number's decimal text and the places after its point (".75" has 2, "1E-05" 5).
struct DecimalText {
    double value = 0;
    int places = 0;
};

DecimalText ReadDecimal(float number) {
    // Seven digits of a number in exponent form can reach far past the point: 9.890786E-07 has 13 places.
    constexpr int kMostPlaces = 20;
    // A whole number within the seven digits is its own text, with no places.
    if (number != 0 && std::fabs(number) <= kLargestWholeText && number == std::floor(number))
        return {number, 0};
    DecimalText d{ToDouble(TrimmedText(number)), 0};
    while (d.places < kMostPlaces && Round(d.value, d.places) != d.value) ++d.places;
    return d;
}

}  // namespace

double WrittenValue(float value) {
    return ReadDecimal(value).value;
}

namespace {

// A number as written, as its digits over a power of ten (9111.1 is 91111 over 10).
void WrittenDigits(float value, double& digits, double& scale) {
    // A whole float is its own digits, past the seven of the texts too.
    if (value == std::floor(value)) {
        digits = value;
        scale = 1;
        return;
    }
    const DecimalText d = ReadDecimal(value);
    scale = std::pow(10.0, d.places);
    digits = std::round(d.value * scale);
}

}  // namespace

void WrittenParts(float num, float den, double& top, double& bottom) {
    // Over the same power of ten, the smaller one taken out: 9615.95/99.73 is 961595/9973, whole
    // numbers a double holds exactly, where 96159500/997300 would be needlessly long.
    double topScale = 1, bottomScale = 1;
    WrittenDigits(num, top, topScale);
    WrittenDigits(den, bottom, bottomScale);
    const double common = std::min(topScale, bottomScale);
    top *= bottomScale / common;
    bottom *= topScale / common;
}

double WrittenQuotient(float num, float den) {
    double top = 0, bottom = 0;
    WrittenParts(num, den, top, bottom);
    return Divide(top, bottom);
}

std::string SevenDigitText(double value) {
    if (value == std::floor(value) || !std::isfinite(value)) return TrimmedText(value, kSingleDigits);
    // Rounded half to even at the seventh digit first, as every rounding of the program is: the text
    // alone would round the binary value of a tie (37623.885 is 37623.8850000000020 in binary).
    const int places = kSingleDigits - (static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1);
    return TrimmedText(places >= 0 ? Round(value, places) : value, kSingleDigits);
}

namespace {

// The places seven significant digits leave beside the whole part of a value.
int PlacesBesideWhole(double value) {
    const double size = std::fabs(value);
    return kSingleDigits - (size >= 1 ? static_cast<int>(std::floor(std::log10(size))) + 1 : 0);
}

}  // namespace

double RoundedOnce(double exact, int places) {
    return Round(exact, std::min(places, std::max(0, PlacesBesideWhole(exact))));
}

bool CutQuotientMoves(double num, double den) {
    if (den == 0 || den == 1) return false;
    const std::string top = SevenDigitText(num);
    const std::string bottom = SevenDigitText(den);
    if (top == Dt64(num) && bottom == Dt64(den)) return false;
    return RoundedOnce(LeadingValue(top) / LeadingValue(bottom), RoundDigits) !=
           RoundedOnce(num / den, RoundDigits);
}

std::string DecimalAnswerText(double exact) {
    return TrimmedText(RoundedOnce(exact, RoundDigits), kSingleDigits);
}

double DecimalSum(float a, float b) {
    const DecimalText x = ReadDecimal(a);
    const DecimalText y = ReadDecimal(b);
    return Round(x.value + y.value, std::max(x.places, y.places));
}

float DecimalSumAsWritten(float a, float b) {
    const float sum = a + b;
    const double texts = DecimalSum(a, b);
    // Within a unit of its seventh digit the float sum is the texts' sum as a float holds it; further
    // off, the binary errors of two close numbers show in their difference.
    const double unit = texts == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(texts))) - 6);
    if (std::fabs(sum - texts) <= unit) return sum;
    return ToSingle(ToDouble(TrimmedText(texts, kSingleDigits)));
}

namespace {

double ExactDecimalProduct(const DecimalText& x, const DecimalText& y) {
    return Round(x.value * y.value, std::min(x.places + y.places, 15));
}

// A product with places that the seven digits of the number texts cannot write exactly.
bool PastNumberTexts(double product) {
    return product != std::floor(product) && ToDouble(Dt(ToSingle(product))) != product;
}

}  // namespace

bool DecimalProductFits(float a, float b) {
    // While fractions are wanted its places are part of the value: a product past the seven digits
    // of the number texts (21*5111.11 is 107333.31) would go on as a rounded value and be taken for
    // the exact one. A decimal answer is a rounded value already and keeps a float's seven digits.
    return !UseFraction || !PastNumberTexts(ExactDecimalProduct(ReadDecimal(a), ReadDecimal(b)));
}

double DecimalProduct(float a, float b) {
    const double product = ExactDecimalProduct(ReadDecimal(a), ReadDecimal(b));
    if (UseFraction && PastNumberTexts(product)) Raise(kOverflow);
    return product;
}

std::string DecimalProductText(float a, float b) {
    const double product = DecimalProduct(a, b);
    ToSingle(product);  // past the float range it is an overflow, as its float was
    return SevenDigitText(product);
}

bool WholeFractionOfProducts(float Num1, float Num2, float Den1, float Den2, double& Num, double& Den) {
    const DecimalText n1 = ReadDecimal(Num1), n2 = ReadDecimal(Num2);
    const DecimalText d1 = ReadDecimal(Den1), d2 = ReadDecimal(Den2);
    if (!PastNumberTexts(ExactDecimalProduct(n1, n2)) && !PastNumberTexts(ExactDecimalProduct(d1, d2)))
        return false;
    // Each part as a whole number over its power of ten; a double holds them exactly below 2^53.
    constexpr double kExact = 9007199254740992.0;
    const int numPlaces = n1.places + n2.places;
    const int denPlaces = d1.places + d2.places;
    double top = Round(n1.value * std::pow(10.0, n1.places)) * Round(n2.value * std::pow(10.0, n2.places)) *
                 std::pow(10.0, denPlaces);
    double bottom = Round(d1.value * std::pow(10.0, d1.places)) *
                    Round(d2.value * std::pow(10.0, d2.places)) * std::pow(10.0, numPlaces);
    if (bottom == 0 || std::fabs(top) >= kExact || std::fabs(bottom) >= kExact) return false;
    const auto common = static_cast<double>(
        std::gcd(static_cast<long long>(std::fabs(top)), static_cast<long long>(std::fabs(bottom))));
    top /= common;
    bottom /= common;
    if (std::fabs(top) > kLargestWholeText || std::fabs(bottom) > kLargestWholeText) return false;
    Num = top;
    Den = bottom;
    return true;
}

std::string Dt(float value) {
    std::string text;
    AppendDt(text, value);
    return text;
}
void AppendDt(std::string& out, float value) {
    // Most coefficients and powers are a single digit.
    if (value >= 0 && value < 10 && static_cast<float>(static_cast<int>(value)) == value) {
        out += static_cast<char>('0' + static_cast<int>(value));
        return;
    }
    if (!SmallWhole(value)) {
        out += TrimmedText(value);
        return;
    }
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(value)).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}
std::string Dt64(double value) {
    return TrimmedText(value);
}

std::string PrimeFactorString(const std::string& N, int16_t /*Unused*/) {
    int32_t n = ToLong(ExpandENotation(N));
    if (n == 1) return "1";
    std::string factors;
    int32_t d = 2;
    while (d < std::abs(static_cast<double>(n))) {
        // Below 2^24 a quotient is a whole float exactly when d divides n, so once d is past the
        // square root, what is left is 1 or a prime.
        if (std::abs(int64_t{n}) < (int64_t{1} << 24) && int64_t{d} * d > std::abs(int64_t{n})) break;
        const double q = static_cast<double>(n) / d;
        // A quotient whose float is not whole can never equal its rounding; skipping the exact
        // test there keeps a seven-digit prime from taking seconds per factor.
        const float single = static_cast<float>(q);
        if (single == std::floor(single) && static_cast<double>(single) == Round(q)) {
            factors += TrimmedText(d) + "*";
            n = ToLong(q);
            d = 2;
        } else {
            ++d;
        }
    }
    return factors + TrimmedText(n);
}

std::string GCFOfList(const std::string& List) {
    const std::vector<std::string> entries = Split(List, " ");
    if (entries.empty()) return "";
    std::vector<double> values;
    for (const std::string& entry : entries) values.push_back(ToDouble(entry));
    double minimum = values[0];
    for (double v : values)
        if (v < minimum) minimum = v;
    const int16_t limit = ToInteger(std::abs(minimum));
    std::string result;
    for (int32_t g = 1; g <= limit; ++g) {
        bool all = true;
        for (double v : values)
            if (Mod(v, g) != 0) {
                all = false;
                break;
            }
        if (all) result = TrimmedText(g);
    }
    return result;
}

namespace {

// A fraction of whole numbers in lowest terms as numbers: `bar` false when the denominator reduces
// to 1 and only the top is written.
struct ReducedParts {
    int32_t top = 0;
    int32_t bottom = 1;
    bool bar = false;
};

// ToLong of a value that is mostly a whole number already: that one needs no rounding.
int32_t WholeToLong(double value) {
    if (std::fabs(value) < 2147483647.0 && value == static_cast<double>(static_cast<int32_t>(value)))
        return static_cast<int32_t>(value);
    return ToLong(value);
}

ReducedParts Reduce(double Num, double Den) {
    const double start = std::abs(Den) < Num ? std::abs(Den) : Num;
    int32_t g = WholeToLong(start + 1);
    const int32_t n = WholeToLong(Num);
    const int32_t d = WholeToLong(Den);
    if (g >= 2) {
        // Counting down from the start, the first common divisor is the greatest divisor of the
        // greatest common divisor that is not above it (1 when there is none from 2 up).
        g = LargestDivisorUpTo(std::gcd(n, d), g);
    }
    if (g >= 2) {
        const int32_t top = ToLong(Num / g);
        if (Den / g == 1) return {top, 1, false};
        return {top, ToLong(Den / g), true};
    }
    if (Den == 1) return {n, 1, false};
    return {n, d, true};
}

std::string FractionText(const ReducedParts& r) {
    // Whole numbers of a 32-bit integer are their own digits: no general number formatting.
    std::string text = std::to_string(r.top);
    if (r.bar) {
        text += '/';
        text += std::to_string(r.bottom);
    }
    return text;
}

}  // namespace

std::string ReduceFraction(double Num, double Den) {
    return FractionText(Reduce(Num, Den));
}

void CheckDecimalWithinNumberTexts(double value, double total) {
    if (PastNumberTexts(value) &&
        std::min<int>(RoundDigits, PlacesBesideWhole(total)) > PlacesBesideWhole(value))
        Raise(kOverflow);
}

void CancelPastNumberTexts(double& Num, double& Den) {
    // Whole numbers below 2^53 are exact in a double, so their common factor is exact too.
    constexpr double kExact = 9007199254740992.0;
    auto whole = [&](double v) { return v == std::floor(v) && std::fabs(v) < kExact; };
    if (std::fabs(Num) <= kLargestWholeText && std::fabs(Den) <= kLargestWholeText) return;
    if (!whole(Num) || !whole(Den) || Den == 0) return;
    const long long common = std::gcd(static_cast<long long>(Num), static_cast<long long>(Den));
    if (common < 2) return;
    Num /= static_cast<double>(common);
    Den /= static_cast<double>(common);
}

void SplitSquareFactors(long long Number, long long& Outside, long long& Rest) {
    Outside = 1;
    Rest = Number;
    for (long long k = 2; k * k <= Rest; ++k) {
        while (Rest % (k * k) == 0) {
            Rest /= k * k;
            Outside *= k;
        }
    }
}

std::string ValueToRadical(float Value) {
    if (TopicId != kTopicRoots) {
        RadicalFound = false;
        return "";
    }
    if (!RadicandText.empty()) {
        const std::string radicand = Replace(RadicandText, "~", "");
        const double x = Round(LeadingValue(radicand), 6);
        if (IsPerfectSquare(x)) {
            RadicalFound = false;
            return PlainText(std::sqrt(x));
        }
        // The coefficient comes back from a float value over the root: 9*~58 must read 9 again, not
        // 9.000001, which would be written as a number of its own.
        float k = static_cast<float>(Round(Divide(Value, SquareRoot(LeadingValue(radicand))), 4));
        const PrimeCounts counts = CountPrimes(x);
        long p = ToInteger(static_cast<double>(counts.largest) + 2);
        double e = 1;
        for (; p >= 1; --p) {
            const int c = CountOf(counts, p);
            if (c > 1) {
                e = (c % 2 == 0) ? c / 2 : (c - 1) / 2;
                k = static_cast<float>(k * Power(p, e));
                break;
            }
        }
        if (p < 1) {
            p = 1;
            e = 1;
        }
        if (!counts.count.empty()) {
            const float left = static_cast<float>(x / Power(p, 2 * e));
            RadicalFound = true;
            return Dt(k) + "~" + Dt(left);
        }
        return Dt(k) + "~" + RadicandText;
    }
    // Squared in double: a float square of a whole number from 4096 up loses its last digits, and
    // the sum 4701 would come out as the radical 10~220994.
    const double x = Round(static_cast<double>(Value) * Value, 6);
    if (IsPerfectSquare(x)) {
        RadicalFound = false;
        return PlainText(std::sqrt(x));
    }
    // A square past the whole numbers that can be factored is no radical to look for: the value
    // (a root's large coefficient, 81000 of 81000~11) is written as a number.
    if (x > 2147483647.0) {
        RadicalFound = false;
        return "";
    }
    const PrimeCounts counts = CountPrimes(x);
    double k = 1;
    double inside = 1;
    for (long p = ToInteger(static_cast<double>(counts.largest) + 2); p >= 1; --p) {
        const int c = CountOf(counts, p);
        if (c <= 0) continue;
        if (c % 2 == 0) {
            k *= Power(p, c / 2);
        } else if (c > 1) {
            k *= Power(p, (c - 1) / 2);
            inside *= p;
        } else {
            inside *= p;
        }
    }
    RadicalFound = true;
    return Dt(static_cast<float>(k)) + "~" + Dt(static_cast<float>(inside));
}

namespace {

// A found numerator and denominator written as a fraction; a negative value keeps its sign.
std::string FractionForm(float value, double numerator, int32_t n, bool forceFraction) {
    std::string top = TrimmedText(ToLong(std::abs(numerator)));
    if (value < 0 && top != "0") top = "-" + top;
    if (!forceFraction && n == 1) return top;
    return top + "/" + TrimmedText(n);
}

}  // namespace

namespace {

// Whether the reference fraction is two whole numbers that the float holds exactly and the value
// is their quotient.
bool IsExactQuotient(float value, float refNum, float refDen) {
    constexpr float kExactWhole = 16777216.0F;  // 2^24: a float's whole numbers are exact below it
    const float num = std::abs(refNum);
    const float den = std::abs(refDen);
    if (den == 0 || num >= kExactWhole || den >= kExactWhole) return false;
    if (num != std::floor(num) || den != std::floor(den)) return false;
    // The value may be a float sum of the parts, a few units of the last place away.
    const double quotient = static_cast<double>(num) / den;
    return std::fabs(quotient - std::abs(value)) <= 4 * static_cast<double>(FLT_EPSILON) * quotient;
}

// Whether the value is the quotient of the two numbers as written, up to a float's rounding of it.
bool IsWrittenQuotient(float value, float num, float den) {
    const double quotient = std::fabs(WrittenQuotient(num, den));
    return std::fabs(quotient - std::abs(value)) <= 4 * static_cast<double>(FLT_EPSILON) * quotient;
}

}  // namespace

namespace {

// A root's value written as its radical, where the topic looks for one (Calculating Roots).
bool RadicalText(float value, std::string& text) {
    if (TryRadicalText <= 0) return false;
    const std::string radical = ValueToRadical(value);
    if (!RadicalFound) return false;
    text = Trim(radical);
    return true;
}

}  // namespace

std::string NumberToText(float Value, int32_t& MaxDen, bool ForceFraction, float RefNum, float RefDen) {
    // Written only where it is the answer: an exact fraction has no use for it.
    // A decimal is the number as written rounded once: a float's binary neighbour of it would round
    // the other way (2.675 is 2.67499995 in binary).
    auto rounded = [Value] { return DecimalAnswerText(WrittenValue(Value)); };
    if (std::string radical; RadicalText(Value, radical)) return radical;
    if (!UseFraction) {
        // A quotient of the numbers written is rounded from its exact value, not from its float
        // (3125/53 is 58.962264..., its float 58.962265).
        if (RefDen != 0 && RefNum != kNoReference && IsWrittenQuotient(Value, RefNum, RefDen))
            return DecimalAnswerText(std::copysign(std::fabs(WrittenQuotient(RefNum, RefDen)), Value));
        return rounded();
    }
    // A value that is the quotient of two whole numbers is known exactly: the search would find a
    // nearby fraction with a smaller denominator (9967/9973 as 1661/1662), and the value's own seven
    // digits may show no fraction at all (2023132/1821 as 1111),
    // and a quotient whose float shows no point is not whole for that (12362000/11 is no 1123818).
    if (IsExactQuotient(Value, RefNum, RefDen)) {
        const ReducedParts parts = Reduce(std::abs(RefNum), std::abs(RefDen));
        std::string text = FractionText(parts);
        CheckWithinNumberTexts(static_cast<float>(parts.top),
                               parts.bar ? static_cast<float>(parts.bottom) : 1.0F);
        const bool zero = text == "0";
        if (ForceFraction && !parts.bar) text += "/1";
        if (Value < 0 && !zero) text.insert(0, 1, '-');
        return text;
    }
    const std::string raw = RawText(Value);
    if (!Has(raw, ".") || Has(raw, "E+")) return ForceFraction ? rounded() + "/1" : rounded();
    if (MaxDen == 0) MaxDen = static_cast<int32_t>(10 * raw.size());

    const int32_t limit = MaxDen;
    for (int32_t n = 1; n <= limit; ++n) {
        const double p = static_cast<double>(Value) * n;
        const int32_t whole = ToLong(p);
        if (!NearWhole(p, whole)) continue;
        const double near = Round(p, 4);
        if (static_cast<double>(static_cast<float>(near)) != static_cast<double>(whole)) continue;
        if (std::abs(near) <= std::abs(RefNum) || Has(RawText(RefNum), "."))
            return FractionForm(Value, p, n, ForceFraction);
        const std::string ref = Dt(std::abs(RefNum)) + "/" + Dt(RefDen);
        return Value < 0 && RefDen >= 0 ? "-" + ref : ref;
    }
    for (int32_t n = 1; n <= 100000000; ++n) {
        const double p = static_cast<double>(Value) * n;
        const float single = static_cast<float>(p);
        const int32_t whole = ToLong(p);
        // Above 4096 the floats lie more than twice the four-place rounding apart, so the float of
        // the rounding is the float itself.
        const bool hit =
            std::abs(single) > 4096
                ? static_cast<double>(single) == static_cast<double>(whole)
                : NearWhole(single, whole) &&
                      static_cast<double>(static_cast<float>(Round(single, 4))) == static_cast<double>(whole);
        if (hit) return FractionForm(Value, p, n, ForceFraction);
    }
    return rounded();
}

std::string AbsDecimalText(float value, double exact) {
    if (std::string radical; RadicalText(std::abs(value), radical)) return radical;
    return DecimalAnswerText(std::fabs(exact));
}

std::string NumberText(float Value, float RefNum, float RefDen) {
    int32_t maxDen = 0;
    std::string text = NumberToText(Value, maxDen, false, RefNum, RefDen);
    // Copied without its blanks only when it has any: most texts have none.
    if (text.starts_with(' ') || text.ends_with(' ')) text = Trim(text);
    return text;
}

std::string AbsNumberText(float Value, float RefNum, float RefDen) {
    return NumberText(std::abs(Value), RefNum, RefDen);
}

}  // namespace oz
