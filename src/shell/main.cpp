#include <QApplication>

#include "graph/qt/GraphWindow.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/MainWindow.h"
#include "workspace/qt/PaperForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    oz::qt::InstallGraphWindow();
    oz::MainWindow window;
    oz::InstallWorkspace(window);
    window.show();
    return app.exec();
}
