#pragma once
// The engine's working tables, counters and flags: one instance each for the whole run. Every
// string starts empty and every number 0; an index outside a table raises run-time error 9.
#include <array>
#include <cstdint>
#include <string>

#include "engine/CellText.h"
#include "engine/State.h"
#include "runtime/Table.h"

namespace oz {

using TextTable = Array<std::string, 0, 2000>;

// The typed problem, one character per cell from cell 0; the count is the next free cell. The
// problem's letters, once collected, are known to stand while no cell has been written since.
using InputTable = WatchedArray<std::string, 0, 2000>;
inline InputTable InputChars;
constexpr unsigned kCollectedCharsWatch = 6;
inline int16_t InputCharCount = 0;

// Display cells of one line. After InputToLayout the count is the last used cell; after a layout
// pass it is the position where the next symbol would stand (symbols sit at 4, 8, 12, ...). The
// layout can tell whether anything wrote a cell since it laid a line out.
using LayoutTable = WatchedArray<CellText, 0, 2000>;
inline LayoutTable Layout;
inline int16_t LayoutCount = 0;

// Work cells of one layout pass and the next symbol position of its output, which goes straight
// into Layout. LayoutOut holds only what a pass that raised had formatted: the next pass starts
// from it.
using CellTable = Array<CellText, 0, 2000>;
inline CellTable LayoutIn;
inline CellTable LayoutOut;
inline int16_t LayoutOutPos = 0;

// The working expression, one token per cell; the count is an upper bound for scans. The step
// recorder can tell whether anything wrote a cell since the text was split into it or its last
// parse, and the token walks whether anything did since one of them left the line: each watches
// with a mark of its own. A read through the const table is no write. The step recorder's parses
// are counted: while the count is the same and no cell has been written since the recorder left
// them (kParsedCellsWatch), the cells are the ones its last parse left (a parse it skips puts back
// exactly those).
using TokenTable = WatchedArray<std::string, 0, 2000>;
inline TokenTable Tokens;
constexpr unsigned kRecorderWatch = 0;
constexpr unsigned kTokenWalkWatch = 1;
constexpr unsigned kParsedCellsWatch = 2;
inline uint32_t RecorderParses = 0;
inline int16_t TokenCount = 0;
// The text SplitToTokens last wrote, a character a cell from cell 0 with every cell after it empty,
// is SplitTexts[SplitTextAt]. While TokensSplit is set and no cell has been written since
// (Tokens.Touched(kRecorderWatch)), the cells hold exactly that; whoever marks that watch untouched
// otherwise clears TokensSplit. The step recorder keeps the text its last parse read in the other
// one.
inline std::array<std::string, 2> SplitTexts;
inline int SplitTextAt = 0;
inline bool TokensSplit = false;

// The problem's distinct variable letters from index 1; the count is the next free index.
inline Array<std::string, 0, 25> VarNames;
inline int16_t VarCount = 0;

// The step recorder's memory of the last call.
inline std::string PrevStep;
inline int16_t LastTermCount = 0;
inline bool NoChange = false;

// Typed-input state, written by the key checker, undone by Backspace, reset by ClearProblem.
inline bool RootOpen = false;
inline int16_t AbsCount = 0;
inline bool AbsOpen = false;
inline bool HasEquals = false;
inline int16_t ParenDepth = 0;
inline bool ExpOpen = false;
inline bool DenomOpen = false;
inline int16_t DenomParenDepth = 0;

// Why the last typed key was refused (shown by the explanation window).
inline std::string InputErrorText;

// Engine flags shared with the simplifier.
inline bool PassChanged = false;
inline int16_t TryRadicalText = 0;
inline Array<bool, 0, 20> ReorderExplained;
inline bool SimpleArithmetic = false;
inline bool RadicalFound = false;
inline std::string RadicandText;

// Resets the typed problem, the tokens and the input state for a new problem; with ClearSteps
// also the step store. Ends with a wide reset of the term model.
void ClearProblem(bool ClearSteps);

}  // namespace oz
