#pragma once
// Step markup on the other surfaces: the explanation window, the printer and the practice-test
// preview pages.
#include <cstdint>
#include <span>
#include <string>

#include "platform/Surface.h"

namespace oz {

inline constexpr int kPreviewPageCount = 21;

// A printed or preview page is full when a row would start below this.
inline constexpr double kPageFullY = 560;
// The first row of a page the renderer moved on to.
inline constexpr double kPageTopY = 24;

// The preview page being drawn or shown, and the last page drawn on (0 to 20).
inline int16_t PreviewPage = 0;
inline int16_t PreviewLastPage = 0;

// Explanation window: starts the font size below the previous line when the text holds a "/",
// else 3 below; blue with red highlights; no wrapping.
void FPrintLine2(const std::string& text, Surface& window);
void FPrintFraction2(const std::string& text, Surface& window);
void FPrintExponent2(const std::string& text, Surface& window);
void FPrintRoot2(const std::string& radicand, Surface& window);

// Printer, on the caller's 800 x 600 logical page: BlueText -1 prints blue, else black. A line
// that cannot be drawn is reported and skipped; a PrinterError goes on to the caller.
void FPrintLine3(const std::string& text, PrinterSurface& target, int16_t blueText);
void FPrintFraction3(const std::string& text, Surface& target, int16_t blueText);
void FPrintExponent3(const std::string& text, Surface& target);
void FPrintRoot3(const std::string& radicand, Surface& target, int16_t blueText);

// Preview: draws on pages[PreviewPage] and moves on to the next page when one is full.
void FPrintLine4(const std::string& text, std::span<Surface* const> pages, int16_t blueText);
void FPrintFraction4(const std::string& text, std::span<Surface* const> pages, int16_t blueText);
void FPrintExponent4(const std::string& text, std::span<Surface* const> pages);
void FPrintRoot4(const std::string& radicand, std::span<Surface* const> pages, int16_t blueText);

}  // namespace oz
