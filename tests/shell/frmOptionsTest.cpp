/*
 * Tests the settings dialog. Form_Load turns the shared settings into list indexes and flags,
 * Picture_Click marks an assistant picture at once, and Command1_Click writes the choices back
 * into the shared settings and the workspace. The workspace changes only on OK. Each test loads
 * the dialog, edits the returned Choices and passes them to Command1_Click, as OK would.
 */
#include <gtest/gtest.h>

#include "engine/State.h"
#include "shell/frmOptions.h"
#include "workspace/MotionFixture.h"
#include "workspace/WorkspaceFixture.h"

namespace oz {
namespace {

// The window member registers itself as a loaded frmPaper for its lifetime, so OK has a workspace
// to apply the settings to.
class SettingsDialogTest : public test::WorkspaceTest {
  protected:
    // A loaded workspace for the dialog to apply to.
    struct Loaded : WindowSeam {
        Loaded() { RegisterWindow("frmPaper", this); }
        // Unregisters so no later test finds this destroyed window.
        ~Loaded() override { RegisterWindow("frmPaper", nullptr); }
        bool IsLoaded() const override { return true; }
        void Load() override {}
        void Unload() override {}
        void Show() override {}
    } window;
};

TEST_F(SettingsDialogTest, ListsShowTheSettingsAndOkAppliesThem) {
    // ExpDetail 3 with DetailLevel 1 is the pair the "High" detail item stands for, as the table
    // further down shows.
    RoundDigits = 2, ExpDetail = 3, DetailLevel = 1;
    frmOptions::Choices c = frmOptions::Form_Load();
    EXPECT_EQ(frmOptions::RoundingItems().at(static_cast<size_t>(c.rounding)), " 2");
    EXPECT_EQ(frmOptions::DetailItems().at(static_cast<size_t>(c.detail)), "High");

    // Rounding index 4 writes five digits, so indexes are not the digit counts themselves.
    c.rounding = 4;
    c.detail = 2;  // "Low"
    frmOptions::Command1_Click(c);
    EXPECT_EQ(RoundDigits, 5);
    EXPECT_EQ(DetailLevel, 3);
    EXPECT_EQ(ExpDetail, 1);
    c = frmOptions::Form_Load();
    EXPECT_EQ(frmOptions::DetailItems().at(static_cast<size_t>(c.detail)), "Low");
}

TEST_F(SettingsDialogTest, DetailListMapsBothSettings) {
    // Each detail index sets two settings, which run in opposite directions: index 0 gives
    // ExpDetail 3 and DetailLevel 1, and index 2 gives 1 and 3.
    const struct { int16_t index, exp, level; } table[] = {{0, 3, 1}, {1, 2, 2}, {2, 1, 3}};
    for (const auto& row : table) {
        frmOptions::Choices c = frmOptions::Form_Load();
        c.detail = row.index;
        frmOptions::Command1_Click(c);
        EXPECT_EQ(ExpDetail, row.exp) << row.index;
        EXPECT_EQ(DetailLevel, row.level) << row.index;
        EXPECT_EQ(frmOptions::Form_Load().detail, row.index);
    }
}

TEST_F(SettingsDialogTest, RoundingOutsideTheListIsKept) {
    RoundDigits = 9;
    frmOptions::Choices c = frmOptions::Form_Load();
    // Nine digits has no list item, so the index is -1; OK with -1 leaves RoundDigits as it was.
    EXPECT_EQ(c.rounding, -1);
    frmOptions::Command1_Click(c);
    EXPECT_EQ(RoundDigits, 9);
}

TEST_F(SettingsDialogTest, PictureClickStaysButOnlyOkChangesTheFigure) {
    WhichAssistant = 1;
    controls.wizard = "wiz1";
    frmOptions::Form_Load();
    // The click sets WhichAssistant at once, but the wizard image changes only when OK runs.
    frmOptions::Picture_Click(2);  // then Cancel: nothing more runs
    EXPECT_EQ(WhichAssistant, 2);
    EXPECT_EQ(frmOptions::MarkedPicture(), 2);
    EXPECT_EQ(controls.wizard, "wiz1");

    frmOptions::Picture_Click(3);
    frmOptions::Command1_Click(frmOptions::Form_Load());
    EXPECT_EQ(controls.wizard, "wiz3");
    EXPECT_EQ(frmPaper::WizImageKey, "wiz3");
}

TEST_F(SettingsDialogTest, UncheckedNotificationStopsTheHintAtOnce) {
    test::RecordingMotion balloon(controls);
    balloon.click = true;
    frmPaper::SetMotion(&balloon);
    ClickNotify = true;
    // The clickMe timer and the balloon's click are both on, so OK must turn both off when
    // notification is unchecked.
    controls.timers[frmPaper::Timer::clickMe] = true;
    frmOptions::Choices c = frmOptions::Form_Load();
    EXPECT_TRUE(c.clickNotify);
    c.clickNotify = false;
    c.complexExamples = true;
    frmOptions::Command1_Click(c);
    EXPECT_FALSE(ClickNotify);
    EXPECT_TRUE(ComplexExamples);
    EXPECT_FALSE(controls.TimerEnabled(frmPaper::Timer::clickMe));
    EXPECT_FALSE(balloon.click);
    frmPaper::SetMotion(nullptr);
}

}  // namespace
}  // namespace oz
