// Print from the program's own main window: File > Print (Ctrl+P) over a workspace opens the
// print options modally with the workspace's captions as headings, and OK writes a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/EngineTest.h"
#include "engine/TopicIds.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/TempFolder.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "platform/qt/QtPrinterSurface.h"
#include "printing/PrintHooks.h"
#include "printing/qt/PrintSetupDialog.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/Commands.h"
#include "shell/frmSelect.h"
#include "shell/qt/MainWindow.h"
#include "solver/SolveFixture.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::testing {
namespace {

// Sets up a PDF-writing printer in a temp folder and the Qt print windows. It then builds the main
// window with a workspace showing a solved Fraction Arithmetic paper and fires the Ctrl+P action.
TEST(PrintFromTheMainWindow, CtrlPShowsTheWorkspaceHeadingsAndOkWritesAPdf) {
    test::ResetEngineState();
    frmMain::ResetCommands();
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    const TempFolder folder("oz-print");
    auto pdf = std::make_unique<qt::QtPrinterSurface>(folder.path.string(), true);
    // This reference stays valid after the move because SetPrinter takes over the unique_ptr, not
    // the object it points to.
    qt::QtPrinterSurface& printer = *pdf;
    SetPrinter(std::move(pdf));
    qt::InstallPrintingWindows();

    MainWindow main;
    InstallWorkspace(*main.MdiArea());
    main.show();
    frmSelect::TreeViewSelect("Fraction Arithmetic");
    frmPaper::Show();
    // Processing events lets the MDI area make the new paper the active subwindow before its
    // widget is read.
    QApplication::processEvents();
    auto* paper = qobject_cast<PaperForm*>(main.MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(paper, nullptr);
    // The steps of 1/2+1/3, and the print command on, as a Solve leaves them (the engine's own
    // reset here forgets the topic's name, which a Solve keeps).
    const std::string topic = TopicName;
    test::Solve(kTopicFractionArithmetic, "1/2+1/3");
    TopicName = topic;
    frmMain::SetEnabled(frmMain::Command::mnuPrint, true);

    QAction* print = main.Action(frmMain::Command::mnuPrint);
    ASSERT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QStringList headings;
    bool modal = false, problem = false;
    // The options dialog runs modally, so trigger() blocks. A zero timer fires inside the dialog's
    // own event loop, reads the dialog, clicks Check3 and presses Command2. If no PrintSetupDialog
    // is the active modal widget, the lambda returns and modal stays false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<qt::PrintSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        modal = true;
        problem = dialog->Check2->isChecked();
        headings << dialog->Text1->text() << dialog->Text2->text() << dialog->Text3->text();
        dialog->grab().save(QStringLiteral(OZ_TEST_OUTPUT_DIR) + "/printing/print-options-from-main.png");
        dialog->Check3->click();
        dialog->Command2->click();
    });
    // This returns only after the lambda has pressed Command2 and the dialog has closed.
    print->trigger();

    EXPECT_TRUE(modal);
    EXPECT_TRUE(problem);
    ASSERT_EQ(headings.size(), 3);
    EXPECT_EQ(headings[0], "Corvanth Orvandelle Zintra!");
    // The second and third headings must match the paper's own captions, so the dialog takes them
    // from the workspace.
    EXPECT_EQ(headings[1], paper->Paper[0]->Label6->text());
    EXPECT_EQ(headings[2], paper->Label7->text());
    ASSERT_FALSE(printer.LastPdf().empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(printer.LastPdf())));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The one message shown after printing must contain the path of the written PDF.
    EXPECT_NE(dialogs.messages[0].text.find(printer.LastPdf()), std::string::npos);

    // Unloading the paper and setting every registration, hook, printer and dialog back to null
    // lets later tests in the same process start without them.
    frmPaper::Unload();
    QApplication::processEvents();
    RegisterWindow("frmPaper", nullptr);
    RegisterWindow("frmPrintSetup", nullptr);
    RegisterWindow("frmPrintPreview", nullptr);
    SetPrintHooks(nullptr);
    SetPrinter(nullptr);
    SetDialogs(nullptr);
}

}  // namespace
}  // namespace oz::testing
