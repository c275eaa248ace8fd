#pragma once
// The splash window frmLogo: the program's picture, shown modally while start-up finishes and
// closed by its timer logotime 3000 ms after the start-up work.
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "shell/Startup.h"

namespace oz {

class LogoDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LogoDialog(QWidget* parent = nullptr);
    QTimer logotime;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class QtLogoWindow : public frmLogo::LogoWindow {
  public:
    QtLogoWindow() { frmLogo::SetWindow(this); }
    ~QtLogoWindow() override;
    LogoDialog* Dialog() const { return dialog_; }

    bool IsLoaded() const override { return dialog_ != nullptr; }
    void Load() override;
    void Unload() override;
    void Show() override;
    void SetTimerEnabled(bool enabled) override;

  private:
    QPointer<LogoDialog> dialog_;
    bool inModal_ = false;
};

}  // namespace oz
