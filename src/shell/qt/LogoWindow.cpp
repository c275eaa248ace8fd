/*
 * The Qt side of the splash: LogoDialog is a frameless modal dialog that paints the logo over its
 * whole area and passes each timer tick to frmLogo::logotime_Timer. QtLogoWindow creates it, shows
 * it, ends it and deletes it for frmLogo.
 */
#include "shell/qt/LogoWindow.h"

#include <QPainter>

#include "platform/qt/Pictures.h"

namespace oz {

LogoDialog::LogoDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(480, 300);
    // Only the interval is set here; the timer runs once frmLogo enables it through
    // SetTimerEnabled.
    logotime.setInterval(3000);
    connect(&logotime, &QTimer::timeout, this, [] { frmLogo::logotime_Timer(); });
}

void LogoDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qt::PaintPicture(painter, "logo", QRectF(rect()));
}

QtLogoWindow::~QtLogoWindow() {
    frmLogo::SetWindow(nullptr);
    delete dialog_;
}

void QtLogoWindow::Load() {
    if (dialog_) return;
    dialog_ = new LogoDialog;
    frmLogo::Form_Load();
}

void QtLogoWindow::Unload() {
    if (!dialog_) return;
    dialog_->logotime.stop();
    // While exec is running, the dialog is only ended here; Show deletes it once exec returns.
    if (inModal_) {
        dialog_->done(QDialog::Accepted);
        return;
    }
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
}

void QtLogoWindow::Show() {
    Load();
    if (!dialog_) return;
    inModal_ = true;
    dialog_->exec();
    inModal_ = false;
    // Because dialog_ is a QPointer, it becomes null when the dialog is deleted, so IsLoaded turns
    // false.
    delete dialog_;
}

void QtLogoWindow::SetTimerEnabled(bool enabled) {
    if (!dialog_) return;
    if (enabled) {
        dialog_->logotime.start();
    } else {
        dialog_->logotime.stop();
    }
}

}  // namespace oz
