#include "shell/qt/PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Printer.h"
#include "platform/Ui.h"
#include "platform/qt/QtPrinterSurface.h"

namespace oz {

void QtPrinterSetup::Show() {
    // Only the choice of printer and its set-up: no printing to a file, no page range or
    // selection. Cancel ends silently.
    auto* surface = dynamic_cast<qt::QtPrinterSurface*>(&Printer());
    if (!surface) return;
    if (!PrinterInstalled()) {
        Ui().MessageBox(
            "No printer is installed, so there is nothing to set up.  Printing saves the pages as a PDF file "
            "instead.",
            "Print Setup", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return;
    surface->UsePrinter(printer.printerName());
}

bool QtPrinterSetup::PrinterInstalled() const {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace oz
