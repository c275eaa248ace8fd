#pragma once
// Bringing the program up and down: Main, the splash window's load that does the start-up work,
// and the main window's load and unload.
#include <cstdint>
#include <string>

#include "platform/Windows.h"

namespace oz {

// The mouse pointer when the program started; restored after busy work that shows the hourglass.
inline int16_t SavedMousePointer = 0;
// A problem file named on the command line, loaded at start-up; empty afterwards.
inline std::string CmdLineFile;
// Set by the program's main before Main runs: the command line after the program's name, and the
// folder the program lives in.
inline std::string CommandLine;
inline std::string ProgramFolder;
// The user's own data folder, which holds the problem files' folder; set by main.
inline std::string DataFolder;

// Start-up: the splash window (which does the start-up work), the main window, then the chooser
// unless a problem file was named.
void Main();

namespace frmLogo {

// The splash window: its timer closes it 3000 ms after the start-up work.
class LogoWindow : public WindowSeam {
  public:
    virtual void SetTimerEnabled(bool enabled) = 0;
};
void SetWindow(LogoWindow* window);  // also registered as "frmLogo"; null removes it

void Form_Load();
void logotime_Timer();

}  // namespace frmLogo

namespace frmMain {

void MDIForm_Load();
void MDIForm_Unload();
// File > Load Problem; the command-line file is loaded through it.
void mnuLoad_Click();

}  // namespace frmMain

}  // namespace oz
