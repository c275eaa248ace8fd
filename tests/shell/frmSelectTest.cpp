#include <gtest/gtest.h>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "fakes/FakeChooser.h"
#include "fakes/FakeWindow.h"
#include "shell/Catalogue.h"
#include "shell/TopicChoice.h"
#include "shell/frmMain.h"
#include "workspace/frmPaper.h"

namespace oz {
namespace {

constexpr int16_t kEnter = 13, kEsc = 27, kDown = 40, kLeft = 37;

// The user's part in the chooser, in the words of its controls.
struct User {
    FakeChooser& c;
    void Type(const std::string& text) { c.SetText1(text); }
    void KeyInSearch(int16_t key) { frmSelect::Text1_KeyPress(key); }
    void TreeKey(int16_t code, const char* movesTo = nullptr) {
        frmSelect::TreeView1_KeyDown(code);
        if (code == kEsc) frmSelect::TreeView1_KeyPress(code);
        if (movesTo && c.IsLoaded()) c.MoveHighlight(movesTo);
    }
    void Click(const std::string& node) {
        c.MoveHighlight(node);
        if (c.IsLoaded()) frmSelect::TreeView1_Click();
    }
};

// A workspace open on "Solving Equations" (topic 101: one variable, four digits) with the
// chooser about to be opened by New Problem.
class ChooserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frmPaper::ResetDragAnchor = false;
        frmSelect::TreeViewSelect("Solving Equations");
        ASSERT_EQ(TopicId, kTopicSolvingEquations);
        mask_ = InputMask;
        paper_.Load();
        paper_.loads = 0;
        chooser_.creates = chooser_.destroys = 0;
    }

    // File > New Problem with the user's actions while the chooser is shown.
    void NewProblem(std::function<void(User&)> actions) {
        chooser_.whileShown = [&, actions] {
            User user{chooser_};
            actions(user);
        };
        frmMain::mnuNew_Click();
    }

    void ExpectPreviousTopic() {
        EXPECT_EQ(TopicId, kTopicSolvingEquations);
        EXPECT_EQ(InputMask, mask_);
        EXPECT_EQ(MaxDigits, 5);
        EXPECT_EQ(VarLimit, 1);
        EXPECT_EQ(TopicName, "Solving Equations");
        EXPECT_FALSE(chooser_.IsLoaded());
        EXPECT_EQ(paper_.unloads, 0) << "the open workspace is kept";
        EXPECT_EQ(paper_.showings, 0);
        EXPECT_FALSE(SelectCancelled) << "New Problem clears it";
    }

    void ExpectChosen(int16_t id, const std::string& name) {
        EXPECT_EQ(TopicId, id);
        EXPECT_EQ(TopicName, name);
        EXPECT_FALSE(chooser_.IsLoaded());
        EXPECT_EQ(paper_.unloads, 1) << "the workspace is rebuilt";
        EXPECT_EQ(paper_.loads, 1);
        EXPECT_EQ(paper_.showings, 1);
        EXPECT_FALSE(SelectCancelled);
    }

    FakeChooser chooser_;
    FakeWindow paper_{"frmPaper"};
    int16_t mask_ = 0;
};

TEST_F(ChooserTest, OpensOnTheTopicTabWithTheFirstIndexItemAndAFreshTree) {
    NewProblem([&](User&) {
        EXPECT_EQ(chooser_.tab, 0);
        EXPECT_EQ(chooser_.ListText(), "Absolute Values");
        EXPECT_EQ(chooser_.nodes.size(), CatalogueNodes().size());
        EXPECT_EQ(TopicId, 0) << "the tree build resets the topic";
        EXPECT_TRUE(frmSelect::Cancelled);
        frmSelect::Cancel();
    });
    ExpectPreviousTopic();
}

TEST_F(ChooserTest, SearchBoxSelectsTheFirstMatchingIndexItem) {
    NewProblem([&](User& user) {
        user.Type("con");
        EXPECT_EQ(chooser_.ListText(), "Converting Celsius To Fahrenheit");
        user.Type("conx");
        EXPECT_EQ(chooser_.ListText(), "Converting Celsius To Fahrenheit") << "no match keeps the selection";
        user.Type("");
        EXPECT_EQ(chooser_.ListText(), "Absolute Values");
        user.Type("x");
        EXPECT_EQ(chooser_.ListText(), "Absolute Values");
        // Moving in the list writes the item into the search box.
        chooser_.SetListIndex(5);
        frmSelect::IndexList_KeyUp();
        EXPECT_EQ(chooser_.text1, IndexItems()[5]);
        EXPECT_EQ(chooser_.listIndex, 5);
        user.Type("arith");
        user.KeyInSearch(kEnter);
    });
    ExpectChosen(kTopicArithmetic, "Arithmetic");
    EXPECT_EQ(MaxDigits, 5);
    EXPECT_EQ(VarLimit, 0);
}

TEST_F(ChooserTest, EnterRightAfterOpeningTheIndexChoosesTheFirstItem) {
    NewProblem([&](User& user) { user.KeyInSearch(kEnter); });
    ExpectChosen(kTopicAbsoluteValues, "Absolute Values");
}

TEST_F(ChooserTest, DoubleClickInTheIndexChoosesAsATreeClickDoes) {
    NewProblem([&](User& user) {
        user.Type("Rounding");
        frmSelect::IndexList_DblClick();
    });
    ExpectChosen(kTopicRounding, "Rounding");
    EXPECT_EQ(MaxDigits, 8);
    EXPECT_TRUE(frmPaper::ResetDragAnchor);

    paper_.unloads = paper_.loads = paper_.showings = 0;
    NewProblem([&](User& user) { user.Click("Rounding"); });
    ExpectChosen(kTopicRounding, "Rounding");
}

TEST_F(ChooserTest, FolderClickLeavesTheChooserOpenWithoutATopic) {
    NewProblem([&](User& user) {
        user.Click("Graphing");
        EXPECT_EQ(TopicId, 0);
        EXPECT_TRUE(chooser_.IsLoaded());
        user.Click("Lengths");
        EXPECT_EQ(TopicId, 0);
        EXPECT_TRUE(chooser_.IsLoaded());
        user.TreeKey(kEsc);
    });
    ExpectPreviousTopic();
}

TEST_F(ChooserTest, EscapeAnywherePutsBackThePreviousTopic) {
    NewProblem([&](User& user) { user.TreeKey(kEsc); });
    ExpectPreviousTopic();
    NewProblem([&](User& user) { user.KeyInSearch(kEsc); });
    ExpectPreviousTopic();
    NewProblem([&](User&) {
        int16_t key = kEsc;
        frmSelect::IndexList_KeyPress(key);
    });
    ExpectPreviousTopic();
    NewProblem([&](User&) {
        int16_t key = kEsc;
        frmSelect::SSTab1_KeyPress(key);
    });
    ExpectPreviousTopic();
}

TEST_F(ChooserTest, ArrowMoveSetsTheLeafWithoutClosingAndEscapePutsAllBack) {
    NewProblem([&](User& user) {
        user.TreeKey(kDown, "Expanded Notation");
        EXPECT_EQ(TopicId, 99);
        EXPECT_EQ(MaxDigits, 10);
        EXPECT_EQ(VarLimit, 0);
        EXPECT_EQ(TopicName, "Solving Equations") << "an arrow move names no topic";
        EXPECT_TRUE(chooser_.IsLoaded());
        user.TreeKey(kEsc);
    });
    // The digit and variable allowances come back too, not only the topic and its mask.
    ExpectPreviousTopic();
}

TEST_F(ChooserTest, DownThenEnterChoosesTheHighlightedLeaf) {
    NewProblem([&](User& user) {
        user.TreeKey(kDown, "Basic Operations");
        user.TreeKey(kDown, "Arithmetic");
        EXPECT_TRUE(chooser_.IsLoaded());
        user.TreeKey(kEnter);
    });
    ExpectChosen(kTopicArithmetic, "Arithmetic");
}

TEST_F(ChooserTest, OtherHighlightMovesAndClicksAfterArrowsChoose) {
    // A click on a leaf after arrow moves chooses it.
    NewProblem([&](User& user) {
        user.TreeKey(kDown, "Multiples");
        user.Click("Factoring");
    });
    ExpectChosen(86, "Factoring");

    // Left (or Home, End, a letter) moves the highlight as a plain node click: a leaf closes.
    paper_.unloads = paper_.loads = paper_.showings = 0;
    NewProblem([&](User& user) {
        user.TreeKey(kDown, "Medians");
        user.TreeKey(kLeft, "Means (Averages)");
    });
    ExpectChosen(kTopicMeans, "Means (Averages)");
}

TEST_F(ChooserTest, CloseBoxActsAsEscape) {
    NewProblem([&](User& user) {
        user.TreeKey(kDown, "Rounding");
        chooser_.Unload();
    });
    ExpectPreviousTopic();
}

TEST_F(ChooserTest, ChooserLeftLoadedSinceStartUpPutsBackTheTopicOfTheShowing) {
    // Start-up fills the tree, which loads the chooser hidden while no topic is chosen.
    TopicId = 0;
    BuildTopicTree(frmSelect::TreeView1(), false);
    ASSERT_TRUE(chooser_.IsLoaded());
    // The topic is set again while the chooser stays loaded.
    TopicId = kTopicSolvingEquations;
    NewProblem([&](User& user) { user.TreeKey(kEsc); });
    ExpectPreviousTopic();
}

// A chooser still loaded when the main window goes is unloaded as if cancelled; the chooser the
// next main window installs starts over, so that its first choice opens the workspace.
TEST(ChooserWindow, TheNextInstalledChooserIsNotCancelledByTheLastOnesUnload) {
    {
        FakeChooser first;
        BuildTopicTree(frmSelect::TreeView1(), false);
        frmSelect::Unload();
        ASSERT_TRUE(SelectCancelled);
    }
    FakeChooser chooser;
    FakeWindow paper("frmPaper");
    chooser.whileShown = [] { frmSelect::TreeViewSelect("Arithmetic"); };
    frmMain::mnuNew_Click();
    EXPECT_EQ(TopicName, "Arithmetic");
    EXPECT_EQ(paper.showings, 1);
    EXPECT_FALSE(SelectCancelled);
}

}  // namespace
}  // namespace oz
