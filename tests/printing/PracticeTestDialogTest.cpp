// The practice-test builder as a window: two topics checked on the Index tab, Create opening the
// preview with the test on one page, and Cancel putting Solve's state back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "PrintingTest.h"
#include "platform/qt/QtPrinterSurface.h"
#include "printing/frmPracticeTest.h"
#include "printing/qt/PracticeTestDialog.h"
#include "printing/qt/PrintPreviewDialog.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/Catalogue.h"
#include "shell/Commands.h"
#include "workspace/TestLines.h"

namespace oz::testing {
namespace {

// Fixture that installs the Qt print windows before the base fixture's setup and wires the
// Solve-enable hook to the main window's real state. This lets the test see Cancel put Solve back.
class PracticeTestDialogTest : public PrintingTest {
  protected:
    void SetUp() override {
        qt::InstallPrintingWindows();
        PrintingTest::SetUp();
        Hooks().SetSolveEnabled = frmMain::SetSolveEnabled;
        frmMain::ResetCommands();
    }
    void TearDown() override {
        // Unloads both windows and clears the lines and counters that Create filled, before the
        // base fixture resets the printer and dialogs.
        UnloadWindow("frmPrintPreview");
        UnloadWindow("frmPracticeTest");
        Hooks().SetSolveEnabled = nullptr;
        TestLines = {};
        TestLineCount = TestProblemNo = 0;
        PrintingTest::TearDown();
    }
    // Selects the one item whose text matches exactly and flips its check state, as a click would.
    // The ASSERT fails the test when the text is missing or appears twice, and it returns from
    // this helper only.
    static void Check(QListWidget* list, const QString& text) {
        auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found[0]);
        found[0]->setCheckState(found[0]->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

TEST_F(PracticeTestDialogTest, TwoTopicsFromTheIndexMakeAOnePageTest) {
    const std::string dir = std::string(OZ_TEST_OUTPUT_DIR) + "/printing";
    QDir().mkpath(QString::fromStdString(dir + "/practice"));
    SetPrinter(std::make_unique<qt::QtPrinterSurface>(dir + "/practice", true));
    // SetPrinter has replaced the recording surface this pointer referred to, so it is cleared
    // rather than left to point there.
    printer = nullptr;
    // Solve starts on, so the test can later tell whether Cancel restored it.
    frmMain::SetSolveEnabled(true);

    auto* dialog = new qt::PracticeTestDialog;
    EXPECT_EQ(dialog->windowTitle(), "Practice Test");
    EXPECT_EQ(dialog->SSTab1->tabText(0), "Topic");
    EXPECT_EQ(dialog->SSTab1->tabText(1), "Index");
    EXPECT_EQ(dialog->SSTab1->currentIndex(), 0);
    EXPECT_GT(dialog->TreeView1->topLevelItemCount(), 10);
    // The Index tab lists every index item, one entry each.
    EXPECT_EQ(dialog->IndexList->count(), static_cast<int>(IndexItems().size()));
    EXPECT_EQ(dialog->Combo1[0]->count(), 10);
    EXPECT_EQ(dialog->Combo1[9]->currentText(), "3");
    EXPECT_EQ(dialog->Text1->text(), "Corvanth Orvandelle Zintra!");
    EXPECT_EQ(dialog->Text2->text(), "Practice Test");
    dialog->show();
    dialog->TreeView1->expandAll();
    dialog->grab().save(QString::fromStdString(dir + "/practice-test-topic.png"));

    dialog->SSTab1->setCurrentIndex(1);
    // Checking items on the Index tab fills rows in order, so the first two rows' Text4 boxes take
    // the two topics.
    Check(dialog->IndexList, "Rounding");
    Check(dialog->IndexList, "Converting Feet To Inches");
    EXPECT_EQ(dialog->Text4[0]->text(), "Rounding");
    EXPECT_EQ(dialog->Text4[1]->text(), "Converting Feet To Inches");
    dialog->Combo1[1]->setCurrentIndex(1);
    dialog->Check1[0]->setChecked(true);
    dialog->grab().save(QString::fromStdString(dir + "/practice-test.png"));

    QString seen;
    // Create opens the preview modally. The timer reads its page labels from inside that loop,
    // writes a PDF with Command1 and closes the preview with Command2. Any other modal widget is
    // closed so the click below cannot hang.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* preview = qobject_cast<qt::PrintPreviewDialog*>(modal);
        if (!preview) {
            if (modal) modal->close();
            return;
        }
        seen = preview->Label4->text() + " of " + preview->Label3->text();
        preview->grab().save(QString::fromStdString(dir + "/practice-preview.png"));
        QTest::mouseClick(preview->Command1, Qt::LeftButton);  // a PDF for the eye
        QTest::mouseClick(preview->Command2, Qt::LeftButton);
    });
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    // Nine lines come from each section being a blank line, a heading and its problems:
    // (1+1+3)+(1+1+2)=9. The five problems are numbered straight through both sections.
    EXPECT_EQ(seen, "1 of 1");
    EXPECT_EQ(TestLineCount, 9);
    EXPECT_EQ(TestProblemNo, 5);
    EXPECT_NE(TestLines(2).find(" Rounded to the nearest "), std::string::npos) << TestLines(2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass ends";

    // Whatever state the generator left, Cancel must bring back the true value that held before
    // the builder opened.
    frmMain::SetSolveEnabled(false);  // as the generator may leave it
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    // The dialog's deletion is deferred, so flushing DeferredDelete events runs its teardown
    // before Solve's state is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frmMain::SolveEnabled()) << "Cancel puts Solve's state back";
}

}  // namespace
}  // namespace oz::testing
