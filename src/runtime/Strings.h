#pragma once
// String helpers counted from 1, the way the program's texts are described.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace oz {

long Len(const std::string& s);
// Mid(s, start) / Mid(s, start, length): start counts from 1; a start past the end gives "";
// start below 1 or a negative length raises 5.
std::string Mid(const std::string& s, long start);
std::string Mid(const std::string& s, long start, long length);
std::string Left(const std::string& s, long length);   // negative length raises 5
std::string Right(const std::string& s, long length);  // negative length raises 5
// Position (from 1) of `find` in `s` at or after `start`; 0 when absent. An empty `find` gives
// `start` when start <= Len(s) + 1. start below 1 raises 5.
long InStr(const std::string& s, const std::string& find);
long InStr(long start, const std::string& s, const std::string& find);
long InStrRev(const std::string& s, const std::string& find);
// Whether `part` occurs in `text` (an empty part always does), in one walk over the text: the
// library search calls memchr at every place the part's first character stands, which on a term's
// few letters, or on a line where that character is common (the "^" of "^-"), costs more than the
// search.
inline bool HoldsInWalk(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    if (part.empty()) return true;
    const std::size_t last = text.size() - part.size();
    for (std::size_t at = 0; at <= last; ++at) {
        if (text[at] != part.front()) continue;
        std::size_t k = 1;
        while (k < part.size() && text[at + k] == part[k]) ++k;
        if (k == part.size()) return true;
    }
    return false;
}
// The same, with a text longer than a few letters left to the library: memchr's wide reads pay off
// there when the part's first character is rare.
inline bool Holds(std::string_view text, char c) {
    if (text.size() > 16) return text.find(c) != std::string_view::npos;
    for (const char at : text)
        if (at == c) return true;
    return false;
}
inline bool Holds(std::string_view text, std::string_view part) {
    if (part.size() == 1) return Holds(text, part.front());
    if (text.size() > 16) return text.find(part) != std::string_view::npos;
    return HoldsInWalk(text, part);
}
// Whether any of `chars` occurs in `text`, in one walk.
inline bool HoldsAnyOf(std::string_view text, std::string_view chars) {
    for (const char c : text)
        for (const char wanted : chars)
            if (c == wanted) return true;
    return false;
}
// Replace every occurrence (count -1) or the first `count` occurrences.
std::string Replace(const std::string& s, const std::string& find, const std::string& with, long count = -1);
// Split at every delimiter; an empty text gives no parts.
std::vector<std::string> Split(const std::string& s, const std::string& delimiter);
// Part `index` (from 0) of the split text; a missing part raises 9.
std::string SplitPart(const std::string& s, const std::string& delimiter, long index);
// Trim blanks only (not tabs or line breaks).
std::string Trim(const std::string& s);
std::string LTrim(const std::string& s);
std::string RTrim(const std::string& s);
std::string UCase(const std::string& s);
std::string LCase(const std::string& s);
std::string Space(long count);
std::string Chr(int code);
int Asc(const std::string& s);  // code of the first character; empty raises 5

// Number formats the program names: "#.0", "#.#0", "#.##0" (no leading zero, rounded half away
// from zero as a format does), "0.00" and friends. A pattern holds "#" and "0" digit places and at
// most one "."; a "0" place is always written, a "#" place only when it holds a needed digit.
std::string Format(double value, const std::string& pattern);

// Dates and clock: "mmss" of the current time, "mm-dd-yy" and the short date ("m/d/yyyy") of today.
std::string NowMinutesSeconds();
std::string TodayMonthDayYear();
std::string TodayShortDate();
// The same for a given local time, for callers that already hold one and for tests.
std::string MinutesSeconds(const std::tm& when);
std::string MonthDayYear(const std::tm& when);
std::string ShortDate(const std::tm& when);
// The local time now.
std::tm LocalNow();

}  // namespace oz
