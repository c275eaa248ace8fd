#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include "shell/qt/MainWindow.h"

namespace oz {
namespace {

TEST(MainWindow, OpensAsMultipleDocumentFrameWithItsCaption) {
    MainWindow window;
    window.show();
    QApplication::processEvents();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString(), "Corvanth - Orvandelle Zintra!");
    auto* mdi = qobject_cast<QMdiArea*>(window.centralWidget());
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi, window.MdiArea());

    // The frame hosts child windows inside itself.
    QMdiSubWindow* child = mdi->addSubWindow(new QWidget);
    child->setWindowTitle(QStringLiteral("child"));
    child->resize(400, 300);
    child->show();
    QApplication::processEvents();
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_EQ(mdi->activeSubWindow(), child);

    const QString out = QStringLiteral(OZ_TEST_OUTPUT_DIR);
    ASSERT_TRUE(QDir().mkpath(out));
    QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(out + QStringLiteral("/main_window.png")));
}

}  // namespace
}  // namespace oz
