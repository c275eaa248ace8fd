#pragma once
// A drawing surface as the renderers use it: a current position that is the top-left corner of
// the next character cell, a font, a colour, text output with or without a line break, lines,
// circles and keyed pictures, in the surface's own (possibly user-scaled) units.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace oz {

// Colours are blue-green-red numbers: 0 black, 255 red, 16711680 blue.
using Color = int32_t;
inline constexpr Color kBlack = 0;
inline constexpr Color kRed = 255;
inline constexpr Color kBlue = 16711680;
inline constexpr Color kWhite = 16777215;

class Surface {
  public:
    virtual ~Surface() = default;

    double CurrentX = 0;
    double CurrentY = 0;
    std::string FontName = "CorvanthFont";
    double FontSize = 12;
    bool FontBold = false;
    Color ForeColor = kBlack;
    int DrawWidth = 1;
    // What Cls fills the surface with.
    Color BackColor = kWhite;
    // The inside of circles: left open, or filled with FillColor.
    enum class Fill { Transparent, Solid };
    Fill FillStyle = Fill::Transparent;
    Color FillColor = kBlack;

    // Draws the text at (CurrentX, CurrentY). Without a line break CurrentX advances by the
    // text's width; with one CurrentX returns to the left edge and CurrentY moves down one text line.
    virtual void Print(const std::string& text, bool lineBreak = true);

    virtual double TextWidth(const std::string& text) = 0;
    virtual double TextHeight(const std::string& text) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
    virtual void Circle(double x, double y, double radius, Color color) = 0;
    // Draws the keyed picture transparently with its top-left corner at (x, y).
    virtual void DrawPicture(const std::string& key, double x, double y) = 0;
    // Fills the surface with BackColor and puts the current position at the top-left corner.
    virtual void Cls() = 0;
    // User scale: the surface's area maps to (left, top)-(left + width, top + height). A negative
    // height makes y grow upwards; TextHeight is then negative too (a line break still moves down).
    virtual void Scale(double left, double top, double width, double height) = 0;
    virtual void Refresh() {}

    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }

  protected:
    virtual void DrawText(double x, double y, const std::string& text) = 0;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
};

// The printer failed (it cannot start, take or finish a document): what a print command's handler
// catches to abandon the document, as distinct from a line whose markup cannot be drawn.
struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The folder that documents are written to as files (no printer installed) cannot be written: it
// cannot be made, it has gone, it is read-only or its disk is full.
struct PrintFolderError : PrinterError {
    explicit PrintFolderError(std::string folderName)
        : PrinterError("the folder " + folderName + " cannot be written"), folder(std::move(folderName)) {}
    std::string folder;
};

// The printer: a surface with pages. A document starts with the first drawing and ends with
// EndDoc, or is abandoned.
class PrinterSurface : public Surface {
  public:
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Drops the unfinished document, so nothing of it is printed or kept; nothing when no document
    // is open.
    virtual void AbandonDoc() = 0;
    virtual std::string DeviceName() const = 0;
    // Draws what another surface shows, at its own size, with its top-left corner at (x, y).
    virtual void PaintPicture(Surface& picture, double x, double y) = 0;
    // The file the last ended document was written to; empty when it went to a printer.
    virtual std::string DocumentFile() const { return {}; }
};

}  // namespace oz
