/*
 * Implements the 1-based string helpers, Format and the clock texts. Positions arrive counted from
 * 1 and become 0-based offsets for std::string, with bad starts and negative lengths raising 5
 * through the two checks. Format rounds once through FixedText, then trims and pads the digits to
 * the pattern's places. Every date text reads the local time through LocalNow.
 */
#include "runtime/Strings.h"

#include <cstdio>

#include "runtime/Number.h"
#include "runtime/RuntimeError.h"

namespace oz {

namespace {

void RequireNonNegative(long value) {
    if (value < 0) Raise(kInvalidArgument);
}

void RequireStart(long start) {
    if (start < 1) Raise(kInvalidArgument);
}

// Only the last two digits are kept, so the year 2024 written by MonthDayYear gives "24".
std::string TwoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value % 100);
    return buf;
}

}  // namespace

long Len(const std::string& s) {
    return static_cast<long>(s.size());
}

std::string Mid(const std::string& s, long start) {
    RequireStart(start);
    // The check keeps substr from throwing for a start beyond the text: Mid("abc", 5) gives "".
    return start > Len(s) ? std::string() : s.substr(start - 1);
}

std::string Mid(const std::string& s, long start, long length) {
    RequireStart(start);
    RequireNonNegative(length);
    return start > Len(s) ? std::string() : s.substr(start - 1, length);
}

std::string Left(const std::string& s, long length) {
    RequireNonNegative(length);
    // substr clips a length past the end, so Left("ab", 5) gives "ab".
    return s.substr(0, length);
}

std::string Right(const std::string& s, long length) {
    RequireNonNegative(length);
    // Right("abc", 2) takes from offset 1 and gives "bc"; a length of the whole text or more
    // returns the text itself.
    return length >= Len(s) ? s : s.substr(s.size() - length);
}

long InStr(const std::string& s, const std::string& find) {
    return InStr(1, s, find);
}

long InStr(long start, const std::string& s, const std::string& find) {
    RequireStart(start);
    // A start of Len(s) + 1 is still searched, so an empty find there returns that position; past
    // it nothing can match.
    if (start > Len(s) + 1) return 0;
    const auto at = s.find(find, start - 1);
    return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
}

long InStrRev(const std::string& s, const std::string& find) {
    // An empty find gives Len(s), not the position after the end that rfind would point at.
    if (find.empty()) return Len(s);
    const auto at = s.rfind(find);
    return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
}

std::string Replace(const std::string& s, const std::string& find, const std::string& with, long count) {
    // An empty find would match at every position without moving on, so the text comes back
    // unchanged.
    if (find.empty()) return s;
    std::string out;
    std::size_t from = 0;
    // A negative count means no limit; a count of 0 copies the text untouched.
    for (long done = 0; count < 0 || done < count; ++done) {
        const auto at = s.find(find, from);
        if (at == std::string::npos) break;
        out.append(s, from, at - from);
        out += with;
        // The search goes on in the source text past the match, so inserted text is never matched
        // again: Replace("aa", "a", "aa") gives "aaaa".
        from = at + find.size();
    }
    // The tail after the last replaced match is copied whole.
    out.append(s, from, std::string::npos);
    return out;
}

std::vector<std::string> Split(const std::string& s, const std::string& delimiter) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;
    if (delimiter.empty()) return {s};
    std::size_t from = 0;
    for (;;) {
        const auto at = s.find(delimiter, from);
        if (at == std::string::npos) break;
        parts.push_back(s.substr(from, at - from));
        from = at + delimiter.size();
    }
    // The part after the last delimiter is always added, so "a," gives "a" and "".
    parts.push_back(s.substr(from));
    return parts;
}

std::string SplitPart(const std::string& s, const std::string& delimiter, long index) {
    // The part Split would give, found in place: no list of all the parts is built.
    if (index < 0 || s.empty()) Raise(kSubscriptOutOfRange);
    if (delimiter.empty()) {
        if (index != 0) Raise(kSubscriptOutOfRange);
        return s;
    }
    std::size_t from = 0;
    // Each delimiter found moves past it: for "a,b,c" with "," and index 2, from ends at 4 and the
    // part is "c".
    for (long k = 0; k < index; ++k) {
        const auto at = s.find(delimiter, from);
        if (at == std::string::npos) Raise(kSubscriptOutOfRange);
        from = at + delimiter.size();
    }
    const auto at = s.find(delimiter, from);
    // With no delimiter after it, the part runs to the end of the text.
    return s.substr(from, at == std::string::npos ? std::string::npos : at - from);
}

std::string LTrim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string RTrim(const std::string& s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string Trim(const std::string& s) {
    // One copy of the part between the blanks, not one per side.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    // find_last_not_of cannot fail here, since a non-blank was found.
    return s.substr(first, s.find_last_not_of(' ') + 1 - first);
}

std::string UCase(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LCase(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Space(long count) {
    RequireNonNegative(count);
    return std::string(count, ' ');
}

std::string Chr(int code) {
    if (code < 0 || code > 255) Raise(kInvalidArgument);
    return std::string(1, static_cast<char>(code));
}

int Asc(const std::string& s) {
    if (s.empty()) Raise(kInvalidArgument);
    // Read as unsigned so a byte above 127 gives 128 to 255, the range Chr accepts.
    return static_cast<unsigned char>(s[0]);
}

std::string Format(double value, const std::string& pattern) {
    const auto point = pattern.find('.');
    const std::string whole = pattern.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : pattern.substr(point + 1);
    long minWhole = 0;
    // Each "0" in the whole part is a place always written; "#" places add nothing, since whole
    // digits are never cut.
    for (char c : whole) minWhole += c == '0';
    const auto maxFraction = static_cast<long>(fraction.size());
    const auto lastZero = fraction.rfind('0');
    // Every fraction place up to the last "0" is always written: for "#.#0" that is 2 places, for
    // "#.0#" it is 1.
    const long minFraction = lastZero == std::string::npos ? 0 : static_cast<long>(lastZero) + 1;

    // Rounded once to the most fraction places: 2.5 with "#.#0" gives "2.50", both places kept.
    std::string text = FixedText(value, static_cast<int>(maxFraction), false);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    std::string digitsWhole = text.substr(0, text.find('.'));
    std::string digitsFraction = maxFraction > 0 ? text.substr(text.find('.') + 1) : std::string();
    while (static_cast<long>(digitsFraction.size()) > minFraction && digitsFraction.back() == '0')
        digitsFraction.pop_back();
    // A lone zero whole part is dropped, so 0.3 with "#.0" writes ".3"; a "0" whole place pads it
    // back.
    if (digitsWhole == "0") digitsWhole.clear();
    if (static_cast<long>(digitsWhole.size()) < minWhole)
        digitsWhole.insert(0, minWhole - digitsWhole.size(), '0');

    std::string out = negative ? "-" : "";
    out += digitsWhole;
    // The point follows the pattern, so a pattern "0." with no fraction places ends its text in
    // ".".
    if (point != std::string::npos) out += "." + digitsFraction;
    return out;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct instead of a shared static one.
    localtime_r(&now, &local);
    return local;
}

std::string MinutesSeconds(const std::tm& when) {
    return TwoDigits(when.tm_min) + TwoDigits(when.tm_sec);
}

std::string MonthDayYear(const std::tm& when) {
    // tm_mon counts from 0 and tm_year from 1900, hence the adjustments.
    return TwoDigits(when.tm_mon + 1) + "-" + TwoDigits(when.tm_mday) + "-" + TwoDigits(when.tm_year + 1900);
}

std::string ShortDate(const std::tm& when) {
    return std::to_string(when.tm_mon + 1) + "/" + std::to_string(when.tm_mday) + "/" +
           std::to_string(when.tm_year + 1900);
}

std::string NowMinutesSeconds() {
    return MinutesSeconds(LocalNow());
}
std::string TodayMonthDayYear() {
    return MonthDayYear(LocalNow());
}
std::string TodayShortDate() {
    return ShortDate(LocalNow());
}

}  // namespace oz
