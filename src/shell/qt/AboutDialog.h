#pragma once
// The about box (frmAbout): the product's picture and notices, "System Info..." and "OK".
#include <QDialog>

class QPushButton;

namespace oz {

class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* Command1 = nullptr;
};

// Registers the box as "frmAbout" and installs the launcher that finds the system-information
// program on the PATH.
void InstallAboutDialog(QWidget* parent);
// The box while it is shown, else null.
AboutDialog* ShownAboutDialog();

}  // namespace oz
