#include "printing/qt/PrintingWindows.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPointer>

#include "platform/Printer.h"
#include "platform/Windows.h"
#include "printing/PrintHooks.h"
#include "printing/qt/PracticeTestDialog.h"
#include "printing/qt/PrintPreviewDialog.h"
#include "printing/qt/PrintSetupDialog.h"

namespace oz::qt {

namespace {

// One modal instance, created on load over the active window and gone when it closes.
template <class Dialog>
class DialogWindow : public WindowSeam {
  public:
    bool IsLoaded() const override { return !dialog_.isNull(); }
    void Load() override {
        if (!dialog_) dialog_ = new Dialog(QApplication::activeWindow());
    }
    void Unload() override {
        if (dialog_) delete dialog_.data();
    }
    void Show() override {
        if (dialog_) dialog_->exec();
    }

  protected:
    QPointer<Dialog> dialog_;
};

// The print options open modal from the main window and modeless beside the graph.
class PrintSetupWindow : public DialogWindow<PrintSetupDialog> {
  public:
    void Show() override {
        // A dialog already open stays as it was opened, in front.
        if (dialog_ && dialog_->isVisible()) {
            ToFront();
            return;
        }
        DialogWindow::Show();
    }
    void ShowModeless() override {
        if (!dialog_) return;
        dialog_->show();
        ToFront();
    }

  private:
    void ToFront() {
        dialog_->raise();
        dialog_->activateWindow();
    }
};

using PrintPreviewWindow = DialogWindow<PrintPreviewDialog>;
using PracticeTestWindow = DialogWindow<PracticeTestDialog>;

// The workspace dates its paper with the day in the platform's short form.
class QtCaptions : public PrintHooks {
  public:
    std::string PaperDate() override {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    }
};

}  // namespace

void ShowDeviceName(QLabel* label) {
    QString device = QString::fromStdString(Printer().DeviceName());
    if (label->text() != device) label->setText(device);
}

void InstallPrintingWindows() {
    static PrintSetupWindow setup;
    static PrintPreviewWindow preview;
    static PracticeTestWindow practice;
    static QtCaptions captions;
    SetPrintHooks(&captions);
    RegisterWindow(kPrintSetupWindow, &setup);
    RegisterWindow(kPrintPreviewWindow, &preview);
    RegisterWindow(kPracticeTestWindow, &practice);
}

}  // namespace oz::qt
