#pragma once
// The printer set-up dialog: the chosen printer becomes the printer of all printing.
#include "shell/frmMain.h"

class QWidget;

namespace oz {

class QtPrinterSetup : public frmMain::PrinterSetup {
  public:
    explicit QtPrinterSetup(QWidget* parent) : parent_(parent) {}
    void Show() override;

  protected:
    virtual bool PrinterInstalled() const;

  private:
    QWidget* parent_;
};

}  // namespace oz
