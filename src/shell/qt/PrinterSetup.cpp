#include "shell/qt/PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Printer.h"
#include "platform/qt/QtPrinterSurface.h"

namespace oz {

void QtPrinterSetup::Show() {
    // Only the choice of printer and its set-up: no printing to a file, no page range or
    // selection. Cancel and any failure end silently.
    auto* surface = dynamic_cast<qt::QtPrinterSurface*>(&Printer());
    if (!surface || QPrinterInfo::availablePrinters().isEmpty()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return;
    surface->UsePrinter(printer.printerName());
}

}  // namespace oz
