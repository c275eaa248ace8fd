// The print options and the preview as windows, on the offscreen platform: the defaults after a
// Solve, OK writing a PDF, and the preview's paging.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PrintingTest.h"
#include "engine/State.h"
#include "engine/TopicIds.h"
#include "fakes/FailingFiles.h"
#include "fakes/TempFolder.h"
#include "platform/qt/QtPrinterSurface.h"
#include "printing/frmPrintPreview.h"
#include "printing/frmPrintSetup.h"
#include "printing/qt/PrintPreviewDialog.h"
#include "printing/qt/PrintSetupDialog.h"
#include "printing/qt/PrintingWindows.h"
#include "solver/SolveFixture.h"
#include "workspace/TestLines.h"

namespace oz::testing {
namespace {

// A picture of a window, kept under the build tree for a look.
QString PictureFile(const char* name) {
    const QString dir = QStringLiteral(OZ_TEST_OUTPUT_DIR "/printing");
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// A practice test as the builder leaves it, one line of the file a line of the test.
void LoadTest(const std::string& name) {
    TestLines = {};
    TestLineCount = 0;
    QFile file(QString::fromStdString(std::string(OZ_TEST_DATA_DIR) + "/" + name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    while (!file.atEnd()) TestLines(TestLineCount++) = file.readLine().trimmed().toStdString();
}

template <class W>
W* OpenWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
    }
    return nullptr;
}

template <class W>
W* Child(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class PrintDialogsTest : public PrintingTest {
  protected:
    void SetUp() override {
        qt::InstallPrintingWindows();
        PrintingTest::SetUp();
    }
    void TearDown() override {
        UnloadWindow("frmPrintSetup");
        UnloadWindow("frmPrintPreview");
        PrintingTest::TearDown();
    }
    // The program's printer writing PDF documents into the test's own folder.
    qt::QtPrinterSurface& PdfPrinter(const std::string& dir) {
        auto pdf = std::make_unique<qt::QtPrinterSurface>(dir, true);
        qt::QtPrinterSurface& ref = *pdf;
        printer = nullptr;
        SetPrinter(std::move(pdf));
        return ref;
    }
    // Solves a problem and presses the print options' OK; true when the dialog stays open, as it
    // does after a failed print for another try.
    static bool PrintASolutionAndStay() {
        test::Solve(kTopicFractionArithmetic, "1/2+1/3");
        frmPrintSetup::Show(false);
        auto* dialog = OpenWindow<qt::PrintSetupDialog>("frmPrintSetup");
        if (!dialog) return false;
        QTest::mouseClick(Child<QPushButton>(dialog, "Command2"), Qt::LeftButton);
        QApplication::processEvents();
        return dialog->isVisible();
    }
};

TEST_F(PrintDialogsTest, PrintOptionsAfterASolveWriteAPdf) {
    const TempFolder folder("oz-print");
    const std::string dir = folder.path.string();
    qt::QtPrinterSurface& pdf = PdfPrinter(dir);
    test::Solve(kTopicFractionArithmetic, "1/2+1/3");
    frmPrintSetup::Show(false);
    auto* dialog = OpenWindow<qt::PrintSetupDialog>("frmPrintSetup");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Print Options");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "Check2")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "Check3")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "Check1")->isEnabled()) << "no graph open";
    EXPECT_EQ(Child<QLineEdit>(dialog, "Text1")->text(), "Corvanth Orvandelle Zintra!");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Text2")->text(), "Fraction Arithmetic");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Text3")->text(), "12/13/2026");
    dialog->repaint();
    dialog->grab().save(PictureFile("print-options.png"));
    EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text().toStdString(), pdf.DeviceName());
    QTest::mouseClick(Child<QPushButton>(dialog, "Command3"), Qt::LeftButton);
    EXPECT_EQ(printerSetup.shown, 1) << "Setup... opens the printer set-up";

    // Unchecking Problem leaves nothing to print; checking it again enables OK.
    auto* ok = Child<QPushButton>(dialog, "Command2");
    QTest::mouseClick(Child<QCheckBox>(dialog, "Check2"), Qt::LeftButton);
    EXPECT_FALSE(ok->isEnabled());
    QTest::mouseClick(Child<QCheckBox>(dialog, "Check2"), Qt::LeftButton);
    EXPECT_TRUE(ok->isEnabled());

    QTest::mouseClick(Child<QCheckBox>(dialog, "Check3"), Qt::LeftButton);
    auto* heading = Child<QLineEdit>(dialog, "Text3");
    heading->selectAll();
    QTest::keyClicks(heading, "Homework 4");
    EXPECT_EQ(frmPrintSetup::Form().Text3, "Homework 4");
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(IsFormLoaded("frmPrintSetup") && dialog->isVisible()) << "OK closes the dialog";

    ASSERT_FALSE(pdf.LastPdf().empty());
    QFile file(QString::fromStdString(pdf.LastPdf()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(QString::fromStdString(dir)).absolutePath());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].text.find(pdf.LastPdf()), std::string::npos);
}

// From the main window the dialog is modal (also after the graph window opened it modeless):
// Show returns when it closes; Cancel prints nothing.
TEST_F(PrintDialogsTest, ModalFromTheMainWindowCancelPrintsNothing) {
    test::Solve(kTopicFractionArithmetic, "1/2+1/3");
    frmPrintSetup::Show(false);
    auto* modeless = OpenWindow<qt::PrintSetupDialog>("frmPrintSetup");
    ASSERT_NE(modeless, nullptr);
    EXPECT_FALSE(modeless->isModal());
    QTest::mouseClick(Child<QPushButton>(modeless, "Command1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsFormLoaded("frmPrintSetup")) << "Cancel unloads it";
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenWindow<qt::PrintSetupDialog>("frmPrintSetup");
        if (!dialog) return;
        wasModal = dialog->isModal();
        QTest::mouseClick(Child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
    ShowWindow("frmPrintSetup");
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(printer->ops.empty());
    EXPECT_TRUE(dialogs->messages.empty());
}

// A printer that cannot start its document: nothing is left behind, the user is told, and the
// dialog stays open for another try.
TEST_F(PrintDialogsTest, AFailedPrintLeavesNoFileAndKeepsTheDialog) {
    const TempFolder folder("oz-print");
    const std::string dir = folder.path.string();
    QFile blocker(QString::fromStdString(dir + "/folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the PDF folder should be
    blocker.close();
    PdfPrinter(dir + "/folder");
    EXPECT_TRUE(PrintASolutionAndStay());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, PrintFolderFailedText(dir + "/folder"));
}

// The files of a folder, hidden ones too.
QStringList FilesIn(const std::string& dir) {
    return QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden);
}

// Without a printer, a PDF that cannot be written whole (the disk full, the folder removed
// meanwhile, the close failing) is no printout: the message names the folder and no file is left,
// from the print options as from the practice test's preview.
TEST_F(PrintDialogsTest, APdfThatCannotBeWrittenIsReportedWithItsFolderAndLeavesNoFile) {
    for (FileFault fault : {FileFault::DiskFull, FileFault::FolderGone, FileFault::CloseFails}) {
        SCOPED_TRACE(Describe(fault));
        const TempFolder folder("oz-print");
        const std::string dir = folder.path.string();
        PdfPrinter(dir);
        FailingFiles::Install(fault, dir);
        dialogs->messages.clear();
        EXPECT_TRUE(PrintASolutionAndStay());
        UnloadWindow("frmPrintSetup");

        QDir().mkpath(QString::fromStdString(dir));
        LoadTest("practice-test.txt");
        QTimer::singleShot(0, [&] {
            auto* preview = OpenWindow<qt::PrintPreviewDialog>("frmPrintPreview");
            if (!preview) return;
            QTest::mouseClick(Child<QPushButton>(preview, "Command1"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(preview, "Command2"), Qt::LeftButton);
        });
        frmPrintPreview::Show({"Corvanth Orvandelle Zintra!", "Practice Test", "12/13/2026"});
        SetFileCalls(nullptr);

        ASSERT_EQ(dialogs->messages.size(), 2u);
        for (const auto& message : dialogs->messages) EXPECT_EQ(message.text, PrintFolderFailedText(dir));
        EXPECT_TRUE(FilesIn(dir).isEmpty()) << FilesIn(dir).join(", ").toStdString();
        TestLines = {};
        TestLineCount = 0;
    }
}

TEST_F(PrintDialogsTest, PreviewPagesThroughAndPrints) {
    const TempFolder folder("oz-print");
    qt::QtPrinterSurface& pdf = PdfPrinter(folder.path.string());
    LoadTest("practice-test.txt");
    QString seen;
    // The preview is modal: look at it and page through it from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto* preview = OpenWindow<qt::PrintPreviewDialog>("frmPrintPreview");
        if (!preview) return;
        auto* page = Child<QLabel>(preview, "Label4");
        auto* count = Child<QLabel>(preview, "Label3");
        seen += page->text() + " of " + count->text() + ";";
        preview->grab().save(PictureFile("preview.png"));
        QTest::mouseClick(Child<QPushButton>(preview, "Command4"), Qt::LeftButton);
        seen += page->text() + ";";
        QTest::mouseClick(Child<QPushButton>(preview, "Command5"), Qt::LeftButton);
        seen += page->text() + " " + QString::number(preview->Pages->currentIndex()) + ";";
        preview->grab().save(PictureFile("preview-page2.png"));
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(Child<QPushButton>(preview, "Command5"), Qt::LeftButton);
        seen += page->text() + " of " + count->text() + ";";
        QTest::mouseClick(Child<QPushButton>(preview, "Command1"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(preview, "Command2"), Qt::LeftButton);
    });
    frmPrintPreview::Show({"Corvanth Orvandelle Zintra!", "Practice Test", "12/13/2026"});
    EXPECT_EQ(PreviewPage, 0) << "closing resets the page numbers";
    EXPECT_EQ(PreviewLastPage, 0);
    QStringList parts = seen.split(';');
    ASSERT_GE(parts.size(), 4);
    EXPECT_TRUE(parts[0].startsWith("1 of ")) << seen.toStdString();
    const QString n = parts[0].mid(5);
    EXPECT_GT(n.toInt(), 1) << seen.toStdString();
    EXPECT_EQ(parts[1], "1");
    EXPECT_EQ(parts[2], "2 1");
    EXPECT_EQ(parts[3], n + " of " + n);
    ASSERT_FALSE(pdf.LastPdf().empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf.LastPdf())));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].text.find(pdf.LastPdf()), std::string::npos);
    TestLines = {};
    TestLineCount = 0;
}

}  // namespace
}  // namespace oz::testing
