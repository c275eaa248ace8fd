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
#include <QStandardPaths>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/Files.h"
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

// The window a dialog is shown over: the active one, unless that window deletes itself when it
// closes (the explanation window closes when it loses the focus to the dialog): a dialog that is its
// child would be deleted with it while it is still open. Its owner's window stands in.
QWidget* DialogParent() {
    QWidget* window = QApplication::activeWindow();
    while (window && window->testAttribute(Qt::WA_DeleteOnClose) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

}  // namespace

MsgAnswer QtDialogs::MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                MsgIcon icon) {
    QMessageBox box(ToQt(icon), Title(title), Q(text), ToQt(buttons), DialogParent());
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
    QString text = QInputDialog::getText(DialogParent(), Title(title), Q(prompt), QLineEdit::Normal,
                                         Q(defaultText), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

namespace {

// One file dialog: the filter shows its own text, the suffix is added to a name typed without one.
std::optional<std::string> FileName(const FileDialogOptions& info, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(DialogParent(), Q(info.title));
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

namespace {

// The store's file as the system names it.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool IsHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A key as the settings library writes it: letters, digits, '_', '-' and '.' as they are, any
// other character as %XX (or %UXXXX).
QByteArray IniKey(const QString& key) {
    QByteArray out;
    for (QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c < 0x80 && qc.isLetterOrNumber()) || c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

// A text as the settings library reads it back as the same text: plain when it is only letters,
// digits and ".+-_", else in quotes with backslash escapes. A leading "@" is doubled, since "@"
// starts a typed value.
QByteArray IniValue(const QString& value) {
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    bool plain = true;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        plain = plain && c < 0x80 && (qc.isLetterOrNumber() || c == '.' || c == '+' || c == '-' || c == '_');
    }
    if (plain) return text.toUtf8();
    QString out = QStringLiteral("\"");
    bool hexFollows = false;  // after a \x escape, which takes every hex digit after it
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (hexFollows && IsHexDigit(c)) {
            out += QStringLiteral("\\x") + QString::number(c, 16);
            continue;
        }
        hexFollows = false;
        if (c == '"' || c == '\\') {
            out += u'\\';
            out += qc;
        } else if (c == '\n') {
            out += QStringLiteral("\\n");
        } else if (c == '\r') {
            out += QStringLiteral("\\r");
        } else if (c == '\t') {
            out += QStringLiteral("\\t");
        } else if (c < 0x20 || c == 0x7F) {
            out += QStringLiteral("\\x") + QString::number(c, 16);
            hexFollows = true;
        } else {
            out += qc;
        }
    }
    return (out + u'"').toUtf8();
}

QByteArray IniText(const SettingsStore::Values& values) {
    QByteArray out = "[General]\n";
    for (const auto& [key, value] : values) out += IniKey(Q(key)) + '=' + IniValue(Q(value)) + '\n';
    return out;
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {
    if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::StoreFile(const std::string& app, const std::string& section) const {
    return folder_ + QLatin1Char('/') + Q(app) + QLatin1Char('/') + Q(section) + QStringLiteral(".conf");
}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    const QString path = StoreFile(app, section);
    // Anything else could keep the open waiting (a pipe nobody writes), so it reads as no store.
    if (KindOfPath(LocalPath(path)) != PathKind::kRegularFile) return defaultValue;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(Q(key), Q(defaultValue)).toString().toStdString();
}

bool QtSettingsStore::SaveSettings(const std::string& app, const std::string& section, const Values& values) {
    const QString path = StoreFile(app, section);
    if (KindOfPath(LocalPath(path)) == PathKind::kOther) return false;
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(LocalPath(QFileInfo(path).path()), ignored);
    const QByteArray text = IniText(values);
    return WriteWholeFile(LocalPath(path), std::string_view(text.constData(), text.size()));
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
