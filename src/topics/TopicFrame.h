#pragma once
// What every topic solver shares: writing step pairs into the step store, the restatement,
// message pairs that end a solution early, the number terms the solvers speak in, and the two
// values a solver leaves for another (LastGCF, IsPrime).
#include <cstdint>
#include <string>

namespace oz {

// Left by ReduceFractionStr for SimplifyFraction: the largest common divisor above 1, 0 when
// there is none or the denominator divides the numerator, -1 for a zero denominator.
inline int32_t LastGCF = 0;
// Set to -1 by FindFactors when it finds exactly one divisor up to the square root; its caller
// clears it first.
inline int16_t IsPrime = 0;

// The value of pi the formulas compute with; Solve hands its number text to the round solids.
inline constexpr double Pi = 3.1415926;

// Where the first drawn step of a box topic starts on the first sheet: below the figure for the
// topics that show one, below the boxes for the others.
inline constexpr double kFigureTopicTop = 335;
inline constexpr double kBoxTopicTop = 243;

// --- Number terms -------------------------------------------------------------------------
// The text read as a number (surrounding blanks ignored); anything else raises type mismatch.
double NumberOf(const std::string& text);
// Rounded half to even to 32 bits (overflow outside the range).
int32_t WholeValue(double value);
int32_t WholeValue(const std::string& text);
// Rounded half to even to 16 bits.
int16_t WholeValue16(double value);
int16_t WholeValue16(const std::string& text);
// Number text: up to 15 significant digits, "0." before a fraction, no trailing zeros.
std::string NumText(double value);
// Whole-number text.
std::string WholeText(int64_t value);
// The value rounded to the rounding setting's places, as number text.
std::string RoundedText(double value);
// True when the text reads as a number.
bool ReadsAsNumber(const std::string& text);

// --- Step pairs ---------------------------------------------------------------------------
// Writes a step line and its explanation at StepCount and moves StepCount on; past the store's
// last index it raises subscript out of range.
void AddStep(const std::string& line, const std::string& explain);
// The problem restated as the solution's first pair (never drawn, only printed).
void Restate(const std::string& line);
// A value the topic cannot take: writes the message pair and draws the solution so far
// (DisplaySteps), after which the solver stops.
void StopWith(const std::string& line, const std::string& explain);
// The message pair for a division whose divisor is 0.
void StopWithDivisionByZero();

// A typed fraction in stacked-fraction markup; a text without "/" stays as it is, since the
// renderer draws nothing for a "fraction" without a bar.
std::string FractionMarkup(const std::string& text);

// Numerator and denominator texts of a fraction text "n/d", split at the first "/"; a text
// without "/" gives "0" for both, so it reads as a zero denominator.
void FractionParts(const std::string& text, std::string& numerator, std::string& denominator);

// --- Drawing ------------------------------------------------------------------------------
// Puts the first sheet's drawing position at a box topic's start, whatever it was.
void SetBoxTopicTop(double y);

}  // namespace oz
