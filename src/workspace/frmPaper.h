#pragma once
// The paper workspace: its public procedures and the typing state it owns. The Qt widget in
// src/workspace/qt/ is the window's one instance.
#include <cstdint>
#include <string>

namespace oz::frmPaper {

// The typed problem as one string (all cells of InputChars joined, blanks removed).
inline std::string ProblemText;
// The last key passed the typed-input filter.
inline bool KeyAccepted = false;
// Typing is accepted only between a load, Example or Erase and the next Solve.
inline bool InputEnabled = false;
// A refusal is waiting to be shown by the explanation window.
inline bool ShowInputError = false;

// The window's key event; also called by the symbol commands and when a problem is retyped.
void Form_KeyPress(int16_t& KeyAscii);
// Filters one key; with NoDraw nothing is drawn and the typed line's markup is returned.
std::string FormFilter(int16_t& KeyAscii, bool NoDraw);

// Random digits, 1 to 9 and 2 to 9, reseeded from the clock before each draw.
int16_t RandInt();
int16_t RandInt2to9();

// The window's lifetime, through the seam its widget registers as "frmPaper" (platform/Windows.h).
// Show loads it first when it is not loaded.
bool IsLoaded();
void Unload();
void Show();

}  // namespace oz::frmPaper
