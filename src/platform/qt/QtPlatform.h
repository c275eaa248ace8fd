#pragma once
// The Qt side of the dialogs, the settings store and the desktop services declared in
// platform/Ui.h.
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/Ui.h"

namespace oz {

class QtDialogs : public Dialogs {
  public:
    MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> SaveFileName(const FileDialogOptions& info) override;
    std::optional<std::string> OpenFileName(const FileDialogOptions& info) override;
};

// The per-user store: the application names a folder of the user's configuration folder and the
// section a file in it ("Corvanth/Orvandelle.conf"), in the settings library's INI form with the
// values under [General]. A store that is not a regular file (a pipe, a folder, a device) reads as
// empty without being opened, so start-up never waits on it, and is never written.
class QtSettingsStore : public SettingsStore {
  public:
    // An empty folder means the user's configuration folder.
    explicit QtSettingsStore(QString folder = {});
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    // Written whole beside the store and renamed over it, so a full disk leaves the old one as it was.
    bool SaveSettings(const std::string& app, const std::string& section, const Values& values) override;
    // The file of a section.
    QString StoreFile(const std::string& app, const std::string& section) const;

  private:
    QString folder_;
};

// The help file's place under the program's folder.
inline constexpr const char* kHelpFile = "help/OZ_HELP.html";

class QtDesktop : public Desktop {
  public:
    using Opener = std::function<bool(const QUrl&)>;
    // An empty help path means kHelpFile under the program's folder; an empty opener means
    // QDesktopServices.
    explicit QtDesktop(QString helpPath = {}, Opener opener = {});
    // Opens only web addresses (http, https), so a stored or typed text can never start a program.
    bool OpenUrl(const std::string& url) override;
    // Shows the help file; when it is missing, or no browser shows it, says so.
    bool ShowHelp() override;

  private:
    QString helpPath_;
    Opener opener_;
};

// Installs the Qt dialogs, settings store, desktop services and printer; called once at start-up.
void InstallQtPlatform();

}  // namespace oz
