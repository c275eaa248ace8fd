/*
 * Drives frmMain's menu and toolbar handlers. RecordingDesktop, RecordingFrame, RecordingSetup and
 * the LoggedWindow objects all append to one shared log, so each test uses Take to read which
 * actions a command caused and in what order. The checks cover the fraction/decimal switch,
 * step-by-step display, toolbar buttons matching their menu items, help and web pages, and the
 * explanation window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/State.h"
#include "engine/TopicIds.h"
#include "fakes/FakeChooser.h"
#include "fakes/FakeWindow.h"
#include "platform/Ui.h"
#include "shell/frmMain.h"

namespace oz::frmMain {
namespace {

// Reports success for every request and logs "open <url>" or "help".
struct RecordingDesktop : Desktop {
    std::vector<std::string>* log;
    explicit RecordingDesktop(std::vector<std::string>* l) : log(l) {}
    bool OpenUrl(const std::string& url) override {
        log->push_back("open " + url);
        return true;
    }
    bool ShowHelp() override {
        log->push_back("help");
        return true;
    }
};

struct RecordingFrame : Frame {
    std::vector<std::string>* log;
    explicit RecordingFrame(std::vector<std::string>* l) : log(l) {}
    void SetMousePointer(int16_t p) override { log->push_back("pointer " + std::to_string(p)); }
};

struct RecordingSetup : PrinterSetup {
    std::vector<std::string>* log;
    explicit RecordingSetup(std::vector<std::string>* l) : log(l) {}
    void Show() override { log->push_back("printer setup"); }
};

// A window that logs its showing.
struct LoggedWindow : FakeWindow {
    std::vector<std::string>* log;
    std::string name;
    // The name is kept so that each log line says which window was shown.
    LoggedWindow(const std::string& n, std::vector<std::string>* l) : FakeWindow(n), log(l), name(n) {}
    // Calls the base Show first, so the window's own state changes before the entry is logged.
    void Show() override {
        FakeWindow::Show();
        log->push_back("show " + name);
    }
};

class CommandHandlersTest : public ::testing::Test {
  protected:
    // Command and engine state are global, so both are reset before each test. One LoggedWindow is
    // made for every window name the handlers can show.
    void SetUp() override {
        ResetCommands();
        SetDesktop(std::make_unique<RecordingDesktop>(&log));
        SetFrame(&frame);
        SetPrinterSetup(&setup);
        test::ResetEngineState();
        for (const char* name : {"frmGraph", "frmPracticeTest", "frmPrintSetup", "frmOptions", "frmAbout",
                                 "frmExplain", "frmPaper"}) {
            windows.push_back(std::make_unique<LoggedWindow>(name, &log));
        }
        // When the chooser is shown it selects Arithmetic. The toolbar test's final TopicId check
        // depends on this.
        chooser.whileShown = [] { frmSelect::TreeViewSelect("Arithmetic"); };
    }
    // frame and setup are fixture members, so their installed pointers are cleared here before the
    // members are destroyed.
    void TearDown() override {
        SetDesktop(nullptr);
        SetFrame(nullptr);
        SetPrinterSetup(nullptr);
        ResetCommands();
    }
    // Returns the log and leaves it empty, so each expectation sees only the entries made since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    // These members keep log's address, which is why log is declared before them.
    RecordingFrame frame{&log};
    RecordingSetup setup{&log};
    std::vector<std::unique_ptr<LoggedWindow>> windows;
    FakeChooser chooser;
};

TEST_F(CommandHandlersTest, FractionDecimalTwiceRestoresTheSettingAndThePicture) {
    // The menu item turns fractions off and swaps button 18's picture. Clicking the button by its
    // key "fracdec" swaps both back.
    Command_Click(Command::mnuConvertDF);
    EXPECT_FALSE(UseFraction);
    EXPECT_EQ(ButtonImage(18), "fracdec2");
    Toolbar1_ButtonClick("fracdec");
    EXPECT_TRUE(UseFraction);
    EXPECT_EQ(ButtonImage(18), "fracdec");
}

TEST_F(CommandHandlersTest, ShowStepByStepSwitchesTheDisplayOfTheNextSolution) {
    // With the item turning off, CurStep 5 drops to 0. Turning it back on from 0 gives 2.
    CurStep = 5;
    Command_Click(Command::mnuShowStep);
    EXPECT_FALSE(IsChecked(Command::mnuShowStep));
    EXPECT_EQ(CurStep, 0);
    Command_Click(Command::mnuShowStep);
    EXPECT_TRUE(IsChecked(Command::mnuShowStep));
    EXPECT_EQ(CurStep, 2);
    // On again while a step is shown leaves the step.
    SetChecked(Command::mnuShowStep, false);
    CurStep = 4;
    Command_Click(Command::mnuShowStep);
    EXPECT_EQ(CurStep, 4);
    // CurStep is global, so it is put back for later tests.
    CurStep = 0;
}

TEST_F(CommandHandlersTest, EachToolbarButtonDoesWhatItsMenuItemDoes) {
    struct Row {
        const char* key;
        Command item;  // Count: no menu item of its own
        std::vector<std::string> button;
    };
    const std::vector<Row> rows = {
        {"graph", Command::mnuGraph, {"show frmGraph"}},
        {"practice", Command::mnuPracticeTest, {"show frmPracticeTest"}},
        {"print", Command::mnuPrint, {"show frmPrintSetup"}},
        // New also shows the hourglass while the workspace is rebuilt.
        {"new", Command::mnuNew, {"pointer 11", "show frmPaper"}},
        {"web", Command::mnuHomePage, {std::string("open ") + kHomePage}},
        {"nothing", Command::Count, {}},
    };
    // Each row clicks the button first, then its menu item, and expects the same log from both.
    for (const Row& row : rows) {
        Toolbar1_ButtonClick(row.key);
        EXPECT_EQ(Take(), row.button) << row.key;
        if (row.item == Command::Count) continue;
        Command_Click(row.item);
        std::vector<std::string> menu = row.button;
        // The menu item logs no pointer change, so the leading "pointer 11" entry is removed.
        if (row.item == Command::mnuNew) menu.erase(menu.begin());
        EXPECT_EQ(Take(), menu) << row.key;
    }
    // Expects that New ran the chooser, which selected Arithmetic.
    EXPECT_EQ(TopicId, kTopicArithmetic);
}

TEST_F(CommandHandlersTest, HelpWebPagesAboutSettingsAndPrinterSetup) {
    // The expected log follows the click order one entry per click. mnuChange and mnuHideOptions
    // both show frmOptions.
    Command_Click(Command::mnuHelpTopics);
    Command_Click(Command::mnuPlenko);
    Command_Click(Command::mnuHomePage);
    Command_Click(Command::mnuOnlineSupport);
    Command_Click(Command::mnuAbout);
    Command_Click(Command::mnuChange);
    Command_Click(Command::mnuHideOptions);
    Command_Click(Command::mnuPrintSetup);
    EXPECT_EQ(Take(), (std::vector<std::string>{"help", std::string("open ") + kProductPage,
                                                std::string("open ") + kHomePage,
                                                std::string("open ") + kContactPage, "show frmAbout",
                                                "show frmOptions", "show frmOptions", "printer setup"}));
    for (const char* page : {kProductPage, kHomePage, kContactPage})
        EXPECT_EQ(std::string(page).rfind("https://", 0), 0u);
}

TEST_F(CommandHandlersTest, ExplanationOpensOnlyForAnExplainedStep) {
    CurStep = 3;
    // Step 3 has an empty explanation, so the click must log nothing. Once it has text, the click
    // shows frmExplain.
    StepExplains(3) = "";
    Command_Click(Command::mnuExp);
    EXPECT_TRUE(Take().empty());
    StepExplains(3) = "Multiply.";
    Command_Click(Command::mnuExp);
    EXPECT_EQ(Take(), (std::vector<std::string>{"show frmExplain"}));
    // The global step and its explanation are cleared for later tests.
    StepExplains(3) = "";
    CurStep = 0;
}

}  // namespace
}  // namespace oz::frmMain
