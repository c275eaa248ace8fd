/*
 * Checks the command table. CommandInfos describes each menu item's caption, shortcut, menu,
 * starting state and separator, and ToolButtonInfos describes the toolbar. Setting the same value
 * twice reaches the CommandView only once. ResetCommands restores the starting state and reports
 * every command and button to the view. An out-of-range button index or command throws
 * RuntimeError.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/RuntimeError.h"
#include "shell/Commands.h"

namespace oz::frmMain {
namespace {

// Keeps every id passed to the view so a test can count the notifications.
struct RecordingView : CommandView {
    std::vector<Command> commands;
    std::vector<int> buttons;
    void CommandChanged(Command id) override { commands.push_back(id); }
    void ButtonChanged(int index) override { buttons.push_back(index); }
};

class CommandsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetCommands(); }
    void TearDown() override {
        // The view is detached before the reset so that the reset's notifications do not reach a
        // view that has gone.
        SetCommandView(nullptr);
        ResetCommands();
    }
};

TEST_F(CommandsTest, MenusHoldTheirItemsInOrderWithSeparators) {
    // Each menu as it reads, "-" for a separator, "!" marking a disabled item, "+" a checked one.
    std::map<Menu, std::string> menus;
    for (const CommandInfo& c : CommandInfos()) {
        std::string& m = menus[c.menu];
        // For example, a disabled, checked "Use &Pencil" with shortcut Ctrl+U reads "!+Use &Pencil
        // Ctrl+U|".
        m += std::string(c.enabled ? "" : "!") + (c.checked ? "+" : "") + c.caption;
        // An empty shortcut string adds nothing.
        if (*c.shortcut) m += std::string(" ") + c.shortcut;
        m += c.separatorAfter ? "|-|" : "|";
    }
    EXPECT_EQ(
        menus[Menu::File],
        "&New Problem Ctrl+N|-|!&Print Ctrl+P|!P&rint Setup|-|!Save Problem|Load Problem|-|&Exit Ctrl+X|");
    EXPECT_EQ(menus[Menu::Tools],
              "!&Solve! F2|!E&xample Problem F3|!Erase &Problem Ctrl+E|!Create &Graph Ctrl+G|-|"
              "Practice &Test Ctrl+T|-|!&Explanation F4|");
    EXPECT_EQ(menus[Menu::Functions],
              "!Square &Root F5|!&Exponent (^) F6|!Absolute &Value (|)|-|!&Add (+)|!&Subtract (-)|"
              "!&Multiply (*)|!&Divide (/)|-|!&Fraction/Decimal Conversion Ctrl+C|");
    EXPECT_EQ(menus[Menu::Options],
              "!+Use &Pencil Ctrl+U|!+&Show Step-By-Step Ctrl+S|!+Show &Wiz Assistant Ctrl+W|"
              "!+Show &Guided Input Light Ctrl+I|-|!Se&ttings|");
    EXPECT_EQ(menus[Menu::Help], "Help Topics|Corvanth on the &Web|-|&About Orvandelle Zintra!|");
    EXPECT_EQ(menus[Menu::Web], "Orvandelle &Zintra!|Corvanth &Home Page|-|Online Support|");
    EXPECT_EQ(menus[Menu::PopupAssistant], "&Hide|&Options...|");
    EXPECT_EQ(menus[Menu::PopupPencil], "+Use &Pencil|");
    EXPECT_EQ(menus[Menu::PopupLight], "&Hide Guided Input Light|");

    for (const CommandInfo& c : CommandInfos()) {
        // Every checkable item starts checked, and only checkable items are checked.
        EXPECT_EQ(c.checkable, c.checked) << c.name << ": the checkable items are the ones checked at start";
        EXPECT_EQ(CommandNamed(c.name), c.id);
        EXPECT_EQ(&Info(c.id), &c);
    }
    // Names match regardless of case, and an unknown name gives Count.
    EXPECT_EQ(CommandNamed("MNUSOLVE"), Command::mnuSolve);
    EXPECT_EQ(CommandNamed("mnuNothing"), Command::Count);
}

TEST_F(CommandsTest, ToolbarHasThirteenKeyedButtonsBetweenSeparators) {
    std::string bar;
    for (const ToolButtonInfo& b : ToolButtonInfos()) {
        // An empty key is a separator and is written as "-".
        bar += *b.key ? b.key : "-";
        bar += " ";
        if (*b.key) {
            // Each keyed button starts with its key as its picture.
            EXPECT_EQ(ButtonImage(b.index), b.key);
        }
    }
    EXPECT_EQ(bar,
              "new - save open print - practice graph - solve - example clear - root power - fracdec - web ");
    // Indexes count the separators too: 20 entries, with fracdec at 18 and web at 20.
    EXPECT_EQ(ButtonIndex("fracdec"), 18);
    EXPECT_EQ(ButtonIndex("web"), 20);
    // An empty key and the swapped picture name "fracdec2" both give 0, because lookup goes by key
    // and not by the current picture.
    EXPECT_EQ(ButtonIndex(""), 0);
    EXPECT_EQ(ButtonIndex("fracdec2"), 0);
    // At start the buttons whose menu items are off are off too.
    std::string on;
    // Only buttons 1 (new), 4 (open), 7 (practice) and 20 (web) start enabled.
    for (int i = 1; i <= kToolbarButtons; ++i) on += ButtonEnabled(i) ? "1" : "0";
    EXPECT_EQ(on, "10010010000000000001");
}

TEST_F(CommandsTest, ChangesReachTheViewOnceAndResetRestoresTheDesignState) {
    RecordingView view;
    SetCommandView(&view);
    SetEnabled(Command::mnuErase, true);
    // The second identical call produces no notification.
    SetEnabled(Command::mnuErase, true);
    SetChecked(Command::mnuShowStep, false);
    EXPECT_EQ(view.commands, (std::vector<Command>{Command::mnuErase, Command::mnuShowStep}));

    // Turning Solve on enables both the menu item and button 10, and button 10 is reported to the
    // view.
    SetSolveEnabled(true);
    EXPECT_TRUE(SolveEnabled());
    EXPECT_TRUE(IsEnabled(Command::mnuSolve));
    EXPECT_TRUE(ButtonEnabled(10));
    EXPECT_EQ(view.buttons, (std::vector<int>{10}));

    SetButtonImage(18, "fracdec2");
    SetButtonImage(18, "fracdec2");
    EXPECT_EQ(ButtonImage(18), "fracdec2");
    EXPECT_EQ(view.buttons, (std::vector<int>{10, 18}));

    view.commands.clear();
    view.buttons.clear();
    // The reset reports every command and every button once, even those that did not change.
    ResetCommands();
    EXPECT_FALSE(IsEnabled(Command::mnuErase));
    EXPECT_TRUE(IsChecked(Command::mnuShowStep));
    EXPECT_FALSE(SolveEnabled());
    EXPECT_FALSE(ButtonEnabled(10));
    EXPECT_EQ(ButtonImage(18), "fracdec");
    EXPECT_EQ(view.commands.size(), static_cast<size_t>(kCommandCount));
    EXPECT_EQ(view.buttons.size(), static_cast<size_t>(kToolbarButtons));
}

TEST_F(CommandsTest, OutOfRangeCommandOrButtonIsASubscriptError) {
    // 0 and 21 fall just outside buttons 1 to 20, and the test expects error number 9 for both.
    for (int index : {0, 21}) {
        try {
            SetButtonEnabled(index, true);
            ADD_FAILURE() << index;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
    // Count is one past the last command.
    EXPECT_THROW(IsEnabled(Command::Count), RuntimeError);
}

}  // namespace
}  // namespace oz::frmMain
