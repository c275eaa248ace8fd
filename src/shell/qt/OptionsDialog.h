#pragma once
// The "Settings" dialog (frmOptions): modal, built fresh from the settings at each showing.
#include <QDialog>
#include <array>

#include "platform/Windows.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace oz {

class OptionsDialog : public QDialog {
  public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // The controls, for tests and the assistant markers.
    std::array<QLabel*, 3> Picture{};
    std::array<QLabel*, 3> Marker{};  // Picture4 to Picture6
    QCheckBox* Check2 = nullptr;      // click notification
    QCheckBox* Check3 = nullptr;      // complex examples
    QComboBox* Combo1 = nullptr;      // rounding digits
    QComboBox* Combo2 = nullptr;      // step-by-step detail

    void PictureClicked(int index);  // 1 to 3
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowMarker();
};

// Registers the dialog as "frmOptions"; it is a child of parent while shown.
void InstallOptionsDialog(QWidget* parent);
// The dialog while it is shown, else null.
OptionsDialog* ShownOptionsDialog();

}  // namespace oz
