#pragma once
// Registers the print options ("frmPrintSetup"), the practice-test builder ("frmPracticeTest")
// and its preview ("frmPrintPreview") with the window registry, and the workspace's captions as the platform
// writes them; called once at start-up.
class QLabel;

namespace oz::qt {

void InstallPrintingWindows();

// Shows the printer's device name in the label (the printing windows refresh it at every repaint).
void ShowDeviceName(QLabel* label);

}  // namespace oz::qt
