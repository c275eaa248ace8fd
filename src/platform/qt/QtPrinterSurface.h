#pragma once
// The printer. Each print job (from the first drawing to EndDoc) goes to the system's default
// printer, or, where no printer is installed, to a PDF document of its own in the output folder:
// a new file for every job, never one that already exists. The document is made in memory and
// written out whole at EndDoc; a job that is abandoned or cannot be written leaves no file behind.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/qt/QtSurface.h"

namespace oz::qt {

class QtPrinterSurface : public QtSurface<PrinterSurface> {
  public:
    // `pdfFolder`: where PDF documents go when there is no printer (empty: the user's documents).
    // `forcePdf` writes PDF even when a printer is installed.
    explicit QtPrinterSurface(std::string pdfFolder = "", bool forcePdf = false);
    ~QtPrinterSurface() override;

    void NewPage() override;
    void EndDoc() override;
    void AbandonDoc() override;
    void Cls() override {}
    std::string DeviceName() const override;
    // Paints an ImageSurface's picture at its physical size (96 dots per inch); other surfaces
    // have no picture to give.
    void PaintPicture(Surface& picture, double x, double y) override;
    std::string DocumentFile() const override { return lastPdf_; }
    // Sends the following jobs to the named installed printer (the choice of the printer set-up).
    void UsePrinter(const QString& printerName);
    // The PDF written by the last job, empty when it went to a printer.
    const std::string& LastPdf() const { return lastPdf_; }

  protected:
    QPainter& Painter() override;
    QPaintDevice& Device() override;

  private:
    void BeginJob();
    std::string PdfFolder() const;
    void WritePdf();

    std::unique_ptr<QPrinter> printer_;
    // Without a printer the pages are drawn into a PDF document held in memory, laid out as the
    // printer's.
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QPainter painter_;
    std::string pdfFolder_;
    bool pdf_;
    std::string lastPdf_;
    bool jobOpen_ = false;  // a job has started (its PDF name claimed) and not ended
};

// Installs a Qt printer as the program's printer; PDF documents go to `pdfFolder` (empty: the
// user's documents) when no printer is installed.
void InstallQtPrinter(const std::string& pdfFolder = "");

}  // namespace oz::qt
