#pragma once
// Random problems of a typed topic, as keys: what a student can type, shared by the differential test
// and the search for slow Solves. The keys follow the key checker's rules, so that nearly every key
// lands and every shape the line can take comes up: a digit never follows a letter, a ")" or a closing
// bar; "(" never follows ")" or opens a third level, nor stands in a denominator; a denominator is a
// number; "-" follows "*" only inside "("; "." and "~" and an opening bar follow a sign or start the
// line ("." also a digit); "*" never follows a closing bar; a letter stands once in its term and never
// in a denominator, an exponent or bars; an exponent is one digit, its minus refused where the topic
// refuses an operator after "^". Each construct is drawn only where the topic's input classes take it.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "robustness/TypedFuzz.h"

namespace oz::differential {

class ProblemKeys {
  public:
    ProblemKeys(int16_t topic, std::mt19937_64& gen) : topic_(topic), gen_(gen) {
        frmSelect::TreeViewSelect(fuzz::TopicText(topic));
        const int16_t mask = InputMask;
        auto has = [mask](int bit) { return ((mask >> bit) & 1) != 0; };
        signs_ = has(1);
        times_ = has(2);
        bars_ = has(3);
        powers_ = has(4);
        groups_ = has(5);
        equations_ = has(6);
        letters_ = has(7);
        roots_ = has(8);
        absolutes_ = has(9);
        points_ = has(10);
        // These topics refuse an operator right after "^".
        negativePowers_ = topic != kTopicSimplifyingPolynomials && topic != kTopicEvaluatingPolynomials;
        maxDigits_ = MaxDigits - 1;
        varLimit_ = VarLimit;
    }

    fuzz::Case Make() {
        fuzz::Case c;
        c.topic = topic_;
        keys_.clear();
        ChooseLetters();
        Decimals decimalShape = Decimals::kNone;
        if (equations_) {
            Equation();
        } else {
            decimalShape = Shape();
            // Now and then the line ends on an operator, as a student may leave it: Solve stays off,
            // but in Fraction Arithmetic a division sign there is taken.
            if (Pick(topic_ == kTopicFractionArithmetic ? 12 : 25) == 0) TrailingOperator();
        }
        c.keys = keys_;
        // Evaluating Polynomials asks a value for each letter: whole numbers, 0 and 1 often, and decimals
        // (.5, 1.5, 2.25) in two of five.
        if (topic_ == kTopicEvaluatingPolynomials) {
            static const char* const decimals[] = {".5",  "1.5",  "2.25", "-.5", ".25",
                                                   "2.5", "-1.5", ".75",  "0.5"};
            for (int k = 0; k < 4; ++k) {
                const int roll = Pick(20);
                std::string value = roll < 8    ? decimals[Pick(9)]
                                    : roll < 11 ? std::to_string(Pick(2))
                                    : roll < 18 ? std::to_string(Pick(19) - 9)
                                                : std::to_string(Pick(199) - 99);
                c.answers.push_back(value);
            }
        }
        // Decimals in three problems of ten, at one place in two of five of them; a decimal sum in
        // decimals at one place most often, and the numbers whose last digits a float cannot hold at
        // three to five places.
        c.useFraction = decimalShape != Decimals::kNone ? Pick(3) == 0 : Pick(10) >= 3;
        switch (decimalShape) {
            case Decimals::kManyPlaces:
                c.roundDigits = static_cast<int16_t>(3 + Pick(3));
                break;
            case Decimals::kAnyPlaces:
                c.roundDigits = static_cast<int16_t>(1 + Pick(5));
                break;
            case Decimals::kFourOrFivePlaces:
                c.roundDigits = static_cast<int16_t>(4 + Pick(2));
                break;
            default:
                c.roundDigits = static_cast<int16_t>(
                    decimalShape == Decimals::kOnePlace || Pick(5) < 2 ? 1 : 2 + Pick(4));
        }
        c.detail = static_cast<int16_t>(1 + Pick(3));
        c.stepByStep = Pick(5) == 0;
        return c;
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    char Digit(char from = '0') { return static_cast<char>(from + Pick('9' - from + 1)); }
    // The last key that stays typed.
    char Last() const {
        std::size_t n = keys_.size();
        while (n >= 2 && keys_[n - 1] == fuzz::kBackspace) n -= 2;
        return n == 0 ? '\0' : keys_[n - 1];
    }
    // Where "." "~" and an opening bar may stand: after a sign or at the start.
    bool AfterSign() const { return Last() == '\0' || Last() == '+' || Last() == '-'; }

    // The letters of the problem: one for topics that allow one, x and y for the line, up to three.
    void ChooseLetters() {
        pool_.clear();
        if (!letters_) return;
        if (topic_ == kTopicGraphLinearEquation) {
            pool_ = "xy";
            return;
        }
        std::string all = "xxxyabt";
        pool_ += all[Pick(static_cast<int>(all.size()))];
        while (static_cast<int>(pool_.size()) < varLimit_ && Pick(3) != 0) {
            const char more = "xyabt"[Pick(5)];
            if (pool_.find(more) == std::string::npos) pool_ += more;
        }
    }

    // A number the checker takes: up to the topic's digits, 0 and 1 often, the largest often, now and
    // then a leading zero, a decimal of one or two places where the topic takes "." (starting with the
    // point only after a sign or at the start).
    void Number() {
        const int roll = Pick(20);
        if (points_ && AfterSign() && Pick(12) == 0) {
            keys_ += '.';
            keys_ += Digit('1');
            if (Pick(2) == 0) keys_ += Digit();
            return;
        }
        if (roll < 3) {
            keys_ += Digit() < '5' ? '0' : '1';
        } else if (roll < 5) {
            // The largest: all the digits the topic takes, nines most often.
            for (int k = 0; k < maxDigits_; ++k) keys_ += k == 0 || Pick(2) == 0 ? '9' : Digit();
        } else if (roll == 5) {
            keys_ += '0';
            for (int k = 0, n = 1 + Pick(std::min(3, maxDigits_ - 1)); k < n; ++k) keys_ += Digit();
        } else {
            const int r = Pick(20);
            const int digits = std::min(maxDigits_, r < 11 ? 1 : r < 15 ? 2 : r < 17 ? 3 : 4);
            for (int k = 0; k < digits; ++k) keys_ += k == 0 && digits > 1 ? Digit('1') : Digit();
        }
        if (points_ && Pick(7) == 0) {
            keys_ += '.';
            keys_ += Digit();
            if (Pick(2) == 0) keys_ += Digit();
        }
        Stray();
    }

    // A small number of one digit.
    void SmallNumber() { keys_ += Pick(4) == 0 ? "01"[Pick(2)] : Digit('1'); }

    // A key typed and erased at once, as students do: a key that lands, so that the erasing takes back
    // only it.
    void Stray() {
        if (Pick(40) != 0) return;
        if (!times_ && !signs_) return;
        keys_ += !signs_ || (times_ && Pick(2) == 0) ? '*' : "+-"[Pick(2)];
        keys_ += fuzz::kBackspace;
    }

    // A power of one digit: 0, 1 and 9 often, a minus where the topic takes it.
    void Power() {
        keys_ += '^';
        if (negativePowers_ && signs_ && Pick(4) == 0) keys_ += '-';
        static const char kDigits[] = "00011112222333994567";
        keys_ += kDigits[Pick(20)];
    }

    // The digits before the point of the number typed last.
    int WholeDigits() const {
        int digits = 0;
        for (std::size_t k = keys_.size(); k-- > 0;) {
            if (keys_[k] == '.')
                digits = 0;
            else if (std::isdigit(static_cast<unsigned char>(keys_[k])) != 0)
                ++digits;
            else
                break;
        }
        return digits;
    }

    // A denominator: a number, a decimal with a digit before its point (not under a numerator of all
    // the digits the topic takes: the checker counts those with the decimal's).
    void Denominator() {
        const bool decimal = points_ && WholeDigits() < maxDigits_ && Pick(6) == 0;
        keys_ += '/';
        const int roll = Pick(10);
        if (roll < 2) {
            keys_ += '1';
        } else if (roll < 4) {
            for (int k = 0; k < maxDigits_; ++k) keys_ += k == 0 ? Digit('1') : Digit();
        } else {
            keys_ += Digit('1');
            if (Pick(3) == 0) keys_ += Digit();
        }
        if (decimal) {
            keys_ += '.';
            keys_ += Digit('1');
        }
    }

    // A letter of the problem that its term does not hold yet; none when every one is there.
    char FreshLetter() {
        std::string fresh;
        for (char l : pool_)
            if (term_.find(l) == std::string::npos) fresh += l;
        if (fresh.empty()) return '\0';
        const char l = fresh[static_cast<std::size_t>(Pick(static_cast<int>(fresh.size())))];
        term_ += l;
        return l;
    }

    // How the item typed last ends: what may follow it.
    enum class Ends { kDigitOrLetter, kGroup, kBar, kFraction };

    // One factor of a chain, after "*" (no sign, point, root or bar may open it), a sign, a parenthesis,
    // a bar or at the start.
    Ends Factor(int depth, bool inBars) {
        const bool afterTimes = Last() == '*';
        const int roll = Pick(20);
        if (groups_ && depth < 2 && roll < 4) {
            // A number or a monomial right before the group multiplies it.
            if (Pick(3) == 0) {
                if (letters_ && Pick(2) == 0 && !inBars)
                    Monomial();
                else
                    Number();
            }
            Group(depth);
            return Ends::kGroup;
        }
        if (absolutes_ && !inBars && !afterTimes && AfterSign() && roll < 8) {
            keys_ += '|';
            Chain(depth + 1, 1 + Pick(4), true);
            keys_ += '|';
            return Ends::kBar;
        }
        if (roots_ && roll < 12) {
            if (afterTimes || !AfterSign() || Pick(2) == 0) Number();
            keys_ += '~';
            Number();
            return Ends::kDigitOrLetter;
        }
        if (letters_ && !inBars && roll < 12) {
            const bool coefficient = Pick(2) == 0;
            if (coefficient) Number();
            // With every letter in the term already, the coefficient stands alone.
            if (Monomial() || coefficient) return Ends::kDigitOrLetter;
        }
        Number();
        if (powers_ && Pick(3) == 0) Power();
        return Ends::kDigitOrLetter;
    }

    // Letters side by side where the topic takes three of them, a power on the last (nothing but an
    // operator, a bar, a parenthesis or "=" follows an exponent); false when the term holds every
    // letter already.
    bool Monomial() {
        const char first = FreshLetter();
        if (!first) return false;
        keys_ += first;
        while (varLimit_ >= 3 && Pick(3) == 0) {
            const char more = FreshLetter();
            if (!more) break;
            keys_ += more;
        }
        if (powers_ && Pick(2) == 0) Power();
        return true;
    }

    void Group(int depth) {
        keys_ += '(';
        const std::string term = term_;
        term_.clear();
        Chain(depth + 1, 1 + Pick(depth == 0 ? 4 : 3), false);
        keys_ += ')';
        term_ = term;
    }

    // Up to ten factors and terms joined by every operator the topic takes; a fraction bar after a
    // factor that ends on a digit or a letter, and a group right after one now and then.
    void Chain(int depth, int items, bool inBars) {
        if (signs_ && (keys_.empty() || Last() == '(' || Last() == '|') && Pick(4) == 0) keys_ += '-';
        for (int k = 0; k < items; ++k) {
            // The typed line holds about 120 characters: a long chain stops well before.
            if (k > 0 && keys_.size() > 80) break;
            if (k > 0) Join();
            Ends ends = Factor(depth, inBars);
            if (ends == Ends::kDigitOrLetter && groups_ && depth < 2 && !inBars && Pick(6) == 0) {
                Group(depth);
                ends = Ends::kGroup;
            }
            if (ends == Ends::kDigitOrLetter && bars_ && Pick(5) == 0) {
                Denominator();
                ends = Ends::kFraction;
            }
            // In Fraction Arithmetic "/" after a fraction divides by what follows.
            while (ends == Ends::kFraction && topic_ == kTopicFractionArithmetic && k + 1 < items &&
                   Pick(3) == 0) {
                keys_ += '/';
                ++k;
                keys_ += Digit('1');
                if (Pick(2) == 0) Denominator();
            }
            lastEnds_ = ends;
        }
    }

    // The operator between two items; after a closing bar only a sign. Every operator starts a new
    // term for the letters.
    void Join() {
        std::string ops;
        if (signs_) ops += "+-+-";
        if (times_ && lastEnds_ != Ends::kBar) ops += "**";
        keys_ += ops.empty() ? '*' : ops[static_cast<std::size_t>(Pick(static_cast<int>(ops.size())))];
        term_.clear();
    }

    // How many items a chain has: two to four most often, up to ten.
    int ChainLength() {
        const int roll = Pick(10);
        return roll < 2 ? 1 : roll < 7 ? 2 + Pick(3) : 5 + Pick(6);
    }

    void TrailingOperator() {
        const char last = Last();
        if (topic_ == kTopicFractionArithmetic && lastEnds_ == Ends::kFraction) {
            keys_ += '/';
        } else if (signs_) {
            keys_ += '+';
        } else if (times_ && last != '|') {
            keys_ += '*';
        }
    }

    // The decimals a shape is worked in most often: any settings, one place, three to five places, one
    // to five places, or four or five.
    enum class Decimals { kNone, kOnePlace, kManyPlaces, kAnyPlaces, kFourOrFivePlaces };

    // One problem of the shapes the topic's keys allow, and the decimals it is worked in most often.
    Decimals Shape() {
        enum Kind {
            kChain,
            kTwoGroups,
            kPowersBesideAFraction,
            kNegativePowerBesideAGroup,
            kPowersBeforeAFraction,
            kReciprocals,
            kDecimalDivisor,
            kPowerBeforeAGroupOverANumber,
            kGroupedProducts,
            kPastSevenDigits,
            kDecimalSum,
            kPowersAndMonomials,
            kWideDecimals,
            kThreeDecimalsMultiplied,
            kWholeQuotient,
            kCancellingLetters,
            kSmallTermsBelowTheBar,
        };
        std::vector<Kind> kinds(6, kChain);
        const bool fractions = times_ && bars_;
        if (groups_ && times_) kinds.insert(kinds.end(), 3, kTwoGroups);
        if (groups_ && fractions && powers_) kinds.push_back(kPowersBesideAFraction);
        if (groups_ && fractions && powers_ && negativePowers_) kinds.push_back(kNegativePowerBesideAGroup);
        if (fractions && powers_) kinds.push_back(kPowersBeforeAFraction);
        if (times_ && powers_ && negativePowers_ && signs_) kinds.push_back(kReciprocals);
        if (fractions && signs_ && points_) kinds.push_back(kDecimalDivisor);
        if (groups_ && fractions && powers_) kinds.push_back(kPowerBeforeAGroupOverANumber);
        if (groups_ && times_) kinds.insert(kinds.end(), 2, kGroupedProducts);
        if (fractions && signs_) kinds.push_back(kPastSevenDigits);
        if (points_ && signs_) kinds.push_back(kDecimalSum);
        if (powers_ && times_) kinds.insert(kinds.end(), 2, kPowersAndMonomials);
        if (points_ && signs_ && times_ && bars_) kinds.insert(kinds.end(), 6, kWideDecimals);
        if (points_ && times_) kinds.insert(kinds.end(), 2, kThreeDecimalsMultiplied);
        if (bars_ && signs_ && maxDigits_ >= 4) kinds.push_back(kWholeQuotient);
        if (letters_ && signs_) kinds.insert(kinds.end(), 2, kCancellingLetters);
        if (letters_ && powers_ && negativePowers_ && bars_ && signs_)
            kinds.insert(kinds.end(), 2, kSmallTermsBelowTheBar);
        lastEnds_ = Ends::kDigitOrLetter;
        term_.clear();
        switch (kinds[static_cast<std::size_t>(Pick(static_cast<int>(kinds.size())))]) {
            case kChain:
                Chain(0, ChainLength(), false);
                break;
            case kTwoGroups:
                TwoGroups();
                break;
            case kPowersBesideAFraction:
                PowersBesideAFraction();
                break;
            case kNegativePowerBesideAGroup:
                NegativePowerBesideAGroup();
                break;
            case kPowersBeforeAFraction:
                PowersBeforeAFraction();
                break;
            case kReciprocals:
                Reciprocals();
                break;
            case kDecimalDivisor:
                DecimalDivisorAfterAMinus();
                break;
            case kPowerBeforeAGroupOverANumber:
                PowerBeforeAGroupOverANumber();
                break;
            case kGroupedProducts:
                GroupedProducts();
                break;
            case kPastSevenDigits:
                PastSevenDigits();
                break;
            case kDecimalSum:
                DecimalSum();
                return Decimals::kOnePlace;
            case kPowersAndMonomials:
                PowersAndMonomials();
                break;
            case kWideDecimals:
                WideDecimals();
                return Decimals::kManyPlaces;
            case kThreeDecimalsMultiplied:
                ThreeDecimalsMultiplied();
                return Decimals::kAnyPlaces;
            case kWholeQuotient:
                WholeQuotient();
                return Decimals::kFourOrFivePlaces;
            case kCancellingLetters:
                CancellingLetters();
                return Decimals::kAnyPlaces;
            case kSmallTermsBelowTheBar:
                SmallTermsBelowTheBar();
                return Decimals::kAnyPlaces;
        }
        return Decimals::kNone;
    }

    // A decimal of `whole` digits (none: it starts with its point) and one or two places.
    std::string WideDecimal(int whole) {
        std::string d;
        for (int k = 0; k < whole; ++k) d += k == 0 ? Digit('1') : Digit();
        d += '.';
        d += Digit();
        if (Pick(2) == 0 || d.back() == '0') d += Digit('1');
        return d;
    }

    // Decimals whose sum, product or quotient a float holds only to about seven digits, for the places
    // the seven digits leave: a number of four digits and places with another (9111.1+.05,
    // 5475.26+2139.93), close decimals (86.48+78.51-91.56, 9111.1-9111.05), two decimals multiplied or
    // divided (2016.19*31.92, 4709.16/94.31), three small ones multiplied (0.02*0.01*0.1).
    void WideDecimals() {
        switch (Pick(4)) {
            case 0:
                keys_ += WideDecimal(4);
                keys_ += "+-"[Pick(2)];
                keys_ += WideDecimal(Pick(5));
                break;
            case 1: {
                const int whole = 2 + Pick(3);
                keys_ += WideDecimal(whole);
                for (int k = 0, more = 1 + Pick(2); k < more; ++k) {
                    keys_ += "+-"[Pick(2)];
                    keys_ += WideDecimal(whole);
                }
                break;
            }
            case 2:
                keys_ += WideDecimal(2 + Pick(3));
                keys_ += Pick(2) == 0 ? '*' : '/';
                keys_ += WideDecimal(1 + Pick(2));
                break;
            default: {
                // Half of them with odd digits and a last factor .5: the product ends on a 5 past four
                // places (0.03*0.03*0.5 is .00045), a tie that the four places of a product round to even.
                const bool tie = Pick(2) == 0;
                for (int k = 0; k < 3; ++k) {
                    if (k > 0) keys_ += '*';
                    if (tie && k == 2) {
                        keys_ += "0.5";
                        continue;
                    }
                    keys_ += k == 2 && Pick(2) == 0 ? "0." : "0.0";
                    keys_ += tie ? "13579"[Pick(5)] : Digit('1');
                }
            }
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // Three decimals whose product has four whole digits, so that the seven digits of the number texts
    // leave three places, fewer than a product keeps: 4.57*32.91*8.1 is 1218.22947. Half of them are
    // drawn so that their product kept to four places first would end on a tie the three places round
    // to even the other way (1218.2295 would be 1218.23): only a product rounded once is right there.
    void ThreeDecimalsMultiplied() {
        const bool tie = Pick(2) == 0;
        std::string product;
        for (int tries = 0; tries < 400; ++tries) {
            // Each factor as its digits over a power of ten: 4.57 is 457 over 100.
            const long a = 100 + Pick(9900), b = 1000 + Pick(9000);
            const bool twoPlaces = Pick(2) == 0;
            const long c = twoPlaces ? 100 + Pick(900) : 10 + Pick(90);
            if (a % 10 == 0 || b % 10 == 0 || c % 10 == 0) continue;
            // The product's digits over 10^5 or 10^6: the whole part and the places after it.
            const long long digits = static_cast<long long>(a) * b * c;
            const long long scale = twoPlaces ? 1000000 : 100000;
            if (digits / scale < 1000 || digits / scale > 9999) continue;
            // The third, fourth and fifth places.
            const long long places = (digits % scale) * (twoPlaces ? 1 : 10);
            const int third = static_cast<int>(places / 1000 % 10),
                      fourth = static_cast<int>(places / 100 % 10),
                      fifth = static_cast<int>(places / 10 % 10);
            if (tie && !(third % 2 == 1 && fourth == 4 && fifth >= 5)) continue;
            auto text = [](long n, int places) {
                std::string t = std::to_string(n);
                t.insert(t.size() - static_cast<std::size_t>(places), ".");
                return t;
            };
            product = text(a, 2) + "*" + text(b, 2) + "*" + text(c, twoPlaces ? 2 : 1);
            break;
        }
        if (product.empty()) product = "4.57*32.91*8.1";
        keys_ += product;
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A whole number of four digits over one of two, worked to four or five places, now and then in a
    // sum: its quotient's float differs from it in the seventh digit (3125/53 is 58.962264..., its float
    // 58.962265).
    void WholeQuotient() {
        if (Pick(3) == 0) {
            Number();
            keys_ += "+-"[Pick(2)];
        }
        keys_ += Digit('1');
        for (int k = 0; k < 3; ++k) keys_ += Digit();
        keys_ += '/';
        keys_ += Digit('1');
        keys_ += Digit('1');
        lastEnds_ = Ends::kFraction;
    }

    // A letter term and its opposite beside a number or a fraction, so that the letters cancel and a
    // number is left: x-x+1/3, 2x/3+5/8-2x/3, 3(x-1/6)-3x.
    void CancellingLetters() {
        const char letter = pool_[static_cast<std::size_t>(Pick(static_cast<int>(pool_.size())))];
        std::string term;
        if (Pick(2) == 0) term += Digit('2');
        term += letter;
        if (powers_ && Pick(4) == 0) {
            term += '^';
            term += Digit('2');
        }
        std::string number(1, Digit('1'));
        if (bars_ && Pick(4) != 0) {
            number += '/';
            number += Digit('3');
        }
        if (groups_ && times_ && Pick(4) == 0) {
            // The factor multiplies out into a term the last one cancels: 3(x-1/6)-3x.
            const char k = Digit('2');
            keys_ += k;
            keys_ += '(';
            keys_ += letter;
            keys_ += "+-"[Pick(2)];
            keys_ += number;
            keys_ += ")-";
            keys_ += k;
            keys_ += letter;
        } else {
            switch (Pick(3)) {
                case 0:
                    keys_ += term + "-" + term + "+" + number;
                    break;
                case 1:
                    keys_ += term + "+" + number + "-" + term;
                    break;
                default:
                    keys_ += number + "+" + term + "-" + term;
            }
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A letter to a negative power over a number of two or three digits, whose coefficient rounds to 0
    // at the places, now and then beside another term: x^-1/999, 2a^-3/25+a, x^-1/999+1/999.
    void SmallTermsBelowTheBar() {
        const char letter = pool_[static_cast<std::size_t>(Pick(static_cast<int>(pool_.size())))];
        if (Pick(3) == 0) keys_ += Digit('2');
        keys_ += letter;
        keys_ += "^-";
        keys_ += Digit('1');
        keys_ += '/';
        keys_ += Digit('2');
        keys_ += Digit();
        if (Pick(2) == 0) keys_ += Digit();
        switch (Pick(4)) {
            case 0:
                keys_ += "+-"[Pick(2)];
                keys_ += letter;
                break;
            case 1:
                keys_ += "+-"[Pick(2)];
                keys_ += "1/";
                keys_ += Digit('2');
                keys_ += Digit();
                keys_ += Digit();
                break;
            default:
                break;
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A term of a group in a product of groups: a monomial, a number (0 and 1 often) or both.
    void GroupTerm() {
        const int roll = Pick(6);
        if (letters_ && roll < 3) {
            if (roll == 0) SmallNumber();
            term_.clear();
            Monomial();
        } else {
            SmallNumber();
            if (powers_ && Pick(4) == 0) Power();
        }
    }

    void SmallGroup() {
        keys_ += '(';
        if (signs_ && Pick(3) == 0) keys_ += '-';
        for (int t = 0, terms = 2 + Pick(Pick(3) == 0 ? 3 : 1); t < terms; ++t) {
            if (t > 0) keys_ += signs_ ? "+-"[Pick(2)] : '*';
            GroupTerm();
        }
        keys_ += ')';
    }

    // Products of two groups of two or more terms, now and then of three, with a factor, a sign or a
    // term before or after them: (a-1)*(1-a), -2*(x+1)*(x^2-0)+3.
    void TwoGroups() {
        const int before = Pick(4);
        if (before == 1 && signs_) keys_ += '-';
        if (before == 2) {
            Number();
            keys_ += '*';
        }
        if (before == 3 && signs_) {
            Number();
            keys_ += "+-"[Pick(2)];
        }
        SmallGroup();
        for (int g = 0, more = Pick(4) == 0 ? 2 : 1; g < more; ++g) {
            keys_ += '*';
            SmallGroup();
        }
        if (signs_ && Pick(3) == 0) {
            keys_ += "+-"[Pick(2)];
            Number();
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A power of 1 or 0 (now and then another) on a number.
    void OneDigitPower() {
        keys_ += Digit('1');
        keys_ += '^';
        keys_ += Pick(4) == 0 ? Digit('2') : "01"[Pick(2)];
    }

    // Two or three groups holding powers of 1 or 0, one of them beside a fraction, some nested or after
    // a minus: (3^1)*(2/1*5^1)-(7^1), -(7*4)-(1/1*9^1)+((7)).
    void PowersBesideAFraction() {
        for (int g = 0, groups = 2 + Pick(2); g < groups; ++g) {
            if (g > 0)
                keys_ += "*-+"[Pick(3)];
            else if (Pick(3) == 0)
                keys_ += '-';
            const bool nested = Pick(5) == 0;
            keys_ += nested ? "((" : "(";
            if (Pick(5) == 0) keys_ += '-';
            const int inside = g == 1 ? 0 : Pick(3);
            if (inside == 0) {
                // A fraction beside a power: 2/1*5^1, or the power first; over 1 most often.
                auto fraction = [this] {
                    SmallNumber();
                    if (Pick(2) == 0)
                        keys_ += "/1";
                    else
                        Denominator();
                };
                if (Pick(2) == 0) {
                    fraction();
                    keys_ += '*';
                    OneDigitPower();
                } else {
                    OneDigitPower();
                    keys_ += '*';
                    fraction();
                }
            } else if (inside == 1) {
                OneDigitPower();
            } else {
                SmallNumber();
                keys_ += '*';
                SmallNumber();
            }
            keys_ += nested ? "))" : ")";
        }
        lastEnds_ = Ends::kGroup;
    }

    // A negative power in a numerator next to a group: 2^-3/5*(4-1), (x+1)*3^-1/2*4.
    void NegativePowerBesideAGroup() {
        auto reciprocal = [this] {
            keys_ += Digit('1');
            keys_ += "^-";
            keys_ += Digit('1');
            Denominator();
        };
        if (Pick(2) == 0) {
            reciprocal();
            keys_ += '*';
            Group(0);
        } else {
            Group(0);
            keys_ += '*';
            reciprocal();
            if (Pick(2) == 0) {
                keys_ += '*';
                Number();
            }
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // Powers written out into many factors before a fraction whose numerator has a power:
    // 1^5*1^9*1^1/2, 1^9*3^6*1^3/2.
    void PowersBeforeAFraction() {
        if (signs_ && Pick(4) == 0) {
            Number();
            keys_ += "+-"[Pick(2)];
        }
        for (int k = 0, factors = 2 + Pick(3); k < factors; ++k) {
            keys_ += Pick(3) == 0 ? Digit('1') : '1';
            keys_ += '^';
            keys_ += Pick(3) == 0 ? Digit('0') : Digit('5');
            keys_ += '*';
        }
        keys_ += Pick(2) == 0 ? '1' : Digit('1');
        keys_ += '^';
        keys_ += Digit('0');
        Denominator();
        lastEnds_ = Ends::kFraction;
    }

    // Three or four factors, most with a negative power of one digit, now and then between other terms:
    // 2^-1*3^-1*5^-1, 4+32^3*8^3*8^-1.
    void Reciprocals() {
        if (Pick(3) == 0) {
            Number();
            keys_ += "+-*"[Pick(3)];
        }
        for (int k = 0, factors = 3 + Pick(2); k < factors; ++k) {
            if (k > 0) keys_ += '*';
            if (Pick(4) == 0)
                Number();
            else
                keys_ += Digit('1');
            keys_ += '^';
            if (Pick(5) != 0) keys_ += '-';
            keys_ += Pick(3) == 0 ? "23"[Pick(2)] : '1';
        }
        if (Pick(3) == 0) {
            keys_ += "*+-"[Pick(3)];
            Number();
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A number over a decimal, times a number, after a minus: -1/0.5*3, 3-1/0.2*2-9.
    void DecimalDivisorAfterAMinus() {
        if (Pick(2) == 0) Number();
        keys_ += '-';
        // A reciprocal most often: 1 over the decimal is the product that went wrong.
        keys_ += Pick(2) == 0 ? '1' : Digit('1');
        keys_ += "/0.";
        keys_ += Digit('1');
        if (Pick(3) == 0) keys_ += Digit();
        keys_ += '*';
        keys_ += Digit('1');
        if (Pick(2) == 0) {
            keys_ += "+-"[Pick(2)];
            Number();
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A power in parentheses, then a number times a power over a number, then a group, now and then
    // between other terms: (2^1)*4*4^1/6*(1), 3-(5^2)*1*3^1/7*(x+2)*4.
    void PowerBeforeAGroupOverANumber() {
        if (Pick(3) == 0) {
            Number();
            keys_ += "+-*"[Pick(3)];
        }
        auto power = [this] {
            keys_ += Digit('1');
            keys_ += '^';
            keys_ += Pick(3) == 0 ? Digit('1') : '1';
        };
        keys_ += '(';
        power();
        keys_ += ")*";
        Number();
        keys_ += '*';
        power();
        keys_ += '/';
        keys_ += Digit('1');
        keys_ += '*';
        if (Pick(3) == 0) {
            Group(0);
        } else {
            keys_ += '(';
            Number();
            keys_ += ')';
        }
        if (Pick(3) == 0) {
            keys_ += "*+-"[Pick(3)];
            Number();
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A sum of one to three products of monomials, numbers with small powers, fractions and groups,
    // some nested, some written right after a number or a letter's power: ((2*3))-3^1/2*5+(7^0-2),
    // 2x^2(x)+2x^2(x), 6x*x^1.
    void GroupedProducts() {
        for (int t = 0, terms = 1 + Pick(3); t < terms; ++t) {
            if (signs_ && t > 0) keys_ += "+-"[Pick(2)];
            if (signs_ && t == 0 && Pick(6) == 0) keys_ += '-';
            term_.clear();
            bool afterGroup = false;
            for (int k = 0, factors = 1 + Pick(4); k < factors; ++k) {
                const bool group = Pick(3) == 0;
                // A group goes right after a number or a letter two times in three; after a group or
                // a fraction a "*" comes first.
                if (k > 0 && (afterGroup || !group || Pick(3) == 0)) {
                    keys_ += '*';
                    term_.clear();
                }
                afterGroup = group;
                if (group) {
                    const bool nested = Pick(3) == 0;
                    keys_ += nested ? "((" : "(";
                    term_.clear();
                    for (int g = 0, n = 1 + Pick(2); g < n; ++g) {
                        if (g > 0) {
                            keys_ += "+-*"[Pick(3)];
                            term_.clear();
                        }
                        if (!SmallFactor(false)) afterGroup = true;
                    }
                    keys_ += nested ? "))" : ")";
                    term_.clear();
                } else if (!SmallFactor(true)) {
                    afterGroup = true;  // a fraction: no group right after it
                }
            }
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A monomial, a digit with a small power, now and then over a digit, or a digit; false for a
    // fraction.
    bool SmallFactor(bool mayDivide) {
        const int roll = Pick(8);
        if (letters_ && roll < 4) {
            if (Pick(2) == 0) keys_ += Digit('1');
            const char l = FreshLetter();
            if (l) {
                keys_ += l;
                if (powers_ && Pick(3) != 0) {
                    keys_ += '^';
                    keys_ += "0123"[Pick(4)];
                }
                return true;
            }
            if (std::isdigit(static_cast<unsigned char>(Last())) != 0) return true;
        }
        if (powers_ && roll < 6) {
            keys_ += Digit('1');
            keys_ += '^';
            keys_ += "0123"[Pick(4)];
            if (bars_ && mayDivide && Pick(2) == 0) {
                keys_ += '/';
                keys_ += Digit('1');
                return false;
            }
            return true;
        }
        keys_ += Digit();
        return true;
    }

    // Sums of products of monomials and numbers with powers 1 and 0 (9 and negative ones now and then),
    // coefficients 1, 0 to the power 0 and groups holding a power among them: 5x^-6*7^1*x^5*9,
    // x^4*1y^1, -2x^9*1y^1+1*4^0, 0+0^0, 1/1-0^0/6568, (3^1)*x^2.
    void PowersAndMonomials() {
        for (int t = 0, terms = signs_ ? 1 + Pick(3) : 1; t < terms; ++t) {
            if (t > 0) keys_ += "+-"[Pick(2)];
            if (t == 0 && signs_ && Pick(5) == 0) keys_ += '-';
            term_.clear();
            const int kind = Pick(6);
            if (kind == 0) {
                keys_ += "0^0";
                if (bars_ && Pick(2) == 0) Denominator();
                continue;
            }
            if (kind == 1 && signs_) {
                // A 0 or a 1 to add the powers to, now and then in parentheses.
                const bool group = groups_ && Pick(2) == 0;
                if (group) keys_ += '(';
                keys_ += "01"[Pick(2)];
                if (group) keys_ += ')';
                continue;
            }
            for (int k = 0, factors = 1 + Pick(4); k < factors; ++k) {
                if (k > 0) keys_ += '*';
                term_.clear();
                // Monomials and numbers by turns, most often.
                const int roll = Pick(4) == 0 ? Pick(10) : k % 2 == 0 ? 0 : 6 + Pick(3);
                if (letters_ && roll < 5) {
                    const int coefficient = Pick(4);
                    if (coefficient < 2) keys_ += '1';
                    if (coefficient == 2) keys_ += Digit('1');
                    keys_ += FreshLetter();
                    keys_ += '^';
                    if (negativePowers_ && signs_ && Pick(3) == 0) keys_ += '-';
                    keys_ += "01119234"[Pick(8)];
                } else if (groups_ && roll < 6) {
                    keys_ += '(';
                    OneDigitPower();
                    keys_ += ')';
                } else if (roll < 9) {
                    keys_ += Pick(3) == 0 ? "01"[Pick(2)] : Digit('1');
                    keys_ += '^';
                    keys_ += "01"[Pick(2)];
                } else {
                    keys_ += Digit('1');
                }
            }
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A sum one of whose terms passes the seven digits of the number texts while the sum does not:
    // 4441*9012/4-2*3110, -2*3110+4441*9012/4.
    void PastSevenDigits() {
        const long below = "1245"[Pick(4)] - '0';
        long a = 0;
        long b = 0;
        while (b < 1000 || b > 9999) {
            a = 1000 + Pick(9000);
            b = (10000000L * below + a - 1) / a + Pick(3);
            while ((a * b) % below != 0) ++b;
        }
        const long over = a * b / below - 10000000L;
        // The other term takes the sum back under: a product of a digit and a number.
        const long d = 4 + Pick(6);
        const long e = (over + 1 + Pick(5000)) / d + 1;
        const std::string big =
            std::to_string(a) + "*" + std::to_string(b) + (below > 1 ? "/" + std::to_string(below) : "");
        const std::string small = std::to_string(d) + "*" + std::to_string(std::min(e, 9999L));
        keys_ += Pick(2) == 0 ? big + "-" + small : "-" + small + "+" + big;
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // A sum of three to eight decimals of one place, now and then of two, small ones among them:
    // 7.1+2.3+.3.
    void DecimalSum() {
        for (int k = 0, terms = 3 + Pick(6); k < terms; ++k) {
            if (k > 0) keys_ += "+-"[Pick(2)];
            if (k == 0 && Pick(4) == 0) keys_ += '-';
            if (Pick(3) != 0) keys_ += Digit();
            keys_ += '.';
            keys_ += Digit('1');
            if (Pick(5) == 0) keys_ += Digit();
        }
        lastEnds_ = Ends::kDigitOrLetter;
    }

    // One side of an equation: up to six terms of a number, a letter or both.
    void Side(const std::string& cancel) {
        const int terms = 1 + Pick(Pick(3) == 0 ? 6 : 3);
        for (int k = 0; k < terms; ++k) {
            if (k > 0) keys_ += "+-"[Pick(2)];
            if (k == 0 && Pick(6) == 0) keys_ += '-';
            const int roll = Pick(3);
            if (roll != 1) Number();
            if (roll != 0) keys_ += pool_[static_cast<std::size_t>(Pick(static_cast<int>(pool_.size())))];
        }
        // A letter term that cancels the other side's or its own.
        if (!cancel.empty()) keys_ += cancel;
    }

    void Equation() {
        std::string cancel;
        if (Pick(3) == 0) {
            cancel = "+";
            cancel += Digit('1');
            cancel += pool_[static_cast<std::size_t>(Pick(static_cast<int>(pool_.size())))];
            if (Pick(2) == 0) cancel = cancel + "-" + cancel.substr(1);
        }
        Side(cancel);
        keys_ += '=';
        Side(cancel.size() > 3 ? std::string() : cancel);
    }

    int16_t topic_;
    std::mt19937_64& gen_;
    bool signs_ = false, times_ = false, bars_ = false, powers_ = false, groups_ = false, equations_ = false,
         letters_ = false, roots_ = false, absolutes_ = false, points_ = false, negativePowers_ = false;
    int maxDigits_ = 4;
    int varLimit_ = 0;
    std::string pool_;  // the problem's letters
    std::string term_;  // the letters of the term being typed
    Ends lastEnds_ = Ends::kDigitOrLetter;
    std::string keys_;
};

}  // namespace oz::differential
