#include "engine/Tokens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Tables.h"
#include "engine/TermModel.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// Cell i of Tokens, with indexes below 0 read as 0.
const std::string& TokenAt(long i) {
    return Tokens(std::max(i, 0L));
}

// A token that starts with a digit: a single digit, or a whole number the typed line already
// holds as one cell (a plain text range "0" to "9" would leave out "98" and "999").
bool IsDigitText(const std::string& t) {
    return !t.empty() && t[0] >= '0' && t[0] <= '9';
}

// The characters a number can hold besides its digits and a sign.
constexpr std::string_view kNumberMarks = ".~E/";

// What GroupNumberTokens makes of a one-character cell: a digit, a sign (part of a number only after
// "E"), one of the other characters a number can hold (".", "~", "E", "/"), or none of them.
enum class NumberCharKind : uint8_t { kNone, kDigit, kSign, kMark };
constexpr auto kNumberCharKinds = [] {
    std::array<NumberCharKind, 256> kinds{};
    for (char c = '0'; c <= '9'; ++c) kinds[static_cast<unsigned char>(c)] = NumberCharKind::kDigit;
    for (const char c : std::string_view("+-")) kinds[static_cast<unsigned char>(c)] = NumberCharKind::kSign;
    for (const char c : kNumberMarks) kinds[static_cast<unsigned char>(c)] = NumberCharKind::kMark;
    return kinds;
}();

// The sign put before a non-empty cell: "-" only before a negative leading number. A single
// character or a cell that cannot start a number reads as 0, so the number is read only where it
// may be negative or out of range.
const char* SignBefore(const std::string& next) {
    const char c = next[0];
    const bool mayStartNumber = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == ' ';
    if (next.size() == 1 || !mayStartNumber) return "+";
    return LeadingValue(next) >= 0 ? "+" : "-";
}

// Whether the cell C, followed by `next`, is one that NormalizeTokens' rebuild changes more than
// where it stands: a bar, a "(" or "=" before a cell it puts a sign in front of, or a "*" before "("
// it may drop.
inline bool ChangesInRebuildAt(const std::string& c, const std::string& next) {
    if (c.size() != 1) return false;
    switch (c[0]) {
        case '|':
            return true;
        case '(':
        case '=':
            return !next.empty() && !IsOperator(next);
        case '*':
            return IsChar(next, '(');
        default:
            return false;
    }
}

// Whether the "(" at cell `open` closes on a ")" followed by "/": a numerator that a power's step
// wrote out over its number. The key filter takes no "/" after ")", so only the engine writes one.
bool GroupOverNumber(long open) {
    int depth = 0;
    for (long k = open; k <= TokenCount + 1; ++k) {
        const std::string& t = TokenAt(k);
        if (IsChar(t, '(')) ++depth;
        if (IsChar(t, ')') && --depth == 0) return IsChar(TokenAt(k + 1), '/');
        if (t.empty()) return false;
    }
    return false;
}

// Whether NormalizeTokens' rebuild of the line changes more than where the cells stand. A line
// reaching the end of the table (or a count below 0) is rebuilt as well, and the rebuild raises where
// the line passes the table.
bool ChangesInRebuild() {
    const long last = TokenCount + 1;
    if (TokenCount < 0 || last + 1 > Tokens.Upper()) return true;
    const auto tokens = Tokens.CellsTo(last + 1);
    for (std::size_t i = 0; i <= static_cast<std::size_t>(last); ++i) {
        if (ChangesInRebuildAt(tokens[i], tokens[i + 1])) return true;
    }
    return false;
}

// Where CountTokens finds the first "=" and the first empty cell in cells 0 to last - 1 (-1 for
// none): the first empty cell overall, and the first one after that "=".
struct FirstCells {
    long equals = -1;
    long empty = -1;
    long emptyAfterEquals = -1;
};

// Cells 0 to last - 1 of Tokens move one on, to 1 to last; the caller writes cell 0. The walk notes
// where the first "=" and empty cells were, which a count of the moved line reads.
FirstCells MoveCellsOn(long last) {
    const auto cells = Tokens.CellsTo(last);  // raises past the table
    FirstCells first;
    // Walked from the end: the last "=" and empty cell met are the first ones of the line.
    for (auto k = static_cast<std::size_t>(last); k >= 1; --k) {
        std::string& from = cells[k - 1];
        // A one-character cell is written as that character, not moved as a whole string.
        if (from.size() == 1) {
            const char c = from[0];
            if (c == '=') {
                first.equals = static_cast<long>(k - 1);
                first.emptyAfterEquals = first.empty;
            }
            SetCharCell(cells[k], c);
        } else if (from.empty()) {
            // The empty cells past the line, moved onto empty cells: only a cell that holds something
            // is cleared.
            first.empty = static_cast<long>(k - 1);
            if (!cells[k].empty()) cells[k].clear();
        } else {
            cells[k] = std::move(from);
        }
    }
    return first;
}

}  // namespace

std::string JoinCells(std::span<const std::string> cells) {
    std::string s;
    for (const std::string& cell : cells) s += cell;
    return s;
}

void SplitToTokens(const std::string& Text) {
    const long length = Len(Text);
    // A text is stored whole or not at all: cells stop at 2000.
    if (length > 2001) Raise(kSubscriptOutOfRange);
    if (length > 0) {
        // The cells the text fills are written over, not cleared first.
        const auto cells = Tokens.CellsTo(length - 1);
        for (long i = 0; i < length; ++i)
            SetCharCell(cells[static_cast<std::size_t>(i)], Text[static_cast<std::size_t>(i)]);
    }
    // Nothing of an earlier line follows the text.
    Tokens.ClearFrom(length);
    TokenCount = static_cast<int16_t>(length + 1);
}

void GroupNumberTokens() {
    // The new sequence is written over the old one: cell j is written only once cell i >= j has
    // been read, and the cells read behind i (i - 1) are never written before they are read, so
    // every look at the old line still sees it. Cells 0 to j hold the new sequence.
    long j = -1;
    bool inNumber = false;
    const TokenTable& tokens = Tokens;
    auto cell = [&tokens](long k) -> const std::string& { return tokens(std::max(k, 0L)); };
    // The count stays as it is during the walk: read once, not again after every cell written.
    const long last = TokenCount - 1;
    // The cells written lie behind the one read, up to the last one read inside the table (a count
    // past it raises where the reading gets there).
    const std::span<std::string> out = Tokens.CellsTo(std::min(last, Tokens.Upper()));
    // Cell `at` of the new sequence takes cell i of the old one, unless it is that cell.
    auto startCell = [&out, &tokens](long at, long i) {
        if (at != i) CopyCell(out[static_cast<std::size_t>(at)], tokens(i));
    };
    // Whether the old cell before the one read is "E", which takes a sign into its number.
    bool afterE = false;
    for (long i = 0; i <= last; ++i) {
        const std::string& t = tokens(i);
        const bool signTaken = afterE;
        afterE = IsChar(t, 'E');
        if (t.size() == 1) {
            // Most of a line is one-character cells: a digit goes on with the number it is in or
            // starts one, and a character no number takes in (a sign only after "E") is a cell of
            // its own. The rest of a number's characters are looked at below.
            const char c = t[0];
            switch (kNumberCharKinds[static_cast<unsigned char>(c)]) {
                case NumberCharKind::kDigit:
                    if (inNumber) {
                        // Written behind the cell read: the number started before it (j < i).
                        out[static_cast<std::size_t>(j)].push_back(c);
                        continue;
                    }
                    if (++j != i) SetCharCell(out[static_cast<std::size_t>(j)], c);
                    inNumber = true;
                    continue;
                case NumberCharKind::kSign:
                    if (signTaken) break;
                    [[fallthrough]];
                case NumberCharKind::kNone:
                    if (++j != i) SetCharCell(out[static_cast<std::size_t>(j)], c);
                    inNumber = false;
                    continue;
                case NumberCharKind::kMark:
                    break;
            }
        }
        if (t.empty()) continue;
        const bool numberPart = IsDigitText(t) || IsChar(t, '.') || IsChar(t, '~') || IsChar(t, 'E') ||
                                IsChar(t, '/') || (IsSign(t) && signTaken);
        if (!numberPart) {
            startCell(++j, i);
            inNumber = false;
        } else if (!inNumber) {
            startCell(++j, i);
            inNumber = IsNumberCell(t) || IsChar(t, '.') || IsChar(t, '~');
        } else if (!IsChar(t, '/')) {
            out[static_cast<std::size_t>(j)] += t;
        } else {
            const bool inExponent =
                IsChar(cell(j - 1), '^') || (IsChar(cell(j - 2), '^') && IsChar(cell(j - 1), '-'));
            // A divisor's number ends at the next bar: x/2/3 divides by 2 and then by 3. After a
            // fraction of numbers the bar is the division sign between two fractions, as the line
            // shows it: 1/2/3/4 divides 1/2 by 3/4.
            const bool divisor = IsChar(cell(j - 1), '/') && !IsNumericFraction(cell(j - 2));
            if (inExponent || divisor || IsNumericFraction(cell(j))) {
                startCell(++j, i);
                inNumber = false;
            } else {
                const std::string& after = tokens(i + 2);
                // The bar joins only a divisor that joins it in turn: one grouped without its 0
                // (".5", as a line grouped once before holds it) stays a cell of its own, and so
                // does the bar, or the number would end on a bar with nothing below it.
                const std::string& divisor = tokens(i + 1);
                const bool joins =
                    IsNumberCell(divisor) && IsDigitText(divisor) && !IsChar(TokenAt(i - 1), ')') &&
                    (IsChar(after, '.') || IsOperator(after) || IsChar(after, '(') || IsChar(after, '|') ||
                     IsChar(after, ')') || after.empty() || IsNumberCell(after));
                if (joins) {
                    out[static_cast<std::size_t>(j)] += t;
                } else {
                    startCell(++j, i);
                    inNumber = false;
                }
            }
        }
    }
    // Nothing of the old line follows the new one.
    Tokens.ClearFrom(j + 1);
    TokenCount = static_cast<int16_t>(j + 4);
}

namespace {

// What CountTokens finds in a line NormalizeTokens made by moving every cell one on, from what the
// move found: the count is set, and the first "=" (or the count) is returned. The cell after the
// last one moved to is empty.
// A line NormalizeTokens made by moving every cell one on: where the move found the first "=" and
// empty cells, and the last cell moved to.
struct MovedLine {
    FirstCells first;
    long last = 0;
};

int16_t CountMovedLine(const MovedLine& moved) {
    const FirstCells& first = moved.first;
    const long last = moved.last;
    if (first.empty >= 0 && (first.equals < 0 || first.empty < first.equals)) {
        TokenCount = static_cast<int16_t>(first.empty + 1);
        return TokenCount;
    }
    const long afterEquals = first.emptyAfterEquals;
    TokenCount = static_cast<int16_t>(first.equals >= 0 && afterEquals >= 0 ? afterEquals + 1 : last + 1);
    if (TokenCount > Tokens.Upper()) Raise(kSubscriptOutOfRange);
    return static_cast<int16_t>(first.equals >= 0 ? first.equals + 1 : TokenCount);
}

// NormalizeTokens. A line whose cells only move on returns what the move found; any other nothing.
std::optional<MovedLine> Normalize() {
    const TokenTable& tokens = Tokens;
    if (!IsSign(tokens(0))) {
        // The cells up to the count move one on (the cell at the count is dropped) for the sign.
        if (TokenCount >= 1) MoveCellsOn(TokenCount);
        Tokens(0) = "+";
        ++TokenCount;
    }
    // A sign goes in after every "=" that has none. A sign put in moves the rest on from the line
    // as it was before the first one, taken when it is first needed; past it that line is empty.
    std::vector<std::string> before;
    bool copied = false;
    const long scanTo = TokenCount + 1;
    for (long i = 0; i <= scanTo; ++i) {
        if (!IsChar(tokens(i), '=')) continue;
        ++i;
        if (IsSign(tokens(i))) continue;
        if (!copied) {
            const auto cells = Tokens.CellsTo(TokenCount + 1);
            before.assign(cells.begin(), cells.end());
            copied = true;
        }
        Tokens(i) = "+";
        for (long k = i + 1; k <= TokenCount + 1; ++k) {
            const auto at = static_cast<std::size_t>(k - 1);
            Tokens(k) = at < before.size() ? before[at] : std::string();
        }
        ++TokenCount;
    }
    if (!ChangesInRebuild()) {
        // The rebuild below would copy every cell one on as it stands: move them there instead.
        const long last = TokenCount + 2;
        const FirstCells first = MoveCellsOn(last);
        Tokens(0).clear();
        TokenCount = static_cast<int16_t>(last + 1);
        Tokens.ClearFrom(TokenCount);
        return MovedLine{first, last};
    }
    // The new line, from cell 1: a work table that ends where Tokens does.
    std::vector<std::string> out(1);
    out.reserve(static_cast<std::size_t>(TokenCount) + 8);
    auto put = [&out]() -> std::string& {
        if (out.size() > static_cast<std::size_t>(Tokens.Upper())) Raise(kSubscriptOutOfRange);
        return out.emplace_back();
    };
    bool barOpen = false;
    const long lastRead = TokenCount + 1;
    for (long i = 0; i <= lastRead; ++i) {
        const std::string& c = tokens(i);
        const std::string& next = tokens(i + 1);
        const bool bar = IsChar(c, '|');
        if (bar) barOpen = !barOpen;
        if (bar && !barOpen && !IsSign(next) && !next.empty()) {
            CopyCell(put(), c);
            // What follows a closing bar without an operator multiplies the value (|-3|2 is 3*2), a
            // power raises it and a ")" closes around it: none of them is a term added on.
            if (!IsChar(next, '^') && !IsChar(next, ')') && !IsOperator(next) && !IsChar(next, '=')) {
                put() = "*";
            }
        } else if (IsChar(c, '(') || bar || IsChar(c, '=')) {
            CopyCell(put(), c);
            // A sign before "*" or "/" (after a closing bar) would put two operators in a row.
            if (!next.empty() && !IsOperator(next)) put() = SignBefore(next);
        } else if (IsChar(c, '*') && IsChar(next, '(') && !IsChar(TokenAt(i - 2), '^') &&
                   !IsNumericFraction(TokenAt(i - 1))) {
            // A "*" before "(" stays only after a letter-bearing fraction such as x/2*(...), and
            // before a numerator written out over its number, 3^2/5*(2*2)/6, after a fraction or a
            // group: without it the fraction would be read, and drawn, as one with the one before,
            // and after a group, (3)*(2)/2(1), the number below the bar would be the next group's
            // factor with no term of its own.
            const bool letters =
                (IsLetter(TokenAt(i - 3)) || IsLetter(TokenAt(i - 4)) || IsLetter(TokenAt(i - 5))) &&
                !IsChar(TokenAt(i - 3), ')');
            const bool afterFraction = IsChar(TokenAt(i - 2), '/');
            const bool keep = (afterFraction && letters) ||
                              ((afterFraction || IsChar(TokenAt(i - 1), ')')) && GroupOverNumber(i + 1));
            if (keep) CopyCell(put(), c);
        } else {
            CopyCell(put(), c);
        }
    }
    Tokens(0).clear();
    const long n = static_cast<long>(out.size()) - 1;
    for (long k = 1; k <= n; ++k) Tokens(k) = std::move(out[static_cast<std::size_t>(k)]);
    TokenCount = static_cast<int16_t>(n + 1);
    Tokens.ClearFrom(TokenCount);
    return std::nullopt;
}

}  // namespace

void NormalizeTokens() {
    Normalize();
}

int16_t NormalizeAndCountTokens() {
    const std::optional<MovedLine> moved = Normalize();
    if (!moved) return CountTokens();
    return CountMovedLine(*moved);
}

std::string JoinTokens() {
    return JoinCells(Tokens.CellsTo(TokenCount + 5));
}

bool TokensHold(char C) {
    const auto tokens = Tokens.CellsTo(TokenCount + 5);
    return std::any_of(tokens.begin(), tokens.end(),
                       [C](const std::string& t) { return t.find(C) != std::string::npos; });
}

std::string JoinInputChars() {
    std::string s;
    // Every cell: a cell not made yet is empty.
    for (const std::string& cell : InputChars) s += cell;
    return s;
}

void CollectVariables() {
    VarCount = 1;
    // Names 0 to 20 end up empty but for those found. A name found is written over the one that
    // stands there (most often the same letter, from the last parse); the rest are cleared at the end,
    // or before a longer name is looked up among them.
    VarNames.ClearRange(0, 0);
    // Read through the const table: the scan hands out no cell for writing. A count past the table
    // raises once every cell in it is taken in, as reading the cell past the last one does.
    const auto chars = InputChars.CellsTo(std::min<long>(InputCharCount, InputChars.Upper()));
    // The one-letter names taken so far, one bit each from "A" to "z": no search of the names for
    // the typed characters, almost all of which are one character.
    uint64_t taken = 0;
    for (const std::string& c : chars) {
        if (c.size() == 1) {
            const char letter = c[0];
            if (!IsLetterChar(letter)) continue;
            const uint64_t bit = uint64_t{1} << (letter - 'A');
            if (taken & bit) continue;
            taken |= bit;
        } else {
            if (!IsLetter(c)) continue;
            VarNames.ClearRange(VarCount, 20);
            if (FindVariable(c) != 0) continue;
        }
        CopyCell(VarNames(VarCount), c);
        ++VarCount;
    }
    VarNames.ClearRange(VarCount, 20);
    if (InputCharCount > InputChars.Upper()) Raise(kSubscriptOutOfRange);
}

int16_t FindVariable(const std::string& S) {
    const auto& names = VarNames;
    for (long i = 0; i <= VarCount; ++i) {
        if (names(i) == S) return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t FindEquals() {
    // Cells past the table are read only when no "=" comes before them, and then raise.
    const auto tokens = Tokens.CellsTo(std::min<long>(TokenCount, Tokens.Upper()));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (IsChar(tokens[i], '=')) return static_cast<int16_t>(i);
    }
    if (TokenCount > Tokens.Upper()) Raise(kSubscriptOutOfRange);
    return TokenCount;
}

bool IsNumericFraction(const std::string& S) {
    if (IsOperator(S)) return false;
    for (std::size_t p = 1; p < S.size(); ++p) {
        if (S[p] == '/' && S[p - 1] >= '0' && S[p - 1] <= '9') return true;
    }
    return false;
}

int16_t BinStrToInt(const std::string& S) {
    double sum = 0;
    const std::size_t n = S.size();
    for (std::size_t p = 0; p < n; ++p) {
        if (S[p] == '1') sum += std::ldexp(1.0, static_cast<int>(n - 1 - p));
    }
    return ToInteger(sum);
}

}  // namespace oz
