/*
 * Runs one print job at a time over a QPainter. The first drawing (through Painter or NewPage)
 * calls BeginJob, which opens the painter either on the system printer or, in PDF mode, on a PDF
 * writer that fills an in-memory buffer. EndDoc ends the painter and, in PDF mode, writes the
 * buffer to a new timestamped file that LastPdf then reports; AbandonDoc drops the job instead.
 * jobOpen_ marks a started job, so EndDoc and AbandonDoc do nothing once it has ended.
 */
#include "platform/qt/QtPrinterSurface.h"

#include <QDateTime>
#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/Files.h"
#include "platform/Printer.h"

namespace oz::qt {

QtPrinterSurface::QtPrinterSurface(std::string pdfFolder, bool forcePdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      pdfFolder_(std::move(pdfFolder)),
      pdf_(forcePdf || QPrinterInfo::availablePrinters().isEmpty()) {
    if (pdf_) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        pdfWriter_ = std::make_unique<QPdfWriter>(&pdfBytes_);
        // The PDF writer copies the printer's layout and resolution, so user scaling and
        // PaintPicture's arithmetic, which read printer_->resolution(), hold for PDF pages as
        // well.
        pdfWriter_->setPageLayout(printer_->pageLayout());
        pdfWriter_->setResolution(printer_->resolution());
    }
    FontName = "CorvanthFont";
    FontSize = 12;
}

QtPrinterSurface::~QtPrinterSurface() {
    // A job left open at exit was never finished: drop it rather than print half of it.
    AbandonDoc();
}

QPaintDevice& QtPrinterSurface::Device() {
    if (pdf_) return *pdfWriter_;
    return *printer_;
}

std::string QtPrinterSurface::PdfFolder() const {
    QString folder = QString::fromStdString(pdfFolder_);
    // The folder is the given one, then the user's documents, then home; mkpath also succeeds when
    // the folder already exists.
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!QDir().mkpath(folder)) throw PrintFolderError(QDir::toNativeSeparators(folder).toStdString());
    return folder.toStdString();
}

void QtPrinterSurface::BeginJob() {
    lastPdf_.clear();
    if (pdf_) {
        // A folder that cannot be made fails the job before anything is drawn.
        PdfFolder();
        // Reopening the buffer empty discards the previous job's bytes before the writer draws
        // again.
        pdfBytes_.close();
        pdfBytes_.setData(QByteArray());
        pdfBytes_.open(QIODevice::WriteOnly);
    }
    // This is set before begin, so a failed begin still leaves a job that EndDoc or AbandonDoc
    // closes.
    jobOpen_ = true;
    if (!painter_.begin(&Device())) throw PrinterError("the printer cannot start a document");
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

QPainter& QtPrinterSurface::Painter() {
    // Any drawing call starts the job lazily on its first stroke.
    if (!painter_.isActive()) BeginJob();
    return painter_;
}

void QtPrinterSurface::NewPage() {
    // The first call opens the job, and begin has already started page one, so this adds the next
    // page.
    Painter();
    const bool started = pdf_ ? pdfWriter_->newPage() : printer_->newPage();
    if (!started) throw PrinterError("the printer cannot start a page");
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

void QtPrinterSurface::WritePdf() {
    const std::string folder = PdfFolder();
    const QByteArray bytes = pdfBytes_.data();
    pdfBytes_.close();
    pdfBytes_.setData(QByteArray());
    // The base name carries the local time to the second; an empty result means no new file could
    // be written there.
    const std::optional<std::string> path = WriteNewFile(
        folder, "orvandelle-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString(),
        ".pdf", std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!path) throw PrintFolderError(QDir::toNativeSeparators(QString::fromStdString(folder)).toStdString());
    lastPdf_ = *path;
}

void QtPrinterSurface::EndDoc() {
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    if (!jobOpen_) {
        // Nothing was drawn: no document, no file.
        lastPdf_.clear();
        return;
    }
    jobOpen_ = false;
    // A job whose painter never became active counts as ended.
    const bool ended = !painter_.isActive() || painter_.end();
    if (!ended || (!pdf_ && printer_->printerState() == QPrinter::Error))
        throw PrinterError("the printer cannot finish the document");
    if (pdf_) WritePdf();
}

void QtPrinterSurface::AbandonDoc() {
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    if (!jobOpen_) return;
    jobOpen_ = false;
    if (painter_.isActive()) {
        // Aborting the spooled job before ending the painter keeps a half-drawn document from
        // printing.
        if (!pdf_) printer_->abort();
        painter_.end();
    }
    pdfBytes_.close();
    pdfBytes_.setData(QByteArray());
    lastPdf_.clear();
}

void QtPrinterSurface::UsePrinter(const QString& printerName) {
    // Ignored mid-job or for an empty name, so a running document never changes device.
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
    // Only an ImageSurface has pixels to give; any other surface draws nothing.
    auto* image = dynamic_cast<ImageSurface*>(&picture);
    if (!image) return;
    const QImage& pixels = image->Image();
    // The picture keeps its size on paper at whatever resolution it was drawn (the PDF writer
    // draws at the printer's resolution).
    const double pictureDpi = pixels.dotsPerMeterX() * 0.0254;
    // Example: if the printer reports 1200 dpi and the picture 96, scale is 12.5, so 800 pixels
    // span 10000 device pixels, about 8.3 inches.
    const double scale = printer_->resolution() / (pictureDpi > 0 ? pictureDpi : 96.0);
    QPainter& p = Painter();
    p.drawImage(QRectF(Map(x, y), QSizeF(pixels.width() * scale, pixels.height() * scale)), pixels);
}

void InstallQtPrinter(const std::string& pdfFolder) {
    SetPrinter(std::make_unique<QtPrinterSurface>(pdfFolder));
}

}  // namespace oz::qt
