#pragma once
// How the last paper line went, for the step display.
namespace oz::render {

// The last FPrintLine took its error path.
inline bool LastLineFailed = false;
// The last FPrintLine needed a sheet past the last one; its lines are dropped from then on.
inline bool SheetsExhausted = false;
// The missing sheet has been reported in this display; later lines are dropped silently.
inline bool SheetsExhaustedReported = false;

}  // namespace oz::render
