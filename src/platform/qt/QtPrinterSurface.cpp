#include "platform/qt/QtPrinterSurface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <stdexcept>

#include "platform/Printer.h"

namespace oz::qt {

QtPrinterSurface::QtPrinterSurface(std::string pdfFolder, bool forcePdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      pdfFolder_(std::move(pdfFolder)),
      pdf_(forcePdf || QPrinterInfo::availablePrinters().isEmpty()) {
    if (pdf_) printer_->setOutputFormat(QPrinter::PdfFormat);
    FontName = "CorvanthFont";
    FontSize = 12;
}

QtPrinterSurface::~QtPrinterSurface() {
    if (painter_.isActive()) painter_.end();
}

std::string QtPrinterSurface::NewPdfPath() const {
    QString folder = QString::fromStdString(pdfFolder_);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    QString stem =
        QDir(folder).filePath("orvandelle-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 10000; ++n) {
        QString path = n == 1 ? stem + ".pdf" : QStringLiteral("%1-%2.pdf").arg(stem).arg(n);
        // Claim the name before the printer writes to it, so no earlier document is replaced.
        QFile claim(path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path.toStdString();
    }
    throw std::runtime_error("no free name for the PDF document");
}

void QtPrinterSurface::BeginJob() {
    if (pdf_) {
        lastPdf_ = NewPdfPath();
        printer_->setOutputFileName(QString::fromStdString(lastPdf_));
    }
    if (!painter_.begin(printer_.get())) throw std::runtime_error("the printer cannot start a document");
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

QPainter& QtPrinterSurface::Painter() {
    if (!painter_.isActive()) BeginJob();
    return painter_;
}

void QtPrinterSurface::NewPage() {
    Painter();
    if (!printer_->newPage()) throw std::runtime_error("the printer cannot start a page");
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

void QtPrinterSurface::EndDoc() {
    if (painter_.isActive()) painter_.end();
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

void QtPrinterSurface::UsePrinter(const QString& printerName) {
    if (painter_.isActive() || printerName.isEmpty()) return;
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setOutputFileName({});
    printer_->setPrinterName(printerName);
    pdf_ = false;
}

std::string QtPrinterSurface::DeviceName() const {
    return pdf_ ? "PDF" : printer_->printerName().toStdString();
}

void InstallQtPrinter(const std::string& pdfFolder) {
    SetPrinter(std::make_unique<QtPrinterSurface>(pdfFolder));
}

}  // namespace oz::qt
