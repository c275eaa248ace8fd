#pragma once
// Random problems of a typed topic, as keys: what a student plausibly types, shared by the
// differential test and the search for slow Solves.
#include <random>
#include <string>

#include "robustness/TypedFuzz.h"

namespace oz::differential {

// Keys that type a problem of the topic: numbers up to four digits, letters, groups, roots, bars
// and powers as the topic's input classes allow, now and then a Backspace. The key filter decides
// what reaches the line.
class ProblemKeys {
  public:
    ProblemKeys(int16_t topic, std::mt19937_64& gen) : topic_(topic), gen_(gen) {
        frmSelect::TreeViewSelect(fuzz::TopicText(topic));
        mask_ = InputMask;
    }

    fuzz::Case Make() {
        fuzz::Case c;
        c.topic = topic_;
        keys_.clear();
        // Shapes that random keys seldom reach are drawn often where the topic's keys allow them, each in one
        // problem of five: a product of reciprocal powers, a number over a decimal after a minus, a
        // power in parentheses before a product with a power over a number and a group; and in two of
        // five products of monomials, powers and groups, nested or standing right after a fraction or a
        // letter's power.
        const bool reciprocals = Has(2) && Has(4);
        const bool decimalDivisor = Has(1) && Has(3) && Has(10);
        const bool powerBeforeGroups = Has(2) && Has(3) && Has(4) && Has(5);
        const bool groupedProducts = Has(2) && Has(5);
        const int shape = reciprocals || decimalDivisor || groupedProducts ? Pick(5) : -1;
        if (Has(6)) {
            Side();
            keys_ += '=';
            Side();
        } else if (shape == 0 && reciprocals) {
            ReciprocalProduct();
        } else if (shape == 0 && decimalDivisor) {
            DecimalDivisorAfterAMinus();
        } else if (shape == 1 && powerBeforeGroups) {
            PowerBeforeAGroupOverANumber();
        } else if ((shape == 2 || shape == 3) && groupedProducts) {
            GroupedProducts();
        } else {
            if (Pick(6) == 0) keys_ += '-';
            Expression(0);
        }
        c.keys = keys_;
        // Evaluating Polynomials asks a value for each letter: whole numbers, now and then negative or 0.
        if (topic_ == kTopicEvaluatingPolynomials) {
            for (int k = 0; k < 4; ++k) {
                const int roll = Pick(10);
                const int value = roll == 0 ? 0 : roll < 8 ? Pick(19) - 9 : Pick(199) - 99;
                c.answers.push_back(std::to_string(value));
            }
        }
        c.useFraction = Pick(5) != 0;
        // The decimal divisor is read differently with fractions off.
        if (shape == 0 && !reciprocals && decimalDivisor) c.useFraction = Pick(2) != 0;
        c.roundDigits = static_cast<int16_t>(1 + Pick(5));
        c.detail = static_cast<int16_t>(1 + Pick(3));
        c.stepByStep = Pick(5) == 0;
        return c;
    }

  private:
    bool Has(int bit) const { return (mask_ >> bit) & 1; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    void Number() {
        const int roll = Pick(20);
        const int digits = roll < 11 ? 1 : roll < 15 ? 2 : roll < 17 ? 3 : 4;
        for (int k = 0; k < digits; ++k)
            keys_ += static_cast<char>('0' + (k == 0 && digits > 1 ? 1 + Pick(9) : Pick(10)));
        if (Has(10) && Pick(10) == 0) keys_ += "." + std::to_string(Pick(100));
        Stray();
    }

    char AnyLetter() { return topic_ == 105 ? "xy"[Pick(2)] : Has(6) ? 'x' : "xxxyab"[Pick(6)]; }

    // A key typed by mistake and erased, as students do.
    void Stray() {
        if (Pick(40) == 0) {
            keys_ += "0123456789+-*/^x"[Pick(16)];
            keys_ += fuzz::kBackspace;
        }
    }

    void Atom(int depth) {
        const int roll = Pick(20);
        if (Has(5) && depth < 2 && roll < 3) {
            keys_ += '(';
            Expression(depth + 1);
            keys_ += ')';
        } else if (Has(8) && roll < 8) {
            if (Pick(3) == 0) Number();
            keys_ += '~';
            Number();
        } else if (Has(9) && depth < 2 && roll < 10) {
            keys_ += '|';
            Expression(depth + 1);
            keys_ += '|';
        } else if (Has(7) && roll < 14) {
            if (Pick(2) == 0) Number();
            keys_ += AnyLetter();
        } else {
            Number();
        }
        if (Has(4) && Pick(4) == 0) {
            keys_ += '^';
            if (Pick(3) == 0) keys_ += '-';
            keys_ += static_cast<char>('0' + Pick(Pick(4) == 0 ? 10 : 4));
        }
    }

    void Expression(int depth) {
        const int terms = 1 + Pick(depth == 0 ? 5 : 3);
        std::string ops;
        for (char op : std::string("+-*/"))
            if (Has(op == '+' || op == '-' ? 1 : op == '*' ? 2 : 3)) ops += op;
        Atom(depth);
        for (int k = 1; k < terms; ++k) {
            keys_ += ops[Pick(static_cast<int>(ops.size()))];
            Atom(depth);
        }
    }

    // Three or four factors, most with a negative power of one digit, now and then between other terms:
    // 2^-1*3^-1*5^-1, 4+32^3*8^3*8^-1.
    void ReciprocalProduct() {
        if (Pick(3) == 0) {
            Number();
            keys_ += "+-*"[Pick(3)];
        }
        const int factors = 3 + Pick(2);
        for (int k = 0; k < factors; ++k) {
            if (k > 0) keys_ += '*';
            if (Pick(4) == 0)
                Number();
            else
                keys_ += static_cast<char>('1' + Pick(9));
            keys_ += '^';
            if (Pick(5) != 0) keys_ += '-';
            keys_ += static_cast<char>('1' + Pick(Pick(3) == 0 ? 3 : 1));
        }
        if (Pick(3) == 0) {
            keys_ += "*/+-"[Pick(4)];
            Number();
        }
    }

    // A number over a decimal, times a number, after a minus: -1/0.5*3, 3-1/0.2*2-9.
    void DecimalDivisorAfterAMinus() {
        if (Pick(2) == 0) Number();
        keys_ += '-';
        // A reciprocal most often: 1 over the decimal is the product that went wrong.
        keys_ += static_cast<char>(Pick(2) == 0 ? '1' : '1' + Pick(9));
        keys_ += Pick(4) == 0 ? "/." : "/0.";
        keys_ += static_cast<char>('1' + Pick(9));
        if (Pick(3) == 0) keys_ += static_cast<char>('0' + Pick(10));
        keys_ += '*';
        keys_ += static_cast<char>('1' + Pick(9));
        if (Pick(2) == 0) {
            keys_ += "+-"[Pick(2)];
            Number();
        }
    }

    // A power in parentheses, then a number times a power over a number, then a group, now and then
    // between other terms: (2^1)*4*4^1/6*(1), 3-(5^2)*1*3^1/7*(x+2)*4.
    void PowerBeforeAGroupOverANumber() {
        if (Pick(3) == 0) {
            Number();
            keys_ += "+-*"[Pick(3)];
        }
        auto power = [this] {
            keys_ += static_cast<char>('1' + Pick(9));
            keys_ += '^';
            keys_ += static_cast<char>('1' + Pick(Pick(3) == 0 ? 3 : 1));
        };
        keys_ += '(';
        power();
        keys_ += ")*";
        Number();
        keys_ += '*';
        power();
        keys_ += '/';
        keys_ += static_cast<char>('1' + Pick(9));
        keys_ += "*(";
        if (Pick(3) == 0)
            Expression(1);
        else
            Number();
        keys_ += ')';
        if (Pick(3) == 0) {
            keys_ += "*/+-"[Pick(4)];
            Number();
        }
    }

    // A sum of one to three products of one to four factors: numbers, monomials with powers from 0
    // to 3, numbers with such a power, one over a number now and then, and groups, some of them nested,
    // some written right after the factor before them: ((2*3))-3^1/2*5+(7^0-2), (2)*3^1/2*(3),
    // 2x^2(y)+2x^2(y), 6xay*xy^1.
    void GroupedProducts() {
        const int terms = 1 + Pick(3);
        for (int t = 0; t < terms; ++t) {
            if (t > 0 || Pick(6) == 0) keys_ += "+-"[Pick(2)];
            const int factors = 1 + Pick(4);
            bool monomial = false;
            for (int k = 0; k < factors; ++k) {
                // A monomial is followed by a group two times in three, most often written right
                // after it; a group after another factor is written right after it or after a "*".
                const bool group = monomial ? Pick(3) != 0 : Pick(3) == 0;
                if (k > 0 && !(group && (monomial ? Pick(4) != 0 : Pick(2) == 0))) keys_ += '*';
                monomial = false;
                if (group)
                    Group(Pick(3) == 0);
                else
                    monomial = Factor();
            }
        }
    }

    void Group(bool nested) {
        keys_ += nested ? "((" : "(";
        const int terms = 1 + Pick(2);
        for (int t = 0; t < terms; ++t) {
            if (t > 0) keys_ += "+-*"[Pick(3)];
            Factor();
        }
        keys_ += nested ? "))" : ")";
    }

    void SmallPower() {
        keys_ += '^';
        keys_ += static_cast<char>('0' + Pick(4));
    }

    // One factor; true for a monomial.
    bool Factor() {
        const int roll = Pick(8);
        if (Has(7) && roll < 4) {
            if (Pick(2) == 0) keys_ += static_cast<char>('1' + Pick(9));
            for (int k = 0, letters = 1 + Pick(3); k < letters; ++k) {
                keys_ += AnyLetter();
                // Most often the last letter has a power, which a group may follow.
                if (Has(4) && Pick(3) != 0) SmallPower();
            }
            return true;
        }
        if (Has(4) && roll < 6) {
            keys_ += static_cast<char>('1' + Pick(9));
            SmallPower();
            if (Has(3) && Pick(2) == 0) {
                keys_ += '/';
                keys_ += static_cast<char>('1' + Pick(9));
            }
        } else {
            keys_ += static_cast<char>('0' + Pick(10));
        }
        return false;
    }

    // One side of an equation: terms of a number and a letter, or numbers.
    void Side() {
        const int terms = 1 + Pick(3);
        for (int k = 0; k < terms; ++k) {
            if (k > 0 || Pick(6) == 0) keys_ += "+-"[Pick(2)];
            const int roll = Pick(3);
            if (roll != 1) Number();
            if (roll != 0) keys_ += AnyLetter();
        }
    }

    int16_t topic_;
    std::mt19937_64& gen_;
    int16_t mask_ = 0;
    std::string keys_;
};

}  // namespace oz::differential
