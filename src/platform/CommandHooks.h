#pragma once
// The main window's commands as the windows below the shell reach them: its menu items by name,
// their switches, the toolbar's buttons by their picture keys and the pop-up menus. The shell
// installs its command table here (the main window does when it is created); until then an inert
// stand-in answers: nothing enabled or checked, no captions or keys, and switching changes nothing.
#include <cstdint>
#include <string>

namespace oz {

// Menu items, by their names.
enum class Command : int16_t {
    // File
    mnuNew,
    mnuPrint,
    mnuPrintSetup,
    mnuSave,
    mnuLoad,
    mnuExit,
    // Tools
    mnuSolve,
    mnuExample,
    mnuErase,
    mnuGraph,
    mnuPracticeTest,
    mnuExp,
    // Functions
    mnuSquareRoot,
    mnuExponet,
    mnuAbsValue,
    mnuAddition,
    mnuSubtraction,
    mnuMultiplication,
    mnuDivision,
    mnuConvertDF,
    // Options
    mnuPencil,
    mnuShowStep,
    mnuHideWiz,
    mnuShowLight,
    mnuChange,
    // Help (mnuWeb is the sub-menu holding the three pages)
    mnuHelpTopics,
    mnuWeb,
    mnuPlenko,
    mnuHomePage,
    mnuOnlineSupport,
    mnuAbout,
    // Pop-ups: assistant, desk pencil, Guided Input Light
    mnuHide,
    mnuHideOptions,
    mnuUsePencil,
    mnuHideLight,
    Count
};
constexpr int kCommandCount = static_cast<int>(Command::Count);

// The top-level menus; the three pop-ups are not shown on the menu bar.
enum class Menu : int16_t {
    File,
    Tools,
    Functions,
    Options,
    Help,
    Web,
    PopupAssistant,
    PopupPencil,
    PopupLight
};

class CommandHooks {
  public:
    virtual ~CommandHooks() = default;
    virtual bool IsEnabled(Command) { return false; }
    virtual void SetEnabled(Command, bool) {}
    virtual bool IsChecked(Command) { return false; }
    virtual void SetChecked(Command, bool) {}
    // A toolbar button by its picture key ("solve", "graph").
    virtual bool ButtonEnabled(const std::string&) { return false; }
    virtual void SetButtonEnabled(const std::string&, bool) {}
    // The picture the button of `key` shows (the "fracdec" button switches to "fracdec2").
    virtual void SetButtonImage(const std::string&, const std::string&) {}
    // Solve's menu item and toolbar button together.
    virtual void SetSolveEnabled(bool) {}
    // A command's caption, its access key marked by "&", and its shortcut ("Ctrl+N", "F2" or "").
    virtual std::string Caption(Command) { return {}; }
    virtual std::string Shortcut(Command) { return {}; }
    // Shows one of the pop-up menus at the mouse.
    virtual void Popup(Menu) {}
};

// The installed commands (never null). Installing null restores the inert stand-in; the caller
// keeps ownership of what it installs.
CommandHooks& Commands();
void SetCommandHooks(CommandHooks* hooks);

}  // namespace oz
