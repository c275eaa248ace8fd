#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "ErrorOf.h"
#include "runtime/Number.h"

namespace oz {
namespace {

TEST(NumberRead, LeadingValueOfTheLongestNumericPrefix) {
    // Reading stops at the first character that cannot extend a number. "3E+" and "3Ex" read 3
    // because the exponent has no digits, "3e2" reads 3 because a lowercase e is not taken as an
    // exponent, and "1.2.3" stops at the second dot. Leading spaces are skipped, and "1E-400"
    // reads 0 rather than raising.
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"1.5E-3x", 0.0015}, {"  -3", -3},    {"abc", 0},     {"", 0},           {"+", 0},
        {".", 0},      {"-.5", -0.5},       {".5", 0.5},     {"5.", 5},      {"2.5E+7", 2.5e7}, {"3E", 3},
        {"3E+", 3},    {"3Ex", 3},          {"3e2", 3},      {"1.2.3", 1.2}, {"x2", 0},         {"007", 7},
        {"3/4", 3},    {"2~3", 2},          {" .25 ", 0.25}, {"1E-400", 0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(LeadingValue(text), value);
    }
    // Values past the double range raise kOverflow even when the text has no exponent: 400 nines
    // is about 1E400, and "0.001E312" scales to 1E309.
    for (const std::string& big : {std::string("1E400"), std::string("0.001E312"), std::string(400, '9'),
                                   std::string(400, '9') + "E-10"}) {
        EXPECT_EQ(ErrorOf([&] { LeadingValue(big); }), kOverflow) << big;
    }
    // Values below the smallest double read as 0 without raising, whether they get there by the
    // exponent or by 400 zeros after the point.
    for (const std::string& tiny :
         {std::string("0.0001E-320"), std::string("100E-400"), "." + std::string(400, '0') + "1"}) {
        EXPECT_EQ(LeadingValue(tiny), 0) << tiny;
    }
}

// The quick reader of plain decimals must give the very double the general reader gives.
TEST(NumberRead, PlainDecimalsReadExactly) {
    // Decimals such as 0.1 and 2.675 are not exact in binary, so the fast reader must round
    // exactly as from_chars does, down to the last bit.
    for (const char* text : {"0", "007", "5.", ".5", "0.1", "0.3", "2.675", "1.0000001", "999999999999999",
                             "12345678.012345", "0.0000000000001", "4.35", "8.9999999999999"}) {
        double expected = 0;
        std::from_chars(text, text + std::strlen(text), expected);
        // The output starts at -1, so the test can tell whether a failed read wrote to it.
        double value = -1;
        EXPECT_TRUE(ReadPlainDecimal(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // The fast reader refuses signs, exponents, spaces, fractions and a lone dot. It also refuses
    // the 16-digit integer, while the 15-digit one above is accepted.
    for (const char* other :
         {"", ".", "-1", "+1", "1.2.3", "1E5", "3/4", " 1", "1 ", "x", "1234567890123456"}) {
        double value = -1;
        EXPECT_FALSE(ReadPlainDecimal(other, value)) << other;
        EXPECT_EQ(value, -1) << other;
    }
}

TEST(NumberRead, NumericTest) {
    // IsNumeric allows surrounding spaces, a sign and an uppercase exponent that has digits. It
    // rejects a lowercase e, an exponent without digits, inner spaces and trailing text. So
    // "12abc" fails here although LeadingValue reads it as 12.
    for (const char* yes :
         {"0", "7", "12", ".5", "5.", "-3", "+3", "1.5E-3", "2.5E+7", "1E5", " 3", "-.5", "3 "}) {
        EXPECT_TRUE(IsNumeric(yes)) << yes;
    }
    for (const char* no : {"", " ", ".", "-", "+", "E", "x", "1.2.3", "3E", "3E+", "1e5", "3/4", "2~3", "--3",
                           "1 2", "12abc"}) {
        EXPECT_FALSE(IsNumeric(no)) << no;
    }
}

TEST(NumberRead, EveryNumberTextReadsBack) {
    // The values span negative zero, repeating fractions, exponent forms near both ends of the
    // double range, and 0.1 + 0.2, whose text is ".3".
    const double values[] = {
        0,       -0.0,         3,        -3,      0.5,     -0.025,    1.0 / 3,          1e-5, 1.5e-7, 1e15,
        -1.5e10, 123456.789e3, 2.5e-300, 1.7e308, 3 * 3.3, 0.1 + 0.2, 999999999999999.4};
    for (double value : values) {
        for (const std::string& text : {RawText(value), TrimmedText(value), PlainText(value)}) {
            SCOPED_TRACE(text);
            EXPECT_TRUE(IsNumeric(text));
            EXPECT_DOUBLE_EQ(ToDouble(text), LeadingValue(text));
            // The texts round-trip at the shown precision, not bit for bit: 0.1 + 0.2 reads back
            // as 0.3, yet both give the same PlainText.
            EXPECT_EQ(PlainText(ToDouble(text)), PlainText(value));
        }
    }
    // The float overload of RawText shows seven digits, which is enough for ToSingle to give back
    // the same float.
    for (float value : {3.3f, -0.1f, 2.4995e7f, 1.5e10f, 1e-6f}) {
        EXPECT_FLOAT_EQ(ToSingle(RawText(value)), value) << value;
    }
}

TEST(NumberRead, StrictConversions) {
    EXPECT_DOUBLE_EQ(ToDouble(" 2.5 "), 2.5);
    EXPECT_DOUBLE_EQ(ToDouble("-1.5E-07"), -1.5e-7);
    EXPECT_DOUBLE_EQ(ToDouble(".5"), 0.5);
    EXPECT_FLOAT_EQ(ToSingle("3.3"), 3.3f);
    EXPECT_FLOAT_EQ(ToSingle(0.1), 0.1f);
    // Any trailing text is a type mismatch, while a value out of range is an overflow. ToSingle
    // also raises overflow for a double beyond the float range and for NaN.
    const std::pair<std::function<void()>, int> errors[] = {
        {[] { ToDouble(""); }, kTypeMismatch},       {[] { ToDouble("abc"); }, kTypeMismatch},
        {[] { ToDouble("12abc"); }, kTypeMismatch},  {[] { ToDouble("."); }, kTypeMismatch},
        {[] { ToDouble("1E999"); }, kOverflow},      {[] { ToSingle("x"); }, kTypeMismatch},
        {[] { ToSingle("1E39"); }, kOverflow},       {[] { ToSingle(1e39); }, kOverflow},
        {[] { ToSingle(std::nan("")); }, kOverflow}, {[] { ToLong("seven"); }, kTypeMismatch},
        {[] { ToInteger(""); }, kTypeMismatch},
    };
    for (const auto& [call, number] : errors) EXPECT_EQ(ErrorOf(call), number);
}

TEST(NumberRead, WholeValuesRoundHalfToEvenWithinTheirRange) {
    // Halves go to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2), and non-halves go to the
    // nearest whole number.
    const std::pair<double, int32_t> cases[] = {
        {2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},           {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& [value, whole] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ToLong(value), whole);
        EXPECT_EQ(ToInteger(value), whole);
    }
    EXPECT_EQ(ToLong(2147483647.4), 2147483647);
    // -2147483648.5 rounds to the even -2147483648, which still fits in 32 bits. The expected
    // value is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    EXPECT_EQ(ToLong(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(ToInteger("2.5"), 2);
    EXPECT_EQ(ToLong(" 1E3 "), 1000);
    // 32767.5 rounds half to even up to 32768, which is outside the 16-bit range. -32768.6 rounds
    // to -32769, which is also outside it.
    for (double bad : {32767.5, 32768.0, -32768.6, -40000.0}) {
        EXPECT_EQ(ErrorOf([=] { ToInteger(bad); }), kOverflow) << bad;
    }
    for (double bad :
         {2147483647.5, -2147483649.0, 1e20, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_EQ(ErrorOf([=] { ToLong(bad); }), kOverflow) << bad;
    }
    EXPECT_EQ(ErrorOf([] { ToInteger("40000"); }), kOverflow);
}

TEST(NumberRead, RoundFloorTruncateAndMod) {
    // Ties are decided on the decimal value: 0.125 → 0.12 by half to even. Yet 1.15 → 1.2 and
    // 2.675 → 2.68, although their doubles lie just below the half.
    const std::tuple<double, int, double> rounds[] = {
        {2.5, 0, 2},       {3.5, 0, 4},   {0.125, 2, 0.12},   {2.5, 2, 2.5},           {1.15, 1, 1.2},
        {2.675, 2, 2.68},  {-2.5, 0, -2}, {3.14159, 2, 3.14}, {0.3333333, 5, 0.33333}, {1.0 / 3, 20, 1.0 / 3},
        {123.456, 0, 123}, {0, 3, 0},     {-7, 2, -7},
    };
    for (const auto& [value, places, rounded] : rounds) {
        EXPECT_DOUBLE_EQ(Round(value, places), rounded) << value << " to " << places;
    }
    EXPECT_EQ(ErrorOf([] { Round(1, -1); }), kInvalidArgument);

    // Int rounds toward minus infinity, and Fix rounds toward zero.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.5), 2);

    // Both operands are first rounded half to even, and the sign of the result follows the
    // dividend. For example, 7.5 becomes 8 and 8 Mod 3 is 2; 6.5 becomes 6 and 2.5 becomes 2,
    // giving 0. -2147483648 Mod -1 gives 0 instead of overflowing.
    const std::tuple<double, double, int32_t> mods[] = {
        {7, 3, 1}, {-7, 3, -1}, {7, -3, 1},    {-7, -3, -1},
        {6, 3, 0}, {7.5, 3, 2}, {6.5, 2.5, 0}, {-2147483648.0, -1, 0},
    };
    for (const auto& [a, b, r] : mods) EXPECT_EQ(Mod(a, b), r) << a << " Mod " << b;
    EXPECT_EQ(ErrorOf([] { Mod(5, 0); }), kDivisionByZero);
    // The divisor 0.4 rounds to 0, so it counts as a division by zero. 3e10 cannot become a 32-bit
    // whole number, so it is an overflow.
    EXPECT_EQ(ErrorOf([] { Mod(5, 0.4); }), kDivisionByZero);
    EXPECT_EQ(ErrorOf([] { Mod(3e10, 7); }), kOverflow);
}

TEST(NumberRead, CheckedArithmetic) {
    EXPECT_DOUBLE_EQ(Divide(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(Power(-8, 3), -512);
    EXPECT_DOUBLE_EQ(Power(2, -1), 0.5);
    EXPECT_DOUBLE_EQ(Power(4, 0.5), 2);
    // Power(0, 0) gives 1. SquareRoot(-0.0) must return a positive zero.
    EXPECT_DOUBLE_EQ(Power(0, 0), 1);
    EXPECT_DOUBLE_EQ(SquareRoot(9), 3);
    EXPECT_FALSE(std::signbit(SquareRoot(-0.0)));
    EXPECT_EQ(AddInteger(32000, 767), 32767);
    EXPECT_EQ(AddLong(-2147483647, -1), -2147483647 - 1);
    // The product -2147441940 just fits in 32 bits, whereas 65536 × 32768 = 2^31, one past the
    // maximum, raises below.
    EXPECT_EQ(MultiplyLong(-46341, 46340), -2147441940);
    const double huge = std::numeric_limits<double>::max();
    // 0/0 is an overflow rather than a division by zero. A negative base with a fractional
    // exponent is an invalid argument. Checked raises on both NaN and infinity.
    const std::pair<std::function<void()>, int> errors[] = {
        {[] { Divide(1, 0); }, kDivisionByZero},
        {[] { Divide(-1, -0.0); }, kDivisionByZero},
        {[] { Divide(0, 0); }, kOverflow},
        {[=] { Divide(huge, 0.5); }, kOverflow},
        {[] { Power(-8, 1.0 / 3); }, kInvalidArgument},
        {[] { Power(-2, 0.5); }, kInvalidArgument},
        {[] { Power(0, -1); }, kDivisionByZero},
        {[] { Power(10, 400); }, kOverflow},
        {[] { SquareRoot(-1); }, kInvalidArgument},
        {[] { Checked(std::nan("")); }, kOverflow},
        {[=] { Checked(huge * 2); }, kOverflow},
        {[] { AddInteger(32767, 1); }, kOverflow},
        {[] { AddInteger(-32768, -1); }, kOverflow},
        {[] { AddLong(2147483647, 1); }, kOverflow},
        {[] { MultiplyLong(65536, 32768); }, kOverflow},
    };
    for (const auto& [call, number] : errors) EXPECT_EQ(ErrorOf(call), number);
}

}  // namespace
}  // namespace oz
