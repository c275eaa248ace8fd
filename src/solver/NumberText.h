#pragma once
// Number services of the simplifier: prime factors, common factors, reduced fractions, square-root
// forms and the number texts that explanations and some step lines are written with.
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/Number.h"
#include "runtime/RuntimeError.h"

namespace oz {

// Reference value that callers pass when a number text has no fraction of its own to fall back on.
inline constexpr float kNoReference = 1000000000.0F;

// The decimal text of a 32-bit value: trimmed, no "0" before the point (".5", "-2").
std::string Dt(float value);
// The same text written onto the end of `out`, with no text of its own made for it.
void AppendDt(std::string& out, float value);
// Whether Dt writes `value` as its digits alone, with no point and no exponent: a whole number below
// a million. Inline: the step texts test it once per term.
inline bool SmallWhole(float value) {
    // Compared with its whole part through an integer: std::floor is a library call here.
    return std::fabs(value) < 1e6F && static_cast<float>(static_cast<int32_t>(value)) == value;
}
// The same for a value formed in 64-bit floats.
std::string Dt64(double value);

// The exact value of a number as its text writes it: a float holds the seven digits of a decimal it
// was read from, not its value (9111.1 is 9111.0996 in binary).
double WrittenValue(float value);
// Two numbers as their texts write them, as whole numbers over a common power of ten, the smaller
// one taken out (4709.16/94.31 is 470916/9431).
void WrittenParts(float num, float den, double& top, double& bottom);
// Their quotient.
double WrittenQuotient(float num, float den);
// A value formed in 64-bit floats as the number texts write it: seven significant digits, rounded
// half to even.
std::string SevenDigitText(double value);
// The exact value rounded once, half to even, to `places` and to seven significant digits.
double RoundedOnce(double exact, int places);
// Whether num/den, with a part past the seven digits of the number texts, written as those parts cut to
// seven digits and then divided, rounds to another answer at the chosen places than num/den itself.
bool CutQuotientMoves(double num, double den);
// A decimal answer: the exact value rounded once, half to even, to the chosen places and to the seven
// significant digits of the number texts (64356.7848 is 64356.78 at any places from two on).
std::string DecimalAnswerText(double exact);

// The magnitude of an exact value as the number text writes it in decimal mode: a root's radical
// form first where the topic looks for one, else the decimal answer.
std::string AbsDecimalText(float value, double exact);

// Sums and products of the decimal numbers the student sees: worked on their decimal texts, so
// that 77.45*853 is 66064.85 and -.75+1 is .25, not the float error of their binary values.
double DecimalSum(float a, float b);
double DecimalProduct(float a, float b);
// DecimalProduct as the number texts write it: its seven significant digits, rounded once.
std::string DecimalProductText(float a, float b);
// The float sum of two decimal numbers where it keeps the seven digits of their texts' sum. Where a
// difference of two close numbers shows the float's binary error instead (9111.1 is 9111.0996 in
// binary, and 9111.1-9111 would be .09961 at five places), the texts' sum as the number texts write
// it: its seven digits read back into a float.
float DecimalSumAsWritten(float a, float b);
// Whether DecimalProduct of the two forms a number the number texts write: while fractions are wanted
// a product whose places pass their seven digits is an overflow.
bool DecimalProductFits(float a, float b);
// While fractions are wanted, (Num1*Num2)/(Den1*Den2) written in whole numbers in lowest terms
// when a product of decimal parts has places the number texts cannot write (123*813.14/6 as
// 5000811/300); false when neither has, or the exact fraction does not fit either.
bool WholeFractionOfProducts(float Num1, float Num2, float Den1, float Den2, double& Num, double& Den);

// The prime factors of a whole number, smallest first, joined by "*" ("2*2*3" for 12).
std::string PrimeFactorString(const std::string& N, int16_t Unused = 0);

// The greatest common factor of numbers separated by single blanks; empty when the smallest
// magnitude is below 1.
std::string GCFOfList(const std::string& List);

// A fraction of whole numbers in lowest terms: "n/d", or "n" when the denominator reduces to 1.
std::string ReduceFraction(double Num, double Den);

// Raises the overflow error for a term's number or denominator past the seven digits of the number
// texts: worked on further, its rounded value would be taken for the exact one.
// Inline: the reduction checks every term of its group.
inline void CheckWithinNumberTexts(float Num, float Den) {
    if (std::fabs(Num) > kLargestWholeText || std::fabs(Den) > kLargestWholeText) Raise(kOverflow);
}
// The same for a decimal sum that more working takes on, towards `total`: cut to the seven digits
// of the number texts (39366-.875 as 39365.12), it would end as a neighbour of an answer that shows
// the places it lost (263.1211 for 263.125).
void CheckDecimalWithinNumberTexts(double value, double total);

// A product of whole-number parts (num/den) past the seven digits of the number texts, put in
// lowest terms when both parts are exact whole numbers: cancelling first brings an answer that fits
// back within them (4815/60*9994 is 1604037/2). Anything else is left as it is.
void CancelPastNumberTexts(double& Num, double& Den);

// A whole number as Outside squared times Rest, with Rest free of square factors (12 is 2*2 times 3).
void SplitSquareFactors(long long Number, long long& Outside, long long& Rest);

// Topic 82 only: a root value written as coefficient, "~" and radicand ("2~2" for the root of 8),
// or the whole root when it is one. Sets RadicalFound.
std::string ValueToRadical(float Value);

// A value as explanations write it: a radical (topic 82), a decimal rounded to RoundDigits places
// when fractions are off, or a fraction found by searching denominators. MaxDen 0 derives the
// first search's limit from the value and hands it back.
std::string NumberToText(float Value, int32_t& MaxDen, bool ForceFraction, float RefNum, float RefDen);
std::string NumberText(float Value, float RefNum = kNoReference, float RefDen = kNoReference);
std::string AbsNumberText(float Value, float RefNum = kNoReference, float RefDen = kNoReference);

}  // namespace oz
