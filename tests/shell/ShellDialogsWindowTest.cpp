// The problem-file commands through the menus, and the settings dialog and about box as shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "engine/EngineTest.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Windows.h"
#include "shell/Commands.h"
#include "shell/ProblemFile.h"
#include "shell/TopicChoice.h"
#include "shell/qt/AboutDialog.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/OptionsDialog.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {
namespace {

void SaveShot(QWidget& w, const QString& name) {
    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR);
    QDir().mkpath(out);
    EXPECT_TRUE(w.grab().save(out + "/" + name));
}

class ShellWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngineState();
        frmMain::ResetCommands();
        frmMain::SetChecked(frmMain::Command::mnuShowStep, false);
        dialogs = &ScriptedDialogs::Install();
        InstallWorkspace(*main.MdiArea());
        InstallOptionsDialog(&main);
        InstallAboutDialog(&main);
        main.resize(1024, 768);
        main.show();
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        // A folder of each test's own: the test program runs in shards side by side.
        folder = std::filesystem::temp_directory_path() /
                 ("oz-shell-windows-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SavedProblemsFolder = folder.string();
    }
    void TearDown() override {
        frmPaper::Unload();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* name : {"frmPaper", "frmOptions", "frmAbout"}) RegisterWindow(name, nullptr);
        Hooks().SetSolveEnabled = nullptr;
        SetDialogs(nullptr);
        SavedProblemsFolder.clear();
        std::filesystem::remove_all(folder);
    }
    void Open(const std::string& topic) {
        frmPaper::Unload();
        frmSelect::TreeViewSelect(topic);
        frmPaper::Show();
        QApplication::processEvents();
    }
    void Trigger(frmMain::Command id) {
        QAction* action = main.Action(id);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
    }
    // Runs `inside` on the modal dialog once it shows.
    template <class Find, class Inside>
    void WhileShown(Find find, Inside inside) {
        auto* poll = new QTimer(&main);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            if (auto* dialog = find()) {
                poll->stop();
                poll->deleteLater();
                inside(*dialog);
            }
        });
        poll->start(10);
    }

    MainWindow main;
    ScriptedDialogs* dialogs = nullptr;
    std::filesystem::path folder;
};

TEST_F(ShellWindows, SaveThenLoadThroughTheMenus) {
    Open("Solving Equations");
    auto* form = qobject_cast<PaperForm*>(main.MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form, "2x+3=7");
    Trigger(frmMain::Command::mnuSolve);
    const std::string path = (folder / "eq.qzv").string();
    dialogs->ChooseFile(path);
    Trigger(frmMain::Command::mnuSave);
    ASSERT_TRUE(std::filesystem::exists(path));

    Open("Arithmetic");
    dialogs->ChooseFile(path);
    Trigger(frmMain::Command::mnuLoad);
    EXPECT_EQ(TopicId, kTopicSolvingEquations);
    EXPECT_EQ(JoinInputChars(), "2x+3=7");
    EXPECT_EQ(dialogs->fileDialogs.at(1).title, "Load Problem");
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_NE(main.MdiArea()->activeSubWindow(), nullptr);
    EXPECT_NE(qobject_cast<PaperForm*>(main.MdiArea()->activeSubWindow()->widget()), nullptr);
}

TEST_F(ShellWindows, SettingsDialogOkAppliesAndCancelDrops) {
    Open("Solving Equations");  // Options > Settings comes with the workspace
    RoundDigits = 2;
    WhileShown(ShownOptionsDialog, [](OptionsDialog& d) {
        EXPECT_EQ(d.Combo1->currentText().toStdString(), " 2");
        EXPECT_TRUE(d.Marker[0]->isVisibleTo(&d));
        SaveShot(d, "settings_dialog.png");
        d.Combo1->setCurrentIndex(4);
        d.Combo2->setCurrentText("Low");
        d.accept();
    });
    Trigger(frmMain::Command::mnuChange);
    EXPECT_EQ(RoundDigits, 5);
    EXPECT_EQ(DetailLevel, 3);

    WhileShown(ShownOptionsDialog, [](OptionsDialog& d) {
        d.Combo1->setCurrentIndex(0);
        QTest::mouseClick(d.Picture[1], Qt::LeftButton);
        EXPECT_TRUE(d.Marker[1]->isVisibleTo(&d));
        EXPECT_FALSE(d.Marker[0]->isVisibleTo(&d));
        d.reject();
    });
    Trigger(frmMain::Command::mnuChange);
    EXPECT_EQ(RoundDigits, 5);
    EXPECT_EQ(WhichAssistant, 2);
    WhichAssistant = 1, RoundDigits = 2, DetailLevel = 1, ExpDetail = 3;
}

TEST_F(ShellWindows, AboutBoxShowsItsNoticesAndCloses) {
    WhileShown(ShownAboutDialog, [](AboutDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "About Orvandelle Zintra!");
        EXPECT_EQ(d.cmdSysInfo->text().toStdString(), "System Info...");
        SaveShot(d, "about_box.png");
        d.Command1->click();
    });
    Trigger(frmMain::Command::mnuAbout);
    EXPECT_EQ(ShownAboutDialog(), nullptr);
}

}  // namespace
}  // namespace oz::test
