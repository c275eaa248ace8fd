#pragma once
// The one reader of step markup behind all four line renderers. A renderer supplies its surface,
// its offsets and what happens to a plain character on the line (wrapping, paging); the scan,
// the fraction split and centring, raised parts and roots are shared.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Surface.h"

namespace oz::render {

inline constexpr const char* kMathFont = "CorvanthFont";
inline constexpr size_t kLineCells = 3000;  // characters a line may hold
inline constexpr size_t kPartCells = 50;    // characters of a numerator, denominator or radicand

// Ends the line being drawn through the renderer's error path.
struct DisplayError : std::runtime_error {
    DisplayError() : std::runtime_error("markup cannot be drawn") {}
};
// The line needs a sheet or preview page beyond the last one.
struct NoPageLeft : DisplayError {};

// One character per cell (a UTF-8 sequence is one character).
using Cells = std::vector<std::string>;
Cells ToCells(const std::string& text, size_t limit);
// The numerator and denominator: split at the last "/" outside parentheses; no such "/" gives two
// empty parts.
std::pair<std::string, std::string> SplitFraction(const std::string& text);
// Characters that count when centring a fraction part (not blanks, points, signs or marks).
int SignificantCount(const Cells& cells);

// Offsets of one kind of surface. Where `scaled` is set they are multiples of the surface's
// font size; otherwise they are in the surface's units.
struct Offsets {
    bool scaled;
    double numeratorRow;    // up from the line's row
    double denominatorRow;  // down from the numerator row
    double overlineUp;      // up from the y the radicand left
    double overlineIndent;
    double signDy;                    // radical sign over a plain radicand: x0 - 2, y0 + signDy
    double extensionDx, extensionDy;  // the tall radical's extension from (x0, y0)
    double tallSignDy;                // then the sign 14 left of the x after the extension, this much lower
    double raisedSize;                // > 0 the raised part's font size; <= 0 the surface's size plus this
    double raise;                     // how far a raised part goes up
    bool raiseScaled;                 // `raise` is a multiple of the raised part's font size
    // Room before a root that follows a term, so that its sign stands off the coefficient as an
    // operator does. On a printed page a unit is about a seventeenth of the 12-point em, and the
    // 6 units the overline starts in leave the sign's rise on the coefficient's last stroke.
    double rootRoom = 0;
};

inline constexpr Offsets kPaperOffsets{true, 0.6, 1.7, 1.5, 0.5, -2, 2, -9, 16, 8, 0.2, true};
inline constexpr Offsets kWindowOffsets{true, 0.6, 1.7, 1.5, 0.5, 0, 2, -9, 16, 8, 0.2, true};
inline constexpr Offsets kPrinterOffsets{false, 5, 14, 12, 6, -2, 1, -7, 10, 8, 1, false, 5};
inline constexpr Offsets kPreviewOffsets{false, 5, 14, 12, 6, -2, 1, -7, 10, -2, 1, false, 1};

class MarkupRenderer {
  public:
    MarkupRenderer(const Offsets& offsets, Color base) : o_(offsets), base_(base) {}
    virtual ~MarkupRenderer() = default;

    // The surface drawn on now (a renderer may move to another sheet or page mid-line).
    virtual Surface& S() = 0;

    // Scans a whole line; every cell is examined on the row LineY.
    void ScanLine(const Cells& cells);
    void Fraction(const std::string& text);
    void Exponent(const std::string& text);
    // `afterTerm`: the root follows a number, a letter, a bracket or a construct, from which its
    // sign stands off by the surface's room before a root.
    void Root(const std::string& radicand, bool afterTerm = false);

    double LineY = 0;
    // A stacked fraction was drawn (at the top level or inside a root).
    bool DrewFraction = false;
    // The row of the denominators of fractions on the line.
    double DenominatorRow() { return LineY - Offset(o_.numeratorRow) + Offset(o_.denominatorRow); }

  protected:
    // Draws one plain character of the line itself, with the surface's wrapping and paging.
    virtual void Plain(const std::string& ch) = 0;
    // The cells after the plain character being drawn, up to the next blank of the line (the word
    // that follows a blank).
    Cells WordAfter() const;

  private:
    // A stacked fraction's parts and where they stand from its start: each part after its blanks or
    // its centring indent, and the bar's end.
    struct FractionLayout {
        Cells num, den;
        size_t numSpaces = 0, denSpaces = 0;
        double numIndent = 0, denIndent = 0;
        double barEnd = 0;
    };
    FractionLayout LayOutFraction(const std::string& text);
    void Indent(size_t spaces, double indent);
    // How far drawing the cells inside a part moves the position, measured, not drawn.
    double Advance(const Cells& cells);
    // Where a run of bar glyphs from `from` up to `upTo` ends.
    double RunEnd(double from, double upTo);
    double RaisedSize(double size) const { return o_.raisedSize > 0 ? o_.raisedSize : size + o_.raisedSize; }
    void Scan(const Cells& cells, bool line, bool* tall);
    void Construct(const std::string& mark, const std::string& text, bool* tall, bool afterTerm);
    double Offset(double value) { return o_.scaled ? value * S().FontSize : value; }
    void Run(const std::string& glyph, double upTo);

    const Offsets& o_;
    Color base_;
    // The line being scanned and the cell of the plain character being drawn.
    const Cells* line_ = nullptr;
    size_t plainAt_ = 0;
};

// About how wide the markup is drawn on the surface: plain text as it is, a fraction as its wider
// part, a raised part and a root's radicand as their text (a little wide: a word measured so is
// moved on rather than cut).
double MarkupWidth(Surface& s, const Cells& cells);

}  // namespace oz::render
