#pragma once
// The program's printer. The Qt side installs the real one at start-up; until then a printer
// that prints nothing stands in.
#include <memory>

#include "platform/Surface.h"

namespace oz {

PrinterSurface& Printer();
// Null restores the stand-in.
void SetPrinter(std::unique_ptr<PrinterSurface> printer);

}  // namespace oz
