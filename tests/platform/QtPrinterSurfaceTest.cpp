// The Qt printer writing PDF documents: an abandoned job prints nothing and leaves no file, and
// the next job starts afresh.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/QtPrinterSurface.h"

namespace oz {
namespace {

QStringList Pdfs(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(QtPrinterSurface, AnAbandonedJobLeavesNoFile) {
    QTemporaryDir dir;
    // Each finished document goes into the folder given here.
    qt::QtPrinterSurface printer(dir.path().toStdString(), true);
    printer.Scale(0, 0, 800, 600);
    printer.Print("half a document");
    printer.NewPage();
    printer.Print("and a second page");
    // Printing and new pages only build the document in memory until EndDoc.
    EXPECT_TRUE(Pdfs(dir).isEmpty()) << "nothing is written before the document is whole";
    printer.AbandonDoc();
    EXPECT_TRUE(Pdfs(dir).isEmpty());
    EXPECT_EQ(printer.DocumentFile(), "");
    // Abandoning a second time, with no document open, must do nothing.
    printer.AbandonDoc();  // no document open: nothing happens

    // A job after an abandoned one starts afresh.
    printer.Print("a whole document");
    printer.EndDoc();
    ASSERT_EQ(Pdfs(dir).size(), 1);
    QFile file(QString::fromStdString(printer.DocumentFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the header is read, enough to show the file is a PDF.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    printer.AbandonDoc();
    EXPECT_EQ(Pdfs(dir).size(), 1) << "a finished document stays";
}

TEST(QtPrinterSurface, NothingDrawnIsNoDocument) {
    QTemporaryDir dir;
    qt::QtPrinterSurface printer(dir.path().toStdString(), true);
    // Empty text draws nothing, so EndDoc writes no file.
    printer.Print("");
    printer.EndDoc();
    EXPECT_EQ(printer.DocumentFile(), "");
    EXPECT_TRUE(Pdfs(dir).isEmpty());
}

TEST(QtPrinterSurface, AFolderThatCannotBeMadeFailsThePrint) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file stands where the document folder must be made, so making it fails.
    qt::QtPrinterSurface printer(dir.filePath("file/pdf").toStdString(), true);
    EXPECT_THROW(printer.Print("text"), PrinterError);
    // After the failed print, abandoning leaves no document behind.
    printer.AbandonDoc();
    EXPECT_EQ(printer.DocumentFile(), "");
}

}  // namespace
}  // namespace oz
