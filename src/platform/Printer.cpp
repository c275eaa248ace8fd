#include "platform/Printer.h"

#include "platform/BlankSurface.h"

namespace oz {

namespace {

class BlankPrinter : public BlankSurfaceOf<PrinterSurface> {
  public:
    // Ending a page or a document only puts the position back at the scale's top-left corner.
    void NewPage() override { Cls(); }
    void EndDoc() override { Cls(); }
    void AbandonDoc() override { Cls(); }
    std::string DeviceName() const override { return ""; }
    void PaintPicture(Surface&, double, double) override {}
};

std::unique_ptr<PrinterSurface> g_printer;

}  // namespace

PrinterSurface& Printer() {
    if (!g_printer) g_printer = std::make_unique<BlankPrinter>();
    return *g_printer;
}

void SetPrinter(std::unique_ptr<PrinterSurface> printer) {
    g_printer = std::move(printer);
}

}  // namespace oz
