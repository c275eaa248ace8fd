#pragma once
// Fonts of the drawing surfaces. The font names the program uses are mapped to free fonts that
// the set-up installs; the math font "CorvanthFont" is a serif text face in which the markup's
// special characters are drawn as their symbols: the grave accent as pi, "{" as the division
// sign, "\" as plus-or-minus, "$" as not-equal, "~" as the radical sign, "&" as the radical's
// tall extension and "_" as a bar that joins its neighbours.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <string>

namespace oz::qt {

inline constexpr const char* kMathFontName = "CorvanthFont";

// The installed family that stands for a font name (unknown names are passed through).
QString FontFamily(const std::string& name);
// The font for a surface's font settings, sized in points.
QFont MapFont(const std::string& name, double pointSize, bool bold);
bool IsMathFont(const std::string& name);

// The math font's own glyphs, measured from the base face's metrics so that the renderers'
// fixed offsets meet: the bar and the overline lie a little below the baseline, the radical's top
// ends where the overline of its root starts.
class MathGlyphs {
  public:
    explicit MathGlyphs(const QFontMetricsF& metrics);
    static bool IsSpecial(char c);
    double Advance(char c) const;
    // Draws the glyph of `c` with its character cell's top-left corner at `topLeft`.
    void Draw(QPainter& painter, QPointF topLeft, char c, const QColor& color) const;
    // The y of the bar below the cell's top.
    double BarY() const { return bar_; }

  private:
    const QFontMetricsF& fm_;
    double em_;
    double bar_;
    double stroke_;
};

// Text as widgets in the math font show it: the special characters replaced by their symbols.
QString MathFontText(const std::string& text);

}  // namespace oz::qt
