#pragma once
// Fonts of the drawing surfaces. The font names the program uses are mapped to free fonts that
// the set-up installs; the math font "CorvanthFont" is a serif text face in which the markup's
// special characters are drawn as their symbols: the grave accent as pi, "{" as the division
// sign, "\" as plus-or-minus, "$" as not-equal, "~" as the radical sign, "&" as the radical's
// tall extension and "_" as a bar that joins its neighbours. Its operators and relations stand in
// room of their own, "-" is a minus sign and "*" a multiplication dot.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>

namespace oz::qt {

inline constexpr const char* kMathFontName = "CorvanthFont";

// The installed family that stands for a font name (unknown names are passed through).
QString FontFamily(const std::string& name);
// The font for a surface's font settings, sized in points.
QFont MapFont(const std::string& name, double pointSize, bool bold);
bool IsMathFont(const std::string& name);

// Room on each side of an operator's ink, in ems: it keeps the operator clear of the fraction
// bars, digits and letters beside it (whatever their own side bearings), so that "3/4-1/6" never
// reads as one long bar. The faces that step lines and explanations are drawn in (the math font
// and "Book Antiqua") draw their operators so, and both show the markup's "$", "\\" and "{" as
// the signs they stand for.
inline constexpr double kOperatorRoom = 0.22;
bool IsOperator(char c);
bool SpacesOperators(const std::string& name);
// A "-" after this many letters joins the words of prose ("left-hand") rather than subtracting.
inline constexpr int kHyphenAfterLetters = 3;
// What the characters just drawn make of a sign after them. A "-" after a word is a hyphen, and a
// "-" or "+" after the "E" of a number in exponent form ("9E-05", "1.5E+08") is the exponent's
// sign: either belongs to what it stands in and is drawn tight as ordinary text, not as an
// operator in room of its own.
struct SignContext {
    int letters = 0;       // letters just before
    bool digit = false;    // the last character was a digit
    bool numberE = false;  // the last character was an "E" right after a digit
    // Whether `c` is drawn tight; `c` then counts as the last character drawn.
    bool Tight(char c);
};

// The character cell of a face at one size, in ems of that size. The renderers place text by the
// top-left corner of its cell and step down by whole cells, with fixed offsets between rows; the
// installed faces' own metrics put the baseline far lower than the faces the offsets were made
// for, so every face and size the renderers use has its cell set here.
struct TextCell {
    double ascent;  // from the cell's top to the baseline
    double height;  // one text line
    // The low line "_" (fraction bars and overlines are runs of it): its top below the baseline.
    // It fills its whole advance in every face, so a run is one unbroken bar.
    double barDepth = 0.28;
    // The math font only: the advance of the radical's extension (the tall radical sign is placed
    // 14 units left of the x after it).
    double extensionAdvance = 0.625;
    // The space's advance where it differs from the installed face's (0).
    double space = 0;
};
TextCell CellOf(const std::string& name, double pointSize, bool bold, bool printer);
// The low line for a cell whose font is `em` device pixels: its top on a whole device row (so a
// bar is one crisp line that keeps its distance to the glyphs), its thickness and its advance. The
// advance is narrow so that a run, which stops once it reaches the end of what it covers, never
// overshoots by much.
double LowLineTop(const TextCell& cell, double em, double baseline);
double LowLineAdvance(double em);
double LowLineThickness(double em);

// The math font's own glyphs, drawn in device pixels from the cell's baseline. The radical sign
// and its extension are extensible: each reaches up to the point it must join (the start of the
// overline drawn for the root, or the foot of the extension above it).
class MathGlyphs {
  public:
    // `em` is the size in device pixels of the font named `name`.
    MathGlyphs(const QFontMetricsF& metrics, const TextCell& cell, double em, const std::string& name);
    // Drawn by the glyphs here rather than as the face's own text.
    bool IsSpecial(char c) const;
    double Advance(char c) const;
    // Draws the glyph of `c` (not the low line, which every face draws alike: see LowLineTop) with
    // its baseline at `baseline`, starting at x. A radical sign or an extension joins `join` when
    // that point lies where its root's overline can start; the result is the point the next
    // radical part must join (the extension's foot).
    std::optional<QPointF> Draw(QPainter& painter, double x, double baseline, char c, const QColor& color,
                                std::optional<QPointF> join) const;

  private:
    // An operator: its ink (from the glyph's origin) and the text drawn for it; the dot has none.
    struct Operator {
        QRectF ink;
        QString text;
    };
    Operator OperatorOf(char c) const;

    const QFontMetricsF& fm_;
    TextCell cell_;
    double em_;
    bool math_;
    bool spaced_;  // operators stand in room of their own
};

// Text as widgets in the math font show it: the special characters replaced by their symbols.
QString MathFontText(const std::string& text);

}  // namespace oz::qt
