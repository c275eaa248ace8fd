#pragma once
// The paper workspace: its public procedures and the typing state it owns. The Qt widget in
// src/workspace/qt/ is the window's one instance; it installs the window seam below so that the
// shell can unload, load and show it without knowing the widget class.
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

// The window's lifetime. Show loads it first when it is not loaded.
bool IsLoaded();
void Unload();
void Show();

// What the Qt side installs to create, destroy and show the one window.
class WindowSeam {
  public:
    virtual ~WindowSeam() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Show() = 0;
};
// The caller keeps ownership; null removes it (then the procedures above do nothing).
void SetWindowSeam(WindowSeam* seam);

}  // namespace oz::frmPaper
