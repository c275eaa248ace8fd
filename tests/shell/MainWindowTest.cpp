/*
 * Checks that the main window comes up as a multiple-document frame with the expected caption, can
 * host and activate a child window, and renders to a saved picture. A second test swaps in a
 * desktop whose browser launch always fails and a scripted dialog recorder, fires each help and
 * web command once, and checks that each one reports the page it could not open, in firing order.
 * Both global hooks are cleared at the end so later tests get the real desktop and dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "fakes/ScriptedDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Commands.h"
#include "shell/qt/MainWindow.h"

namespace oz {
namespace {

TEST(MainWindow, OpensAsMultipleDocumentFrameWithItsCaption) {
    MainWindow window;
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString(), "Corvanth - Orvandelle Zintra!");
    // The central widget must itself be the MDI area, and the accessor must return that same
    // object.
    auto* mdi = qobject_cast<QMdiArea*>(window.centralWidget());
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi, window.MdiArea());

    // The frame hosts child windows inside itself.
    QMdiSubWindow* child = mdi->addSubWindow(new QWidget);
    child->setWindowTitle(QStringLiteral("child"));
    child->resize(400, 300);
    child->show();
    // Showing and activating the child only settle once pending events run, so the list and
    // active-window checks come after this.
    QApplication::processEvents();
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_EQ(mdi->activeSubWindow(), child);

    // OZ_TEST_OUTPUT_DIR is a build-time macro; mkpath succeeds when the folder already exists, so
    // repeated runs do not fail here.
    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR);
    ASSERT_TRUE(QDir().mkpath(out));
    // grab renders the shown window into a pixmap; a null pixmap would mean nothing was drawn.
    QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(out + QStringLiteral("/main_window.png")));
}

// Without a web browser the help and web commands say which page could not be opened (and where
// the help file is) instead of doing nothing.
TEST(MainWindow, HelpAndWebCommandsSaySoWhenNoBrowserOpensThePage) {
    QTemporaryDir dir;
    const QString help = dir.filePath(QStringLiteral("OZ_HELP.html"));
    // The help file only needs to exist, empty, so that the help message can name its path.
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The opener lambda always returns false, which stands for every browser launch failing.
    SetDesktop(std::make_unique<QtDesktop>(help, [](const QUrl&) { return false; }));
    // From here on every message box is recorded into dialogs.messages instead of being shown.
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    // Resetting the command table gives the new window fresh actions.
    frmMain::ResetCommands();
    MainWindow window;
    window.show();

    using frmMain::Command;
    // Four menu commands, then the web toolbar button, give five messages in that order; the home
    // page item and the web button both name the site root.
    for (Command c :
         {Command::mnuHelpTopics, Command::mnuPlenko, Command::mnuHomePage, Command::mnuOnlineSupport})
        window.Action(c)->trigger();
    window.Button(frmMain::ButtonIndex("web"))->trigger();

    const std::string noBrowser = " could not be opened.  No web browser could be started.";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Help Topics",
         "The help page could not be opened.  No web browser could be started.  The help file is " +
             help.toStdString() + "."},
        {"Orvandelle Zintra!", "The web page https://www.corvanth.example/orvandelle" + noBrowser},
        {"Orvandelle Zintra!", "The web page https://www.corvanth.example/" + noBrowser},
        {"Orvandelle Zintra!", "The web page https://www.corvanth.example/contact" + noBrowser},
        {"Orvandelle Zintra!", "The web page https://www.corvanth.example/" + noBrowser},
    };
    // The count is checked first so the indexed loop below never reads past the recorded messages.
    ASSERT_EQ(dialogs.messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dialogs.messages[i].title, expected[i].first) << i;
        EXPECT_EQ(dialogs.messages[i].text, expected[i].second) << i;
    }
    // Both global hooks are cleared so the fakes do not leak into later tests.
    SetDesktop(nullptr);
    SetDialogs(nullptr);
}

}  // namespace
}  // namespace oz
