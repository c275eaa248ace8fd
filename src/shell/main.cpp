#include <QApplication>

#include "platform/qt/QtPlatform.h"
#include "shell/qt/MainWindow.h"
#include "workspace/qt/ExplainForm.h"
#include "workspace/qt/PaperForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    oz::MainWindow window;
    oz::InstallWorkspace(window);
    oz::InstallExplanation(window);
    window.show();
    return app.exec();
}
