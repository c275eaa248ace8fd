#pragma once
// The main window's command handlers. The Qt main window (src/shell/qt/) shows the command table
// as menus, toolbar and pop-ups and calls Command_Click and Toolbar1_ButtonClick; it registers
// itself as "frmMain" so that Exit can close it.
#include <cstdint>
#include <string>

#include "shell/Commands.h"

namespace oz::frmMain {

// The pages of the web menu and the toolbar's web button.
inline constexpr const char* kProductPage = "https://www.corvanth.example/orvandelle";
inline constexpr const char* kHomePage = "https://www.corvanth.example/";
inline constexpr const char* kContactPage = "https://www.corvanth.example/contact";

// Mouse pointers of the main window.
inline constexpr int16_t kDefaultPointer = 0;
inline constexpr int16_t kHourglass = 11;

// The main window's frame as its commands use it; the Qt main window installs it.
class Frame {
  public:
    virtual ~Frame() = default;
    virtual void SetMousePointer(int16_t) {}
};
void SetFrame(Frame* frame);
void SetMousePointer(int16_t pointer);

// File > New Problem: the chooser, then a fresh workspace for the chosen topic unless cancelled.
void mnuNew_Click();
// File > Exit: closes the main window, which writes the settings and ends the program.
void mnuExit_Click();
// The printer set-up dialog; also called by the graph, print and preview windows.
void mnuPrintSetup_Click();
// A menu command chosen by click, access key or shortcut (menu bar and pop-ups).
void Command_Click(Command id);
// A toolbar button clicked, by its key.
void Toolbar1_ButtonClick(const std::string& Key);

// The printer set-up dialog's window: shown modally, it makes the choice the printer of all
// printing; cancel and failure end silently.
class PrinterSetup {
  public:
    virtual ~PrinterSetup() = default;
    virtual void Show() = 0;
};
void SetPrinterSetup(PrinterSetup* dialog);

}  // namespace oz::frmMain
