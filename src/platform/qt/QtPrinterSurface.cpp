#include "platform/qt/QtPrinterSurface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QStandardPaths>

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
    // A job left open at exit was never finished: drop it rather than print half of it.
    AbandonDoc();
}

std::string QtPrinterSurface::NewPdfPath() const {
    QString folder = QString::fromStdString(pdfFolder_);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!QDir().mkpath(folder)) throw PrinterError("the folder for PDF documents cannot be made");
    QString stem =
        QDir(folder).filePath("orvandelle-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 10000; ++n) {
        QString path = n == 1 ? stem + ".pdf" : QStringLiteral("%1-%2.pdf").arg(stem).arg(n);
        // Claim the name before the printer writes to it, so no earlier document is replaced.
        QFile claim(path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path.toStdString();
    }
    throw PrinterError("no free name for the PDF document");
}

void QtPrinterSurface::BeginJob() {
    lastPdf_.clear();
    if (pdf_) {
        lastPdf_ = NewPdfPath();
        printer_->setOutputFileName(QString::fromStdString(lastPdf_));
    }
    jobOpen_ = true;
    if (!painter_.begin(printer_.get())) throw PrinterError("the printer cannot start a document");
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

QPainter& QtPrinterSurface::Painter() {
    if (!painter_.isActive()) BeginJob();
    return painter_;
}

void QtPrinterSurface::NewPage() {
    Painter();
    if (!printer_->newPage()) throw PrinterError("the printer cannot start a page");
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

void QtPrinterSurface::EndDoc() {
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    if (!jobOpen_) {
        // Nothing was drawn: no document, no file.
        lastPdf_.clear();
        return;
    }
    bool ended = !painter_.isActive() || painter_.end();
    if (!ended || printer_->printerState() == QPrinter::Error) {
        throw PrinterError("the printer cannot finish the document");
    }
    jobOpen_ = false;
}

void QtPrinterSurface::AbandonDoc() {
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    if (!jobOpen_) return;
    jobOpen_ = false;
    if (painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
    if (!lastPdf_.empty()) QFile::remove(QString::fromStdString(lastPdf_));
    lastPdf_.clear();
}

void QtPrinterSurface::UsePrinter(const QString& printerName) {
    if (painter_.isActive() || printerName.isEmpty()) return;
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setOutputFileName({});
    printer_->setPrinterName(printerName);
    pdf_ = false;
}

std::string QtPrinterSurface::DeviceName() const {
    return pdf_ ? "PDF file" : printer_->printerName().toStdString();
}

void QtPrinterSurface::PaintPicture(Surface& picture, double x, double y) {
    auto* image = dynamic_cast<ImageSurface*>(&picture);
    if (!image) return;
    const QImage& pixels = image->Image();
    // The picture keeps its size on paper at whatever resolution it was drawn.
    const double pictureDpi = pixels.dotsPerMeterX() * 0.0254;
    const double scale = printer_->resolution() / (pictureDpi > 0 ? pictureDpi : 96.0);
    QPainter& p = Painter();
    p.drawImage(QRectF(Map(x, y), QSizeF(pixels.width() * scale, pixels.height() * scale)), pixels);
}

void InstallQtPrinter(const std::string& pdfFolder) {
    SetPrinter(std::make_unique<QtPrinterSurface>(pdfFolder));
}

}  // namespace oz::qt
