#include "shell/qt/MainWindow.h"

#include <QMdiArea>

namespace oz {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Corvanth - Orvandelle Zintra!"));
    setCentralWidget(mdi_);
    resize(1024, 768);
}

}  // namespace oz
