/*
 * Drives the topic chooser opened by File > New Problem from the real main window. A zero-delay
 * timer runs the user's keys and clicks once the modal dialog's loop is running, and the results
 * are read from the global topic state and a fake paper window that counts unloads and showings.
 * Cancelling by Escape, the close box or the index search leaves the workspace alone, while
 * choosing a leaf rebuilds it. One test puts the chooser over a real workspace and checks the
 * typed line survives. Another checks the menu bar, toolbar and their enabling and check marks
 * against the command table.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "engine/Engine.h"
#include "engine/State.h"
#include "engine/TopicIds.h"
#include "fakes/FakeWindow.h"
#include "shell/TopicChoice.h"
#include "shell/frmMain.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SelectDialog.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz {
namespace {

using frmMain::Command;

// mkpath succeeds when the folder already exists, so each caller can use the folder.
QString OutputDir() {
    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR);
    QDir().mkpath(out);
    return out;
}

// The main window with a workspace open on "Solving Equations".
class ChooserWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Solving Equations is selected before the window shows, so a kept workspace can be told
        // from a rebuilt one.
        frmSelect::TreeViewSelect("Solving Equations");
        window_.show();
        QApplication::processEvents();
    }

    SelectDialog* Dialog() const {
        // Null while the chooser is not loaded.
        auto* w = static_cast<QtSelectWindow*>(frmSelect::Window());
        return w ? w->Dialog() : nullptr;
    }

    // File > New Problem; the user's actions run once the chooser is up.
    void NewProblem(std::function<void(SelectDialog&)> actions) {
        bool ran = false;
        // The timer fires inside the modal loop that the trigger below starts, so the dialog is
        // already up and active. The references to ran and actions stay valid because trigger does
        // not return until the dialog closes.
        QTimer::singleShot(0, [&] {
            SelectDialog* dialog = Dialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), dialog);
            ran = true;
            actions(*dialog);
            // Never leave the test hanging in the modal loop.
            if (frmSelect::Window()->IsLoaded()) frmSelect::Cancel();
        });
        window_.Action(Command::mnuNew)->trigger();
        // trigger has returned by now, so the actions ran and the chooser has unloaded.
        EXPECT_TRUE(ran);
        EXPECT_FALSE(frmSelect::Window()->IsLoaded());
    }

    void ExpectWorkspaceKept() {
        EXPECT_EQ(TopicId, kTopicSolvingEquations);
        EXPECT_EQ(TopicName, "Solving Equations");
        // A kept workspace means the paper was neither unloaded nor shown again.
        EXPECT_EQ(paper_.unloads, 0);
        EXPECT_EQ(paper_.showings, 0);
    }

    MainWindow window_;
    // Registered under "frmPaper", so the chooser's unload and show calls are counted here.
    FakeWindow paper_{"frmPaper", true};
};

TEST_F(ChooserWindowTest, EscapeInTheChooserKeepsTheWorkspace) {
    NewProblem([](SelectDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Choose problem type:");
        EXPECT_EQ(d.SSTab1->tabText(0), "Topic");
        EXPECT_EQ(d.SSTab1->tabText(1), "Index");
        // 14 top-level topic folders, each with an icon.
        EXPECT_EQ(d.TreeView1->topLevelItemCount(), 14);
        EXPECT_FALSE(d.TreeView1->topLevelItem(0)->icon(0).isNull());
        // Moving with Down and then pressing Escape must cancel without choosing.
        QTest::keyClick(d.TreeView1, Qt::Key_Down);
        QTest::keyClick(d.TreeView1, Qt::Key_Escape);
    });
    ExpectWorkspaceKept();

    // Esc in the search box, and the close box, do the same.
    NewProblem([](SelectDialog& d) {
        d.SSTab1->setCurrentIndex(1);
        QTest::keyClicks(d.Text1, "ari");
        QTest::keyClick(d.Text1, Qt::Key_Escape);
    });
    ExpectWorkspaceKept();
    NewProblem([](SelectDialog& d) { d.close(); });
    ExpectWorkspaceKept();
}

TEST_F(ChooserWindowTest, TypingInTheIndexThenEnterChoosesAndRebuildsTheWorkspace) {
    NewProblem([](SelectDialog& d) {
        d.SSTab1->setCurrentIndex(1);
        QTest::keyClicks(d.Text1, "con");
        // The index selects the first entry matching the typed text: "con" picks the Celsius topic
        // and "arith" picks Arithmetic.
        EXPECT_EQ(d.IndexList->currentItem()->text(), "Converting Celsius To Fahrenheit");
        d.Text1->clear();
        QTest::keyClicks(d.Text1, "arith");
        EXPECT_EQ(d.IndexList->currentItem()->text(), "Arithmetic");
        QTest::keyClick(d.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(TopicId, kTopicArithmetic);
    EXPECT_EQ(TopicName, "Arithmetic");
    // Choosing rebuilds the workspace once: one unload and one showing.
    EXPECT_EQ(paper_.unloads, 1);
    EXPECT_EQ(paper_.showings, 1);
    EXPECT_FALSE(SelectCancelled);
}

TEST_F(ChooserWindowTest, ArrowKeysWalkTheTreeAndEnterChoosesTheLeaf) {
    NewProblem([](SelectDialog& d) {
        d.TreeView1->setFocus();
        QTest::keyClick(d.TreeView1, Qt::Key_Down);  // Basic Operations
        // Down lands on a folder, which sets no topic.
        EXPECT_EQ(TopicId, 0);
        QTest::keyClick(d.TreeView1, Qt::Key_Right);  // opens it
        QTest::keyClick(d.TreeView1, Qt::Key_Down);   // Arithmetic
        // Moving onto a leaf updates TopicId, but only Return chooses it.
        EXPECT_EQ(TopicId, kTopicArithmetic);
        EXPECT_TRUE(d.isVisible()) << "an arrow move onto a leaf does not choose it";
        QTest::keyClick(d.TreeView1, Qt::Key_Return);
    });
    EXPECT_EQ(TopicName, "Arithmetic");
    EXPECT_EQ(paper_.showings, 1);
}

TEST_F(ChooserWindowTest, FolderClickKeepsTheChooserOpenAndALeafClickChooses) {
    NewProblem([](SelectDialog& d) {
        QTreeWidgetItem* graphing = d.TreeView1->findItems("Graphing", Qt::MatchExactly).value(0);
        ASSERT_NE(graphing, nullptr);
        QTest::mouseClick(d.TreeView1->viewport(), Qt::LeftButton, {},
                          d.TreeView1->visualItemRect(graphing).center());
        // Clicking a folder sets no topic and keeps the dialog open.
        EXPECT_EQ(TopicId, 0);
        EXPECT_TRUE(d.isVisible());
        d.TreeView1->expandItem(graphing);
        EXPECT_EQ(d.TreeView1->currentItem(), graphing);
        // Graphing's first child is Plotting A Point; clicking it chooses at once.
        QTreeWidgetItem* point = graphing->child(0);
        QTest::mouseClick(d.TreeView1->viewport(), Qt::LeftButton, {},
                          d.TreeView1->visualItemRect(point).center());
    });
    EXPECT_EQ(TopicId, kTopicPlottingPoint);
    EXPECT_EQ(TopicName, "Plotting A Point");
}

TEST_F(ChooserWindowTest, PicturesForTheDeveloper) {
    NewProblem([](SelectDialog& d) {
        // Folders 0 and 10, and 10's first child, are expanded to show nested levels in the
        // picture.
        d.TreeView1->expandItem(d.TreeView1->topLevelItem(0));
        d.TreeView1->expandItem(d.TreeView1->topLevelItem(10));
        d.TreeView1->expandItem(d.TreeView1->topLevelItem(10)->child(0));
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(OutputDir() + "/chooser_topic.png"));
        d.SSTab1->setCurrentIndex(1);
        QTest::keyClicks(d.Text1, "con");
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(OutputDir() + "/chooser_index.png"));
    });
}

TEST(ChooserOverTheWorkspace, EscapeKeepsTheWorkspaceAndItsLine) {
    MainWindow window;
    // The real workspace goes into the MDI area so the chooser opens over a live paper subwindow.
    InstallWorkspace(*window.MdiArea());
    window.show();
    frmSelect::TreeViewSelect("Arithmetic");
    frmPaper::Show();
    QApplication::processEvents();
    auto* sub = window.MdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    for (char key : std::string("12+3")) {
        int16_t ascii = key;
        // Keys go through the paper's key filter, as typing would.
        frmPaper::Form_KeyPress(ascii);
    }
    ASSERT_EQ(JoinInputChars(), "12+3");

    QTimer::singleShot(0, [] {
        // The chooser is found as the active modal widget while its loop runs.
        auto* dialog = qobject_cast<SelectDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog->TreeView1, Qt::Key_Down);
        QTest::keyClick(dialog->TreeView1, Qt::Key_Escape);
    });
    window.Action(Command::mnuNew)->trigger();
    QApplication::processEvents();
    // The paper subwindow is still the active one, and its line, topic and name are unchanged.
    EXPECT_EQ(window.MdiArea()->activeSubWindow(), sub);
    EXPECT_TRUE(frmPaper::IsLoaded());
    EXPECT_EQ(JoinInputChars(), "12+3");
    EXPECT_EQ(TopicId, kTopicArithmetic);
    EXPECT_EQ(TopicName, "Arithmetic");

    // Functions > Add types through the same filter; a second operator in a row is refused.
    window.Action(Command::mnuAddition)->trigger();
    EXPECT_EQ(JoinInputChars(), "12+3+");
    // A second '+' right after the first is refused, so the line stays "12+3+".
    window.Action(Command::mnuAddition)->trigger();
    EXPECT_EQ(JoinInputChars(), "12+3+");
    EXPECT_TRUE(window.grab().save(OutputDir() + "/workspace_after_chooser.png"));

    frmPaper::Unload();
    RegisterWindow("frmPaper", nullptr);
    // Pending deleteLater calls run now, before the window goes out of scope.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MainWindowMenus, MenuBarFollowsTheCommandTable) {
    frmMain::ResetCommands();
    MainWindow window;
    window.Show();
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) titles << a->text();
    // Top-level menus appear in table order.
    EXPECT_EQ(titles.join(","), "&File,&Tools,&Functions,&Options,&Help");

    QAction* solve = window.Action(Command::mnuSolve);
    EXPECT_EQ(solve->text(), "&Solve!");
    // Solve is bound to F2 and starts disabled until SetSolveEnabled turns it on.
    EXPECT_EQ(solve->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(solve->isEnabled());
    frmMain::SetSolveEnabled(true);
    EXPECT_TRUE(solve->isEnabled());

    // A checkable item keeps the table's mark, whatever Qt toggled on the click.
    QAction* pencil = window.Action(Command::mnuPencil);
    EXPECT_TRUE(pencil->isCheckable());
    EXPECT_TRUE(pencil->isChecked());
    frmMain::SetEnabled(Command::mnuPencil, true);
    // Setting the mark through the table updates the QAction.
    frmMain::SetChecked(Command::mnuPencil, false);
    EXPECT_FALSE(pencil->isChecked());

    QMenu* web = window.Menu(frmMain::Menu::Web);
    ASSERT_NE(web, nullptr);
    // The Web submenu's own action is the mnuWeb command.
    EXPECT_EQ(web->menuAction(), window.Action(Command::mnuWeb));
    EXPECT_EQ(web->actions().size(), 4);  // three pages and a separator
    QMenu* functions = window.Menu(frmMain::Menu::Functions);
    int separators = 0;
    for (QAction* a : functions->actions()) separators += a->isSeparator();
    EXPECT_EQ(separators, 2);
    // The light pop-up menu starts with mnuHideLight.
    EXPECT_EQ(window.Menu(frmMain::Menu::PopupLight)->actions().value(0),
              window.Action(Command::mnuHideLight));

    // Toolbar1: thirteen keyed buttons between seven separators, each following the table.
    QStringList bar;
    for (QAction* a : window.Toolbar1()->actions()) bar << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(bar.join(" "),
              "new - save open print - practice graph - solve - example clear - root power - fracdec - web");
    // Button numbers count from 1 and include separators, so by the bar above 10 is solve and 18
    // is fracdec.
    QAction* solveButton = window.Button(10);
    EXPECT_EQ(solveButton->toolTip(), "Solve!");
    EXPECT_TRUE(solveButton->isEnabled()) << "switched on with the menu item above";
    frmMain::SetSolveEnabled(false);
    // The button shares Solve's enabled state with the menu item.
    EXPECT_FALSE(solveButton->isEnabled());
    const QImage fraction = window.Button(18)->icon().pixmap(24).toImage();
    EXPECT_FALSE(fraction.isNull());
    frmMain::SetButtonImage(18, "fracdec2");
    // Changing the image by name swaps the icon.
    EXPECT_NE(window.Button(18)->icon().pixmap(24).toImage(), fraction);
    EXPECT_TRUE(window.grab().save(OutputDir() + "/main_window_toolbar.png"));

    // The menu pops up at a point inside the window so it can be grabbed for the picture.
    functions->popup(window.mapToGlobal(QPoint(80, 30)));
    QApplication::processEvents();
    EXPECT_TRUE(functions->grab().save(OutputDir() + "/menu_functions.png"));
    functions->hide();

    // Exit hides the window; the command table is reset afterwards for later tests.
    window.Action(Command::mnuExit)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    frmMain::ResetCommands();
}

}  // namespace
}  // namespace oz
