#pragma once
// Pieces of the working expression around one group of the current level, for the routines that
// rewrite a group and put the expression back together.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace oz {

struct TermRec;
struct GroupRec;

// The non-empty tokens from..to, each trimmed of blanks, joined.
std::string TokenText(long from, long to);
// The same written onto the end of `out`.
void AppendTokenText(std::string& out, long from, long to);

// The expression before group `group` of the current level, up to and including its opening token;
// for the right-hand side at level 0, the left-hand side followed by "=".
std::string GroupPrefix(int16_t group);

// The expression from the group's closing token on.
std::string GroupSuffix(int16_t group);

// Whether a closed group stands between where the parser starts a group's factor and the group:
// after a group over a number, +2-(+3)/2(+5), the factor search runs back into the first group, so
// the factor of the second is not written in front of it alone, and rewriting the line from its
// start would cut the first group open.
bool FactorReachesIntoAGroup(const GroupRec& g);

// Every "^1" that is a whole exponent removed (x^1 becomes x; x^12 and x^1.5 stay).
std::string RemovePowerOne(const std::string& text);
// The same written onto the end of `out`.
void AppendWithoutPowerOne(std::string& out, const std::string& text);
// A whole exponent 1 ("^1") starts at `at`: the 1 of 12 or 1.5 belongs to a larger exponent.
inline bool WholePowerOneAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size() || text[at] != '^' || text[at + 1] != '1') return false;
    const char next = at + 2 < text.size() ? text[at + 2] : '\0';
    return !std::isdigit(static_cast<unsigned char>(next)) && next != '.';
}
// Drops the blanks at both ends of a line that grows a term at a time: a trimmed copy for each
// term would be quadratic.
void TrimInPlace(std::string& text);
// `text` without the blanks at its ends written onto the end of `out`, with no trimmed copy.
void AppendTrimmed(std::string& out, const std::string& text);

// A fraction written with its exponent after the denominator, (3/2)^2: the power is the whole
// fraction's, not its numerator's.
bool IsRaisedWrittenFraction(const TermRec& t);

// A 0 with a negative power of its own (0^-2, (0/3)^-2): 1 over 0, no value, and no 0 to drop.
bool ZeroToNegativePower(const TermRec& t);

// Whether a decimal sum formed in group `group` (at the current level), which holds `numbers` number
// terms, is worked on further, and into `total` the value whose places it must keep when the number
// texts cut it to seven digits. Inside bars or parentheses that the line works on, every sum is, and
// that work may bring the answer down to the places the cut loses: 0 (-|9111+1/3011|+9111 is about
// -.0003). In the line's own sum, or in a group that is the whole line, a sum that another number
// takes on is, towards the value of the group's numbers.
bool DecimalSumWorkedOn(int16_t group, int16_t numbers, double& total);

// A number over a number, each written with its own power (3^3/2^2): the two powers, read from the
// numerator's and the denominator's exponent texts; false unless the denominator carries a power of
// its own.
bool ReadPowersAboveAndBelow(const TermRec& t, float& above, float& below);
// Such a term's magnitude written back with both its powers.
std::string PowersAboveAndBelowText(const TermRec& t, float above, float below);

}  // namespace oz
