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
        if (Has(6)) {
            Side();
            keys_ += '=';
            Side();
        } else {
            if (Pick(6) == 0) keys_ += '-';
            Expression(0);
        }
        c.keys = keys_;
        c.useFraction = Pick(5) != 0;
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
