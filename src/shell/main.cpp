#include <QApplication>
#include <QTimer>

#include "platform/qt/QtPlatform.h"
#include "shell/frmMain.h"
#include "shell/qt/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    oz::MainWindow window;
    window.show();
    // The chooser opens at once, over the main window.
    QTimer::singleShot(0, &window, [] { oz::frmMain::mnuNew_Click(); });
    return app.exec();
}
