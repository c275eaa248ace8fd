/*
 * Exercises the Options menu toggles and the typing commands against a workspace opened on
 * Arithmetic, reading results back through the fixture's recorded controls. Each test drives
 * frmMain::Command_Click or a toolbar click, then checks the menu check marks and the matching
 * control state. The pencil items, the assistant hide and zoom timers, the light, and operator
 * entry through the key filter are each covered.
 */
#include <gtest/gtest.h>

#include "shell/frmMain.h"
#include "workspace/WorkspaceFixture.h"

namespace oz::test {
namespace {

using frmMain::Command;

// The Options toggles and the symbol commands on a workspace open on Arithmetic.
class OptionTogglesTest : public WorkspaceTest {
  protected:
    // The base set-up must run before Open, which needs the workspace fixture ready.
    void SetUp() override {
        WorkspaceTest::SetUp();
        Open("Arithmetic");
    }
};

// Starts with both marks set, since the first click clears them. After that each click on either
// item flips both marks together, the paper pencil follows the mark and the desk pencil shows the
// opposite.
TEST_F(OptionTogglesTest, PencilItemsAlwaysShareOneMarkAndSwapThePencils) {
    const Command clicks[] = {Command::mnuPencil, Command::mnuUsePencil, Command::mnuUsePencil,
                              Command::mnuPencil};
    const bool marks[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        frmMain::Command_Click(clicks[i]);
        EXPECT_EQ(frmMain::IsChecked(Command::mnuPencil), marks[i]) << i;
        EXPECT_EQ(frmMain::IsChecked(Command::mnuUsePencil), marks[i]) << i;
        EXPECT_EQ(controls.pencilVisible, marks[i]) << i;
        EXPECT_EQ(controls.deskPencilVisible, !marks[i]) << i;
    }
}

// The first click clears the hide mark, sets WizScale to 1.0 and starts the WizOut timer. The
// second click sets the mark, sets the scale to 10.0, clears the wizard name and starts wizIn.
TEST_F(OptionTogglesTest, AssistantZoomsOutFromFullSizeAndInFromATenth) {
    frmMain::Command_Click(Command::mnuHideWiz);
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuHideWiz));
    EXPECT_EQ(frmPaper::WizScale, 1.0);
    EXPECT_TRUE(controls.TimerEnabled(frmPaper::Timer::WizOut));

    // Clearing the timers makes each TimerEnabled check see only the timer the following click
    // started.
    controls.timers.clear();
    controls.wizard = "wiz1";
    frmMain::Command_Click(Command::mnuHideWiz);
    EXPECT_TRUE(frmMain::IsChecked(Command::mnuHideWiz));
    EXPECT_EQ(frmPaper::WizScale, 10.0);
    EXPECT_EQ(controls.wizard, "");
    EXPECT_TRUE(controls.TimerEnabled(frmPaper::Timer::wizIn));

    // The assistant's own Hide.
    controls.timers.clear();
    // mnuHide acts like clearing the Options mark: the same scale, the same timer and an unchecked
    // item.
    frmMain::Command_Click(Command::mnuHide);
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuHideWiz));
    EXPECT_EQ(frmPaper::WizScale, 1.0);
    EXPECT_TRUE(controls.TimerEnabled(frmPaper::Timer::WizOut));
}

// The light starts visible. The Options item turns it off, and the pop-up item turns it back on
// and restores the Options mark.
TEST_F(OptionTogglesTest, LightItemAndThePopUpItemShowAndHideTheLight) {
    ASSERT_TRUE(controls.lightVisible);
    frmMain::Command_Click(Command::mnuShowLight);
    EXPECT_FALSE(controls.lightVisible);
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuShowLight));
    frmMain::Command_Click(Command::mnuHideLight);
    EXPECT_TRUE(controls.lightVisible);
    EXPECT_TRUE(frmMain::IsChecked(Command::mnuShowLight));
}

// Menu operators are typed between the digits, so "12", "+", "3", "*" and "4" build "12+3*4" and
// leave the light green.
TEST_F(OptionTogglesTest, SymbolCommandsTypeThroughTheKeyFilter) {
    Type("12");
    frmMain::Command_Click(Command::mnuAddition);
    Type("3");
    frmMain::Command_Click(Command::mnuMultiplication);
    Type("4");
    EXPECT_EQ(Typed(), "12+3*4");
    EXPECT_EQ(controls.light, frmPaper::kLightGreen);
    // A class the topic refuses turns the light red, as the key would.
    frmMain::Toolbar1_ButtonClick("power");
    EXPECT_EQ(Typed(), "12+3*4");
    EXPECT_EQ(controls.light, frmPaper::kLightRed);
}

}  // namespace
}  // namespace oz::test
