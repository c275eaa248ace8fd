#pragma once
// Step markup read as mathematics, into the exact expressions of GiNaC: the oracle that the
// differential test holds the engine's answers against. It knows only the markup grammar (stacked
// fractions, raised parts, roots, bars, implied products), never the engine's own reading of it.
#include <ginac/ginac.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace oz::differential {

// The letters a problem may use, one symbol each for the whole run.
const GiNaC::symbol& Letter(char name);

// The value of a markup expression, or nothing when the text is not one (an unclosed construct,
// a dangling operator, a division by zero, a power GiNaC cannot take). outgrowsFloat tells whether
// some value met on the way, as the engine meets them (products from the left, numerators before
// denominators, groups multiplied out term by term, reciprocals into the factors after them), has
// more digits than the number texts write (seven): a decimal of the markup counts all its digits,
// and every value its digits at `places` when the settings write decimals to that many places.
std::optional<GiNaC::ex> ReadMarkup(const std::string& markup, bool* outgrowsFloat = nullptr,
                                    int places = -1);

// A value the program may write anew on a line after this markup: a number or a fraction of it, a
// product of its factors (the factor in front of a group times each of its terms, a power's factors
// multiplied one by one), a partial sum or the sum of two of its terms; a value with letters gives
// the coefficient of each of its terms. `product` marks a product or a power: it may keep more
// places than the settings round to.
struct ValueMet {
    GiNaC::numeric value;
    bool product = false;
};
std::vector<ValueMet> ValuesMet(const std::string& markup);

// A term of an expanded value split into its number and its letters (roots among them).
struct Term {
    GiNaC::numeric coefficient = 1;
    GiNaC::ex letters = 1;
};
std::vector<Term> TermsOf(const GiNaC::ex& value);

// Whether the text is markup of the grammar, whatever its value: a division by 0 or 0 to a negative
// power is still a complete line.
bool WellFormed(const std::string& markup);

// The values a letter-free line can end on in decimal mode at `places`, each way the program may round
// on the way: a number written as a decimal is the exact one rounded half to even to the places and to
// the seven significant digits of the number texts, and a product may keep four places first. Every
// typed number, stacked fraction, power, root, bar, product and partial sum may be so rounded or kept
// exact, and the range is the hull of both. Nothing for letters or where a divisor's range holds 0.
struct Range {
    GiNaC::numeric lo, hi;
    bool worked = false;  // worked from other values, in an order the program may change
};
std::optional<Range> RoundedRange(const std::string& markup, int places);

// The number rounded half to even to `places` and to seven significant digits.
GiNaC::numeric RoundedNumber(const GiNaC::numeric& value, int places);

// The number rounded half to even to seven significant digits, however small: the number texts'
// own rounding of a product they keep whole.
GiNaC::numeric SevenDigitNumber(const GiNaC::numeric& value);

// Half a unit of the last place a number near `value` can show at `places`: seven significant digits
// leave fewer places to a number of many whole digits.
GiNaC::numeric HalfUnit(const GiNaC::numeric& value, int places);

// An equation "left=right" or "left$right" split at its relation mark.
struct Relation {
    std::string left, right;
    char mark = 0;  // '=' or '$' (not equal); 0 when the line holds neither
};
Relation SplitRelation(const std::string& markup);

// True when the number texts of the markup are written as decimals (a point or an exponent form).
bool HasDecimalNumber(const std::string& markup);

// The expression with each letter given the rational value of the map.
GiNaC::ex Substitute(const GiNaC::ex& e, const std::map<char, GiNaC::numeric>& values);

// Exactly equal: the difference expands to zero, or, for roots that GiNaC leaves unmerged,
// vanishes to far beyond any float's reach at high precision.
bool ExactlyEqual(const GiNaC::ex& a, const GiNaC::ex& b);

// Equal within a relative tolerance (both must evaluate to real numbers).
bool NearlyEqual(const GiNaC::ex& a, const GiNaC::ex& b, double relative, double absolute);

}  // namespace oz::differential
