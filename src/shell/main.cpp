#include <QApplication>

#include "shell/qt/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::MainWindow window;
    window.show();
    return app.exec();
}
