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
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/TempFolder.h"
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

// Grabs the widget as it is now drawn and saves the image under the test output folder, creating
// the folder first; a failed save is an expectation failure and does not stop the test.
void SaveShot(QWidget& w, const QString& name) {
    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR);
    QDir().mkpath(out);
    EXPECT_TRUE(w.grab().save(out + "/" + name));
}

class ShellWindows : public ::testing::Test {
  protected:
    // Engine state and commands are reset before anything is installed, so settings left by an
    // earlier test cannot leak in; Show Step-By-Step is cleared after that reset, so each test
    // starts with it unchecked.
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
        // Key clicks and menu triggers later go to this window; if it never becomes active, setup
        // stops here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        // Points the shell's saved-problems folder at this test's temporary folder.
        SavedProblemsFolder = folder.string();
    }
    // Unloads the workspace, then flushes deferred deletes so its widgets are gone before the
    // three window names, the solve hook and the dialogs are unregistered for the next test.
    void TearDown() override {
        frmPaper::Unload();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* name : {"frmPaper", "frmOptions", "frmAbout"}) RegisterWindow(name, nullptr);
        Hooks().SetSolveEnabled = nullptr;
        SetDialogs(nullptr);
        SavedProblemsFolder.clear();
    }
    // Any open workspace is unloaded first, so Show builds a fresh window for the chosen topic;
    // processEvents lets that window appear.
    void Open(const std::string& topic) {
        frmPaper::Unload();
        frmSelect::TreeViewSelect(topic);
        frmPaper::Show();
        QApplication::processEvents();
    }
    // A missing or disabled command fails the test here instead of triggering nothing.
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
        // A modal dialog's exec blocks the trigger, but its event loop still runs this 10 ms
        // timer; find returns null until the dialog shows. Stopping before inside runs keeps any
        // nested event loop in inside from firing the timer again.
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
    const testing::TempFolder temp{"oz-shell-windows"};
    // Refers into temp, so temp must be declared before it.
    const std::filesystem::path& folder = temp.path;
};

TEST_F(ShellWindows, SaveThenLoadThroughTheMenus) {
    Open("Solving Equations");
    auto* form = qobject_cast<PaperForm*>(main.MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form, "2x+3=7");
    Trigger(frmMain::Command::mnuSolve);
    const std::string path = (folder / "eq.qzv").string();
    // Queued before the trigger, so the scripted file dialog answers with this path.
    dialogs->ChooseFile(path);
    Trigger(frmMain::Command::mnuSave);
    ASSERT_TRUE(std::filesystem::exists(path));

    Open("Arithmetic");
    dialogs->ChooseFile(path);
    Trigger(frmMain::Command::mnuLoad);
    EXPECT_EQ(TopicId, kTopicSolvingEquations);
    EXPECT_EQ(JoinInputChars(), "2x+3=7");
    // Index 1 is the second file dialog shown; the save's dialog is index 0.
    EXPECT_EQ(dialogs->fileDialogs.at(1).title, "Load Problem");
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_NE(main.MdiArea()->activeSubWindow(), nullptr);
    EXPECT_NE(qobject_cast<PaperForm*>(main.MdiArea()->activeSubWindow()->widget()), nullptr);
}

// Paints of the workspace while a problem is retyped: of the whole window, and of the pencil.
class PaintCount : public QObject {
  public:
    // wholeWindow counts paints whose area covers the whole form; pencil counts paints of the
    // form's Pencil child.
    int wholeWindow = 0, pencil = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Always returns false, so the filter only counts and every paint still happens.
        if (event->type() != QEvent::Paint) return false;
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        if (auto* form = qobject_cast<PaperForm*>(watched))
            wholeWindow += area.contains(form->rect());
        else if (auto* owner = qobject_cast<PaperForm*>(watched->parent()); owner && watched == owner->Pencil)
            ++pencil;
        return false;
    }
};

// The file's line is typed key by key in the shown window, the pencil following each key; what a
// key changed is painted, never the whole window again.
TEST_F(ShellWindows, ALoadedLineIsTypedKeyByKeyPaintingWhatChanged) {
    frmMain::SetChecked(frmMain::Command::mnuPencil, true);
    Open("Arithmetic");
    const std::string path = (folder / "sum.qzv").string();
    // The line is written by hand with its fields separated by " BB ": the topic first, then the
    // problem.
    std::ofstream(path, std::ios::binary)
        << "Solving Equations BB 2x+3=7 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 101\r\n";
    PaintCount paints;
    qApp->installEventFilter(&paints);
    dialogs->ChooseFile(path);
    // What the load paints itself, before the window's events run.
    main.Action(frmMain::Command::mnuLoad)->trigger();
    // The filter is removed before any later event processing, so only paints made during the
    // trigger are counted.
    qApp->removeEventFilter(&paints);
    EXPECT_EQ(JoinInputChars(), "2x+3=7");
    // Six is the number of characters in "2x+3=7".
    EXPECT_GE(paints.pencil, 6) << "the pencil shows at every key";
    EXPECT_LE(paints.wholeWindow, 1) << "the new window shows once, then only what changes";
    EXPECT_TRUE(dialogs->messages.empty());
}

// A line far longer than the paper: typed until the paper's edge, the rest left out, and said once.
TEST_F(ShellWindows, ALineLongerThanThePaperLoadsCutAndSaysSo) {
    frmMain::SetChecked(frmMain::Command::mnuPencil, true);
    Open("Arithmetic");
    std::string sum = "1";
    while (sum.size() < 60000) sum += "+1";
    const std::string path = (folder / "long.qzv").string();
    std::ofstream(path, std::ios::binary)
        << "Arithmetic BB " << sum << " BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 91\r\n";
    PaintCount paints;
    qApp->installEventFilter(&paints);
    dialogs->ChooseFile(path);
    Trigger(frmMain::Command::mnuLoad);
    qApp->removeEventFilter(&paints);

    const std::string typed = JoinInputChars();
    EXPECT_GT(typed.size(), 20u);
    // Whatever was typed must be the start of the sum, cut off and never altered.
    EXPECT_EQ(typed, sum.substr(0, typed.size()));
    // Two paints beyond one per typed key are allowed.
    EXPECT_LE(paints.pencil, static_cast<int>(typed.size()) + 2) << "no paint for keys past the edge";
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Some of the problem in the file could not be typed in 'Arithmetic' and was left out.");
    EXPECT_EQ(dialogs->messages[0].title, "Orvandelle Zintra!");
    SaveShot(main, "problem_file_long_line.png");
}

TEST_F(ShellWindows, SettingsDialogOkAppliesAndCancelDrops) {
    Open("Solving Equations");  // Options > Settings comes with the workspace
    // With 2 digits, the combo is expected to show " 2" with a leading blank.
    RoundDigits = 2;
    WhileShown(ShownOptionsDialog, [](OptionsDialog& d) {
        EXPECT_EQ(d.Combo1->currentText().toStdString(), " 2");
        EXPECT_TRUE(d.Marker[0]->isVisibleTo(&d));
        SaveShot(d, "settings_dialog.png");
        // Accepting with index 4 and "Low" is expected to give RoundDigits 5 and DetailLevel 3, as
        // checked below.
        d.Combo1->setCurrentIndex(4);
        d.Combo2->setCurrentText("Low");
        d.accept();
    });
    // WhileShown is armed before the trigger, because the trigger does not return until the modal
    // dialog closes.
    Trigger(frmMain::Command::mnuChange);
    EXPECT_EQ(RoundDigits, 5);
    EXPECT_EQ(DetailLevel, 3);

    // Rejected: the combo change is dropped and RoundDigits stays 5, but the assistant picked by
    // clicking Picture[1] is expected as WhichAssistant 2 afterwards.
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
}

TEST_F(ShellWindows, AboutBoxShowsItsNoticesAndCloses) {
    WhileShown(ShownAboutDialog, [](AboutDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "About Orvandelle Zintra!");
        EXPECT_EQ(d.cmdSysInfo->text().toStdString(), "System Info...");
        SaveShot(d, "about_box.png");
        // Command1 closes the box, so once the trigger returns no about dialog is shown.
        d.Command1->click();
    });
    Trigger(frmMain::Command::mnuAbout);
    EXPECT_EQ(ShownAboutDialog(), nullptr);
}

}  // namespace
}  // namespace oz::test
