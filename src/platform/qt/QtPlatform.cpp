#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPixmapCache>
#include <QSettings>

#include "platform/qt/QtPrinterSurface.h"

namespace oz {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A box without a title of its own carries the program's.
QString Title(const std::string& title) {
    return Q(title.empty() ? kProgramTitle : title);
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgAnswer QtDialogs::MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                MsgIcon icon) {
    QMessageBox box(ToQt(icon), Title(title), Q(text), ToQt(buttons), QApplication::activeWindow());
    // Messages carry problem text; never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        // Not reached: Escape and the close button go through the box's own declining button.
        default:
            return MsgAnswer::Cancel;
    }
}

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), Title(title), Q(prompt),
                                         QLineEdit::Normal, Q(defaultText), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

namespace {

// One file dialog: the filter shows its own text, the suffix is added to a name typed without one.
std::optional<std::string> FileName(const FileDialogOptions& info, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), Q(info.title));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(Q(info.filterText) + QStringLiteral(" (") + Q(info.filterPattern) +
                         QLatin1Char(')'));
    dialog.setDefaultSuffix(Q(info.suffix));
    if (!info.folder.empty() && QDir(Q(info.folder)).exists()) dialog.setDirectory(Q(info.folder));
    if (!info.fileName.empty()) dialog.selectFile(Q(info.fileName));
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Each dialog makes its icons anew, and Qt keeps what they drew under the new icons' keys, which
    // no later dialog asks for: dropped here, or every Load and Save would keep them (up to 10 MB).
    QPixmapCache::clear();
    if (!chosen) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

std::optional<std::string> QtDialogs::SaveFileName(const FileDialogOptions& info) {
    return FileName(info, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogs::OpenFileName(const FileDialogOptions& info) {
    return FileName(info, QFileDialog::AcceptOpen);
}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Q(app), Q(section));
    return settings.value(Q(key), Q(defaultValue)).toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Q(app), Q(section));
    settings.setValue(Q(key), Q(value));
}

QtDesktop::QtDesktop(QString helpPath, Opener opener)
    : helpPath_(std::move(helpPath)), opener_(std::move(opener)) {
    if (helpPath_.isEmpty())
        helpPath_ = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kHelpFile);
    if (!opener_) opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool QtDesktop::OpenUrl(const std::string& url) {
    QUrl address(Q(url), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()) return false;
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) return false;
    return opener_(address);
}

bool QtDesktop::ShowHelp() {
    if (!QFileInfo(helpPath_).isFile()) {
        Ui().MessageBox("The help file " + helpPath_.toStdString() + " could not be found.", "Help Topics",
                        MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (opener_(QUrl::fromLocalFile(helpPath_))) return true;
    Ui().MessageBox(
        "The help page could not be opened.  No web browser could be started.  The help file is " +
            helpPath_.toStdString() + ".",
        "Help Topics", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

void InstallQtPlatform() {
    SetDialogs(std::make_unique<QtDialogs>());
    SetSettingsStore(std::make_unique<QtSettingsStore>());
    SetDesktop(std::make_unique<QtDesktop>());
    qt::InstallQtPrinter();
}

}  // namespace oz
