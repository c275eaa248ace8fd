/*
 * Tests how numbers are turned into text. RawText puts a space before a nonnegative value and
 * drops the zero before the point. TrimmedText removes those leading spaces, and PlainText
 * restores the leading zero. A value is rounded to kDoubleDigits or kSingleDigits significant
 * digits and switches to exponent form outside a range that depends on those digits. FixedText
 * gives a set number of places, rounding ties either to even or away from zero.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "ErrorOf.h"
#include "runtime/Number.h"

namespace oz {
namespace {

// Each row holds a value and its digit count with the expected RawText and PlainText. The expected
// TrimmedText is derived from the RawText.
struct TextCase {
    double value;
    int digits;
    const char* raw;
    const char* plain;
};

TEST(NumberText, RawTrimmedAndPlainTexts) {
    // At double digits, 0.0001 stays plain and 0.00001 becomes 1E-05. 999999999999999 stays plain
    // and 1e15 becomes 1E+15. The exponent keeps at least two digits, and -0.0 shows as " 0".
    const TextCase cases[] = {
        {3, kDoubleDigits, " 3", "3"},
        {-3, kDoubleDigits, "-3", "-3"},
        {0.5, kDoubleDigits, " .5", "0.5"},
        {-0.5, kDoubleDigits, "-.5", "-0.5"},
        {0.025, kDoubleDigits, " .025", "0.025"},
        {-0.025, kDoubleDigits, "-.025", "-0.025"},
        {3 * 3.3, kDoubleDigits, " 9.9", "9.9"},
        {1.0 / 3, kDoubleDigits, " .333333333333333", "0.333333333333333"},
        {2.0 / 3, kDoubleDigits, " .666666666666667", "0.666666666666667"},
        {0.1 + 0.2, kDoubleDigits, " .3", "0.3"},
        {12.5, kDoubleDigits, " 12.5", "12.5"},
        {100, kDoubleDigits, " 100", "100"},
        {0, kDoubleDigits, " 0", "0"},
        {-0.0, kDoubleDigits, " 0", "0"},
        {0.0001, kDoubleDigits, " .0001", "0.0001"},
        {0.00001, kDoubleDigits, " 1E-05", "1E-05"},
        {1.5e-7, kDoubleDigits, " 1.5E-07", "1.5E-07"},
        {-1.5e-7, kDoubleDigits, "-1.5E-07", "-1.5E-07"},
        {1e15, kDoubleDigits, " 1E+15", "1E+15"},
        {999999999999999, kDoubleDigits, " 999999999999999", "999999999999999"},
        {1.5e10, kDoubleDigits, " 15000000000", "15000000000"},
        {1.5e100, kDoubleDigits, " 1.5E+100", "1.5E+100"},
        // 32-bit floats keep 7 digits and switch to exponent form at 10^7.
        {1.5e10, kSingleDigits, " 1.5E+10", "1.5E+10"},
        {24995000, kSingleDigits, " 2.4995E+07", "2.4995E+07"},
        {9999999, kSingleDigits, " 9999999", "9999999"},
        {1.0 / 3, kSingleDigits, " .3333333", "0.3333333"},
        // Rounding to the digits can carry into a new exponent.
        {9.9999999999999999, kDoubleDigits, " 10", "10"},
        {99999996, kSingleDigits, " 1E+08", "1E+08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(RawText(c.value, c.digits), c.raw);
        std::string trimmed = c.raw;
        // Only leading spaces are stripped, so a negative text is expected unchanged.
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        EXPECT_EQ(TrimmedText(c.value, c.digits), trimmed);
        EXPECT_EQ(PlainText(c.value, c.digits), c.plain);
    }
}

// Float arguments get seven digits, double arguments get fifteen, and integer arguments print
// whole.
TEST(NumberText, TypedOverloadsPickTheirDigits) {
    const float product = 3.0f * 3.3f;  // 9.900001 in binary; seven digits hide it
    EXPECT_EQ(RawText(product), " 9.9");
    EXPECT_EQ(RawText(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(RawText(3.0 * 3.3), " 9.9");
    EXPECT_EQ(RawText(-42), "-42");
    EXPECT_EQ(TrimmedText(0.5f), ".5");
    EXPECT_EQ(TrimmedText(int16_t{7}), "7");
    EXPECT_EQ(PlainText(0.25f), "0.25");
    EXPECT_EQ(PlainText(123456789L), "123456789");
}

// Values whose shortest text has more than 15 digits: rounded up with a carry past the first digit,
// and cut off within a few units of halfway, where the value itself decides.
TEST(NumberText, LongValuesRoundToFifteenDigits) {
    // Rounding to 15 digits can carry into a new leading digit, as 99999.99999999999 → 100000
    // shows. The 15 digits are counted from the first nonzero digit, so 2/7000 shows
    // .000285714285714286.
    const std::pair<double, const char*> cases[] = {
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {0.9999999999999999, " 1"},
        {99999.99999999999, " 100000"},
        {2.0 / 7 * 1e-3, " .000285714285714286"},
        {1.3425801413164745e+03, " 1342.58014131647"},
        {1.3262512554112554e+05, " 132625.125541126"},
        {1.5657752370916754e+04, " 15657.7523709168"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(RawText(value), text) << value;
        // For a negative value, text + 1 drops the leading space, and the expected text is the
        // same digits behind a minus sign.
        EXPECT_EQ(RawText(-value), "-" + std::string(text + 1)) << value;
    }
}

// The flag true rounds ties to even and false rounds them away from zero, judged on the decimal
// value. 0.125 gives 0.12 or 0.13, while 1.15 and 2.675 round up in both modes. A result that
// rounds to zero shows no sign.
TEST(NumberText, FixedTextRoundsOnTheShownDigits) {
    struct Case {
        double value;
        int places;
        const char* even;
        const char* away;
    };
    const Case cases[] = {
        {2.5, 0, "2", "3"},
        {3.5, 0, "4", "4"},
        {0.125, 2, "0.12", "0.13"},
        {1.15, 1, "1.2", "1.2"},
        {2.675, 2, "2.68", "2.68"},
        {-2.5, 0, "-2", "-3"},
        {0.04, 1, "0.0", "0.0"},
        {-0.04, 1, "0.0", "0.0"},
        {0.05, 1, "0.0", "0.1"},
        {0.5, 0, "0", "1"},
        {0.3, 0, "0", "0"},
        {9.995, 2, "10.00", "10.00"},
        {7, 3, "7.000", "7.000"},
        {1234.5, 0, "1234", "1235"},
        {1e-9, 2, "0.00", "0.00"},
        {0, 2, "0.00", "0.00"},
        {123456789012, 1, "123456789012.0", "123456789012.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedText(c.value, c.places, true), c.even);
        EXPECT_EQ(FixedText(c.value, c.places, false), c.away);
    }
    // Negative places raise an invalid argument, and a value with no finite text raises an
    // overflow.
    EXPECT_EQ(ErrorOf([] { FixedText(1, -1, true); }), kInvalidArgument);
    EXPECT_EQ(ErrorOf([] { FixedText(std::numeric_limits<double>::infinity(), 1, true); }), kOverflow);
}

}  // namespace
}  // namespace oz
