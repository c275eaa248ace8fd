#pragma once
// The print options: what to print of the current solution (the problem with its steps, the
// explanations under them, the graph), three heading lines, and the printout itself. The window in
// src/printing/qt/ shows these controls and forwards its events here.
#include <cstdint>
#include <string>

#include "platform/Surface.h"
#include "printing/PrintJob.h"

namespace oz::frmPrintSetup {

inline constexpr const char* kCaption = "Print Options";
inline constexpr const char* kProductHeading = "Corvanth Orvandelle Zintra!";

// A check box: 1 checked, 0 not.
struct CheckBox {
    int16_t Value = 0;
    bool Enabled = true;
};

// The dialog's controls that the printing reads and the rules switch.
struct Controls {
    CheckBox Check1{0, false};  // Graph
    CheckBox Check2;            // Problem: the problem and its steps
    CheckBox Check3;            // Explanation: each step's explanation under it
    std::string Text1, Text2, Text3;
    bool Command2Enabled = true;  // OK
};

// The one dialog's controls, as the window shows them.
Controls& Form();

// Opens the dialog: modal from the main window's Print (returns when it closes), modeless from
// the graph window's (which opens it through the window registry, platform/Windows.h). An open
// dialog is brought to the front as it is.
void Show(bool modal);

// The defaults: the product, the topic's name and the workspace's date as headings; Problem
// checked unless the topic is plotted without steps; Graph enabled and checked when the graph
// window is open; OK disabled when there is nothing to print.
void Form_Load();
// Graph or Problem changed: OK is enabled while either is checked.
void Check1_Click();
void Check2_Click();
// OK: prints the solution as one document, then the graph as another. True when it printed and
// the dialog closes; false when the print failed (the user has been told) and it stays open.
bool Command2_Click();

// The heading lines as the boxes hold them.
Headings HeadingTexts();
// The solution as one document: the headings, then the problem and every step, each followed by
// the explanation of how the next line was reached when `explanations` is set.
void PrintSolution(PrinterSurface& printer, const Headings& headings, bool explanations);

}  // namespace oz::frmPrintSetup
