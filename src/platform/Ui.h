#pragma once
// What the engine and the renderers ask of the user interface. The windows install the real
// implementations at start-up; tests install fakes. Nothing here knows about Qt.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace oz {

// The program's title. A message or input box given an empty title carries it, as the program's
// default title.
inline constexpr const char* kProgramTitle = "Orvandelle Zintra!";

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };

// The answer of a box acknowledged without thought: Ok where there is one, otherwise Yes.
MsgAnswer Affirmative(MsgButtons buttons);

// A file dialog's settings: its title, the filter's text and pattern, the suffix added to a name
// typed without one, the folder it opens in and the name it offers.
struct FileDialogOptions {
    std::string title;
    std::string filterText;
    std::string filterPattern;
    std::string suffix;
    std::string folder;
    std::string fileName;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual MsgAnswer MessageBox(const std::string& text, const std::string& title,
                                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) = 0;
    // The text typed, or nothing on Cancel.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText = "") = 0;
    // The path of the file chosen, or nothing on Cancel. The save dialog asks before it lets an
    // existing file be chosen; the open dialog accepts only a file that exists.
    virtual std::optional<std::string> SaveFileName(const FileDialogOptions&) { return std::nullopt; }
    virtual std::optional<std::string> OpenFileName(const FileDialogOptions&) { return std::nullopt; }
};

// Per-user settings store, by application and section, values as text.
class SettingsStore {
  public:
    using Values = std::vector<std::pair<std::string, std::string>>;  // key and text, in order
    virtual ~SettingsStore() = default;
    virtual std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& defaultValue) = 0;
    // The section's whole contents, in place of what it held: written all at once, or not at all
    // (false, and the section stays as it was).
    virtual bool SaveSettings(const std::string& app, const std::string& section, const Values& values) = 0;
};

// Web pages and the help file.
class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool ShowHelp() = 0;
};

// Hooks the windows install; every one may be empty (tests, headless runs).
struct UiHooks {
    // Switches the Solve command (toolbar button and menu item together).
    std::function<void(bool)> SetSolveEnabled;
    // Restores the main window's mouse pointer after long work.
    std::function<void()> RestoreMousePointer;
};

UiHooks& Hooks();
Dialogs& Ui();
SettingsStore& Settings();
Desktop& DesktopServices();
// Install implementations; null restores the inert default (answers Ok / Cancel, stores in memory).
void SetDialogs(std::unique_ptr<Dialogs> dialogs);
void SetSettingsStore(std::unique_ptr<SettingsStore> store);
void SetDesktop(std::unique_ptr<Desktop> desktop);

}  // namespace oz
