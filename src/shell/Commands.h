#pragma once
// The main window's commands: every menu item (menu bar and the workspace's pop-ups) and every
// toolbar button, with its design state. The workspace and the shell switch commands only through
// this table; the Qt main window shows it (menus, toolbar) and follows its changes through the
// view it installs.
#include <cstdint>
#include <string>
#include <vector>

namespace oz::frmMain {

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

struct CommandInfo {
    Command id;
    const char* name;  // "mnuNew"
    Menu menu;
    const char* caption;   // with its access key marked by "&"
    const char* shortcut;  // "Ctrl+N", "F2" or "" (a portable key sequence text)
    bool enabled;          // design state
    bool checkable;
    bool checked;  // design state
    bool separatorAfter;
};

// Every command in menu order.
const std::vector<CommandInfo>& CommandInfos();
const CommandInfo& Info(Command id);
// The command of a name ("mnuSolve"), any case; Count when there is none.
Command CommandNamed(const std::string& name);

// Toolbar Toolbar1: 20 positions from 1; the keyed buttons carry a picture of their key.
constexpr int kToolbarButtons = 20;
struct ToolButtonInfo {
    int index;
    const char* key;  // "new" ... ; empty for a separator
    const char* toolTip;
};
const std::vector<ToolButtonInfo>& ToolButtonInfos();  // all 20, separators included
// The index of the button with this key; 0 when none.
int ButtonIndex(const std::string& key);

// The live state. Changing it notifies the installed view.
bool IsEnabled(Command id);
void SetEnabled(Command id, bool enabled);
bool IsChecked(Command id);
void SetChecked(Command id, bool checked);
bool ButtonEnabled(int index);
void SetButtonEnabled(int index, bool enabled);
// The picture key a button shows (button 18 switches between "fracdec" and "fracdec2").
std::string ButtonImage(int index);
void SetButtonImage(int index, const std::string& key);
// Solve's menu item and toolbar button together (the layout pass and the box check switch it).
void SetSolveEnabled(bool enabled);
bool SolveEnabled();

// Puts every command and button back in its design state: all buttons enabled except those the
// workspace switches (3, 5, 8, 10, 12, 13, 15, 16, 18), button 18 showing "fracdec".
void ResetCommands();

// What the window showing the commands implements.
class CommandView {
  public:
    virtual ~CommandView() = default;
    virtual void CommandChanged(Command) {}
    virtual void ButtonChanged(int) {}
};
// The caller keeps ownership; null removes the view.
void SetCommandView(CommandView* view);

}  // namespace oz::frmMain
