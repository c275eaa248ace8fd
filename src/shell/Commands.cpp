/*
 * Holds the main window's menu commands and toolbar buttons as two fixed tables and keeps one live
 * copy of their enabled, checked and picture state. The live state is a function-local static
 * built from the tables' design values on first use. Every getter and setter range-checks its slot
 * and throws RuntimeError(9) when it is out of range. A setter notifies the installed view only
 * when a value really changes, and ResetCommands rebuilds the state and notifies every entry.
 * TableCommands adapts the key-based hooks to these functions, and InstallCommands registers one
 * shared instance of it.
 */
#include "shell/Commands.h"

#include <array>

#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz::frmMain {

namespace {

using C = Command;
using M = Menu;

// Each row gives id, name, menu, caption, shortcut, design enabled, checkable, design checked and
// separator-after. Info indexes this vector by the command's number, so the row at position i must
// describe command i, with kCommandCount rows in all.
const std::vector<CommandInfo> kInfos = {
    {C::mnuNew, "mnuNew", M::File, "&New Problem", "Ctrl+N", true, false, false, true},
    {C::mnuPrint, "mnuPrint", M::File, "&Print", "Ctrl+P", false, false, false, false},
    {C::mnuPrintSetup, "mnuPrintSetup", M::File, "P&rint Setup", "", false, false, false, true},
    {C::mnuSave, "mnuSave", M::File, "Save Problem", "", false, false, false, false},
    {C::mnuLoad, "mnuLoad", M::File, "Load Problem", "", true, false, false, true},
    {C::mnuExit, "mnuExit", M::File, "&Exit", "Ctrl+X", true, false, false, false},
    {C::mnuSolve, "mnuSolve", M::Tools, "&Solve!", "F2", false, false, false, false},
    {C::mnuExample, "mnuExample", M::Tools, "E&xample Problem", "F3", false, false, false, false},
    {C::mnuErase, "mnuErase", M::Tools, "Erase &Problem", "Ctrl+E", false, false, false, false},
    {C::mnuGraph, "mnuGraph", M::Tools, "Create &Graph", "Ctrl+G", false, false, false, true},
    {C::mnuPracticeTest, "mnuPracticeTest", M::Tools, "Practice &Test", "Ctrl+T", true, false, false, true},
    {C::mnuExp, "mnuExp", M::Tools, "&Explanation", "F4", false, false, false, false},
    {C::mnuSquareRoot, "mnuSquareRoot", M::Functions, "Square &Root", "F5", false, false, false, false},
    {C::mnuExponet, "mnuExponet", M::Functions, "&Exponent (^)", "F6", false, false, false, false},
    {C::mnuAbsValue, "mnuAbsValue", M::Functions, "Absolute &Value (|)", "", false, false, false, true},
    {C::mnuAddition, "mnuAddition", M::Functions, "&Add (+)", "", false, false, false, false},
    {C::mnuSubtraction, "mnuSubtraction", M::Functions, "&Subtract (-)", "", false, false, false, false},
    {C::mnuMultiplication, "mnuMultiplication", M::Functions, "&Multiply (*)", "", false, false, false,
     false},
    {C::mnuDivision, "mnuDivision", M::Functions, "&Divide (/)", "", false, false, false, true},
    {C::mnuConvertDF, "mnuConvertDF", M::Functions, "&Fraction/Decimal Conversion", "Ctrl+C", false, false,
     false, false},
    {C::mnuPencil, "mnuPencil", M::Options, "Use &Pencil", "Ctrl+U", false, true, true, false},
    {C::mnuShowStep, "mnuShowStep", M::Options, "&Show Step-By-Step", "Ctrl+S", false, true, true, false},
    {C::mnuHideWiz, "mnuHideWiz", M::Options, "Show &Wiz Assistant", "Ctrl+W", false, true, true, false},
    {C::mnuShowLight, "mnuShowLight", M::Options, "Show &Guided Input Light", "Ctrl+I", false, true, true,
     true},
    {C::mnuChange, "mnuChange", M::Options, "Se&ttings", "", false, false, false, false},
    {C::mnuHelpTopics, "mnuHelpTopics", M::Help, "Help Topics", "", true, false, false, false},
    {C::mnuWeb, "mnuWeb", M::Help, "Corvanth on the &Web", "", true, false, false, true},
    {C::mnuPlenko, "mnuPlenko", M::Web, "Orvandelle &Zintra!", "", true, false, false, false},
    {C::mnuHomePage, "mnuHomePage", M::Web, "Corvanth &Home Page", "", true, false, false, true},
    {C::mnuOnlineSupport, "mnuOnlineSupport", M::Web, "Online Support", "", true, false, false, false},
    {C::mnuAbout, "mnuAbout", M::Help, "&About Orvandelle Zintra!", "", true, false, false, false},
    {C::mnuHide, "mnuHide", M::PopupAssistant, "&Hide", "", true, false, false, false},
    {C::mnuHideOptions, "mnuHideOptions", M::PopupAssistant, "&Options...", "", true, false, false, false},
    {C::mnuUsePencil, "mnuUsePencil", M::PopupPencil, "Use &Pencil", "", true, true, true, false},
    {C::mnuHideLight, "mnuHideLight", M::PopupLight, "&Hide Guided Input Light", "", true, false, false,
     false},
};

// Each row gives a toolbar position from 1 to kToolbarButtons, a picture key and a tooltip. An
// empty key marks a separator, which MakeDesignState leaves disabled and without a picture.
const std::vector<ToolButtonInfo> kButtons = {
    {1, "new", "New Problem"},
    {2, "", ""},
    {3, "save", "Save Problem"},
    {4, "open", "Load Problem"},
    {5, "print", "Print"},
    {6, "", ""},
    {7, "practice", "Practice Test"},
    {8, "graph", "Graph"},
    {9, "", ""},
    {10, "solve", "Solve!"},
    {11, "", ""},
    {12, "example", "Example"},
    {13, "clear", "Erase"},
    {14, "", ""},
    {15, "root", "Insert Root"},
    {16, "power", "Insert Exponent"},
    {17, "", ""},
    {18, "fracdec", "Convert Between Fraction and Decimal Format"},
    {19, "", ""},
    {20, "web", "Corvanth on the Web"},
};

// The buttons the workspace switches start off; the others are always available.
constexpr std::array<int, 9> kSwitchedButtons = {3, 5, 8, 10, 12, 13, 15, 16, 18};

// The button arrays have one extra slot so that a position number indexes them directly. Slot 0
// stays unused, and ButtonSlot rejects it.
struct State {
    std::array<bool, kCommandCount> enabled{};
    std::array<bool, kCommandCount> checked{};
    std::array<bool, kToolbarButtons + 1> buttonEnabled{};
    std::array<std::string, kToolbarButtons + 1> buttonImage{};
};

// Switched buttons are forced off last, overriding the keyed default. For example, button 1
// ("new") starts enabled, button 10 ("solve") starts disabled and button 2, a separator, starts
// disabled.
State MakeDesignState() {
    State s;
    for (const CommandInfo& c : kInfos) {
        s.enabled[static_cast<int>(c.id)] = c.enabled;
        s.checked[static_cast<int>(c.id)] = c.checked;
    }
    for (const ToolButtonInfo& b : kButtons) {
        s.buttonEnabled[b.index] = *b.key != '\0';
        s.buttonImage[b.index] = b.key;
    }
    for (int i : kSwitchedButtons) s.buttonEnabled[i] = false;
    return s;
}

State& Live() {
    static State state = MakeDesignState();
    return state;
}

// Not owned here. While it is null, changes are stored but nobody is told of them.
CommandView* view = nullptr;

// The bound is kCommandCount, not kInfos.size(), so the two must agree for Info to stay inside the
// table.
int Slot(Command id) {
    const int i = static_cast<int>(id);
    if (i < 0 || i >= kCommandCount) throw RuntimeError(9);
    return i;
}

int ButtonSlot(int index) {
    if (index < 1 || index > kToolbarButtons) throw RuntimeError(9);
    return index;
}

}  // namespace

const std::vector<CommandInfo>& CommandInfos() {
    return kInfos;
}

const CommandInfo& Info(Command id) {
    return kInfos[Slot(id)];
}

Command CommandNamed(const std::string& name) {
    for (const CommandInfo& c : kInfos) {
        if (UCase(c.name) == UCase(name)) return c.id;
    }
    return Command::Count;
}

const std::vector<ToolButtonInfo>& ToolButtonInfos() {
    return kButtons;
}

// An empty key returns 0 before the loop, so a separator is never found by its empty key. Matching
// is exact and case-sensitive, and 0 means no such button.
int ButtonIndex(const std::string& key) {
    if (key.empty()) return 0;
    for (const ToolButtonInfo& b : kButtons) {
        if (key == b.key) return b.index;
    }
    return 0;
}

bool IsEnabled(Command id) {
    return Live().enabled[Slot(id)];
}

void SetEnabled(Command id, bool enabled) {
    bool& slot = Live().enabled[Slot(id)];
    // Returning on an unchanged value sends the view no notification for a set that changes
    // nothing.
    if (slot == enabled) return;
    slot = enabled;
    if (view) view->CommandChanged(id);
}

bool IsChecked(Command id) {
    return Live().checked[Slot(id)];
}

void SetChecked(Command id, bool checked) {
    bool& slot = Live().checked[Slot(id)];
    if (slot == checked) return;
    slot = checked;
    if (view) view->CommandChanged(id);
}

bool ButtonEnabled(int index) {
    return Live().buttonEnabled[ButtonSlot(index)];
}

void SetButtonEnabled(int index, bool enabled) {
    bool& slot = Live().buttonEnabled[ButtonSlot(index)];
    if (slot == enabled) return;
    slot = enabled;
    if (view) view->ButtonChanged(index);
}

std::string ButtonImage(int index) {
    return Live().buttonImage[ButtonSlot(index)];
}

void SetButtonImage(int index, const std::string& key) {
    std::string& slot = Live().buttonImage[ButtonSlot(index)];
    if (slot == key) return;
    slot = key;
    if (view) view->ButtonChanged(index);
}

// ButtonIndex("solve") gives 10. The menu item and the button each send their own notification,
// while SolveEnabled reads only the menu item's state.
void SetSolveEnabled(bool enabled) {
    SetEnabled(Command::mnuSolve, enabled);
    SetButtonEnabled(ButtonIndex("solve"), enabled);
}

bool SolveEnabled() {
    return IsEnabled(Command::mnuSolve);
}

// The whole state is replaced without comparing old and new values, so every command and every
// button position is notified, separators included.
void ResetCommands() {
    Live() = MakeDesignState();
    if (!view) return;
    for (const CommandInfo& c : kInfos) view->CommandChanged(c.id);
    for (const ToolButtonInfo& b : kButtons) view->ButtonChanged(b.index);
}

// Installing a view sends no notifications, so this call alone does not bring the view up to date
// with the current state.
void SetCommandView(CommandView* v) {
    view = v;
}

namespace {

// The table as the windows below the shell reach it.
class TableCommands : public CommandHooks {
  public:
    bool IsEnabled(Command id) override { return frmMain::IsEnabled(id); }
    void SetEnabled(Command id, bool enabled) override { frmMain::SetEnabled(id, enabled); }
    bool IsChecked(Command id) override { return frmMain::IsChecked(id); }
    void SetChecked(Command id, bool checked) override { frmMain::SetChecked(id, checked); }
    // An unknown or empty key turns into index 0, which ButtonSlot rejects with RuntimeError(9);
    // the same happens in the two setters below.
    bool ButtonEnabled(const std::string& key) override { return frmMain::ButtonEnabled(ButtonIndex(key)); }
    void SetButtonEnabled(const std::string& key, bool enabled) override {
        frmMain::SetButtonEnabled(ButtonIndex(key), enabled);
    }
    void SetButtonImage(const std::string& key, const std::string& image) override {
        frmMain::SetButtonImage(ButtonIndex(key), image);
    }
    void SetSolveEnabled(bool enabled) override { frmMain::SetSolveEnabled(enabled); }
    std::string Caption(Command id) override { return Info(id).caption; }
    std::string Shortcut(Command id) override { return Info(id).shortcut; }
    void Popup(Menu menu) override {
        if (view) view->Popup(menu);
    }
};

}  // namespace

void InstallCommands() {
    // The static instance lives to the end of the program, so the hooks never hold a dangling
    // pointer. Calling again reinstalls the same object.
    static TableCommands table;
    SetCommandHooks(&table);
}

}  // namespace oz::frmMain
