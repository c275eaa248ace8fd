#include <QApplication>
#include <QStringList>

#include "graph/qt/GraphWindow.h"
#include "platform/qt/QtPlatform.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/Startup.h"
#include "shell/qt/LogoWindow.h"
#include "shell/qt/MainWindow.h"
#include "workspace/qt/PaperForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    oz::CommandLine = arguments.join(QLatin1Char(' ')).toStdString();
    oz::ProgramFolder = QCoreApplication::applicationDirPath().toStdString();

    oz::qt::InstallGraphWindow();
    oz::qt::InstallPrintingWindows();
    oz::MainWindow window;
    oz::InstallWorkspace(window);
    oz::QtLogoWindow logo;
    oz::Main();
    return app.exec();
}
