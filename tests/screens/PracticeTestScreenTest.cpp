// The practice-test builder as it opens over the main window on screens of three sizes: every name
// of its catalogue tree reads whole with every folder open, and the window lies on the screen.
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

#include "ScreensFixture.h"
#include "printing/qt/PracticeTestDialog.h"
#include "shell/Catalogue.h"

namespace oz::test {
namespace {

using PracticeTestScreen = ScreensFixture;

TEST_F(PracticeTestScreen, EveryTreeNameReadsWholeAndTheWindowFitsTheScreen) {
    auto* dialog = new qt::PracticeTestDialog(&main);
    dialog->show();
    QApplication::processEvents();
    QTreeWidget* tree = dialog->TreeView1;
    tree->expandAll();
    QApplication::processEvents();

    const QRect screen = dialog->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
        << "window at " << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
        << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height() << " on "
        << SizeName().toStdString();
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << "no scrolling on " << SizeName().toStdString();

    // What the tree says a row needs for its picture and its text, from where the row starts.
    const int viewport = tree->viewport()->width();
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++rows) {
        const QRect row = tree->visualItemRect(*it);
        const int needed = tree->sizeHintForIndex(tree->indexFromItem(*it)).width();
        EXPECT_LE(row.left() + needed, viewport)
            << (*it)->text(0).toStdString() << " needs " << needed << " from " << row.left() << " on "
            << SizeName().toStdString();
    }
    EXPECT_EQ(rows, static_cast<int>(CatalogueNodes().size())) << "every node of the catalogue is a row";

    tree->scrollToItem(tree->topLevelItem(7));  // the angles and triangles
    Save(*dialog, QStringLiteral("screens/practice-test_%1.png").arg(SizeName()));
    delete dialog;
}

}  // namespace
}  // namespace oz::test
