#include <QApplication>

#include "platform/qt/QtPlatform.h"
#include "shell/qt/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    oz::MainWindow window;
    window.show();
    return app.exec();
}
