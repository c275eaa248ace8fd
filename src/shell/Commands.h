#pragma once
// The main window's commands: every menu item (menu bar and the workspace's pop-ups) and every
// toolbar button, with its design state. The shell switches commands only through this table, the
// workspace through the hooks it installs (platform/CommandHooks.h); the Qt main window shows it
// (menus, toolbar) and follows its changes through the view it installs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/CommandHooks.h"

namespace oz::frmMain {

// The commands and menus are named below the shell (platform/CommandHooks.h), so that the windows
// beneath it can switch them.
using Command = oz::Command;
using Menu = oz::Menu;
using oz::kCommandCount;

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
    // Shows one of the pop-up menus at the mouse.
    virtual void Popup(Menu) {}
};
// The caller keeps ownership; null removes the view.
void SetCommandView(CommandView* view);

// Makes this table the commands the windows below the shell reach (platform/CommandHooks.h). The
// main window installs it when it is created; headless runs of the workspace install it themselves.
void InstallCommands();

}  // namespace oz::frmMain
