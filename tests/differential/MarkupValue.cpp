#include "MarkupValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace oz::differential {

namespace {

struct BadMarkup {};

// Powers beyond this exponent are out of every engine topic's reach; GiNaC would still work them
// out exactly, slowly, for nothing.
constexpr int kLargestExponent = 400;

class Reader {
  public:
    Reader(std::string text, int places, bool syntaxOnly = false) : s_(std::move(text)) {
        places_ = places;
        syntaxOnly_ = syntaxOnly;
        decimals_ = s_.find('.') != std::string::npos;
    }

    GiNaC::ex All() {
        GiNaC::ex e = Sum();
        Skip();
        if (p_ != s_.size()) throw BadMarkup{};
        return e;
    }

    bool big = false;  // some value met on the way has more digits than a float holds exactly
    // Where the values met on the way go, when they are asked for.
    std::vector<ValueMet>* met = nullptr;

  private:
    // A value the program may write on the way: its number, or each coefficient of its terms.
    void Meet(const GiNaC::ex& e, bool product) {
        if (!met || met->size() > 4096) return;
        if (GiNaC::is_a<GiNaC::numeric>(e)) {
            met->push_back({GiNaC::ex_to<GiNaC::numeric>(e), product});
            return;
        }
        try {
            for (const Term& t : TermsOf(e)) met->push_back({t.coefficient, product});
        } catch (const std::exception&) {
        }
    }

    void Skip() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '[' || s_[p_] == ']')) ++p_;
    }
    char Peek() {
        Skip();
        return p_ < s_.size() ? s_[p_] : '\0';
    }

    // The terms of the sum read last inside parentheses, for the products that multiply it out.
    std::vector<GiNaC::ex> groupTerms_;

    // The terms of the sum being read, each pair of which may be added.
    std::vector<GiNaC::ex> added_;

    GiNaC::ex Sum(std::vector<GiNaC::ex>* terms = nullptr) {
        GiNaC::ex total = 0;
        bool first = true;
        struct Keep {
            std::vector<GiNaC::ex>& added;
            std::vector<GiNaC::ex> outer;
            explicit Keep(std::vector<GiNaC::ex>& a) : added(a), outer(std::move(a)) { added.clear(); }
            ~Keep() { added = std::move(outer); }
        } keep(added_);
        for (;;) {
            const char c = Peek();
            int sign = 1;
            if (c == '+' || c == '-') {
                sign = c == '-' ? -1 : 1;
                ++p_;
            } else if (!first) {
                return total;
            }
            std::vector<GiNaC::ex> parts;
            const GiNaC::ex term = sign * Product(parts);
            // A term that multiplies a group out is the terms it makes.
            if (terms)
                for (const GiNaC::ex& part : parts) terms->push_back(sign * part);
            // Any two terms may be added in one step, and the sum so far is one too.
            if (met) {
                Meet(term, false);
                for (const GiNaC::ex& other : added_) Meet(other + term, false);
                added_.push_back(term);
            }
            total += term;
            Note(total);
            if (!first) Meet(total, false);
            first = false;
        }
    }

    // The numerator of the stacked fraction read last, which a product takes before its denominator,
    // and that denominator, which the product's other denominators multiply.
    std::optional<GiNaC::ex> numerator_;
    std::optional<GiNaC::ex> denominator_;

    // A factor and the terms it is multiplied out by: a group's own terms, or the factor alone.
    GiNaC::ex Factor(std::vector<GiNaC::ex>& terms, std::optional<GiNaC::ex>& numerator,
                     std::optional<GiNaC::ex>& denominator) {
        groupTerms_.clear();
        numerator_.reset();
        denominator_.reset();
        const GiNaC::ex f = Power();
        terms = groupTerms_.size() > 1 ? groupTerms_ : std::vector<GiNaC::ex>{f};
        numerator = numerator_;
        denominator = denominator_;
        groupTerms_.clear();
        numerator_.reset();
        denominator_.reset();
        return f;
    }

    // A product with a group is multiplied out term by term: every product of a term of the running
    // product with a term of the factor is a value met on the way (12(1-8) meets 96).
    void MultiplyOut(std::vector<GiNaC::ex>& running, const std::vector<GiNaC::ex>& terms) {
        if (running.size() * terms.size() > 64) {
            running = {GiNaC::ex(0)};
            return;
        }
        std::vector<GiNaC::ex> products;
        for (const GiNaC::ex& r : running)
            for (const GiNaC::ex& t : terms) {
                products.push_back(GiNaC::expand(r * t));
                Note(products.back());
                Meet(products.back(), true);
            }
        running = std::move(products);
    }

    // Whether the character can open a factor written straight after another (an implied product).
    bool OpensFactor(char c) const {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' ||
               std::islower(static_cast<unsigned char>(c)) || c == '(' || c == '#' || c == '~' || c == '`' ||
               (c == '|' && bars_ == 0);
    }

    // The product's value; `running` takes the terms it multiplies out into.
    GiNaC::ex Product(std::vector<GiNaC::ex>& running) {
        std::vector<GiNaC::ex> terms;
        std::optional<GiNaC::ex> numerator, denominator;
        GiNaC::ex value = Factor(running, numerator, denominator);
        // The numerators multiply before the denominators divide: 901*2277*#5/9# meets 10257885, and
        // #1796/4#*5570 meets 10003720.
        GiNaC::ex top = numerator ? *numerator : value;
        // So do the denominators: #0/2111#*#1/4738# meets 10001918.
        GiNaC::ex bottom = denominator ? *denominator : GiNaC::ex(1);
        // The factors multiplied so far: a reciprocal is also multiplied into the factors after it,
        // from the right (2*#1/16#*#1/625065# meets 1/10001040).
        std::vector<GiNaC::ex> factors{value};
        // The factors written side by side since the last "*": a monomial in front of a group.
        GiNaC::ex run = value;
        // The terms of the factor read last, when it was a group: the factor after it may be
        // multiplied into it first (2*(.333-#1.332/5#)*7516 as 2*(2502.828-#10011.31/5#)).
        std::vector<GiNaC::ex> previous = running;
        for (;;) {
            const char c = Peek();
            if (c == '*' || (c != '/' && c != '{' && OpensFactor(c))) {
                if (c == '*') ++p_;
                const bool group = Peek() == '(';
                const GiNaC::ex front = run;
                const GiNaC::ex f = Factor(terms, numerator, denominator);
                top *= numerator ? *numerator : f;
                Note(top);
                Meet(top, true);
                if (denominator) {
                    bottom *= *denominator;
                    Note(bottom);
                    Meet(bottom, true);
                }
                value *= f;
                Note(value);
                Meet(value, true);
                Meet(front * f, true);
                if (previous.size() > 1)
                    for (const GiNaC::ex& t : previous) Meet(GiNaC::expand(t * f), true);
                previous = terms;
                // The factor in front of a group is multiplied into it first: 0*3011x(4096+x) meets
                // 12333056x.
                if (group)
                    for (const GiNaC::ex& t : terms) {
                        Note(GiNaC::expand(front * t));
                        Meet(GiNaC::expand(front * t), true);
                        // Or the factor right before it alone: 2(2.5)(x+5) as 2(2.5x+12.5).
                        Meet(GiNaC::expand(factors.back() * t), true);
                    }
                run = c == '*' ? f : run * f;
                MultiplyOut(running, terms);
                GiNaC::ex fromRight = f;
                Meet(factors.back() * f, true);
                for (auto k = factors.size(); k-- > 1;) {
                    fromRight *= factors[k];
                    Note(fromRight);
                    Meet(fromRight, true);
                }
                factors.push_back(f);
            } else if (c == '/' || c == '{') {
                ++p_;
                GiNaC::ex d = Power();
                if (d.is_zero() && syntaxOnly_) d = 1;
                if (d.is_zero()) throw BadMarkup{};
                value /= d;
                Note(value);
                Meet(value, true);
                top = value;
                running = {value};
                previous.clear();
                factors = {value};
                run = value;
                bottom = 1;
            } else {
                return value;
            }
        }
    }

    GiNaC::ex Power() {
        const char c = Peek();
        if (c == '-' || c == '+') {  // a sign after an operator: 2*-3
            ++p_;
            return c == '-' ? -Power() : Power();
        }
        GiNaC::ex base = Primary();
        // A power is taken of the group or fraction as a whole.
        if (Peek() == '^') {
            groupTerms_.clear();
            numerator_.reset();
            denominator_.reset();
        }
        while (Peek() == '^') {
            const GiNaC::ex exponent = Inner('^');
            if (syntaxOnly_) continue;
            if (exponent.info(GiNaC::info_flags::integer) &&
                GiNaC::abs(GiNaC::ex_to<GiNaC::numeric>(exponent)) > kLargestExponent &&
                !(base.is_zero() || base.is_equal(1) || base.is_equal(-1)))
                throw BadMarkup{};
            // 0 to the power 0 is 1 by the program's own rule; to a negative power it is no value.
            if (base.is_zero() && exponent.is_zero()) {
                base = 1;
                continue;
            }
            if (base.is_zero() && !(exponent.info(GiNaC::info_flags::positive))) throw BadMarkup{};
            // A power is written out as its factors and multiplied one by one.
            if (met && exponent.info(GiNaC::info_flags::posint) &&
                GiNaC::ex_to<GiNaC::numeric>(exponent) <= 12)
                for (int k = 2; k < GiNaC::ex_to<GiNaC::numeric>(exponent).to_int(); ++k)
                    Meet(GiNaC::pow(base, k), true);
            base = GiNaC::pow(base, exponent);
            Note(base);
            Meet(base, true);
        }
        return base;
    }

    GiNaC::ex Part(const std::string& text) {
        Reader inner(text, places_, syntaxOnly_);
        inner.met = met;
        const GiNaC::ex e = inner.All();
        big = big || inner.big;
        return e;
    }

    void Note(const GiNaC::ex& e) {
        // The numbers of a sum or product count too: 10130705 times a root is as long as 10130705.
        if (GiNaC::is_a<GiNaC::add>(e) || GiNaC::is_a<GiNaC::mul>(e)) {
            for (std::size_t k = 0; k < e.nops(); ++k) Note(e.op(k));
            return;
        }
        if (!GiNaC::is_a<GiNaC::numeric>(e)) return;
        const GiNaC::numeric& n = GiNaC::ex_to<GiNaC::numeric>(e);
        // The number texts write seven digits: a whole number of eight is beyond them, and so is a
        // decimal of eight digits where the line is written in decimals (211.11*474 is 100066.14),
        // or a value that needs eight at the places decimals are written to (2467391.5 at one place).
        const GiNaC::numeric limit(9999999);
        if (!n.is_rational()) return;
        if (GiNaC::abs(n.numer()) > limit || n.denom() > limit) big = true;
        if (places_ >= 0 && DecimalDigitsPast(Rounded(n, places_), 7)) big = true;
        if (decimals_ && DecimalDigitsPast(n, 7)) big = true;
    }

    // The rational rounded to `places` decimal places.
    static GiNaC::numeric Rounded(const GiNaC::numeric& q, int places) {
        GiNaC::numeric scale(1);
        for (int k = 0; k < places; ++k) scale *= 10;
        const GiNaC::numeric scaled = GiNaC::abs(q) * scale;
        const GiNaC::numeric whole = GiNaC::iquo(scaled.numer() * 2 + scaled.denom(), scaled.denom() * 2);
        return whole / scale;
    }

    // Whether the decimal of a rational ends, and only after more than `digits` significant digits.
    static bool DecimalDigitsPast(const GiNaC::numeric& q, int digits) {
        GiNaC::numeric scaled = GiNaC::abs(q);
        for (int places = 0; !scaled.is_integer(); ++places) {
            if (places > 20) return false;
            scaled *= 10;
        }
        const GiNaC::numeric ten(10);
        while (!scaled.is_zero() && GiNaC::irem(scaled, ten).is_zero()) scaled /= ten;
        GiNaC::numeric bound(1);
        for (int k = 0; k < digits; ++k) bound *= 10;
        return scaled >= bound;
    }

    int places_ = -1;          // the places decimals are written to, -1 while fractions are wanted
    bool syntaxOnly_ = false;  // the grammar alone: a division by 0 is read as one by 1
    bool decimals_ = false;    // the markup writes a number with a decimal point

    // The text of a construct opened at p_ by mark, up to the next same mark, read on its own.
    GiNaC::ex Inner(char mark) {
        const std::size_t close = s_.find(mark, p_ + 1);
        if (close == std::string::npos) throw BadMarkup{};
        const std::string text = s_.substr(p_ + 1, close - p_ - 1);
        p_ = close + 1;
        if (mark != '#') return Part(text);
        // A stacked fraction splits at its last "/" outside parentheses.
        int depth = 0;
        std::size_t split = std::string::npos;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '(') ++depth;
            if (text[k] == ')') --depth;
            if (text[k] == '/' && depth == 0) split = k;
        }
        if (split == std::string::npos) throw BadMarkup{};
        const GiNaC::ex num = Part(text.substr(0, split));
        GiNaC::ex den = Part(text.substr(split + 1));
        if (den.is_zero() && syntaxOnly_) den = 1;
        if (den.is_zero()) throw BadMarkup{};
        numerator_ = num;
        denominator_ = den;
        const GiNaC::ex value = num / den;
        Note(value);
        Meet(value, false);
        return value;
    }

    GiNaC::ex Number() {
        GiNaC::numeric value = 0;
        int places = -1;
        bool digits = false;
        while (p_ < s_.size() &&
               (std::isdigit(static_cast<unsigned char>(s_[p_])) || (s_[p_] == '.' && places < 0))) {
            if (s_[p_] == '.') {
                places = 0;
            } else {
                value = value * 10 + (s_[p_] - '0');
                digits = true;
                if (places >= 0) ++places;
            }
            ++p_;
        }
        if (!digits) throw BadMarkup{};
        if (places > 0) value = value / GiNaC::numeric(10).power(places);
        // Exponent form of a number text: 1.5E+08, 2E-05.
        if (p_ + 2 < s_.size() && s_[p_] == 'E' && (s_[p_ + 1] == '+' || s_[p_ + 1] == '-') &&
            std::isdigit(static_cast<unsigned char>(s_[p_ + 2]))) {
            const int sign = s_[p_ + 1] == '-' ? -1 : 1;
            p_ += 2;
            int e = 0;
            while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_])))
                e = e * 10 + (s_[p_++] - '0');
            value = value * GiNaC::numeric(10).power(sign * e);
        }
        Meet(value, false);
        return value;
    }

    GiNaC::ex Primary() {
        const char c = Peek();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
        if (std::islower(static_cast<unsigned char>(c))) {
            ++p_;
            return Letter(c);
        }
        if (c == '`') {
            ++p_;
            return GiNaC::Pi;
        }
        if (c == '(') {
            ++p_;
            std::vector<GiNaC::ex> terms;
            const GiNaC::ex e = Sum(&terms);
            if (Peek() != ')') throw BadMarkup{};
            ++p_;
            groupTerms_ = std::move(terms);
            return e;
        }
        if (c == '|') {
            ++p_;
            ++bars_;
            const GiNaC::ex e = Sum();
            if (Peek() != '|') throw BadMarkup{};
            ++p_;
            --bars_;
            return GiNaC::abs(e);
        }
        if (c == '#') return Inner('#');
        if (c == '~') return GiNaC::sqrt(Inner('~'));
        throw BadMarkup{};
    }

    std::string s_;
    std::size_t p_ = 0;
    int bars_ = 0;
};

GiNaC::numeric TenTo(int n) {
    return n >= 0 ? GiNaC::numeric(10).power(n) : GiNaC::numeric(1) / GiNaC::numeric(10).power(-n);
}

// The places a number near `value` keeps: those asked, fewer where seven significant digits end first.
int PlacesShown(const GiNaC::numeric& value, int places) {
    int whole = 0;
    for (GiNaC::numeric n = GiNaC::abs(value); n >= 1; n /= 10) ++whole;
    return std::min(places, 7 - whole);
}

GiNaC::numeric RoundedTo(const GiNaC::numeric& value, int places) {
    const GiNaC::numeric scaled = GiNaC::abs(value) * TenTo(places);
    GiNaC::numeric whole = GiNaC::iquo(scaled.numer(), scaled.denom());
    const GiNaC::numeric rest = scaled - whole;
    if (rest > GiNaC::numeric(1, 2) || (rest == GiNaC::numeric(1, 2) && !whole.is_even())) whole += 1;
    const GiNaC::numeric rounded = whole / TenTo(places);
    return value < 0 ? -rounded : rounded;
}

// Letter-free markup read as the range of values the program's roundings may give (see RoundedRange).
class RangeReader {
  public:
    RangeReader(std::string text, int places) : s_(std::move(text)), places_(places) {}

    Range All() {
        Range r = Sum();
        Skip();
        if (p_ != s_.size()) throw BadMarkup{};
        return r;
    }

  private:
    void Skip() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '[' || s_[p_] == ']')) ++p_;
    }
    char Peek() {
        Skip();
        return p_ < s_.size() ? s_[p_] : '\0';
    }

    static Range Hull(const Range& a, const GiNaC::numeric& lo, const GiNaC::numeric& hi) {
        return {std::min(a.lo, lo), std::max(a.hi, hi), a.worked};
    }
    // A worked value (a product, a quotient, a power, a sum) that another operation takes: the program
    // may have worked it in another order and written it rounded to the places, or to four places as a
    // product, on a line of its own, so it may lie half a unit either side. A typed number or a stacked
    // fraction rounds one known way.
    Range Operand(const Range& r) const {
        if (!r.worked) return r;
        const GiNaC::numeric size = std::max(GiNaC::abs(r.lo), GiNaC::abs(r.hi));
        const GiNaC::numeric half = std::max(HalfUnit(size, places_), HalfUnit(size, std::min(places_, 4)));
        if (r.lo == r.hi && RoundedNumber(r.lo, places_) == r.lo) return r;
        return {r.lo - half, r.hi + half, true};
    }
    // Kept exact, or written as a decimal: rounded to the places (and a product first to four).
    Range Written(const Range& r, bool product = false) const {
        Range out = Hull(r, RoundedNumber(r.lo, places_), RoundedNumber(r.hi, places_));
        // A product keeps four places on a line of its own, or the places asked where those are more.
        if (product)
            for (const int kept : {4, std::max(places_, 4)})
                out = Hull(out, RoundedNumber(r.lo, kept), RoundedNumber(r.hi, kept));
        return out;
    }
    static Range Times(const Range& a, const Range& b) {
        const GiNaC::numeric p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
        return {std::min({p[0], p[1], p[2], p[3]}), std::max({p[0], p[1], p[2], p[3]}), true};
    }
    static Range Over(const Range& a, const Range& b) {
        if (b.lo <= 0 && b.hi >= 0) throw BadMarkup{};
        return Times(a, {1 / b.hi, 1 / b.lo});
    }
    Range TimesOperands(const Range& a, const Range& b) const { return Times(Operand(a), Operand(b)); }
    Range OverOperands(const Range& a, const Range& b) const { return Over(Operand(a), Operand(b)); }

    // The terms a value is multiplied out into, and a bound on their sizes summed: 2.5^3(5+2.5) is
    // 39.0625+78.125, each term a product the program may round to the places before it adds them.
    struct Spread {
        int terms = 1;
        GiNaC::numeric size = 0;
    };
    static GiNaC::numeric Largest(const Range& r) { return std::max(GiNaC::abs(r.lo), GiNaC::abs(r.hi)); }
    // The spread of the value read last by Sum, Product and Power.
    Spread spread_;
    // The factors of the product read last, and of the group read last when it is one product: the
    // program multiplies them in any order, (3*.75^2)*.75 as 3*(.75^2*.75).
    std::vector<Range> productFactors_, groupFactors_;

    Range Sum() {
        Range total{0, 0};
        Spread spread{0, 0};
        bool first = true;
        for (;;) {
            const char c = Peek();
            int sign = 1;
            if (c == '+' || c == '-') {
                sign = c == '-' ? -1 : 1;
                ++p_;
            } else if (!first) {
                spread_ = spread;
                if (spread.terms > 1) productFactors_.clear();
                return SevenDigitPartials(total, spread);
            }
            const Range product = Product();
            spread.terms = std::min(spread.terms + spread_.terms, 4096);
            spread.size += spread_.size;
            // Numbers add exactly: a sum is rounded only where it is written, to the places and the
            // seven digits. A term worked from other values is rounded the ways its own reading says.
            if (first) {
                const Range term = product;
                total = sign > 0 ? term : Range{-term.hi, -term.lo, term.worked};
            } else {
                const Range& term = product;
                total = sign > 0 ? Range{total.lo + term.lo, total.hi + term.hi, true}
                                 : Range{total.lo - term.hi, total.hi - term.lo, true};
                total = Written(total);
            }
            first = false;
        }
    }

    bool OpensFactor(char c) const {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '(' || c == '#' || c == '~' ||
               c == '`' || (c == '|' && bars_ == 0);
    }

    Range Product() {
        Range value = Power();
        Spread spread = spread_;
        std::vector<Range> factors;
        auto add = [&](const Range& f) {
            if (groupFactors_.size() > 1)
                factors.insert(factors.end(), groupFactors_.begin(), groupFactors_.end());
            else
                factors.push_back(Operand(f));
        };
        add(value);
        for (;;) {
            const char c = Peek();
            if (c == '*' || (c != '/' && c != '{' && OpensFactor(c))) {
                if (c == '*') ++p_;
                const Range f = Power();
                add(f);
                value = Written(TimesOperands(value, f), true);
                spread.terms = std::min(spread.terms * spread_.terms, 4096);
                spread.size *= spread_.size;
            } else if (c == '/' || c == '{') {
                ++p_;
                const Range d = Power();
                factors.push_back(Over({1, 1, false}, Operand(d)));
                value = Written(OverOperands(value, d), true);
                spread.size = Largest(value);
            } else {
                spread_ = spread;
                productFactors_ = factors;
                return MultipliedOut(Reordered(value, factors), spread, factors);
            }
        }
    }

    // A product with a group may be multiplied out, and each of its terms rounded to the places (or
    // kept to four as a product) before they are added: half a unit of each term's last place.
    // The rounded terms may be multiplied on by the factors left (.125(.5+.5)*2 as (.062+.062)*2).
    Range MultipliedOut(const Range& value, const Spread& spread, const std::vector<Range>& factors) const {
        if (factors.size() < 2 || spread.terms < 2) return value;
        const GiNaC::numeric half =
            std::max(HalfUnit(spread.size, places_), HalfUnit(spread.size, std::min(places_, 4)));
        // The rounded terms are multiplied on by all the factors left: 2*2(.0312-.8438) for
        // 2*2(.25)(.125-3.375) at four places moves by 4 times each term's rounding.
        GiNaC::numeric scale = 1;
        for (const Range& f : factors) scale *= std::max(GiNaC::numeric(1), Largest(f));
        const GiNaC::numeric by = half * spread.terms * scale;
        return {value.lo - by, value.hi + by, true};
    }

    // The program adds a sum's terms two at a time, its groups' terms among them once the parentheses
    // go, and writes each partial sum on a line of its own: where seven digits leave fewer places than
    // the settings ask, each partial sum but the last may lie half a unit of its seventh digit off
    // (1111-.33333+.00463 at five places is 1110.667+.00463, then 1110.672).
    Range SevenDigitPartials(const Range& total, const Spread& spread) const {
        if (spread.terms < 3) return total;
        const GiNaC::numeric half = HalfUnit(spread.size, places_);
        if (!(half > TenTo(-places_) / 2)) return total;
        const GiNaC::numeric by = half * (spread.terms - 2);
        return {total.lo - by, total.hi + by, true};
    }

    // The program may multiply three or more factors in another order, rounding a product of some of
    // them that this order never forms (6*1.5*.75 as 6*1.12): each such product moves the value by at
    // most half a unit times the other factors, most where the product is smallest.
    Range Reordered(const Range& value, const std::vector<Range>& factors) const {
        if (factors.size() < 3) return value;
        // Known factors whose every partial product keeps its places round in no order: .03*.03*.5 is
        // .00045 whichever way, a tie that rounds to even.
        bool exact = factors.size() <= 10;
        for (const Range& f : factors) exact = exact && f.lo == f.hi;
        const unsigned all = (1U << factors.size()) - 1;
        for (unsigned subset = 1; exact && subset < all; ++subset) {
            if ((subset & (subset - 1)) == 0) continue;  // one factor alone
            GiNaC::numeric p = 1;
            for (std::size_t k = 0; k < factors.size(); ++k)
                if (subset & (1U << k)) p *= factors[k].lo;
            exact = RoundedNumber(p, std::min(places_, 4)) == p;
        }
        if (exact) return value;
        std::vector<GiNaC::numeric> sizes;
        GiNaC::numeric largest = 1;
        for (const Range& f : factors) {
            if (f.lo <= 0 && f.hi >= 0) throw BadMarkup{};
            sizes.push_back(std::min(GiNaC::abs(f.lo), GiNaC::abs(f.hi)));
            largest *= std::max(GiNaC::abs(f.lo), GiNaC::abs(f.hi));
        }
        std::sort(sizes.begin(), sizes.end());
        GiNaC::numeric smallest = sizes[0] * sizes[1];
        for (std::size_t k = 2; k < sizes.size() && sizes[k] < 1; ++k) smallest *= sizes[k];
        const GiNaC::numeric half =
            std::max({HalfUnit(largest, places_), HalfUnit(largest, std::min(places_, 4)),
                      HalfUnit(smallest, std::min(places_, 4))});
        const GiNaC::numeric by = half * largest / smallest * static_cast<int>(factors.size() - 2);
        return {value.lo - by, value.hi + by, true};
    }

    Range Power() {
        const char c = Peek();
        if (c == '-' || c == '+') {
            ++p_;
            const Range r = Power();
            return c == '-' ? Range{-r.hi, -r.lo, r.worked} : r;
        }
        Range base = Primary();
        Spread spread = spread_;
        // A power is written out as its factors, which the product around it multiplies in any order:
        // .5*2.25^5 as (.5*2.25*2.25)*2.25*2.25*2.25.
        std::vector<Range> written;
        const bool raising = Peek() == '^';
        while (Peek() == '^') {
            const std::size_t close = s_.find('^', p_ + 1);
            if (close == std::string::npos) throw BadMarkup{};
            const auto exponent = ReadMarkup(s_.substr(p_ + 1, close - p_ - 1));
            p_ = close + 1;
            if (!exponent || !GiNaC::is_a<GiNaC::numeric>(*exponent) ||
                !GiNaC::ex_to<GiNaC::numeric>(*exponent).is_integer())
                throw BadMarkup{};
            const int n = GiNaC::ex_to<GiNaC::numeric>(*exponent).to_int();
            if (n == 0) {
                base = {1, 1, false};
                spread = {1, 1};
                written.clear();
                continue;
            }
            base = Operand(base);
            written = n > 1 && n <= 12 ? std::vector<Range>(static_cast<std::size_t>(n), base)
                                       : std::vector<Range>{};
            if (std::abs(n) > 400) throw BadMarkup{};
            // The program writes a power out as a product of its factors and multiplies them one by one,
            // each product a step that may round.
            Range raised = base;
            for (int k = 1; k < std::abs(n); ++k) raised = Written(TimesOperands(raised, base), true);
            if (std::abs(n) % 2 == 0 && base.lo < 0 && base.hi > 0)
                raised.lo = std::max(raised.lo, GiNaC::numeric(0));
            if (n < 0) raised = Over({1, 1, false}, Operand(raised));
            base = Written(raised);
            base.worked = true;
            // A group raised to a power multiplies out into the products of its terms.
            if (n > 0 && spread.terms > 1) {
                int terms = 1;
                for (int k = 0; k < n && terms < 4096; ++k) terms *= spread.terms;
                spread = {std::min(terms, 4096), spread.size.power(n)};
            } else {
                spread = {1, Largest(base)};
            }
        }
        spread_ = spread;
        if (raising) groupFactors_ = written;
        return base;
    }

    // A square root's bounds: exact for a square, else within 1E-12.
    static Range Root(const Range& r) {
        if (r.lo < 0) throw BadMarkup{};
        auto bound = [](const GiNaC::numeric& x, bool up) {
            const GiNaC::numeric scale = TenTo(12);
            const GiNaC::numeric big = x * scale * scale;
            GiNaC::numeric root = GiNaC::isqrt(GiNaC::iquo(big.numer(), big.denom()));
            if (up && !(root * root == big)) root += 1;
            return root / scale;
        };
        return {bound(r.lo, false), bound(r.hi, true), true};
    }

    // A value read whole; a group keeps the spread its sum left.
    Range Primary() {
        const bool group = Peek() == '(';
        const Range r = Whole();
        if (!group) spread_ = {1, Largest(r)};
        if (group)
            groupFactors_ = productFactors_;
        else
            groupFactors_.clear();
        return r;
    }

    Range Whole() {
        const char c = Peek();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const std::size_t start = p_;
            while (p_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == '.'))
                ++p_;
            if (p_ + 2 < s_.size() && s_[p_] == 'E' && (s_[p_ + 1] == '+' || s_[p_ + 1] == '-'))
                for (p_ += 2; p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]));) ++p_;
            const auto value = ReadMarkup(s_.substr(start, p_ - start));
            if (!value || !GiNaC::is_a<GiNaC::numeric>(*value)) throw BadMarkup{};
            const GiNaC::numeric& n = GiNaC::ex_to<GiNaC::numeric>(*value);
            return Written({n, n, false});
        }
        if (c == '`') {
            ++p_;
            return {GiNaC::numeric(314159265358979LL) / TenTo(14),
                    GiNaC::numeric(314159265358980LL) / TenTo(14), true};
        }
        if (c == '(') {
            ++p_;
            const Range r = Sum();
            if (Peek() != ')') throw BadMarkup{};
            ++p_;
            return r;
        }
        if (c == '|') {
            ++p_;
            ++bars_;
            const Range r = Sum();
            if (Peek() != '|') throw BadMarkup{};
            ++p_;
            --bars_;
            if (r.lo >= 0) return r;
            if (r.hi <= 0) return {-r.hi, -r.lo, r.worked};
            return {0, std::max(-r.lo, r.hi), r.worked};
        }
        if (c == '#' || c == '~') {
            const std::size_t close = s_.find(c, p_ + 1);
            if (close == std::string::npos) throw BadMarkup{};
            const std::string text = s_.substr(p_ + 1, close - p_ - 1);
            p_ = close + 1;
            if (c == '~') return Written(Root(Operand(RangeReader(text, places_).All())));
            int depth = 0;
            std::size_t split = std::string::npos;
            for (std::size_t k = 0; k < text.size(); ++k) {
                if (text[k] == '(') ++depth;
                if (text[k] == ')') --depth;
                if (text[k] == '/' && depth == 0) split = k;
            }
            if (split == std::string::npos) throw BadMarkup{};
            // Its value is rounded one way, from the parts as written; a reciprocal power above the bar
            // is a fraction of its own, #2^-1^/9# is #1/2#*#1/9#, and the second may be rounded alone.
            const std::string above = text.substr(0, split);
            const Range num = RangeReader(above, places_).All();
            const Range den = RangeReader(text.substr(split + 1), places_).All();
            Range q = Written(OverOperands(num, den));
            if (above.find("^-") != std::string::npos) {
                const Range apart = Times(Written(Operand(num)), Written(Over({1, 1, false}, Operand(den))));
                q = {std::min(q.lo, apart.lo), std::max(q.hi, apart.hi)};
            }
            q.worked = false;
            return q;
        }
        throw BadMarkup{};
    }

    std::string s_;
    std::size_t p_ = 0;
    int places_;
    int bars_ = 0;
};

}  // namespace

const GiNaC::symbol& Letter(char name) {
    static std::map<char, GiNaC::symbol> letters;
    auto it = letters.find(name);
    if (it == letters.end()) it = letters.emplace(name, GiNaC::symbol(std::string(1, name))).first;
    return it->second;
}

std::optional<GiNaC::ex> ReadMarkup(const std::string& markup, bool* outgrowsFloat, int places) {
    try {
        Reader reader(markup, places);
        const GiNaC::ex e = reader.All();
        if (outgrowsFloat) *outgrowsFloat = reader.big;
        return e;
    } catch (const BadMarkup&) {
        return std::nullopt;
    } catch (const std::exception&) {  // GiNaC's division by zero and undefined powers
        return std::nullopt;
    }
}

bool WellFormed(const std::string& markup) {
    try {
        Reader reader(markup, -1, true);
        reader.All();
        return true;
    } catch (const BadMarkup&) {
        return false;
    } catch (const std::exception&) {
        return true;  // GiNaC's own refusal of a value: the grammar held
    }
}

GiNaC::numeric RoundedNumber(const GiNaC::numeric& value, int places) {
    return RoundedTo(value, PlacesShown(value, places));
}

GiNaC::numeric SevenDigitNumber(const GiNaC::numeric& value) {
    if (value.is_zero()) return value;
    // The places beside the first significant digit: six after it.
    int places = 6;
    for (GiNaC::numeric n = GiNaC::abs(value); n >= 10; n /= 10) --places;
    for (GiNaC::numeric n = GiNaC::abs(value); n < 1; n *= 10) ++places;
    return RoundedTo(value, places);
}

GiNaC::numeric HalfUnit(const GiNaC::numeric& value, int places) {
    return TenTo(-PlacesShown(RoundedNumber(value, places), places)) / 2;
}

std::vector<ValueMet> ValuesMet(const std::string& markup) {
    std::vector<ValueMet> met;
    try {
        Reader reader(markup, -1);
        reader.met = &met;
        reader.All();
    } catch (const BadMarkup&) {
    } catch (const std::exception&) {
    }
    return met;
}

std::vector<Term> TermsOf(const GiNaC::ex& value) {
    const GiNaC::ex sum = GiNaC::expand(value);
    const bool several = GiNaC::is_a<GiNaC::add>(sum);
    std::vector<Term> terms;
    for (std::size_t k = 0; k < (several ? sum.nops() : 1); ++k) {
        const GiNaC::ex term = several ? sum.op(k) : sum;
        Term t;
        const bool product = GiNaC::is_a<GiNaC::mul>(term);
        for (std::size_t f = 0; f < (product ? term.nops() : 1); ++f) {
            const GiNaC::ex factor = product ? term.op(f) : term;
            if (GiNaC::is_a<GiNaC::numeric>(factor))
                t.coefficient *= GiNaC::ex_to<GiNaC::numeric>(factor);
            else
                t.letters *= factor;
        }
        terms.push_back(t);
    }
    return terms;
}

std::optional<Range> RoundedRange(const std::string& markup, int places) {
    try {
        return RangeReader(markup, places).All();
    } catch (const BadMarkup&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Relation SplitRelation(const std::string& markup) {
    Relation r;
    std::size_t at = markup.find('=');
    if (at == std::string::npos) at = markup.find('$');
    if (at == std::string::npos) {
        r.left = markup;
        return r;
    }
    r.left = markup.substr(0, at);
    r.right = markup.substr(at + 1);
    r.mark = markup[at];
    return r;
}

bool HasDecimalNumber(const std::string& markup) {
    for (std::size_t k = 0; k < markup.size(); ++k) {
        if (markup[k] == '.') return true;
        if (markup[k] == 'E' && k > 0 && std::isdigit(static_cast<unsigned char>(markup[k - 1]))) return true;
    }
    return false;
}

GiNaC::ex Substitute(const GiNaC::ex& e, const std::map<char, GiNaC::numeric>& values) {
    GiNaC::exmap m;
    for (const auto& [name, value] : values) m[Letter(name)] = value;
    return e.subs(m);
}

bool ExactlyEqual(const GiNaC::ex& a, const GiNaC::ex& b) {
    try {
        const GiNaC::ex d = GiNaC::normal(GiNaC::expand(a - b));
        if (d.is_zero()) return true;
        if (GiNaC::is_a<GiNaC::numeric>(d)) return false;  // two different rationals
        // Sums of roots GiNaC may leave unmerged: their difference is zero or far from it.
        GiNaC::Digits = 50;
        const GiNaC::ex n = GiNaC::evalf(d);
        const GiNaC::ex scale = GiNaC::evalf(GiNaC::abs(a) + GiNaC::abs(b) + 1);
        if (!GiNaC::is_a<GiNaC::numeric>(n) || !GiNaC::is_a<GiNaC::numeric>(scale)) return false;
        return GiNaC::abs(GiNaC::ex_to<GiNaC::numeric>(n)) <
               GiNaC::numeric(10).power(-36) * GiNaC::ex_to<GiNaC::numeric>(scale);
    } catch (const std::exception&) {
        return false;
    }
}

bool NearlyEqual(const GiNaC::ex& a, const GiNaC::ex& b, double relative, double absolute) {
    try {
        const GiNaC::ex na = GiNaC::evalf(a), nb = GiNaC::evalf(b);
        if (!GiNaC::is_a<GiNaC::numeric>(na) || !GiNaC::is_a<GiNaC::numeric>(nb)) return false;
        const GiNaC::numeric& x = GiNaC::ex_to<GiNaC::numeric>(na);
        const GiNaC::numeric& y = GiNaC::ex_to<GiNaC::numeric>(nb);
        if (!x.is_real() || !y.is_real()) return false;
        const double dx = x.to_double(), dy = y.to_double();
        return std::fabs(dx - dy) <= absolute + relative * std::max(std::fabs(dx), std::fabs(dy));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace oz::differential
