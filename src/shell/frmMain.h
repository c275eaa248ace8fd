#pragma once
// The main window's command handlers. The Qt main window (src/shell/qt/) shows the command table
// as menus and calls Command_Click; it registers itself as "frmMain" so that Exit can close it.
#include "shell/Commands.h"

namespace oz::frmMain {

// File > New Problem: the chooser, then a fresh workspace for the chosen topic unless cancelled.
void mnuNew_Click();
// File > Exit: closes the main window, which ends the program.
void mnuExit_Click();
// A menu command chosen by click, access key or shortcut.
void Command_Click(Command id);

}  // namespace oz::frmMain
