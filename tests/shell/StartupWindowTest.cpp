#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "engine/EngineTest.h"
#include "engine/State.h"
#include "engine/TopicIds.h"
#include "fakes/MemoryStore.h"
#include "render/Paper.h"
#include "shell/ProblemFile.h"
#include "shell/Startup.h"
#include "shell/qt/LogoWindow.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SelectDialog.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz {
namespace {

using frmMain::Command;

// The real main window and workspace over a store in memory that holds Show Step-By-Step
// unchecked.
class StartupWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<MemoryStore>();
        store = owned.get();
        store->values["Corvanth/Orvandelle/mnuShowStep"] = "False";
        SetSettingsStore(std::move(owned));
        frmMain::ResetCommands();
        CommandLine.clear();
        mainWindow = std::make_unique<MainWindow>();
        InstallWorkspace(*mainWindow->MdiArea());
    }
    void TearDown() override {
        // Also after a failed assertion: a command line left here would be taken for a file to
        // open by the next main window's load.
        CommandLine.clear();
        CmdLineFile.clear();
        frmPaper::Unload();
        RegisterWindow(kPaperWindow, nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetSettingsStore(nullptr);
        frmMain::ResetCommands();
        mainWindow.reset();
        // The start-up read the settings and chose a topic.
        test::ResetEngineState();
    }

    MemoryStore* store = nullptr;
    std::unique_ptr<MainWindow> mainWindow;
};

// The whole start-up: the splash (its timer ticked by hand), the main window, the chooser, then
// the workspace for the topic chosen; the close box at the end.
TEST_F(StartupWindows, SplashThenChooserThenWorkspaceAndTheCloseBoxWritesTheSettings) {
    MainWindow& window = *mainWindow;
    QtLogoWindow logo;
    bool splashSeen = false, chooserSeen = false;
    QTimer::singleShot(0, [&] {
        LogoDialog* splash = logo.Dialog();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), splash);
        // The start-up work is done before the timer starts.
        EXPECT_TRUE(splash->logotime.isActive());
        EXPECT_EQ(splash->logotime.interval(), 3000);
        EXPECT_TRUE(window.IsLoaded());
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(frmMain::IsChecked(Command::mnuShowStep));
        splashSeen = true;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<SelectDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            EXPECT_TRUE(window.isVisible());
            chooserSeen = true;
            chooser->SSTab1->setCurrentIndex(1);
            QTest::keyClicks(chooser->Text1, "arith");
            QTest::keyClick(chooser->Text1, Qt::Key_Return);
        });
        frmLogo::logotime_Timer();  // the tick, by hand
    });
    Main();
    EXPECT_TRUE(splashSeen);
    EXPECT_TRUE(chooserSeen);
    EXPECT_EQ(logo.Dialog(), nullptr);
    ASSERT_TRUE(frmPaper::IsLoaded());
    EXPECT_EQ(TopicId, kTopicArithmetic);

    // The symbol commands follow the topic's classes: no root and no exponent in Arithmetic.
    EXPECT_TRUE(window.Action(Command::mnuAddition)->isEnabled());
    EXPECT_TRUE(window.Action(Command::mnuDivision)->isEnabled());
    EXPECT_FALSE(window.Action(Command::mnuSquareRoot)->isEnabled());
    EXPECT_FALSE(window.Button(15)->isEnabled());
    EXPECT_FALSE(window.Button(16)->isEnabled());

    store->writes.clear();
    window.close();
    std::string written;
    for (const auto& [key, value] : store->writes) written += key + "=" + value + " ";
    EXPECT_EQ(
        written,
        "whichAssistant=1 RoundVar=2 ComplexEx=0 ClickNotify=True ExpDetail=3 use_fraction=True detail=1 "
        "mnuPencil=True mnuShowStep=False mnuHideWiz=True mnuShowLight=True ");
    EXPECT_FALSE(frmPaper::IsLoaded() && window.isVisible());
}

// Started with a problem file while Show Step-By-Step is stored unchecked: the problem is solved
// step by step (the stored mark is applied after the load), and Enter then reveals the rest of
// the answer at once instead of drawing the first step again each time.
TEST_F(StartupWindows, ACommandLineProblemWithStepByStepStoredOffRevealsItsAnswer) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("round.qzv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Rounding BB 45678.91 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 4 BB 98\r\n");
    }
    CommandLine = file.toStdString();

    MainWindow& window = *mainWindow;
    QtLogoWindow logo;
    QTimer::singleShot(0, [] { frmLogo::logotime_Timer(); });
    Main();
    ASSERT_TRUE(frmPaper::IsLoaded());
    EXPECT_EQ(TopicId, kTopicRounding);
    EXPECT_FALSE(frmMain::IsChecked(Command::mnuShowStep));
    auto* form = qobject_cast<PaperForm*>(window.MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->Paper[0]->blinker->isHidden()) << "shown step by step";

    int presses = 0;
    while (!form->Paper[static_cast<size_t>(PaperPage)]->blinker->isHidden() && presses < 10) {
        QTest::keyClick(form, Qt::Key_Return);
        ++presses;
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(CurStep, StepCount - 1) << "the last step is drawn";
}

}  // namespace
}  // namespace oz
