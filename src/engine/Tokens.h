#pragma once
// Tokens of the working expression and the character predicates used all over the program.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "runtime/Number.h"

namespace oz {

// Tokens from Text, one character per cell from cell 0; TokenCount = length + 1.
void SplitToTokens(const std::string& Text);
// Merges the characters of each number (digits, ".", "~", E-notation, a numeric fraction) into one
// token; TokenCount = last used cell + 4.
void GroupNumberTokens();
// Canonical form: the expression from cell 1 with its sign, a sign after every "=", "(" and "|",
// and no "*" before "(" except where it must stay.
void NormalizeTokens();
// NormalizeTokens, then CountTokens; returns what CountTokens returns.
int16_t NormalizeAndCountTokens();

std::string JoinTokens();
// Some cell that JoinTokens joins holds C.
bool TokensHold(char C);
std::string JoinLayout();
// The cells joined into one text.
std::string JoinCells(std::span<const std::string> cells);
std::string JoinInputChars();

// VarNames and VarCount from the typed problem, in order of first appearance.
void CollectVariables();
// Index of S in VarNames (0 when it is no variable).
int16_t FindVariable(const std::string& S);
// Index of the first "=" in Tokens; TokenCount when there is none.
int16_t FindEquals();

// The character tests read a token or a display cell alike.
// S is the one character C: a cell test without a string comparison.
template <class Text>
inline bool IsChar(const Text& S, char C) {
    return S.size() == 1 && S[0] == C;
}
// Appends a cell to a joined line: the one-character cells most of a line is made of go in
// without a copy call, and the empty cells between the symbols of a laid-out line without any call.
inline void AppendCell(std::string& s, const std::string& cell) {
    if (cell.size() == 1) {
        s.push_back(cell[0]);
    } else if (!cell.empty()) {
        s += cell;
    }
}
// Makes a cell the one character C. A cell that holds one character already, as most cells of a
// line do, has only that character written. Any other gets a short string moved in: that move is
// inlined, where push_back on an emptied cell is a call.
inline void SetCharCell(std::string& to, char C) {
    if (to.size() == 1) {
        to[0] = C;
    } else {
        to = std::string(1, C);
    }
}
// Copies a cell: a one-character cell, most of a line, without the general copy.
inline void CopyCell(std::string& to, const std::string& from) {
    if (from.size() == 1) {
        SetCharCell(to, from[0]);
    } else {
        to = from;
    }
}
// The cell tests below run on every cell of every line: inline, without a call.
// IsNumeric, without the call for the one-character cells most of a line is made of.
inline bool IsNumberCell(const std::string& S) {
    return S.size() == 1 ? S[0] >= '0' && S[0] <= '9' : IsNumeric(S);
}
template <class Text>
inline bool IsLetter(const Text& S) {
    // A text ordered from "A" to "Z" (or "a" to "z"): one that starts with A to Y, or Z alone.
    if (S.empty()) return false;
    const char c = S[0];
    return (c >= 'A' && c < 'Z') || (c >= 'a' && c < 'z') || IsChar(S, 'Z') || IsChar(S, 'z');
}
template <class Text>
inline bool IsOperator(const Text& S) {
    return S.size() == 1 && (S[0] == '-' || S[0] == '+' || S[0] == '*' || S[0] == '/');
}
template <class Text>
inline bool IsSign(const Text& S) {
    return S.size() == 1 && (S[0] == '-' || S[0] == '+');
}
// IsLetter for a one-character text: one of "A" to "Z" or "a" to "z".
inline bool IsLetterChar(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}
// Whether a text holds a letter anywhere (a letter text's own, not a number's power).
inline bool HoldsLetter(const std::string& S) {
    for (const char c : S)
        if (IsLetterChar(c)) return true;
    return false;
}
bool IsNumericFraction(const std::string& S);
// S read as base 2, leftmost character highest; raises 6 past 32767.
int16_t BinStrToInt(const std::string& S);

}  // namespace oz
