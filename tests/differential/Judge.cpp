#include "Judge.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "MarkupValue.h"
#include "engine/TopicIds.h"
#include "runtime/RuntimeError.h"

namespace oz::differential {

namespace {

using Values = std::map<char, GiNaC::numeric>;
using ValueSets = std::vector<Values>;

// A few rational values for the letters, none of them a root of the small polynomials typed.
const ValueSets& LetterValues() {
    static const std::vector<Values> sets = {
        {{'x', GiNaC::numeric(3, 7)},
         {'y', GiNaC::numeric(-5, 11)},
         {'a', GiNaC::numeric(2, 3)},
         {'b', GiNaC::numeric(7, 5)},
         {'t', GiNaC::numeric(5, 13)}},
        {{'x', GiNaC::numeric(-2)},
         {'y', GiNaC::numeric(5, 3)},
         {'a', GiNaC::numeric(-7, 2)},
         {'b', GiNaC::numeric(1, 9)},
         {'t', GiNaC::numeric(4)}},
        {{'x', GiNaC::numeric(17, 19)},
         {'y', GiNaC::numeric(3)},
         {'a', GiNaC::numeric(11, 4)},
         {'b', GiNaC::numeric(-3, 8)},
         {'t', GiNaC::numeric(-9, 10)}},
    };
    return sets;
}

// A value typed into a box as the number it is: 7, -.5, 2.25 (nothing when it is no plain decimal).
std::optional<GiNaC::numeric> ExactDecimal(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    GiNaC::numeric value = 0;
    GiNaC::numeric scale = 1;
    bool digits = false;
    bool point = false;
    for (std::size_t k = negative ? 1 : 0; k < text.size(); ++k) {
        if (text[k] == '.' && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(text[k]))) {
            value = value * 10 + (text[k] - '0');
            if (point) scale *= 10;
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return negative ? -value / scale : value / scale;
}

// Evaluating Polynomials is judged at the values entered in its boxes, which the Solve asks for in
// the order its letters were first typed; nothing when an answer is not a number.
std::optional<ValueSets> EnteredValues(const fuzz::Case& c, const std::string& typed) {
    Values values;
    std::size_t next = 0;
    for (char ch : typed) {
        if (!std::islower(static_cast<unsigned char>(ch)) || values.count(ch)) continue;
        if (next >= c.answers.size() || !c.answers[next]) return std::nullopt;
        const auto value = ExactDecimal(*c.answers[next++]);
        if (!value) return std::nullopt;
        values[ch] = *value;
    }
    return ValueSets{values};
}

// The places of a value's decimal, when it ends within `most` of them: 2.25 has 2, 1/3 none.
std::optional<int> PlacesOf(const GiNaC::numeric& value, int most) {
    GiNaC::numeric scaled = value;
    int places = 0;
    for (; places < most && !scaled.is_integer(); ++places) scaled *= 10;
    if (!scaled.is_integer()) return std::nullopt;
    return places;
}

// A value as the Solve writes the number put in: 7, -.5, 2.25.
std::string DecimalText(const GiNaC::numeric& value) {
    GiNaC::numeric scaled = GiNaC::abs(value);
    const int places = PlacesOf(scaled, 20).value_or(20);
    for (int k = 0; k < places; ++k) scaled *= 10;
    std::ostringstream digits;
    digits << scaled;
    std::string text = digits.str();
    if (places > 0) {
        text.insert(0, static_cast<std::size_t>(std::max(0, places + 1 - static_cast<int>(text.size()))),
                    '0');
        text.insert(text.size() - static_cast<std::size_t>(places), ".");
        if (text[0] == '0') text.erase(0, 1);
    }
    return (value < 0 ? "-" : "") + text;
}

// The markup with each letter written as its value in parentheses, as the Solve substitutes it.
std::string SubstitutedMarkup(const std::string& markup, const Values& values) {
    std::string text;
    for (char ch : markup) {
        const auto it = values.find(ch);
        text += it == values.end() ? std::string(1, ch) : "(" + DecimalText(it->second) + ")";
    }
    return text;
}

// A problem and the values of its letters it is judged at.
struct Judging {
    const fuzz::Case& c;
    ValueSets sets;
};

bool HasLetter(const std::string& markup) {
    for (char ch : markup)
        if (std::islower(static_cast<unsigned char>(ch))) return true;
    return false;
}

// The sizes a decimal value is held within, at the letter values: the sum over its terms of each term
// without its number, and the sum of the terms' magnitudes. A decimal coefficient is rounded to the
// places the settings round to, and its letters carry that rounding with them (.2/x^3 for 1/(6x^3)
// at one place is right, though at x = 3/7 the two differ by .4); a float keeps seven digits of each
// coefficient, so terms that cancel carry the rounding of their own size (107298.8a+378873.8 for
// 107298.75a+378873.75 at four places). A letter-free value has a letter size of 1.
struct Sizes {
    double letters = 1;
    double terms = 0;
};

Sizes TermSizes(const GiNaC::ex& exact, const Values& v) {
    Sizes sizes;
    try {
        double letterSum = 0;
        for (const Term& t : TermsOf(exact)) {
            const GiNaC::ex term = t.coefficient * t.letters;
            const GiNaC::ex& letters = t.letters;
            auto size = [&v](const GiNaC::ex& e) {
                const GiNaC::ex value = GiNaC::evalf(Substitute(e, v));
                return GiNaC::is_a<GiNaC::numeric>(value) && GiNaC::ex_to<GiNaC::numeric>(value).is_real()
                           ? std::fabs(GiNaC::ex_to<GiNaC::numeric>(value).to_double())
                           : 0.0;
            };
            letterSum += size(letters);
            sizes.terms += size(term);
        }
        sizes.letters = std::max(1.0, letterSum);
    } catch (const std::exception&) {
    }
    return sizes;
}

// A decimal answer is held to the places the settings round to, and to a float's seven digits.
bool CloseEnough(const fuzz::Case& c, const GiNaC::ex& answer, const GiNaC::ex& exact, const Sizes& sizes) {
    const double places = c.useFraction ? 7 : c.roundDigits;
    return NearlyEqual(answer, exact, 1e-5, 4 * std::pow(10.0, -places) * sizes.letters + 1e-5 * sizes.terms);
}

bool Equal(const Judging& j, bool decimal, const GiNaC::ex& answer, const GiNaC::ex& exact) {
    for (const Values& v : j.sets) {
        const GiNaC::ex a = Substitute(answer, v), e = Substitute(exact, v);
        if (!(decimal ? CloseEnough(j.c, a, e, TermSizes(exact, v)) : ExactlyEqual(a, e))) return false;
    }
    return true;
}

// The top-level terms of a letter-free answer, split at signs outside constructs and groups.
std::vector<std::string> TopTerms(const std::string& s) {
    std::vector<std::string> terms;
    std::string term;
    int depth = 0;
    char open = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char ch = s[k];
        if (open) {
            if (ch == open) open = 0;
        } else if (ch == '#' || ch == '~' || ch == '^') {
            open = ch;
        } else if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            --depth;
        } else if ((ch == '+' || ch == '-') && depth == 0 && !term.empty() && term.back() != 'E') {
            terms.push_back(term);
            term.clear();
        }
        term += ch;
    }
    if (!term.empty()) terms.push_back(term);
    return terms;
}

// A value still to be worked: groups, bars, products, powers, two numbers to add, a fraction not
// in lowest terms, or two roots of one radicand.
bool Unfinished(const std::string& answer) {
    if (answer.find_first_of("()|*^{/") != std::string::npos) {
        // A "/" inside a stacked fraction is its bar, not a division to do.
        std::string outside;
        char open = 0;
        for (char ch : answer) {
            if (open) {
                if (ch == open) open = 0;
                continue;
            }
            if (ch == '#') open = ch;
            outside += ch;
        }
        if (outside.find_first_of("()|*^{/") != std::string::npos) return true;
    }
    int plain = 0;
    std::map<std::string, int> radicands;
    for (const std::string& term : TopTerms(answer)) {
        const std::size_t root = term.find('~');
        if (root != std::string::npos) {
            if (++radicands[term.substr(root)] > 1) return true;
            continue;
        }
        if (++plain > 1) return true;
        const std::size_t bar = term.find('#');
        if (bar != std::string::npos) {
            const std::string inner = term.substr(bar + 1, term.find('#', bar + 1) - bar - 1);
            const auto value = ReadMarkup(inner);
            const std::size_t slash = inner.find('/');
            if (!value || slash == std::string::npos) return true;
            const auto num = ReadMarkup(inner.substr(0, slash)), den = ReadMarkup(inner.substr(slash + 1));
            // A fraction is finished when its parts are the lowest-terms numerator and denominator.
            if (!num || !den || !GiNaC::is_a<GiNaC::numeric>(*value)) return false;
            const GiNaC::numeric& q = GiNaC::ex_to<GiNaC::numeric>(*value);
            if (!q.is_rational() || q.is_integer()) return true;
            if (!(GiNaC::abs(q.numer()) - GiNaC::abs(*num)).is_zero() || !(q.denom() - *den).is_zero())
                return true;
        }
    }
    return false;
}

// A line that ends on an operator: the Solve took a line the student had not finished typing.
bool EndsOnASign(const std::string& line) {
    const std::size_t end = line.find_last_not_of(" []");
    return end != std::string::npos && std::string("+-*/{=").find(line[end]) != std::string::npos;
}

// A product with no sum in it: a sign only in front and in exponents.
bool OneTerm(const std::string& text) {
    bool raised = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '^') raised = !raised;
        if (!raised && k > 0 && (text[k] == '+' || text[k] == '-')) return false;
    }
    return true;
}

// A stacked fraction of a line: its text between the marks and where its bar stands outside groups.
struct Stacked {
    std::string inner;
    std::size_t bar;
};

std::vector<Stacked> StackedFractions(const std::string& answer) {
    std::vector<Stacked> fractions;
    for (std::size_t open = answer.find('#'); open != std::string::npos;) {
        const std::size_t close = answer.find('#', open + 1);
        if (close == std::string::npos) break;
        const std::string inner = answer.substr(open + 1, close - open - 1);
        int depth = 0;
        std::size_t bar = std::string::npos;
        for (std::size_t k = 0; k < inner.size(); ++k) {
            depth += inner[k] == '(' ? 1 : inner[k] == ')' ? -1 : 0;
            if (inner[k] == '/' && depth == 0) bar = k;
        }
        if (bar != std::string::npos) fractions.push_back({inner, bar});
        open = answer.find('#', close + 1);
    }
    return fractions;
}

// A stacked fraction over a product with a letter above and below its bar: #6x/x^2^# is 6/x still.
bool LetterOverItself(const std::string& answer) {
    for (const auto& [inner, bar] : StackedFractions(answer)) {
        if (!OneTerm(inner.substr(0, bar))) continue;
        for (std::size_t k = 0; k < bar; ++k)
            if (std::islower(static_cast<unsigned char>(inner[k])) &&
                inner.find(inner[k], bar) != std::string::npos)
                return true;
    }
    return false;
}

// What is left to do in an answer with letters: like terms (two terms of the same letters and powers, or
// two numbers), a letter multiplied by itself in one product or through a group, a product or a power of
// numbers, a stacked fraction whose numbers share a factor (#12x/2#, #6/4#x), and in decimals a number
// written as a fraction; nothing when it is finished.
std::string LetterWorkLeft(const std::string& answer, bool decimals) {
    // Arithmetic between numbers, or between a letter and itself, written out: a group, a product or
    // a number's power.
    bool inFraction = false, raised = false;
    for (std::size_t k = 0; k < answer.size(); ++k) {
        const char ch = answer[k];
        if (ch == '#') inFraction = !inFraction;
        if (ch == '^') {
            raised = !raised;
            if (raised && k > 0 &&
                (std::isdigit(static_cast<unsigned char>(answer[k - 1])) || answer[k - 1] == ')'))
                return "a power of a number or a group";
        }
        if (!raised && ch == '*') return "a product";
        if (!inFraction && ch == '(') return "a group";
    }
    std::vector<GiNaC::ex> monomials;
    for (const std::string& term : TopTerms(answer)) {
        // In decimals a number is written as its decimal, beside letters too: x+#1/3# is x+.33.
        if (decimals && term.find('#') != std::string::npos && !HasLetter(term) &&
            term.find('~') == std::string::npos)
            return "a fraction a decimal answer writes as its decimal";
        // A letter twice in one product, outside its exponents and groups; a bar starts another product.
        std::map<char, int> seen;
        int depth = 0;
        bool raised = false;
        for (char ch : term) {
            if (ch == '^') raised = !raised;
            if (raised) continue;
            depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
            if (ch == '#' || ch == '/') seen.clear();
            if (depth == 0 && std::islower(static_cast<unsigned char>(ch)) && ++seen[ch] > 1)
                return "a letter times itself";
        }
        const auto value = ReadMarkup(term);
        if (!value) continue;
        const GiNaC::ex e = GiNaC::expand(*value);
        if (GiNaC::is_a<GiNaC::add>(e)) continue;
        GiNaC::ex monomial = 1;
        if (GiNaC::is_a<GiNaC::mul>(e)) {
            for (std::size_t k = 0; k < e.nops(); ++k)
                if (!GiNaC::is_a<GiNaC::numeric>(e.op(k))) monomial *= e.op(k);
        } else if (!GiNaC::is_a<GiNaC::numeric>(e)) {
            monomial = e;
        }
        for (const GiNaC::ex& other : monomials)
            if (other.is_equal(monomial)) return "like terms";
        monomials.push_back(monomial);
    }
    for (const auto& [inner, bar] : StackedFractions(answer)) {
        const auto num = ReadMarkup(inner.substr(0, bar)), den = ReadMarkup(inner.substr(bar + 1));
        try {
            if (num && den) {
                const GiNaC::numeric a = GiNaC::expand(*num).integer_content();
                const GiNaC::numeric b = GiNaC::expand(*den).integer_content();
                if (a.is_integer() && b.is_integer() && GiNaC::gcd(a, b) > 1)
                    return "a fraction that reduces";
            }
        } catch (const std::exception&) {  // no polynomial: roots in it
        }
    }
    return {};
}

// A number written with a leading zero, as 2~03~ keeps the radicand typed (an exponent form's 08 aside).
bool LeadingZero(const std::string& answer) {
    auto digit = [&answer](std::size_t k) {
        return std::isdigit(static_cast<unsigned char>(answer[k])) != 0;
    };
    for (std::size_t k = 0; k + 1 < answer.size(); ++k) {
        if (answer[k] != '0' || !digit(k + 1)) continue;
        if (k > 0 && (digit(k - 1) || answer[k - 1] == '.')) continue;
        if (k > 1 && answer[k - 2] == 'E') continue;
        return true;
    }
    return false;
}

// Exponential Notation ends on a product of prime powers, each prime once: 3*439*2^18^ (a 0 among
// the factors stands for itself, and 1 alone for a product of ones).
bool PrimePowerProduct(const std::string& answer) {
    std::set<long> bases;
    std::size_t at = 0;
    while (at <= answer.size()) {
        std::size_t end = answer.find('*', at);
        if (end == std::string::npos) end = answer.size();
        std::string factor = answer.substr(at, end - at);
        const std::size_t power = factor.find('^');
        if (power != std::string::npos) {
            const std::string exponent = factor.substr(power);
            if (exponent.size() < 3 || exponent.back() != '^' ||
                exponent.find_first_not_of("0123456789", 1) != exponent.size() - 1)
                return false;
            factor.erase(power);
        }
        if (factor.empty() || factor.size() > 9 ||
            factor.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const long base = std::stol(factor);
        if (!bases.insert(base).second) return false;
        if (base == 1 && answer != "1") return false;
        for (long d = 2; base > 1 && d * d <= base; ++d)
            if (base % d == 0) return false;
        at = end + 1;
    }
    return true;
}

// Decimal mode adds two numbers of a line as decimals at the chosen places: when the sum of two
// plain numbers of the last line needs more than seven digits there, it outgrows the number texts
// (".16667-111" at five places is -110.83333), and the overflow message is the right end.
bool AddsPastSevenDigits(const std::string& line, int places) {
    std::vector<GiNaC::numeric> numbers;
    for (const std::string& term : TopTerms(line)) {
        if (term.find_first_not_of("+-0123456789.") != std::string::npos) continue;
        const auto value = ReadMarkup(term);
        if (value && GiNaC::is_a<GiNaC::numeric>(*value))
            numbers.push_back(GiNaC::ex_to<GiNaC::numeric>(*value));
    }
    GiNaC::numeric scale(1);
    for (int p = 0; p < places; ++p) scale *= 10;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const GiNaC::numeric scaled = GiNaC::abs((numbers[i] + numbers[j]) * scale);
            GiNaC::numeric rounded = GiNaC::iquo(scaled.numer() * 2 + scaled.denom(), scaled.denom() * 2);
            // Trailing zeros after the point are not written.
            for (int p = 0;
                 p < places && !rounded.is_zero() && GiNaC::irem(rounded, GiNaC::numeric(10)).is_zero(); ++p)
                rounded /= 10;
            std::ostringstream text;
            text << rounded;
            if (text.str().size() > 7) return true;
        }
    return false;
}

// Whether a term of the value, written with its roots in simplest form, has a number past seven
// digits: 10784210 times the root of 13 is as long as 10784210, though 5392105 times the root of 52
// is how it was typed.
bool RootTermOutgrows(const GiNaC::ex& value) {
    const GiNaC::ex sum = GiNaC::expand(value);
    const bool several = GiNaC::is_a<GiNaC::add>(sum);
    for (std::size_t k = 0; k < (several ? sum.nops() : 1); ++k) {
        const GiNaC::ex term = several ? sum.op(k) : sum;
        const bool product = GiNaC::is_a<GiNaC::mul>(term);
        GiNaC::numeric coefficient = 1;
        // Roots of one term multiply into one radicand, as the engine writes them (~6*~27 is 9~2).
        long radicand = 1;
        for (std::size_t f = 0; f < (product ? term.nops() : 1); ++f) {
            const GiNaC::ex factor = product ? term.op(f) : term;
            if (GiNaC::is_a<GiNaC::numeric>(factor)) {
                coefficient *= GiNaC::ex_to<GiNaC::numeric>(factor);
            } else if (GiNaC::is_a<GiNaC::power>(factor) && factor.op(0).info(GiNaC::info_flags::posint) &&
                       factor.op(1).is_equal(GiNaC::numeric(1, 2))) {
                // Past 2^62 no engine text holds the product: an outgrowing term either way.
                if (__builtin_mul_overflow(radicand, GiNaC::ex_to<GiNaC::numeric>(factor.op(0)).to_long(),
                                           &radicand))
                    return true;
            }
        }
        // The square factors of the radicand come out in front.
        long outside = 1;
        for (long root = 2; root * root <= radicand && root < 100000; ++root)
            while (radicand % (root * root) == 0) {
                radicand /= root * root;
                outside *= root;
            }
        coefficient *= outside;
        if (coefficient.is_rational() &&
            (GiNaC::abs(coefficient.numer()) > 9999999 || coefficient.denom() > 9999999))
            return true;
    }
    return false;
}

Judgement Make(Verdict v, std::string detail = {}, std::string kind = {}) {
    return {v, std::move(detail), std::move(kind)};
}

// Half a unit of the last place a number written anew can show: the places asked, fewer where seven
// significant digits end first; a number of four places or fewer may be a product, which keeps four.
double Half(double value, int places, int written = -1) {
    if (places > 4 && written >= 0 && written <= 4) places = 4;
    const double size = std::fabs(value);
    const int whole = size >= 1 ? static_cast<int>(std::floor(std::log10(size))) + 1 : 0;
    return 0.5 * std::pow(10.0, -std::min(places, 7 - whole));
}

// The places written after a number text's point (an exponent form's own).
int PlacesWritten(const std::string& number) {
    const std::size_t e = number.find('E');
    const std::string digits = number.substr(0, e);
    const std::size_t point = digits.find('.');
    int places = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    if (e != std::string::npos) places -= std::stoi(number.substr(e + 1));
    return std::max(places, 0);
}

// Whether `decimal` is `fraction` rounded to the places the settings round to: the letters the same,
// the number within that rounding (and a float's digits).
bool RoundedToThePlaces(const fuzz::Case& c, const GiNaC::ex& fraction, const GiNaC::ex& decimal) {
    if (fraction.is_zero() || !GiNaC::is_a<GiNaC::numeric>(GiNaC::normal(decimal / fraction))) return false;
    // With every letter 1 what is left are the two numbers.
    Values ones;
    for (char letter : {'x', 'y', 'a', 'b', 't'}) ones[letter] = 1;
    const GiNaC::ex f = GiNaC::evalf(Substitute(fraction, ones)), d = GiNaC::evalf(Substitute(decimal, ones));
    if (!GiNaC::is_a<GiNaC::numeric>(f) || !GiNaC::is_a<GiNaC::numeric>(d)) return false;
    const double exact = GiNaC::ex_to<GiNaC::numeric>(f).to_double();
    const double rounded = GiNaC::ex_to<GiNaC::numeric>(d).to_double();
    return std::fabs(rounded - exact) <= Half(rounded, c.roundDigits) * (1 + 1e-9);
}

// Whether `after` is `before` with one of its fractions replaced by its rounded decimal and the rest
// keeping its value, however the step writes the rest: #1/(3)#*21 may become .33(21), and a sum in
// the group may be reordered. The fraction is taken as an unknown q; the line is linear in it, so
// two values of q tell what number `after` puts in its place.
bool RoundsOneFraction(const fuzz::Case& c, const std::string& before, const std::string& after) {
    const auto now = ReadMarkup(after);
    if (!now) return false;
    const GiNaC::symbol& q = Letter('q');  // no problem is typed with a q
    for (std::size_t open = before.find('#'); open != std::string::npos;) {
        const std::size_t close = before.find('#', open + 1);
        if (close == std::string::npos) break;
        const auto fraction = ReadMarkup(before.substr(open, close - open + 1));
        const auto line = ReadMarkup(before.substr(0, open) + "(q)" + before.substr(close + 1));
        try {
            if (fraction && line) {
                const GiNaC::ex at0 = line->subs(q == 0), slope = GiNaC::normal(line->subs(q == 1) - at0);
                if (!slope.is_zero()) {
                    const GiNaC::ex decimal = GiNaC::normal((*now - at0) / slope);
                    if (!decimal.has(q) && ExactlyEqual(line->subs(q == decimal), *now) &&
                        RoundedToThePlaces(c, *fraction, decimal))
                        return true;
                }
            }
        } catch (const std::exception&) {  // q below a bar: 0 is no value for it
        }
        open = before.find('#', close + 1);
    }
    return false;
}

std::string StepName(std::size_t i, const std::string& line) {
    return "step " + std::to_string(i + 1) + " " + line;
}

// The value the last line is held to, and the first line before it that lost it.
struct HeldValue {
    GiNaC::ex value;
    std::optional<Judgement> wrong;
};

// A number text of a line: where it starts and its length, an exponent form's E part with it.
struct NumberAt {
    std::size_t at = 0;
    std::size_t size = 0;
};

// The number texts of a line outside its exponents (whole numbers no step rounds).
std::vector<NumberAt> NumbersOf(const std::string& line) {
    std::vector<NumberAt> numbers;
    auto digit = [&line](std::size_t k) {
        return k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])) != 0;
    };
    bool raised = false;
    for (std::size_t k = 0; k < line.size();) {
        if (line[k] == '^') raised = !raised;
        if (!digit(k) && !(line[k] == '.' && digit(k + 1))) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (digit(end) || (end < line.size() && line[end] == '.')) ++end;
        if (end + 2 < line.size() && line[end] == 'E' && (line[end + 1] == '+' || line[end + 1] == '-') &&
            digit(end + 2))
            for (end += 2; digit(end);) ++end;
        if (!raised) numbers.push_back({k, end - k});
        k = end;
    }
    return numbers;
}

// How far a line's value moves with what is written at `n` (a number, or a fraction between its bars)
// when that moves by `rounding`, at the letters' values: the steepest slope within the rounding times
// the rounding (a power of the number bends the line's value). Nothing where it cannot be weighed.
std::optional<double> Weight(const std::string& line, const NumberAt& n, double rounding, const Values& v) {
    const auto value = ReadMarkup(line.substr(n.at, n.size));
    const auto withQ = ReadMarkup(line.substr(0, n.at) + "(q)" + line.substr(n.at + n.size));
    if (!value || !withQ) return std::nullopt;
    const GiNaC::symbol& q = Letter('q');  // no problem is typed with a q
    const GiNaC::ex slope = Substitute(withQ->diff(q), v);
    const GiNaC::ex at = Substitute(*value, v);
    double steepest = 0;
    for (const double by : {-rounding, 0.0, rounding}) {
        const GiNaC::ex s = GiNaC::evalf(slope.subs(q == at + by));
        if (!GiNaC::is_a<GiNaC::numeric>(s) || !GiNaC::ex_to<GiNaC::numeric>(s).is_real())
            return std::nullopt;
        steepest = std::max(steepest, std::fabs(GiNaC::ex_to<GiNaC::numeric>(s).to_double()));
    }
    return steepest * rounding;
}

double Size(const GiNaC::ex& e) {
    const GiNaC::ex n = GiNaC::evalf(e);
    return GiNaC::is_a<GiNaC::numeric>(n) ? std::fabs(GiNaC::ex_to<GiNaC::numeric>(n).to_double()) : 0;
}

// The stacked fractions of the line before that the line does not write again.
std::vector<NumberAt> FractionsGone(const std::string& before, const std::string& line) {
    std::vector<NumberAt> gone;
    for (std::size_t open = before.find('#'); open != std::string::npos;) {
        const std::size_t close = before.find('#', open + 1);
        if (close == std::string::npos) break;
        if (line.find(before.substr(open, close - open + 1)) == std::string::npos)
            gone.push_back({open, close - open + 1});
        open = before.find('#', close + 1);
    }
    return gone;
}

// The value of a part of a line with every letter 1.
std::optional<GiNaC::ex> NumberOfPart(const std::string& part) {
    std::string number;
    for (char ch : part)
        number += std::islower(static_cast<unsigned char>(ch)) ? std::string("(1)") : std::string(1, ch);
    return ReadMarkup(number);
}

// The fractions, and the terms of the line's top level, of the line before that the line does not write
// again and whose number rounds to 0 at the places: such a part is dropped (y-#y/2111#+y is 2y at three
// places, 0+30^-3^ is 0 at four).
std::vector<NumberAt> PartsRoundedAway(const std::string& before, const std::string& line, double half) {
    std::vector<NumberAt> away;
    for (const NumberAt& n : FractionsGone(before, line)) {
        const auto value = NumberOfPart(before.substr(n.at, n.size));
        if (value && Size(*value) < half) away.push_back(n);
    }
    std::size_t at = 0;
    for (const std::string& term : TopTerms(before)) {
        const std::string written = term[0] == '+' || term[0] == '-' ? term.substr(1) : term;
        const auto value = written.find('#') == std::string::npos ? NumberOfPart(written) : std::nullopt;
        if (value && line.find(written) == std::string::npos && Size(*value) < half)
            away.push_back({at + term.size() - written.size(), written.size()});
        at += term.size();
    }
    return away;
}

// The most a term of the value moves when its coefficient is rounded to the places and seven digits:
// half a unit of the last place the coefficient can show, times its letters at their values.
double CoefficientsHalf(const GiNaC::ex& value, int places, const Values& v) {
    double most = 0;
    for (const Term& t : TermsOf(value)) {
        const double size = Size(Substitute(t.letters, v));
        most = std::max(most, t.coefficient.is_real()
                                  ? HalfUnit(t.coefficient, places).to_double() * size
                                  : Half(Size(Substitute(t.coefficient * t.letters, v)), places));
    }
    return most;
}

// How a line in decimal mode keeps the value of the line before it.
enum class Kept { kExactly, kRounding, kNot, kUnweighed };

// In decimal mode a step may round only the numbers it writes anew, each by half a unit of the places
// the settings round to (of four places where those are more: a product keeps four) and by a float's
// seven digits of it (-10249.88 for -10249.875 at five places), weighed by how far the line's value
// moves with that number (a coefficient with its letters, a factor with the rest of its product). A
// fraction without letters that it takes away may have been rounded so first (#1/3#+#1/3# is .6 at one
// place). It may drop a fraction or a term that rounds to 0 (y-#y/2111#+y is 2y at three places, 0+30^-3^
// is 0 at four); a step that writes nothing
// new may have rounded one number into one the line held (1+.01+0 is 0+1 at one place); and a float
// keeps seven digits of the terms it writes (132651+.05 is 132651 at three places). A line that loses a
// term moves further: 7.1+2.3 for 7.1+2.3+.3 at one place; so does a float's difference of two numbers
// of four digits, .09961 for 9111.1-9111 at five places.
Kept KeepsTheLineBefore(const Judging& j, const std::string& before, const GiNaC::ex& was,
                        const std::string& line, const GiNaC::ex& now) {
    std::map<std::string, int> count;
    for (const NumberAt& n : NumbersOf(before)) ++count[before.substr(n.at, n.size)];
    for (const NumberAt& n : NumbersOf(line)) --count[line.substr(n.at, n.size)];
    // Every writing of a number the line holds more often than the line before is new; every writing
    // of one it holds less often is gone.
    std::vector<NumberAt> fresh, gone;
    for (const NumberAt& n : NumbersOf(line))
        if (count[line.substr(n.at, n.size)] < 0) fresh.push_back(n);
    for (const NumberAt& n : NumbersOf(before))
        if (count[before.substr(n.at, n.size)] > 0) gone.push_back(n);
    const double half = 0.5 * std::pow(10.0, -std::min<int>(j.c.roundDigits, 4));
    const std::vector<NumberAt> away = PartsRoundedAway(before, line, half);
    // Fractions that a step works into fewer numbers than there were of them may have been written as
    // their decimals rounded to the places first (#1/3#+#1/3# is .6 at one place: .3 and .3 added), a
    // fraction with letters as its coefficient so rounded (#5111x/5211# is x at one place); one replaced
    // by one decimal is that decimal's rounding.
    std::vector<NumberAt> rounded = FractionsGone(before, line);
    // Numbers outside those fractions that the step takes away count among the numbers worked: a
    // fraction added to a number in one step was rounded first (-120+#110592/9815# is -108.7324 at five
    // places, from 11.26765).
    std::map<std::string, int> inFractions;  // the numbers the gone fractions write
    for (const NumberAt& f : rounded) {
        const std::string fraction = before.substr(f.at, f.size);
        for (const NumberAt& n : NumbersOf(fraction)) ++inFractions[fraction.substr(n.at, n.size)];
    }
    std::size_t goneOutside = 0;
    for (const auto& [text, more] : count)
        if (more > 0) goneOutside += static_cast<std::size_t>(std::max(0, more - inFractions[text]));
    if (rounded.size() + goneOutside <= fresh.size()) rounded.clear();
    Kept kept = Kept::kExactly;
    try {
        for (const Values& v : j.sets) {
            const double distance = Size(Substitute(now, v) - Substitute(was, v));
            if (distance == 0) continue;
            // What doubles lose in weighing, far below any place a number shows.
            double allowed = 1e-12 * TermSizes(now, v).terms;
            for (const NumberAt& n : fresh) {
                const std::string text = line.substr(n.at, n.size);
                const auto value = ReadMarkup(text);
                const auto weight =
                    value ? Weight(line, n, Half(Size(*value), j.c.roundDigits, PlacesWritten(text)), v)
                          : std::nullopt;
                if (!weight) return Kept::kUnweighed;
                allowed += *weight;
            }
            for (const NumberAt& n : rounded) {
                // A coefficient's rounding moves the fraction by the rounding times its letters.
                const std::string part = before.substr(n.at, n.size);
                const auto value = ReadMarkup(part), coefficient = NumberOfPart(part);
                if (!value || !coefficient || coefficient->is_zero()) return Kept::kUnweighed;
                // Rounded to the places, or to seven digits where those leave fewer (2281.357 for
                // 15969.5/7 at five places).
                const double rounding = std::max(half, Half(Size(*coefficient), j.c.roundDigits));
                const auto weight =
                    Weight(before, n, rounding * Size(Substitute(*value / *coefficient, v)), v);
                if (!weight) return Kept::kUnweighed;
                allowed += *weight;
            }
            for (const NumberAt& n : away) {
                const auto value = ReadMarkup(before.substr(n.at, n.size));
                const auto weight = value ? Weight(before, n, Size(Substitute(*value, v)), v) : std::nullopt;
                if (!weight) return Kept::kUnweighed;
                allowed += *weight;
            }
            // A line that writes no number anew may have written its value rounded as one it held
            // already: 132651+#1/20# is 132651 at three places, seven digits, and a part that joins a
            // coefficient of seven digits may drop out (1015625y+#2y/11# is 1015625y).
            double rounded = fresh.empty() ? CoefficientsHalf(now, j.c.roundDigits, v) : 0;
            for (const NumberAt& n : fresh.empty() ? gone : std::vector<NumberAt>{}) {
                const auto value = ReadMarkup(before.substr(n.at, n.size));
                const auto weight =
                    value ? Weight(before, n, Half(Size(*value), j.c.roundDigits), v) : std::nullopt;
                if (!weight) return Kept::kUnweighed;
                rounded = std::max(rounded, *weight);
            }
            // A part may drop out at the seventh digit of a coefficient the line held already, beside
            // numbers written anew too (#x^2^/2#+10222x+#x/211# is .5x^2^+10222x at four places, and
            // -105231a-#11a/221#+6010a is -105231a+6010a at three); a number written anew has only its
            // own rounding.
            for (const NumberAt& n : NumbersOf(line)) {
                bool isFresh = false;
                for (const NumberAt& f : fresh) isFresh = isFresh || f.at == n.at;
                if (isFresh) continue;
                const std::string text = line.substr(n.at, n.size);
                const auto value = ReadMarkup(text);
                if (!value) return Kept::kUnweighed;
                // Only where seven digits leave fewer places than the settings ask; or where the step
                // worked more numbers than it wrote anew, one of which may be written as a number the
                // line held already (2.25*11.39062 as 25.6289 beside 25.6289 at five places).
                const double seventh = Half(Size(*value), j.c.roundDigits);
                const bool combined = !fresh.empty() && goneOutside > fresh.size();
                if (!combined && seventh <= 0.5 * std::pow(10.0, -j.c.roundDigits) * (1 + 1e-9)) continue;
                const auto weight =
                    Weight(line, n,
                           combined ? Half(Size(*value), j.c.roundDigits, PlacesWritten(text)) : seventh, v);
                if (!weight) return Kept::kUnweighed;
                rounded = std::max(rounded, *weight);
            }
            if (distance > (allowed + rounded) * (1 + 1e-6) + 1e-9) return Kept::kNot;
            kept = Kept::kRounding;
        }
    } catch (const std::exception&) {  // q below a bar or under a root at a value where it has none
        return Kept::kUnweighed;
    }
    return kept;
}

// A number of a decimal answer that shows more places than the settings round to (trailing zeros
// aside: a typed 32.40 is 32.4). One too small to show at the places keeps its value.
std::optional<std::string> PastThePlaces(const std::string& answer, int places) {
    for (const NumberAt& n : NumbersOf(answer)) {
        const std::string number = answer.substr(n.at, n.size);
        const auto value = ReadMarkup(number);
        if (!value || !GiNaC::is_a<GiNaC::numeric>(*value)) continue;
        const GiNaC::numeric& v = GiNaC::ex_to<GiNaC::numeric>(*value);
        if (PlacesOf(v, 20).value_or(20) > places && !RoundedNumber(v, places).is_zero()) return number;
    }
    return std::nullopt;
}

// Letter values to tell apart the numbers a line writes anew: the judge's own sets, then more.
const ValueSets& SolvingSets() {
    static const ValueSets sets = [] {
        ValueSets all = LetterValues();
        for (int k = 0; k < 12; ++k) {
            Values v;
            int n = 0;
            for (char letter : {'x', 'y', 'a', 'b', 't'}) {
                v[letter] = GiNaC::numeric(2 * (k + n) + 3, 3 * k + 5 * n + 9) * (n % 2 ? -1 : 1);
                ++n;
            }
            all.push_back(v);
        }
        return all;
    }();
    return sets;
}

// How the numbers a line writes anew come from the line before it.
enum class Derivation {
    kExact,    // the line is the line before, exactly
    kRounded,  // each number written anew is the exact value it stands for, rounded once as it may be
    kWrong,    // no exact values the numbers could stand for, or one rounded as it may not be
    kUnknown,  // not worked out here (the line is no linear function of its numbers)
};

// Whether `written` is `exact` rounded once, half to even, as a number the program writes anew may be:
// to the places and seven digits, or kept to four places (to the places where those are more) when it
// is a product, or, on the way to the answer, to the seven digits of the number texts alone. While
// fractions are wanted nothing is rounded.
bool RoundedOnce(const fuzz::Case& c, const GiNaC::numeric& exact, const GiNaC::numeric& written,
                 bool product, bool answer) {
    if (written == exact) return true;
    if (c.useFraction) return false;
    if (written == RoundedNumber(exact, c.roundDigits)) return true;
    if (product && (written == RoundedNumber(exact, 4) ||
                    written == RoundedNumber(exact, std::max<int>(4, c.roundDigits))))
        return true;
    // A number too small to show at the places may keep its seven digits, in an answer too: a letter
    // term keeps its value so (.01851852x for #.5x/27# at one place).
    return (!answer || RoundedNumber(exact, c.roundDigits).is_zero()) && written == SevenDigitNumber(exact);
}

// A value as a reason shows it: its decimal where that ends, else its fraction.
std::string Shown(const GiNaC::numeric& value) {
    if (PlacesOf(value, 12)) return DecimalText(value);
    std::ostringstream text;
    text << value;
    return text.str();
}

// The one solution of left = right for the letter, as an expression of the other letters; nothing when
// there is none or every value is one. The list form of GiNaC's solver: given one equation alone it
// reads a solution that a system without one does not have.
std::optional<GiNaC::ex> SolutionFor(const GiNaC::ex& left, const GiNaC::ex& right,
                                     const GiNaC::symbol& letter) {
    const GiNaC::ex solved = GiNaC::lsolve(GiNaC::lst{left == right}, GiNaC::lst{letter});
    if (solved.nops() != 1) return std::nullopt;
    const GiNaC::ex value = solved.op(0).rhs();
    if (value.has(letter)) return std::nullopt;
    return value;
}

// A line read for the value its numbers are held to: an expression's value, or an equation's solution
// for its letter.
using LineValue = std::function<std::optional<GiNaC::ex>(const std::string&)>;

// The values met on the way to a line's value (both sides of an equation), with the numerator and the
// denominator of each fraction among them: a product of fractions writes them apart (1167 times #2/7#
// is #2334/7#).
std::vector<ValueMet> MetIn(const std::string& text) {
    // 1 is every coefficient a line writes by its letters alone.
    std::vector<ValueMet> met{{1, false}};
    // A fraction's top is its value times its bottom: 14 times #-72349.2/5# is #-1012889/5#.
    std::vector<GiNaC::numeric> bottoms;
    for (const NumberAt& n : NumbersOf(text)) {
        std::size_t at = n.at;
        while (at > 0 && (text[at - 1] == '(' || text[at - 1] == '[')) --at;
        if (at == 0 || text[at - 1] != '/') continue;
        const auto value = ReadMarkup(text.substr(n.at, n.size));
        if (value && GiNaC::is_a<GiNaC::numeric>(*value))
            bottoms.push_back(GiNaC::ex_to<GiNaC::numeric>(*value));
    }
    // Two fractions multiplied put their bottoms together: #5/2# times #859.0051/2# is #4295.026/4#.
    for (std::size_t a = 0, n = std::min<std::size_t>(bottoms.size(), 8); a < n; ++a)
        for (std::size_t b = a; b < n; ++b) bottoms.push_back(bottoms[a] * bottoms[b]);
    const Relation r = SplitRelation(text);
    for (const std::string& side : {r.left, r.right}) {
        if (side.empty()) continue;
        for (const ValueMet& m : ValuesMet(side)) {
            met.push_back(m);
            if (m.value.is_rational() && !m.value.is_integer()) {
                met.push_back({m.value.numer(), m.product});
                met.push_back({m.value.denom(), m.product});
            }
            for (const GiNaC::numeric& bottom : bottoms) met.push_back({m.value * bottom, true});
        }
    }
    return met;
}

// A number of a line taken as an unknown: the text at `at` of `size` characters, or, with no size, the
// coefficient 1 a letter term writes by its letters alone.
struct Unknown {
    std::size_t at = 0;
    std::size_t size = 0;
};

// The coefficients 1 a line writes by letters alone: a letter that starts a term or a fraction's top.
std::vector<Unknown> WrittenOnes(const std::string& line) {
    std::vector<Unknown> ones;
    bool raised = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '^') raised = !raised;
        if (raised || !std::islower(static_cast<unsigned char>(line[k]))) continue;
        std::size_t p = k;
        while (p > 0 && (line[p - 1] == '[' || line[p - 1] == ']')) --p;
        if (p == 0 || std::string("+-(=#*|{").find(line[p - 1]) != std::string::npos) ones.push_back({k, 0});
    }
    return ones;
}

// One way of working a step: the numbers of `line` at `at` are unknowns, and `reference` is what the
// line holds with each put back as its exact value. Where the line tells them apart (one number, or
// each the coefficient of other letters) they are solved for; where it does not (.33+.34 for
// #1/3#+#1/3#), or is no linear function of them, each must be a value `met` on the way.
Derivation TryDerive(const Judging& j, const LineValue& value, const std::string& line,
                     const std::vector<Unknown>& at, const std::vector<ValueMet>& met,
                     const GiNaC::ex& reference, bool answer, std::string& why) {
    // Each number becomes an unknown: a letter no line of a problem holds.
    static const std::string kUnknowns = "cdefghijklmnopqrsuvwz";
    if (at.empty() || at.size() > kUnknowns.size()) return Derivation::kUnknown;
    std::vector<std::size_t> order(at.size());
    for (std::size_t k = 0; k < at.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(),
              [&at](std::size_t a, std::size_t b) { return at[a].at > at[b].at; });
    std::string withUnknowns = line;
    for (std::size_t k : order)
        withUnknowns.replace(at[k].at, at[k].size, std::string("(") + kUnknowns[k] + ")");
    std::vector<GiNaC::numeric> written;
    GiNaC::lst unknowns;
    for (std::size_t k = 0; k < at.size(); ++k) {
        const auto number = at[k].size ? ReadMarkup(line.substr(at[k].at, at[k].size)) : GiNaC::ex(1);
        if (!number || !GiNaC::is_a<GiNaC::numeric>(*number)) return Derivation::kUnknown;
        written.push_back(GiNaC::ex_to<GiNaC::numeric>(*number));
        unknowns.append(Letter(kUnknowns[k]));
    }
    const auto withQ = value(withUnknowns);
    if (!withQ) return Derivation::kUnknown;
    auto isProduct = [&met](const GiNaC::numeric& v) {
        for (const ValueMet& m : met)
            if (m.product && (m.value == v || m.value == -v)) return true;
        return false;
    };
    auto number = [&](std::size_t k) {
        return at[k].size ? line.substr(at[k].at, at[k].size) : std::string("the coefficient 1");
    };
    // The line holds the reference with these values put in.
    auto holds = [&](const GiNaC::lst& values) {
        GiNaC::exmap put;
        for (std::size_t k = 0; k < values.nops(); ++k) put[unknowns.op(k)] = values.op(k);
        const GiNaC::ex with = withQ->subs(put);
        for (const Values& v : j.sets)
            if (!ExactlyEqual(Substitute(with, v), Substitute(reference, v))) return false;
        return true;
    };
    const bool evaluating = j.c.topic == kTopicEvaluatingPolynomials;
    const ValueSets& sets = evaluating ? j.sets : SolvingSets();
    try {
        const GiNaC::ex difference = *withQ - reference;
        GiNaC::lst equations;
        const std::size_t wanted = std::min(sets.size(), at.size() + 2);
        for (std::size_t s = 0; s < wanted; ++s)
            equations.append(GiNaC::numer(GiNaC::normal(Substitute(difference, sets[s]))) == 0);
        const GiNaC::ex solved = GiNaC::lsolve(equations, unknowns);
        if (solved.nops() == 0) {
            why = "no exact values of the numbers make the line the one before";
            return Derivation::kWrong;
        }
        bool determined = true;
        GiNaC::lst values;
        for (std::size_t k = 0; k < solved.nops(); ++k) {
            const GiNaC::ex v = solved.op(k).rhs();
            determined = determined && GiNaC::is_a<GiNaC::numeric>(v);
            values.append(v);
        }
        if (determined) {
            if (!holds(values)) return Derivation::kUnknown;
            for (std::size_t k = 0; k < at.size(); ++k) {
                const GiNaC::numeric& exact = GiNaC::ex_to<GiNaC::numeric>(values.op(k));
                if (!exact.is_rational() || !RoundedOnce(j.c, exact, written[k], isProduct(exact), answer)) {
                    why = number(k) + " stands for " + Shown(exact);
                    return Derivation::kWrong;
                }
            }
            return Derivation::kRounded;
        }
    } catch (const std::exception&) {  // no linear function of its numbers: the values met tell
    }
    // Not told apart: each is a value met on the way, and together they keep the line's value.
    std::vector<std::vector<GiNaC::numeric>> candidates(at.size());
    std::size_t combinations = 1;
    for (std::size_t k = 0; k < at.size(); ++k) {
        for (const ValueMet& m : met)
            for (const GiNaC::numeric& v : {m.value, -m.value})
                if (v >= 0 && RoundedOnce(j.c, v, written[k], m.product, answer) &&
                    std::find(candidates[k].begin(), candidates[k].end(), v) == candidates[k].end())
                    candidates[k].push_back(v);
        if (candidates[k].empty()) {
            why = number(k) + " rounds no value met on the way";
            return Derivation::kWrong;
        }
        combinations *= candidates[k].size();
        if (combinations > 4096) return Derivation::kUnknown;
    }
    for (std::size_t pick = 0; pick < combinations; ++pick) {
        GiNaC::lst values;
        for (std::size_t k = 0, rest = pick; k < at.size(); ++k) {
            values.append(candidates[k][rest % candidates[k].size()]);
            rest /= candidates[k].size();
        }
        if (holds(values)) return Derivation::kRounded;
    }
    why = "the numbers round no values met on the way that keep the line's value";
    return Derivation::kWrong;
}

// A term with its number rounded to `rounded`, where a letter term keeps its value when its number
// would round to 0.
GiNaC::ex RoundedTerm(const Term& t, const GiNaC::numeric& rounded) {
    return (rounded.is_zero() && !t.letters.is_equal(1) ? t.coefficient : rounded) * t.letters;
}

// The markup of a polynomial with terminating decimal coefficients (a value rounded to the places),
// or nothing for any other value.
std::optional<std::string> DecimalMarkup(const GiNaC::ex& value) {
    std::string text;
    for (const Term& t : TermsOf(value)) {
        if (!t.coefficient.is_rational()) return std::nullopt;
        if (!PlacesOf(t.coefficient, 12)) return std::nullopt;
        text += (t.coefficient < 0 ? "-" : "+") + DecimalText(GiNaC::abs(t.coefficient));
        const bool product = GiNaC::is_a<GiNaC::mul>(t.letters);
        for (std::size_t f = 0; f < (product ? t.letters.nops() : 1); ++f) {
            const GiNaC::ex factor = product ? t.letters.op(f) : t.letters;
            if (factor.is_equal(1)) continue;
            if (GiNaC::is_a<GiNaC::symbol>(factor)) {
                text += GiNaC::ex_to<GiNaC::symbol>(factor).get_name();
            } else if (GiNaC::is_a<GiNaC::power>(factor) && GiNaC::is_a<GiNaC::symbol>(factor.op(0)) &&
                       factor.op(1).info(GiNaC::info_flags::posint)) {
                std::ostringstream power;
                power << factor.op(1);
                text += GiNaC::ex_to<GiNaC::symbol>(factor.op(0)).get_name() + "^" + power.str() + "^";
            } else {
                return std::nullopt;
            }
        }
    }
    return text.empty() ? "0" : text;
}

// The parts of a line the program may round before it works them into a step, where they start and
// their length: stacked fractions (a number or a letter term's coefficient), groups, and numbers and
// groups raised to a power.
std::vector<NumberAt> RoundableParts(const std::string& line) {
    std::vector<NumberAt> parts;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '#') {
            const std::size_t close = line.find('#', k + 1);
            if (close == std::string::npos) break;
            parts.push_back({k, close - k + 1});
            k = close;
        } else if (line[k] == '(') {
            int depth = 0;
            std::size_t close = k;
            for (; close < line.size(); ++close) {
                depth += line[close] == '(' ? 1 : line[close] == ')' ? -1 : 0;
                if (depth == 0) break;
            }
            if (close == line.size()) break;
            std::size_t end = close + 1;
            if (end < line.size() && line[end] == ']') ++end;
            parts.push_back({k, close - k + 1});
            if (end < line.size() && line[end] == '^') {
                const std::size_t raised = line.find('^', end + 1);
                if (raised != std::string::npos) parts.push_back({k, raised - k + 1});
            }
        } else if (std::isdigit(static_cast<unsigned char>(line[k])) || line[k] == '.') {
            std::size_t end = k;
            while (end < line.size() &&
                   (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
                ++end;
            if (end < line.size() && line[end] == '^' && (k == 0 || line[k - 1] != '^')) {
                const std::size_t raised = line.find('^', end + 1);
                if (raised != std::string::npos) parts.push_back({k, raised - k + 1});
            }
            k = end - 1;
        } else if (line[k] == '^') {
            const std::size_t close = line.find('^', k + 1);
            if (close == std::string::npos) break;
            k = close;
        }
    }
    return parts;
}

// The line before as the program may have worked it in the step: each of its roundable parts, and all
// of its fractions and all of its parts at once, rounded first to the places (a product or a power
// also to four, a fraction also to seven digits). The line itself comes first.
std::vector<std::string> RoundedFirst(const fuzz::Case& c, const std::string& before) {
    std::vector<std::string> texts{before};
    if (c.useFraction) return texts;
    const std::vector<NumberAt> parts = RoundableParts(before);
    auto rounded = [&](const NumberAt& part, int places) -> std::optional<std::string> {
        const auto value = ReadMarkup(before.substr(part.at, part.size));
        if (!value) return std::nullopt;
        GiNaC::ex r = 0;
        for (const Term& t : TermsOf(*value)) {
            if (!t.coefficient.is_rational()) return std::nullopt;
            // No places: the seven digits of the number texts alone.
            const GiNaC::numeric c =
                places < 0 ? SevenDigitNumber(t.coefficient) : RoundedNumber(t.coefficient, places);
            r += RoundedTerm(t, c);
        }
        const auto text = DecimalMarkup(r);
        if (!text) return std::nullopt;
        return "(" + *text + ")";
    };
    auto put = [&](std::vector<std::pair<NumberAt, std::string>> replaced) {
        // From the right, so that the places of the parts to the left stay.
        std::sort(replaced.begin(), replaced.end(),
                  [](const auto& a, const auto& b) { return a.first.at > b.first.at; });
        std::string text = before;
        std::size_t limit = text.size();
        for (const auto& [part, by] : replaced) {
            if (part.at + part.size > limit) continue;  // inside a part replaced already
            text.replace(part.at, part.size, by);
            limit = part.at;
        }
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    };
    std::vector<std::pair<NumberAt, std::string>> fractions, all;
    for (const NumberAt& part : parts) {
        std::vector<int> roundings{c.roundDigits};
        if (before[part.at] != '#' && c.roundDigits < 4) roundings.push_back(4);
        // A letter term over a number that a factor multiplies next keeps the seven digits of its
        // decimal (#.8y/6#*2 as .1333333y*2).
        if (before[part.at] == '#') roundings.push_back(-1);
        for (const int places : roundings) {
            if (const auto by = rounded(part, places)) {
                put({{part, *by}});
                if (places != c.roundDigits) continue;
                all.emplace_back(part, *by);
                if (before[part.at] == '#') fractions.emplace_back(part, *by);
            }
        }
        if (texts.size() > 40) break;
    }
    if (fractions.size() > 1) put(fractions);
    if (all.size() > 1) put(all);
    return texts;
}

// The numbers a line writes anew are each the exact value they stand for in the line before, rounded
// once, and so are the numbers it holds already that the step may have written again (a coefficient of
// seven digits that a small part joins: 10222x+#x/211# is 10222x at four places). The step may have
// rounded parts of the line before first, as the program's roundings do (#1/3#-1+#1/3# is .6-1 at one
// place, .3 and .3 added).
Derivation DerivesFrom(const Judging& j, const LineValue& value, const std::string& before,
                       const GiNaC::ex& was, const std::string& line, const GiNaC::ex& now, bool answer,
                       std::string& why) {
    try {
        bool same = true;
        for (const Values& v : j.sets) same = same && ExactlyEqual(Substitute(now, v), Substitute(was, v));
        if (same) return Derivation::kExact;
    } catch (const std::exception&) {
        return Derivation::kUnknown;
    }
    std::map<std::string, int> count;
    for (const NumberAt& n : NumbersOf(before)) ++count[before.substr(n.at, n.size)];
    for (const NumberAt& n : NumbersOf(line)) --count[line.substr(n.at, n.size)];
    // The numbers written anew first; then every number of the line; then the coefficients 1 too.
    std::vector<Unknown> fresh, numbers;
    for (const NumberAt& n : NumbersOf(line)) {
        if (count[line.substr(n.at, n.size)] < 0) fresh.push_back({n.at, n.size});
        numbers.push_back({n.at, n.size});
    }
    std::vector<Unknown> every = numbers;
    for (const Unknown& one : WrittenOnes(line)) every.push_back(one);
    std::vector<std::vector<Unknown>> tries;
    if (!fresh.empty()) tries.push_back(fresh);
    if (numbers.size() > fresh.size()) tries.push_back(numbers);
    if (every.size() > numbers.size()) tries.push_back(every);
    bool unknown = false;
    const std::vector<std::string> references = RoundedFirst(j.c, before);
    // The values met on the way, at the values put in where Evaluating Polynomials puts them in: those of
    // the line before, and of the line with its parts rounded first.
    auto metIn = [&j](const std::string& text) {
        return MetIn(j.c.topic == kTopicEvaluatingPolynomials ? SubstitutedMarkup(text, j.sets.front())
                                                              : text);
    };
    const std::vector<ValueMet> metBefore = metIn(before);
    for (const std::vector<Unknown>& at : tries) {
        for (const std::string& text : references) {
            const auto read = text == before ? std::optional<GiNaC::ex>(was) : value(text);
            if (!read) continue;
            // A term without letters whose number rounds to 0 may drop out: 1/111 of y=-#x/111#+#1/111#.
            std::vector<GiNaC::ex> kept{*read};
            if (!j.c.useFraction) {
                GiNaC::ex without = 0;
                bool dropped = false;
                try {
                    for (const Term& t : TermsOf(*read)) {
                        const bool away = t.letters.is_equal(1) && t.coefficient.is_rational() &&
                                          !t.coefficient.is_zero() &&
                                          RoundedNumber(t.coefficient, j.c.roundDigits).is_zero();
                        dropped = dropped || away;
                        if (!away) without += t.coefficient * t.letters;
                    }
                } catch (const std::exception&) {
                    dropped = false;
                }
                if (dropped) kept.push_back(without);
            }
            std::vector<ValueMet> met = metBefore;
            if (text != before) {
                const std::vector<ValueMet> more = metIn(text);
                met.insert(met.end(), more.begin(), more.end());
            }
            for (const GiNaC::ex& reference : kept) {
                // The value's own coefficients are met too, in lowest terms: -6x/999 is -#2x/333#.
                try {
                    for (const Term& t : TermsOf(reference)) {
                        if (!t.coefficient.is_rational()) continue;
                        met.push_back({t.coefficient, false});
                        met.push_back({t.coefficient.numer(), false});
                        met.push_back({t.coefficient.denom(), false});
                    }
                } catch (const std::exception&) {
                }
                std::string reason;
                const Derivation d = TryDerive(j, value, line, at, met, reference, answer, reason);
                if (d == Derivation::kRounded) return d;
                if (d == Derivation::kUnknown) unknown = true;
                if (d == Derivation::kWrong && why.empty()) why = reason;
            }
        }
    }
    if (unknown || tries.empty()) return Derivation::kUnknown;
    return Derivation::kWrong;
}

// Every line but the last holds the problem's value: exactly, or in decimal mode within the rounding
// of the places chosen. In decimal mode each line is held to the line before it instead: it keeps that
// line's value but for the rounding of the numbers it writes anew, as when a fraction is written as its
// decimal rounded to the places before it multiplies, the factor in front of a parenthesis among them
// (2/3(x+3) at two places is .67(x+3), then .67x+2.01), or when it replaces one fraction by its rounded
// decimal and writes the rest anew keeping its value. With no answer (an overflow ends the Solve) the
// last line is held as every other.
HeldValue WalkSteps(const Judging& j, const GiNaC::ex& problem, const fuzz::Outcome& out, bool endsOnAnswer) {
    HeldValue held{problem, std::nullopt};
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const std::string& line = out.lines[i];
        const auto now = ReadMarkup(line);
        const bool last = endsOnAnswer && i + 1 == out.lines.size();
        if (!now) {
            if (!last)
                held.wrong = Make(Verdict::WrongStep, StepName(i, line), "a line that is no mathematics");
            return held;
        }
        const bool decimal = !j.c.useFraction;
        const std::string& before = i > 0 ? out.lines[i - 1] : out.markup;
        const auto was = ReadMarkup(before);
        if (was) {
            std::string why;
            const Derivation derived = DerivesFrom(
                j, [](const std::string& text) { return ReadMarkup(text); }, before, *was, line, *now, last,
                why);
            if (derived == Derivation::kExact || derived == Derivation::kRounded) {
                held.value = *now;
                continue;
            }
            if (derived == Derivation::kWrong) {
                held.wrong =
                    Make(last ? Verdict::WrongValue : Verdict::WrongStep, StepName(i, line) + ": " + why,
                         "a number written anew that is no rounding of its value");
                return held;
            }
        }
        if (!j.c.useFraction && was) {
            // In decimal mode each line is held to the line before it, the first to the problem.
            const Kept kept = KeepsTheLineBefore(j, before, *was, line, *now);
            if (kept == Kept::kExactly || kept == Kept::kRounding || RoundsOneFraction(j.c, before, line)) {
                held.value = *now;
                continue;
            }
            if (kept == Kept::kNot) {
                held.wrong = Make(last ? Verdict::WrongValue : Verdict::WrongStep, StepName(i, line),
                                  "a decimal line that moves past its rounding");
                return held;
            }
        }
        if (Equal(j, decimal, *now, held.value)) continue;
        if (!j.c.useFraction && RoundsOneFraction(j.c, before, line)) {
            held.value = *now;
            continue;
        }
        if (last) return held;
        held.wrong = Make(Verdict::WrongStep, StepName(i, line));
        return held;
    }
    return held;
}

// The Solve's lines, in decimal mode with every step it recorded, also those a detail level above 1
// leaves out: the one that rounds a factor may be among them, and each step rounds on its own.
const fuzz::Outcome& EveryStep(const fuzz::Case& c, const fuzz::Outcome& out, fuzz::Outcome& every) {
    if (c.useFraction || c.detail == 1 || out.lines.empty()) return out;
    fuzz::Case detailed = c;
    detailed.detail = 1;
    every = fuzz::RunCase(detailed);
    return !every.lines.empty() && every.lines.back() == out.lines.back() ? every : out;
}

// A number text alone: -170720, .0001, 2E-05.
bool PlainNumber(const std::string& text) {
    const std::vector<NumberAt> numbers = NumbersOf(text);
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    return numbers.size() == 1 && numbers[0].at == sign && numbers[0].size + sign == text.size();
}

// Evaluating Polynomials multiplies out and gathers its terms before it puts the values in (b(2b)(b+11)
// is 2b^3+22b^2), so it rounds powers and products the typed line never forms: the program rounds
// from the last line with letters, with the values put in (a value in parentheses rounded to the
// places before it multiplies, (2.25)^6 as (2.2)(2.2)...), or from the first line with the values in
// where that holds the problem's value exactly.
std::optional<Range> ValuesPutInRange(const Judging& j, const GiNaC::ex& problem, const fuzz::Outcome& out) {
    const GiNaC::ex value = Substitute(problem, j.sets.front());
    std::string lettered = out.markup;
    for (const std::string& line : out.lines) {
        if (HasLetter(line)) {
            lettered = line;
            continue;
        }
        const auto now = ReadMarkup(line);
        if (now && ExactlyEqual(*now, value)) return RoundedRange(line, j.c.roundDigits);
        return RoundedRange(SubstitutedMarkup(lettered, j.sets.front()), j.c.roundDigits);
    }
    return std::nullopt;
}

Judgement JudgeExpression(const Judging& j, const GiNaC::ex& problem, const fuzz::Outcome& out) {
    const fuzz::Case& c = j.c;
    const std::string& last = out.lines.back();
    const auto answer = ReadMarkup(last);
    if (!answer) return Make(Verdict::Unreadable, last);
    // The first line that lost the value is the fault; a last line that lost it, the wrong value.
    fuzz::Outcome every;
    const HeldValue held = WalkSteps(j, problem, EveryStep(c, out, every), true);
    if (held.wrong) return *held.wrong;
    const bool decimal = !c.useFraction;
    if (!Equal(j, decimal, *answer, held.value) && !Equal(j, decimal, *answer, problem))
        return Make(Verdict::WrongValue, last);
    // A decimal answer without letters is held to the problem itself, worked each way the program may
    // round on the way: #1/3#+#1/3# at one place ends .6 or .7, never .8. The problem's exact value is
    // right however long it is (Fraction Arithmetic keeps 10122321 whole).
    if (!c.useFraction && PlainNumber(last) && GiNaC::is_a<GiNaC::numeric>(*answer) &&
        !ExactlyEqual(*answer, problem)) {
        const std::string typed = c.topic == kTopicEvaluatingPolynomials
                                      ? SubstitutedMarkup(out.markup, j.sets.front())
                                      : out.markup;
        if (const auto range = RoundedRange(typed, c.roundDigits)) {
            const GiNaC::numeric& a = GiNaC::ex_to<GiNaC::numeric>(*answer);
            auto within = [&a, &c](const Range& r) {
                return a >= RoundedNumber(r.lo, c.roundDigits) && a <= RoundedNumber(r.hi, c.roundDigits);
            };
            const auto putIn =
                c.topic == kTopicEvaluatingPolynomials ? ValuesPutInRange(j, problem, out) : std::nullopt;
            if (!within(*range) && !(putIn && within(*putIn)))
                return Make(Verdict::WrongValue, last,
                            "a decimal answer the problem's roundings do not give");
        }
    }
    // Evaluating Polynomials ends on a number: letters left were never given their values. An answer
    // with letters is finished when no fraction of one term holds a letter above and below its bar.
    if (c.topic == kTopicEvaluatingPolynomials && HasLetter(last))
        return Make(Verdict::Unfinished, last, "letters left");
    if (c.topic == kTopicExponentialNotation && !PrimePowerProduct(last))
        return Make(Verdict::Unfinished, last, "no product of prime powers");
    if (c.topic != kTopicExponentialNotation && HasLetter(last) && LetterOverItself(last))
        return Make(Verdict::Unfinished, last, "a letter above and below a bar");
    if (c.topic != kTopicExponentialNotation && HasLetter(last)) {
        const std::string left = LetterWorkLeft(last, !c.useFraction);
        if (!left.empty()) return Make(Verdict::Unfinished, last, left);
    }
    if (c.topic != kTopicExponentialNotation && !HasLetter(last) && Unfinished(last))
        return Make(Verdict::Unfinished, last, "arithmetic left");
    if (!c.useFraction)
        if (const auto past = PastThePlaces(last, c.roundDigits))
            return Make(Verdict::WrongValue, last, "an answer that shows more places than asked: " + *past);
    // In decimals a number is written as its decimal (a root's radical form aside).
    if (!c.useFraction && !HasLetter(last) && last.find('#') != std::string::npos &&
        last.find('~') == std::string::npos)
        return Make(Verdict::Unfinished, last, "a fraction a decimal answer writes as its decimal");
    if (LeadingZero(last)) return Make(Verdict::Unfinished, last, "a leading zero");
    return Make(Verdict::Right);
}

// How an equation's Solve ended: on a value of its letter, on every value or on none.
struct Ending {
    enum Kind { kValue, kEveryValue, kNoValue } kind = kValue;
    const GiNaC::symbol* letter = nullptr;
    GiNaC::ex value;  // the exact solution in decimal mode, the one the Solve ended on otherwise
};

// The lines before the last are equations the ending holds for: each is satisfied by the value the
// Solve ended on (in decimal mode its own solution is the exact one, within the places chosen), holds
// for every value when every value solves the problem, and has sides that differ by a number other
// than 0 when none does. A line of the quadratic formula's plus-or-minus is not read, nor are the
// lines of an equation that is not linear in its letter.
std::optional<Judgement> WrongEquationStep(const Judging& j, const Ending& ending,
                                           const GiNaC::ex& difference, const fuzz::Outcome& out) {
    if (ending.kind == Ending::kValue &&
        (!difference.is_polynomial(*ending.letter) || difference.degree(*ending.letter) != 1))
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < out.lines.size(); ++i) {
        const std::string& line = out.lines[i];
        if (line.find('\\') != std::string::npos) continue;
        const Relation r = SplitRelation(line);
        const auto l = ReadMarkup(r.left), rr = ReadMarkup(r.right);
        if (r.mark != '=' || !l || !rr)
            return Make(Verdict::WrongStep, StepName(i, line) + " is not an equation");
        const GiNaC::ex d = GiNaC::expand(*l - *rr);
        bool holds = true;
        if (ending.kind == Ending::kEveryValue) {
            for (const Values& v : j.sets) holds = holds && ExactlyEqual(Substitute(d, v), 0);
        } else if (ending.kind == Ending::kNoValue) {
            const GiNaC::ex n = GiNaC::normal(d);
            holds = GiNaC::is_a<GiNaC::numeric>(n) && !n.is_zero();
        } else if (j.c.useFraction) {
            const GiNaC::ex put = d.subs(*ending.letter == ending.value);
            for (const Values& v : j.sets) holds = holds && ExactlyEqual(Substitute(put, v), 0);
        } else {
            try {
                const auto own = SolutionFor(*l, *rr, *ending.letter);
                holds = own && Equal(j, true, *own, ending.value);
            } catch (const std::exception&) {
                holds = false;
            }
        }
        if (!holds) return Make(Verdict::WrongStep, StepName(i, line));
    }
    return std::nullopt;
}

// An equation's solution as the program works it when it divides both sides: each term over the
// letter's coefficient, written as its decimal rounded to the places before the terms are added
// (18y=84x+84x+1 is y=4.667x+4.667x+.056 at three places, then 9.334x+.056). A letter term too small
// for the places keeps its value.
std::optional<GiNaC::ex> TermsDividedFirst(const std::string& line, const GiNaC::symbol& letter, int places) {
    const Relation r = SplitRelation(line);
    if (r.mark != '=') return std::nullopt;
    const auto l = ReadMarkup(r.left), rr = ReadMarkup(r.right);
    if (!l || !rr) return std::nullopt;
    try {
        const GiNaC::ex d = GiNaC::expand(*l - *rr);
        if (!d.is_polynomial(letter) || d.degree(letter) != 1) return std::nullopt;
        const GiNaC::ex a = d.coeff(letter, 1);
        if (!GiNaC::is_a<GiNaC::numeric>(a) || a.is_zero()) return std::nullopt;
        GiNaC::ex total = 0;
        for (const auto& [side, sign] : {std::pair{r.left, -1}, std::pair{r.right, 1}}) {
            for (const std::string& term : TopTerms(side)) {
                const auto value = ReadMarkup(term);
                if (!value) return std::nullopt;
                if (value->has(letter)) continue;
                for (const Term& t : TermsOf(sign * *value / a)) {
                    if (!t.coefficient.is_rational()) return std::nullopt;
                    const GiNaC::numeric c = RoundedNumber(t.coefficient, places);
                    total += RoundedTerm(t, c);
                }
            }
        }
        return total;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// In decimals each line of an equation that ends on a value of its letter is held to the line before:
// its own solution is that line's, with each number it writes anew rounded once as it may be (2x=3.7
// does not follow 2x=3 at one place). The last line is the answer.
std::optional<Judgement> WrongDecimalEquationStep(const Judging& j, const GiNaC::symbol& letter,
                                                  const GiNaC::ex& exact, const fuzz::Outcome& out) {
    const LineValue solution = [&letter](const std::string& text) -> std::optional<GiNaC::ex> {
        const Relation r = SplitRelation(text);
        if (r.mark != '=') return std::nullopt;
        const auto l = ReadMarkup(r.left), rr = ReadMarkup(r.right);
        if (!l || !rr) return std::nullopt;
        try {
            return SolutionFor(*l, *rr, letter);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    std::string before = out.markup;
    auto was = solution(before);
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const std::string& line = out.lines[i];
        if (line.find('\\') != std::string::npos) return std::nullopt;
        const auto now = solution(line);
        if (!now) return std::nullopt;
        std::string why;
        const bool answer = i + 1 == out.lines.size();
        const Verdict wrong = answer ? Verdict::WrongValue : Verdict::WrongStep;
        Derivation d =
            was ? DerivesFrom(j, solution, before, *was, line, *now, answer, why) : Derivation::kUnknown;
        if (d == Derivation::kWrong)
            if (const auto divided = TermsDividedFirst(before, letter, j.c.roundDigits)) {
                std::string other;
                const Derivation again =
                    DerivesFrom(j, solution, before, *divided, line, *now, answer, other);
                if (again == Derivation::kExact || again == Derivation::kRounded) d = again;
            }
        if (d == Derivation::kWrong)
            return Make(wrong, StepName(i, line) + ": " + why,
                        "a number written anew that is no rounding of its value");
        // Where the step is not worked out here, its solution is the exact one within the places chosen.
        if (d == Derivation::kUnknown && !Equal(j, true, *now, exact))
            return Make(wrong, StepName(i, line), "a line whose solution moved past its rounding");
        before = line;
        was = now;
    }
    return std::nullopt;
}

// The typed markup with each typed decimal rounded to the places, as the program works it.
std::string TypedDecimalsRounded(const std::string& markup, int places) {
    std::string text;
    std::size_t at = 0;
    for (const NumberAt& n : NumbersOf(markup)) {
        const std::string number = markup.substr(n.at, n.size);
        const auto value = ReadMarkup(number);
        text += markup.substr(at, n.at - at);
        text += number.find('.') != std::string::npos && value && GiNaC::is_a<GiNaC::numeric>(*value)
                    ? "(" + DecimalText(RoundedNumber(GiNaC::ex_to<GiNaC::numeric>(*value), places)) + ")"
                    : number;
        at = n.at + n.size;
    }
    return text + markup.substr(at);
}

// Whether a decimal solution is the exact one rounded once, half to even.
bool SolutionRounds(const fuzz::Case& c, const std::string& markup, const GiNaC::symbol& letter,
                    const GiNaC::numeric& value) {
    const int places = c.useFraction ? 15 : c.roundDigits;
    for (const std::string& typed : {markup, TypedDecimalsRounded(markup, places)}) {
        const Relation r = SplitRelation(typed);
        const auto left = ReadMarkup(r.left), right = ReadMarkup(r.right);
        if (!left || !right) continue;
        try {
            const auto solved = SolutionFor(*left, *right, letter);
            if (!solved || !GiNaC::is_a<GiNaC::numeric>(*solved)) return true;  // not judged here
            const GiNaC::numeric exact = GiNaC::ex_to<GiNaC::numeric>(*solved);
            if (value == RoundedNumber(exact, places)) return true;
        } catch (const std::exception&) {
            return true;
        }
    }
    return false;
}

Judgement JudgeEquation(const Judging& j, const GiNaC::ex& left, const GiNaC::ex& right,
                        const fuzz::Outcome& out) {
    const fuzz::Case& c = j.c;
    const std::string& last = out.lines.back();
    const std::string explain = out.explains.size() == out.lines.size() ? out.explains.back() : "";
    const GiNaC::ex difference = GiNaC::expand(left - right);
    const Relation r = SplitRelation(last);
    Ending ending;
    // Every value solves it, or with no letter the equation is simply true.
    if (explain.find("any real number") != std::string::npos ||
        explain.find("this equation is true") != std::string::npos) {
        for (const Values& v : j.sets)
            if (!ExactlyEqual(Substitute(difference, v), 0))
                return Make(Verdict::WrongValue, last + " | " + explain);
        ending.kind = Ending::kEveryValue;
    } else if (r.mark == '$') {
        // No solution: the two sides differ by a nonzero number whatever the letters are.
        const GiNaC::ex d = GiNaC::normal(difference);
        if (!GiNaC::is_a<GiNaC::numeric>(d) || d.is_zero())
            return Make(Verdict::WrongValue, last + " | " + explain);
        ending.kind = Ending::kNoValue;
    } else {
        if (r.mark != '=') return Make(Verdict::Unreadable, last);
        std::string name = r.left;
        if (name.size() != 1 || !std::islower(static_cast<unsigned char>(name[0]))) {
            // A line the solver stopped on before the letter stands alone.
            const auto l = ReadMarkup(r.left), rr = ReadMarkup(r.right);
            if (!l || !rr) return Make(Verdict::Unreadable, last);
            return Make(Verdict::Unfinished, last, "the letter not alone");
        }
        if (r.right.find('\\') != std::string::npos) {
            // Two solutions, the value with its plus and with its minus: the equation holds for each.
            std::string plus = r.right, minus = r.right;
            std::replace(plus.begin(), plus.end(), '\\', '+');
            std::replace(minus.begin(), minus.end(), '\\', '-');
            const GiNaC::symbol& v = Letter(name[0]);
            for (const std::string& one : {plus, minus}) {
                const auto value = ReadMarkup(one);
                if (!value) return Make(Verdict::Unreadable, last);
                const GiNaC::ex put = difference.subs(v == *value);
                for (const Values& set : j.sets)
                    if (!Equal(j, !c.useFraction, Substitute(put, set), 0))
                        return Make(Verdict::WrongValue, last, "a plus-or-minus answer that solves nothing");
            }
            return Make(Verdict::Right);
        }
        const auto value = ReadMarkup(r.right);
        if (!value) return Make(Verdict::Unreadable, last);
        const GiNaC::symbol& v = Letter(name[0]);
        ending.letter = &v;
        ending.value = *value;
        const bool decimal = !c.useFraction;
        if (decimal) {
            // Held against the exact solution, to the places the answer was rounded to.
            try {
                const auto solved = SolutionFor(left, right, v);
                if (!solved) return Make(Verdict::WrongValue, last);  // none, or every value
                ending.value = *solved;
            } catch (const std::exception&) {
                return Make(Verdict::SkippedAnswer, "an equation not linear in its letter");
            }
            if (!Equal(j, true, *value, ending.value)) return Make(Verdict::WrongValue, last);
            // Without letters on its right the answer is the exact solution rounded to the places (the
            // typed decimals rounded to them first, or not).
            if (GiNaC::is_a<GiNaC::numeric>(*value) && !HasLetter(r.right) &&
                !SolutionRounds(c, out.markup, v, GiNaC::ex_to<GiNaC::numeric>(*value)))
                return Make(Verdict::WrongValue, last, "a decimal solution past its rounding");
        } else {
            const GiNaC::ex put = difference.subs(v == *value);
            for (const Values& set : j.sets)
                if (!ExactlyEqual(Substitute(put, set), 0)) return Make(Verdict::WrongValue, last);
        }
        if (decimal)
            if (const auto past = PastThePlaces(r.right, c.roundDigits))
                return Make(Verdict::WrongValue, last,
                            "an answer that shows more places than asked: " + *past);
        if (!HasLetter(r.right) && Unfinished(r.right))
            return Make(Verdict::Unfinished, last, "arithmetic left");
        if (HasLetter(r.right) && (LetterOverItself(r.right) || !LetterWorkLeft(r.right, decimal).empty()))
            return Make(Verdict::Unfinished, last, "letters left to work");
        if (LeadingZero(r.right)) return Make(Verdict::Unfinished, last, "a leading zero");
    }
    if (ending.kind == Ending::kValue && !c.useFraction)
        if (const auto wrong = WrongDecimalEquationStep(j, *ending.letter, ending.value, out)) return *wrong;
    if (const auto wrong = WrongEquationStep(j, ending, difference, out)) return *wrong;
    return Make(Verdict::Right);
}

// A problem with no value (a division by 0, 0 to a negative power, a root of a negative number) has
// no answer: its one right ending is the engine's division-by-zero, overflow or invalid-argument error,
// whose message says why. Any other ending, an answer or the format message among them, is a fault.
Judgement NoValueEnding(const fuzz::Outcome& out, const char* why) {
    if (out.end == fuzz::End::RuntimeError &&
        (out.error == kDivisionByZero || out.error == kOverflow || out.error == kInvalidArgument))
        return Make(Verdict::SkippedProblem, why);
    if (out.end == fuzz::End::RuntimeError)
        return Make(Verdict::ErrorMessage, "error " + std::to_string(out.error) + " for " + why,
                    "the format message for a problem with no value");
    const std::string last = out.lines.empty() ? "" : out.lines.back();
    return Make(Verdict::WrongValue, last, "an answer to a problem with no value");
}

}  // namespace

const char* VerdictName(Verdict v) {
    static const char* const names[kVerdictCount] = {"right",       "skipped problem", "skipped answer",
                                                     "wrong value", "wrong step",      "error message",
                                                     "unfinished",  "unreadable",      "display fault"};
    return names[static_cast<int>(v)];
}

bool IsEquationTopic(int16_t topic) {
    return topic == kTopicSolvingEquations || topic == kTopicGraphLinearEquation;
}

Judgement Judge(const fuzz::Case& asked, const fuzz::Outcome& out) {
    using fuzz::End;
    // Fraction Arithmetic works in fractions whatever the settings ask.
    fuzz::Case worked = asked;
    if (asked.topic == kTopicFractionArithmetic) worked.useFraction = true;
    const fuzz::Case& c = worked;
    if (out.end == End::NotSolvable) {
        const Relation r = SplitRelation(out.markup);
        // Complete by its grammar: a division by 0 is a problem too, whose Solve ends in its error.
        const bool complete = IsEquationTopic(c.topic)
                                  ? r.mark == '=' && WellFormed(r.left) && WellFormed(r.right)
                                  : !out.markup.empty() && WellFormed(out.markup);
        // Only a line that is no problem yet may keep Solve off: one the student could not finish.
        if (complete) return Make(Verdict::ErrorMessage, out.markup, "Solve off for a whole problem");
        return Make(Verdict::SkippedProblem, "Solve off");
    }
    if (out.end == End::NoChain) return Make(Verdict::SkippedProblem, "no Solve for the topic");
    if (out.end == End::GaveUp) return Make(Verdict::SkippedProblem, "a box asked again and again");
    if (out.end == End::Fault) {
        if (out.fault.rfind("display error", 0) == 0) return Make(Verdict::DisplayFault, out.fault);
        return Make(Verdict::ErrorMessage, out.fault, out.fault);
    }
    // Solve took a line that ends on an operator (1/2/ in Fraction Arithmetic): whatever it wrote is
    // no answer.
    if (out.end == End::Solved && !out.lines.empty() && EndsOnASign(out.lines.back()))
        return Make(Verdict::Unfinished, out.lines.back(), "ends on an operator");
    Judging j{c, LetterValues()};
    if (c.topic == kTopicEvaluatingPolynomials) {
        auto entered = EnteredValues(c, out.typed);
        if (!entered) return Make(Verdict::SkippedProblem, "a value that is no number");
        j.sets = std::move(*entered);
    }
    // The problem as typed: one value, or an equation whose sides are values.
    const int places = c.useFraction ? -1 : c.roundDigits;  // where the settings write decimals
    bool big = false;
    std::optional<GiNaC::ex> problem, left, right;
    if (IsEquationTopic(c.topic)) {
        const Relation r = SplitRelation(out.markup);
        if (r.mark != '=') return Make(Verdict::SkippedProblem, "no equation");
        bool bigLeft = false, bigRight = false;
        left = ReadMarkup(r.left, &bigLeft, places);
        right = ReadMarkup(r.right, &bigRight, places);
        if (!left || !right) return NoValueEnding(out, "no value (a division by 0)");
        big = bigLeft || bigRight;
    } else {
        problem = ReadMarkup(out.markup, &big, places);
        if (!problem) return NoValueEnding(out, "no value (a division by 0)");
        for (const Values& v : j.sets) {
            const GiNaC::ex n = GiNaC::evalf(Substitute(*problem, v));
            if (!GiNaC::is_a<GiNaC::numeric>(n) || !GiNaC::ex_to<GiNaC::numeric>(n).is_real())
                return NoValueEnding(out, "no real value (a root of a negative number)");
        }
        big = big || RootTermOutgrows(*problem);
        // The entered values are worked as the Solve puts them in, each in parentheses.
        if (c.topic == kTopicEvaluatingPolynomials) {
            bool bigValues = false;
            const std::string substituted = SubstitutedMarkup(out.markup, j.sets.front());
            if (!ReadMarkup(substituted, &bigValues, places))
                return NoValueEnding(out, "no value at the values entered");
            big = big || bigValues;
        }
    }
    if (out.end == End::RuntimeError) {
        // The format message is the answer past the bounds the engine keeps: more than 51 groups in one
        // line, more than 20 fractions in one sum.
        if (out.error == kSubscriptOutOfRange && !out.lines.empty() &&
            fuzz::GroupsWrittenOut(out.lines.back()) > fuzz::kGroupsInALine)
            return Make(Verdict::SkippedAnswer, "more than 51 groups in a line");
        if (fuzz::ShowsFormatMessage(out.error) && !fuzz::FormatMessageFault(c, out))
            return Make(Verdict::SkippedAnswer, "more than 20 fractions in a sum");
        if (out.error != kOverflow)
            return Make(Verdict::ErrorMessage, "error " + std::to_string(out.error),
                        "error " + std::to_string(out.error));
        // The lines before the overflow hold the problem's value as every step does; then a value one
        // of them meets on the way (the last may be the product that outgrows the number texts:
        // (-1271808)(8-1)), or the sum of two of the last one's numbers at the places, may outgrow
        // the number texts where the problem's own values do not. The program's own lines count only
        // when they are right.
        bool outgrows = big;
        if (problem) {
            fuzz::Outcome every;
            const HeldValue held = WalkSteps(j, *problem, EveryStep(c, out, every), false);
            if (held.wrong) return *held.wrong;
            for (const std::string& line : out.lines) {
                bool bigLine = false;
                ReadMarkup(line, &bigLine);
                outgrows = outgrows || bigLine;
            }
            outgrows = outgrows || (!c.useFraction && !out.lines.empty() &&
                                    AddsPastSevenDigits(out.lines.back(), c.roundDigits));
        }
        if (!outgrows)
            return Make(Verdict::ErrorMessage, "error 6 within seven digits",
                        "an overflow within seven digits");
        return Make(Verdict::Right);
    }
    // A Solve that ends with no line has shown no answer.
    if (out.lines.empty()) return Make(Verdict::Unfinished, out.markup, "no lines");
    if (IsEquationTopic(c.topic)) return JudgeEquation(j, *left, *right, out);
    return JudgeExpression(j, *problem, out);
}

}  // namespace oz::differential
