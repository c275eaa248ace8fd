/*
 * Tests the runtime's string helpers, whose positions count from 1. Out-of-text positions give
 * empty results rather than errors, while bad arguments raise kInvalidArgument. The tests also
 * cover searching, Replace with a count, Split and SplitPart, trimming, case, Chr and Asc, Format
 * patterns, and date and clock texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorOf.h"
#include "runtime/Strings.h"

namespace oz {
namespace {

TEST(Strings, PiecesCountFromOne) {
    const std::string s = "abcdef";
    EXPECT_EQ(Len(s), 6);
    // Mid starts at a 1-based position and cuts a length that runs past the end down to what
    // remains. A start beyond the text gives an empty string.
    EXPECT_EQ(Mid(s, 1, 1), "a");
    EXPECT_EQ(Mid(s, 3), "cdef");
    EXPECT_EQ(Mid(s, 5, 10), "ef");
    EXPECT_EQ(Mid(s, 6, 0), "");
    EXPECT_EQ(Mid(s, 7), "");
    EXPECT_EQ(Mid(s, 99, 2), "");
    EXPECT_EQ(Left(s, 2), "ab");
    EXPECT_EQ(Left(s, 0), "");
    EXPECT_EQ(Left(s, 10), s);
    EXPECT_EQ(Right(s, 2), "ef");
    EXPECT_EQ(Right(s, 10), s);
    EXPECT_EQ(Right("", 1), "");
    // A position below 1, a negative length or count, a character code outside 0–255, and Asc of
    // an empty string all raise kInvalidArgument.
    const std::function<void()> invalid[] = {
        [] { Mid("abc", 0); },   [] { Mid("abc", 0, 1); }, [] { Mid("abc", 1, -1); },
        [] { Left("abc", -1); }, [] { Right("abc", -1); }, [] { InStr(0, "abc", "a"); },
        [] { Space(-1); },       [] { Chr(256); },         [] { Chr(-1); },
        [] { Asc(""); },
    };
    for (const auto& call : invalid) EXPECT_EQ(ErrorOf(call), kInvalidArgument);
}

TEST(Strings, Searching) {
    // Each row holds the start, the text, the search string and the expected 1-based position, or
    // 0 if there is none. An empty search string is found at the start position up to Len + 1,
    // which is 4 for "abc", but not at 5. The search is case-sensitive.
    const std::tuple<long, const char*, const char*, long> cases[] = {
        {1, "x^2+x", "x", 1}, {2, "x^2+x", "x", 5}, {6, "x^2+x", "x", 0}, {1, "abc", "d", 0},
        {1, "abc", "", 1},    {3, "abc", "", 3},    {4, "abc", "", 4},    {5, "abc", "", 0},
        {1, "", "", 1},       {1, "", "a", 0},      {2, "aaa", "aa", 2},  {1, "ABC", "b", 0},
    };
    for (const auto& [start, s, find, at] : cases) {
        EXPECT_EQ(InStr(start, s, find), at) << start << " " << s << " " << find;
    }
    EXPECT_EQ(InStr("a=b", "="), 2);
    EXPECT_EQ(InStrRev("a/b/c", "/"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
    // An empty search string is found at the last position.
    EXPECT_EQ(InStrRev("abc", ""), 3);
}

TEST(Strings, ReplaceSplitTrimAndCase) {
    EXPECT_EQ(Replace("Prime/Composite/x", "/", "-"), "Prime-Composite-x");
    // The count limits the replacements, made from left to right, and 0 replaces none. After a
    // match the scan resumes past it, so "aaa" with "aa" → "a" gives "aa". An empty search string
    // leaves the text as it is.
    EXPECT_EQ(Replace("a+a+a", "a", "bb", 1), "bb+a+a");
    EXPECT_EQ(Replace("a+a+a", "a", "bb", 2), "bb+bb+a");
    EXPECT_EQ(Replace("a+a", "a", "b", 0), "a+a");
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("abc", "b", ""), "ac");

    EXPECT_EQ(Split("3/4", "/"), (std::vector<std::string>{"3", "4"}));
    // Empty fields are kept, including a trailing one, but an empty text splits into no pieces.
    // SplitPart takes a 0-based index and raises kSubscriptOutOfRange outside the pieces.
    EXPECT_EQ(Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("abc", "/"), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Split("", "/").empty());
    EXPECT_EQ(SplitPart("3/4", "/", 1), "4");
    EXPECT_EQ(ErrorOf([] { SplitPart("34", "/", 1); }), kSubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([] { SplitPart("3/4", "/", -1); }), kSubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([] { SplitPart("", "/", 0); }), kSubscriptOutOfRange);

    EXPECT_EQ(Trim("  x y  "), "x y");
    // Only spaces are trimmed; tabs and newlines stay.
    EXPECT_EQ(Trim("\tx\n"), "\tx\n");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(LTrim("  x "), "x ");
    EXPECT_EQ(RTrim("  x "), "  x");
    EXPECT_EQ(UCase("aBc1-z"), "ABC1-Z");
    EXPECT_EQ(LCase("AbC1-Z"), "abc1-z");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Chr(65) + Chr(34), "A\"");
    EXPECT_EQ(Asc("Ab"), 65);
    // Codes above 127 round-trip through Chr and Asc, so characters are read as unsigned.
    EXPECT_EQ(Asc(Chr(200)), 200);
}

TEST(Strings, NumberFormats) {
    // In these patterns a '#' before the point drops a zero whole part (0.3 → ".3"), whereas '0'
    // keeps it. Halves round away from zero (2.25 → "2.3", 2.5 with "0" → "3"), unlike ToLong. A
    // result that rounds to zero loses its sign, and "#.##" on 2 keeps the point.
    const std::tuple<double, const char*, const char*> cases[] = {
        {3, "#.0", "3.0"},
        {0.3, "#.0", ".3"},
        {2.25, "#.0", "2.3"},
        {0.25, "#.0", ".3"},
        {0, "#.0", ".0"},
        {-0.3, "#.0", "-.3"},
        {-0.04, "#.0", ".0"},
        {12.34, "#.0", "12.3"},
        {2.5, "#.#0", "2.50"},
        {0.125, "#.#0", ".13"},
        {1234.5, "#.#0", "1234.50"},
        {7, "#.##0", "7.000"},
        {0.0005, "#.##0", ".001"},
        {2.6749, "#.##0", "2.675"},
        {0.5, "0.00", "0.50"},
        {3.14159, "0.00", "3.14"},
        {2.5, "0", "3"},
        {7, "000", "007"},
        {1.5, "#.##", "1.5"},
        {2, "#.##", "2."},
        {9.96, "#.0", "10.0"},
    };
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(Format(value, pattern), text) << value << " as " << pattern;
    }
}

TEST(Strings, DatesAndClock) {
    // MonthDayYear gives two digits each for month, day and year. ShortDate leaves month and day
    // unpadded and writes four year digits. MinutesSeconds gives four digits, with the hour set
    // but not shown.
    struct Case {
        int year, month, day, minute, second;
        const char *monthDayYear, *shortDate, *minutesSeconds;
    };
    const Case cases[] = {
        {2002, 3, 7, 7, 45, "03-07-02", "3/7/2002", "0745"},
        {2010, 12, 25, 0, 5, "12-25-10", "12/25/2010", "0005"},
        {1999, 1, 31, 59, 59, "01-31-99", "1/31/1999", "5959"},
    };
    for (const auto& c : cases) {
        std::tm when{};
        when.tm_year = c.year - 1900;
        when.tm_mon = c.month - 1;
        when.tm_mday = c.day;
        when.tm_hour = 10;
        when.tm_min = c.minute;
        when.tm_sec = c.second;
        EXPECT_EQ(MonthDayYear(when), c.monthDayYear);
        EXPECT_EQ(ShortDate(when), c.shortDate);
        EXPECT_EQ(MinutesSeconds(when), c.minutesSeconds);
    }

    // The live clock and date vary, so the test checks their lengths and compares TodayShortDate
    // with ShortDate of LocalNow.
    EXPECT_EQ(NowMinutesSeconds().size(), 4u);
    EXPECT_EQ(TodayMonthDayYear().size(), 8u);
    EXPECT_EQ(TodayShortDate(), ShortDate(LocalNow()));
}

}  // namespace
}  // namespace oz
