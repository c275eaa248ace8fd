#pragma once
// Step lines on the paper sheets: the line renderer with its constructs, the step display with
// its Next Step button and check mark, and the position the workspace reads after a line.
#include <cstdint>
#include <string>

namespace oz {

// The sheet in use, 0 to 9; raised when a sheet is full, set back to 0 by the workspace.
inline int16_t PaperPage = 0;
// Where the last line drawn to its end stopped, in pixels of sheet PaperPage.
inline double LineEndX = 0;
inline double LineEndY = 0;
// The x after the denominator of the last fraction drawn (any surface).
inline int16_t FracEndX = 0;
// The last line drawn (any surface) ended with a fraction.
inline bool EndsWithFraction = false;

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// The message every line renderer shows when a line cannot be drawn.
inline constexpr const char* kDisplayErrorText = "An error occurred while displaying information.";

// Draws one markup line below the previous one on sheet PaperPage; MoreToCome -1 ends it with
// the Next Step button, any other value without.
void FPrintLine(const std::string& text, int16_t moreToCome);
// The constructs on the current sheet, from its drawing position.
void FPrintFraction(const std::string& text);
void FPrintExponent(const std::string& text);
void FPrintRoot(const std::string& radicand);

// Draws the recorded solution: all steps at once (CurStep 0) or the step CurStep.
void DisplaySteps();
void ShowNextStep();
void DrawCheckMark();

}  // namespace oz
