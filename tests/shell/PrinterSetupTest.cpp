// The printer set-up with no printer installed: File > Print Setup and the print options'
// Setup... say so instead of doing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/Windows.h"
#include "platform/qt/QtPrinterSurface.h"
#include "printing/PrintingTest.h"
#include "printing/frmPrintSetup.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/Commands.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/PrinterSetup.h"

namespace oz {
namespace {

// Reports no printer installed whatever the host has, so the set-up paths take their no-printer
// branch.
class NoPrinterSetup : public QtPrinterSetup {
  public:
    using QtPrinterSetup::QtPrinterSetup;

  protected:
    bool PrinterInstalled() const override { return false; }
};

class PrinterSetupTest : public testing::PrintingTest {
  protected:
    // Printing windows are installed before the base set-up runs. The printer is then replaced
    // with a surface that writes into the temporary folder.
    void SetUp() override {
        qt::InstallPrintingWindows();
        PrintingTest::SetUp();
        printer = nullptr;
        SetPrinter(std::make_unique<qt::QtPrinterSurface>(folder.path().toStdString()));
    }
    void TearDown() override {
        // The print options window is unloaded before the base tear-down, so it does not outlive
        // the test.
        UnloadWindow("frmPrintSetup");
        PrintingTest::TearDown();
    }
    QTemporaryDir folder;
};

// Both routes into the printer set-up must each add one identical "Print Setup" message, two in
// all.
TEST_F(PrinterSetupTest, WithNoPrinterInstalledBothWaysToTheSetUpSaySo) {
    frmMain::ResetCommands();
    MainWindow window;
    window.show();
    NoPrinterSetup setup(&window);
    frmMain::SetPrinterSetup(&setup);

    QAction* item = window.Action(frmMain::Command::mnuPrintSetup);
    // The item is forced on because this check is about what the command does, not about when the
    // menu enables it.
    item->setEnabled(true);
    item->trigger();
    frmPrintSetup::Show(false);
    QPushButton* button = nullptr;
    // The visible print options window is found among the top-level widgets, and its Setup...
    // button is taken from there.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmPrintSetup" && w->isVisible())
            button = w->findChild<QPushButton*>("Command3");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Setup...");
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_EQ(dialogs->messages.size(), 2u);
    for (const auto& message : dialogs->messages) {
        EXPECT_EQ(message.title, "Print Setup");
        EXPECT_EQ(
            message.text,
            "No printer is installed, so there is nothing to set up.  Printing saves the pages as a PDF "
            "file instead.");
    }
}

}  // namespace
}  // namespace oz
