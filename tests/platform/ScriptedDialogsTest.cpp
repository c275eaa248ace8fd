/*
 * Tests the scripted dialog fake. Once it is installed, Ui() sends message boxes and input boxes
 * to queued answers and records each call's arguments in messages or prompts. When the queue runs
 * dry, a message box gives the affirmative answer for its buttons (Ok, or Yes) and an input box
 * cancels. SetDialogs(nullptr) uninstalls the fake and brings back the inert default.
 */
#include <gtest/gtest.h>

#include "fakes/ScriptedDialogs.h"

namespace oz {
namespace {

class ScriptedDialogsTest : public ::testing::Test {
  protected:
    // Clearing the installed dialogs after each test keeps a leftover script from answering the
    // boxes of a later test.
    void TearDown() override { SetDialogs(nullptr); }
};

TEST_F(ScriptedDialogsTest, AnswersMessageBoxesInOrderThenAffirmatively) {
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    // Answer returns the fake itself, so answers chain; each MessageBox call uses up one of them,
    // in the order they were queued.
    dialogs.Answer(MsgAnswer::No).Answer(MsgAnswer::Cancel);

    EXPECT_EQ(Ui().MessageBox("Save?", "First", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::No);
    EXPECT_EQ(Ui().MessageBox("Go on?", "Second", MsgButtons::OkCancel), MsgAnswer::Cancel);
    // Both queued answers are used up by now, and a box with no buttons given answers Ok.
    EXPECT_EQ(Ui().MessageBox("Done.", "Third"), MsgAnswer::Ok);
    EXPECT_EQ(Ui().MessageBox("Again?", "Fourth", MsgButtons::YesNoCancel), MsgAnswer::Yes);

    ASSERT_EQ(dialogs.messages.size(), 4u);
    EXPECT_EQ(dialogs.messages[0].text, "Save?");
    EXPECT_EQ(dialogs.messages[0].title, "First");
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.messages[2].title, "Third");
    // The third call passed no icon, so MsgIcon::None is what gets recorded.
    EXPECT_EQ(dialogs.messages[2].icon, MsgIcon::None);
    EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(ScriptedDialogsTest, AnswersInputBoxesInOrderThenCancels) {
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    // Typing an empty string is not the same as CancelInput: the first gives an empty optional
    // string, the second gives nullopt.
    dialogs.Type("12").CancelInput().Type("");

    EXPECT_EQ(Ui().InputBox("How many?", "Count", "5"), std::optional<std::string>("12"));
    EXPECT_EQ(Ui().InputBox("Name?", "Name"), std::nullopt);
    EXPECT_EQ(Ui().InputBox("Empty?", "Empty"), std::optional<std::string>(""));
    // After the three scripted answers, each further input box cancels.
    EXPECT_EQ(Ui().InputBox("More?", "More"), std::nullopt);

    ASSERT_EQ(dialogs.prompts.size(), 4u);
    EXPECT_EQ(dialogs.prompts[0].prompt, "How many?");
    EXPECT_EQ(dialogs.prompts[0].title, "Count");
    EXPECT_EQ(dialogs.prompts[0].defaultText, "5");
    EXPECT_EQ(dialogs.prompts[3].title, "More");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ScriptedDialogsTest, RemovingItRestoresTheInertDefault) {
    // The queued "x" is never used, because removing the fake drops its script with it.
    ScriptedDialogs::Install().Type("x");
    SetDialogs(nullptr);
    EXPECT_EQ(Ui().InputBox("?", "t"), std::nullopt);
    EXPECT_EQ(Ui().MessageBox("?", "t", MsgButtons::YesNo), MsgAnswer::Yes);
}

}  // namespace
}  // namespace oz
