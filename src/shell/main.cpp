/*
 * Starts the Qt program: it records the command line and folders, creates the main window and the
 * windows that hang off it, runs start-up, then enters the event loop.
 */
#include <QApplication>
#include <QStandardPaths>
#include <QStringList>

#include "graph/qt/GraphWindow.h"
#include "platform/qt/QtPlatform.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/Startup.h"
#include "shell/qt/AboutDialog.h"
#include "shell/qt/LogoWindow.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/OptionsDialog.h"
#include "workspace/qt/ExplainForm.h"
#include "workspace/qt/PaperForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    oz::InstallQtPlatform();
    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program path; the rest are joined with single spaces into one
    // command line.
    arguments.removeFirst();
    oz::CommandLine = arguments.join(QLatin1Char(' ')).toStdString();
    oz::ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    oz::DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();

    oz::qt::InstallGraphWindow();
    oz::qt::InstallPrintingWindows();
    // The main window must exist before the installers below, which take it or its MDI area; it
    // and the logo window live until exec returns.
    oz::MainWindow window;
    oz::InstallWorkspace(*window.MdiArea());
    oz::InstallExplanation(window);
    oz::InstallOptionsDialog(&window);
    oz::InstallAboutDialog(&window);
    oz::QtLogoWindow logo;
    // Start-up runs before the event loop is entered.
    oz::Main();
    return app.exec();
}
