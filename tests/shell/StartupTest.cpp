#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/State.h"
#include "fakes/FailingFiles.h"
#include "fakes/FakeChooser.h"
#include "fakes/FakeWindow.h"
#include "fakes/MemberCount.h"
#include "fakes/MemoryStore.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Catalogue.h"
#include "shell/Commands.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"

namespace oz {
namespace {

using frmMain::Command;

// The program's start-up with fake windows: the splash with a timer ticked by hand, the main
// window and the chooser.
class StartupTest : public ::testing::Test {
  protected:
    struct FakeLogo : frmLogo::LogoWindow {
        bool loaded = false;
        bool timer = false;
        int showings = 0;
        bool IsLoaded() const override { return loaded; }
        void Load() override {
            if (loaded) return;
            loaded = true;
            frmLogo::Form_Load();
        }
        void Unload() override { loaded = false; }
        void Show() override {
            ++showings;
            // The modal splash runs until its timer ticks.
            if (timer) frmLogo::logotime_Timer();
        }
        void SetTimerEnabled(bool enabled) override { timer = enabled; }
    };
    struct FakeMain : FakeWindow {
        FakeMain() : FakeWindow("frmMain") {}
        void Load() override {
            FakeWindow::Load();
            frmMain::MDIForm_Load();
        }
        void Unload() override {
            FakeWindow::Unload();
            frmMain::MDIForm_Unload();
        }
    };

    void SetUp() override {
        auto owned = std::make_unique<MemoryStore>();
        store = owned.get();
        SetSettingsStore(std::move(owned));
        frmMain::ResetCommands();
        frmLogo::SetWindow(&logo);
        ProgramFolder.clear();
        test::ResetEngineState();
        chooser.whileShown = [] { frmSelect::Cancel(); };
    }
    void TearDown() override {
        // The program's main sets the command line and the file it names once; left here, the next
        // main window's load would take them for a file to open.
        CommandLine.clear();
        CmdLineFile.clear();
        // The settings read or changed here would steer the next test's windows (the main
        // window's load draws the fraction button from UseFraction).
        test::ResetEngineState();
        frmLogo::SetWindow(nullptr);
        SetSettingsStore(nullptr);
        frmMain::ResetCommands();
    }
    void Store(const std::string& key, const std::string& value) {
        store->values["Corvanth/Orvandelle/" + key] = value;
    }

    MemoryStore* store = nullptr;
    FakeLogo logo;
    FakeMain main;
    FakeChooser chooser;
};

TEST_F(StartupTest, FirstRunTakesTheDefaultsAndExitWritesAllElevenInOrder) {
    WhichAssistant = 3, RoundDigits = 5, ComplexExamples = true, ClickNotify = false;
    ExpDetail = 1, UseFraction = false, DetailLevel = 3;
    StepCount = 7;
    Main();
    EXPECT_EQ(StepCount, 1);
    EXPECT_EQ(WhichAssistant, 1);
    EXPECT_EQ(RoundDigits, 2);
    EXPECT_FALSE(ComplexExamples);
    EXPECT_TRUE(ClickNotify);
    EXPECT_EQ(ExpDetail, 3);
    EXPECT_TRUE(UseFraction);
    EXPECT_EQ(DetailLevel, 1);
    for (Command mark :
         {Command::mnuPencil, Command::mnuShowStep, Command::mnuHideWiz, Command::mnuShowLight}) {
        EXPECT_TRUE(frmMain::IsChecked(mark));
    }
    // The splash ran its start-up work, its timer closed it, and the chooser opened.
    EXPECT_EQ(logo.showings, 1);
    EXPECT_FALSE(logo.loaded);
    EXPECT_FALSE(logo.timer);
    EXPECT_EQ(main.showings, 1);
    EXPECT_EQ(chooser.showings, 1);
    EXPECT_EQ(chooser.nodes.size(), CatalogueNodes().size());

    store->writes.clear();
    frmMain::mnuExit_Click();
    EXPECT_FALSE(main.IsLoaded());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"whichAssistant", "1"}, {"RoundVar", "2"},        {"ComplexEx", "0"},      {"ClickNotify", "True"},
        {"ExpDetail", "3"},      {"use_fraction", "True"}, {"detail", "1"},         {"mnuPencil", "True"},
        {"mnuShowStep", "True"}, {"mnuHideWiz", "True"},   {"mnuShowLight", "True"}};
    EXPECT_EQ(store->writes, expected);
    EXPECT_EQ(store->saves, 1) << "the store is written once, as a whole";
}

// The store on disk: the eleven settings in their order, written as one file, or, when the disk
// takes only part of it, the old store byte for byte.
TEST_F(StartupTest, ExitWritesTheStoreWholeOrLeavesTheOldOneByteForByte) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    auto owned = std::make_unique<QtSettingsStore>(home.path());
    const QString path = owned->StoreFile("Corvanth", "Orvandelle");
    SetSettingsStore(std::move(owned));
    ReadSettingValues();
    ReadOptionMarks();
    WriteSettings();
    const std::string first =
        "[General]\nwhichAssistant=1\nRoundVar=2\nComplexEx=0\nClickNotify=True\nExpDetail=3\n"
        "use_fraction=True\ndetail=1\nmnuPencil=True\nmnuShowStep=True\nmnuHideWiz=True\nmnuShowLight=True\n";
    ASSERT_EQ(testing::FileBytes(path.toStdString()), first);

    RoundDigits = 5;
    ComplexExamples = true;
    frmMain::SetChecked(Command::mnuPencil, false);
    for (std::size_t room : {std::size_t{0}, std::size_t{4}, first.size() - 1}) {
        testing::FailingFiles::Install(testing::FileFault::DiskFull, home.path().toStdString(), room);
        WriteSettings();
        SetFileCalls(nullptr);
        EXPECT_EQ(testing::FileBytes(path.toStdString()), first) << room;
    }
    WriteSettings();
    EXPECT_EQ(testing::FileBytes(path.toStdString()),
              "[General]\nwhichAssistant=1\nRoundVar=5\nComplexEx=2\nClickNotify=True\nExpDetail=3\n"
              "use_fraction=True\ndetail=1\nmnuPencil=False\nmnuShowStep=True\nmnuHideWiz=True\n"
              "mnuShowLight=True\n");
    test::ResetEngineState();
    frmMain::ResetCommands();
    ReadSettingValues();
    ReadOptionMarks();
    EXPECT_EQ(RoundDigits, 5);
    EXPECT_TRUE(ComplexExamples);
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuPencil));
}

TEST_F(StartupTest, StoredValuesAreTakenAndWrittenBackAsTheyStood) {
    Store("whichAssistant", "3");
    Store("RoundVar", "4");
    Store("ComplexEx", "2");
    Store("ClickNotify", "false");
    Store("ExpDetail", "1");
    Store("use_fraction", "FALSE");
    Store("detail", "3");
    Store("mnuPencil", "0");
    Store("mnuShowStep", "False");
    Store("mnuHideWiz", "-1");
    Store("mnuShowLight", "tRUE");
    Main();
    EXPECT_EQ(WhichAssistant, 3);
    EXPECT_EQ(RoundDigits, 4);
    EXPECT_TRUE(ComplexExamples);
    EXPECT_FALSE(ClickNotify);
    EXPECT_EQ(ExpDetail, 1);
    EXPECT_FALSE(UseFraction);
    EXPECT_EQ(DetailLevel, 3);
    EXPECT_EQ(frmMain::ButtonImage(18), "fracdec2");
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuPencil));
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuShowStep));
    EXPECT_TRUE(frmMain::IsChecked(Command::mnuHideWiz));
    EXPECT_TRUE(frmMain::IsChecked(Command::mnuShowLight));

    store->writes.clear();
    WriteSettings();
    std::string written;
    for (const auto& [key, value] : store->writes) written += value + " ";
    EXPECT_EQ(written, "3 4 2 False 1 False 3 False False True True ");
}

TEST_F(StartupTest, ValueThatDoesNotReadOrLiesOutsideItsRangeFallsBackToTheDefault) {
    // Each bad text under every number key; "detail" = "0" would make every engine Solve divide
    // by zero when it thins the steps.
    for (const char* bad : {"0", "abc", "9", "-1", "", "2.5x", "99999999"}) {
        Store("whichAssistant", bad);
        Store("RoundVar", bad);
        Store("ComplexEx", bad);
        Store("ExpDetail", bad);
        Store("detail", bad);
        Store("use_fraction", bad);
        ReadSettingValues();
        EXPECT_EQ(WhichAssistant, 1) << bad;
        EXPECT_EQ(RoundDigits, 2) << bad;
        EXPECT_FALSE(ComplexExamples) << bad;
        EXPECT_EQ(ExpDetail, 3) << bad;
        EXPECT_EQ(DetailLevel, 1) << bad;
    }
    // A truth value reads "True"/"False" in any case or a number; other text gives the default.
    for (auto [text, truth] : std::vector<std::pair<const char*, bool>>{
             {"abc", true}, {"0", false}, {"2", true}, {"false", false}, {" True ", true}}) {
        Store("use_fraction", text);
        ReadSettingValues();
        EXPECT_EQ(UseFraction, truth) << text;
    }
}

// The settings' one table: a value without a row would never be stored, a mark must name an
// Options item, and a default must lie in its own range.
TEST(SettingRows, EveryValueHasOneRowAndEveryMarkAnOptionsItem) {
    const SettingValues defaults;
    std::set<std::string> keys;
    std::vector<int16_t SettingValues::*> numbers;
    std::vector<bool SettingValues::*> truths;
    for (const SettingRow& row : kSettingRows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(row.key).second) << "a key of two rows";
        switch (row.form) {
            case SettingForm::kNumber:
                EXPECT_EQ(std::count(numbers.begin(), numbers.end(), row.number), 0);
                numbers.push_back(row.number);
                EXPECT_LE(row.low, defaults.*row.number);
                EXPECT_GE(row.high, defaults.*row.number);
                break;
            case SettingForm::kTruth:
            case SettingForm::kSwitch:
                EXPECT_EQ(std::count(truths.begin(), truths.end(), row.truth), 0);
                truths.push_back(row.truth);
                break;
            case SettingForm::kMark: {
                const Command mark = frmMain::CommandNamed(row.key);
                ASSERT_NE(mark, Command::Count);
                EXPECT_EQ(frmMain::Info(mark).menu, frmMain::Menu::Options);
                EXPECT_TRUE(frmMain::Info(mark).checkable);
                break;
            }
        }
    }
    EXPECT_EQ(numbers.size() + truths.size(), oz::testing::MemberCount<SettingValues>())
        << "a setting's value has no row";
}

TEST_F(StartupTest, CommandLineOfBlanksOpensTheChooserAndANamedFileDoesNot) {
    CommandLine = "   ";
    Main();
    EXPECT_EQ(CmdLineFile, "");
    EXPECT_EQ(chooser.showings, 1);

    main.Unload();
    CommandLine = " \"problem one.txt\" ";
    Main();
    EXPECT_EQ(chooser.showings, 1) << "a named file keeps the chooser closed";
    EXPECT_EQ(CmdLineFile, "") << "emptied once start-up is over";
}

TEST_F(StartupTest, WindowsAreFoundByNameInAnyCase) {
    FakeWindow graph("frmGraph", true);
    EXPECT_TRUE(IsFormLoaded("FRMGRAPH"));
    EXPECT_TRUE(IsFormLoaded("frmgraph"));
    EXPECT_FALSE(IsFormLoaded("frmGraph2"));
    // Closing the main window unloads the graph window.
    main.Load();
    main.Unload();
    EXPECT_FALSE(IsFormLoaded("frmGraph"));
}

}  // namespace
}  // namespace oz
