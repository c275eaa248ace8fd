#pragma once
// The print options window, "Print Options": its controls mirror frmPrintSetup's and forward their
// events there.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace oz::qt {

class PrintSetupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrintSetupDialog(QWidget* parent = nullptr);
    ~PrintSetupDialog() override;

    QGroupBox* Frame3;  // "Print What"
    QCheckBox* Check2;  // "Problem"
    QCheckBox* Check3;  // "Explanation"
    QCheckBox* Check1;  // "Graph"
    QGroupBox* Frame2;  // "Printer Device Name"
    QLabel* Label1;
    QGroupBox* Frame1;  // "Print Heading"
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton* Command3;  // "Setup..."
    QPushButton* Command2;  // "OK"
    QPushButton* Command1;  // "Cancel"

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Shows the checks and OK as frmPrintSetup holds them.
    void ShowControls();
    void Command2_Click();
    void Command3_Click();
};

}  // namespace oz::qt
