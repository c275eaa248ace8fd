#pragma once
// The practice test's lines: the test builder (src/printing) fills them through the example generator
// here, which writes them; the preview draws and prints them.
#include <cstdint>
#include <string>

#include "runtime/Table.h"

namespace oz {

// For each section an empty line, the section heading, then its numbered problem lines.
inline Array<std::string, 0, 200> TestLines;
// Next free index of TestLines (the preview reads 0 to TestLineCount).
inline int16_t TestLineCount = 0;
// Problems numbered so far; the numbers run through the whole test.
inline int16_t TestProblemNo = 0;
// The heading of the section being built, and the text appended to each of its problem lines.
inline std::string TestHeading;
inline std::string TestSuffix;

}  // namespace oz
