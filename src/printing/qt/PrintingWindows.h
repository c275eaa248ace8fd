#pragma once
// Registers the print options ("frmPrintSetup") and the practice test's preview
// ("frmPrintPreview") with the window registry; called once at start-up.
class QLabel;

namespace oz::qt {

void InstallPrintingWindows();

// Shows the printer's device name in the label (the printing windows refresh it at every repaint).
void ShowDeviceName(QLabel* label);

}  // namespace oz::qt
