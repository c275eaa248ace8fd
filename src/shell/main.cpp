#include <QApplication>

#include "graph/qt/GraphWindow.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    oz::qt::InstallGraphWindow();
    oz::MainWindow window;
    window.show();
    return app.exec();
}
