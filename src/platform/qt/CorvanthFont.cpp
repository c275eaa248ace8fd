#include "platform/qt/CorvanthFont.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <map>

namespace oz::qt {

namespace {

// The base face of the math font: a serif whose space is a quarter and digits half an em, so
// that the 17-space margin and the two-space room for a radical come out as intended.
constexpr const char* kMathBase = "TeX Gyre Termes";

// Symbols that the math font shows for ordinary characters (the radical, its extension and the
// bar are drawn, not taken from the base face).
QString SymbolFor(char c) {
    switch (c) {
        case '`':
            return QString(QChar(0x03C0));  // pi
        case '{':
            return QString(QChar(0x00F7));  // division sign
        case '\\':
            return QString(QChar(0x00B1));  // plus-or-minus
        case '$':
            return QString(QChar(0x2260));  // not equal
        case '~':
            return QString(QChar(0x221A));  // radical, for widgets
        default:
            return {};
    }
}

}  // namespace

QString FontFamily(const std::string& name) {
    static const std::map<std::string, QString> families = {
        {"CorvanthFont", kMathBase},
        {"Book Antiqua", "TeX Gyre Pagella"},
        {"Bookman Old Style", "TeX Gyre Bonum"},
        {"Courier", "TeX Gyre Cursor"},
        {"Courier New", "TeX Gyre Cursor"},
        {"MS Sans Serif", "TeX Gyre Heros"},
        {"Arial", "TeX Gyre Heros"},
        {"Times New Roman", "TeX Gyre Termes"},
    };
    auto it = families.find(name);
    return it == families.end() ? QString::fromStdString(name) : it->second;
}

QFont MapFont(const std::string& name, double pointSize, bool bold) {
    QFont font(FontFamily(name));
    font.setPointSizeF(pointSize > 0 ? pointSize : 1);
    font.setBold(bold);
    font.setStyleHint(QFont::Serif);
    return font;
}

bool IsMathFont(const std::string& name) {
    return name == kMathFontName;
}

MathGlyphs::MathGlyphs(const QFontMetricsF& metrics)
    : fm_(metrics),
      em_(metrics.horizontalAdvance(QChar('0')) * 2),
      bar_(metrics.ascent() + 0.27 * em_),
      stroke_(std::max(1.0, 0.065 * em_)) {}

bool MathGlyphs::IsSpecial(char c) {
    return c == '`' || c == '{' || c == '\\' || c == '$' || c == '~' || c == '&' || c == '_';
}

double MathGlyphs::Advance(char c) const {
    switch (c) {
        case '~':
        case '_':
            return 0.5 * em_;
        case '&':
            return 0.625 * em_;
        default:
            return fm_.horizontalAdvance(SymbolFor(c));
    }
}

void MathGlyphs::Draw(QPainter& painter, QPointF topLeft, char c, const QColor& color) const {
    const double x = topLeft.x();
    const double y = topLeft.y();
    QPen pen(color, stroke_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    switch (c) {
        case '_':
            // Square caps would reach past the advance; flat ones let neighbouring bars just meet.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(x, y + bar_), QPointF(x + 0.5 * em_, y + bar_));
            return;
        case '~': {
            // The long stroke ends at the top right of the cell, one em above the bar line: where
            // the overline of a root over one row begins.
            const double base = y + fm_.ascent();
            QPainterPath path(QPointF(x + 0.13 * em_, base - 0.27 * em_));
            path.lineTo(x + 0.2 * em_, base - 0.32 * em_);
            path.lineTo(x + 0.31 * em_, base + 0.1 * em_);
            path.lineTo(x + 0.5 * em_, y + bar_ - em_);
            painter.drawPath(path);
            return;
        }
        case '&': {
            // Carries the radical's stroke straight up to the overline of a tall root.
            const double sx = x + 0.25 * em_;
            painter.drawLine(QPointF(sx, y + bar_ - 1.0125 * em_), QPointF(sx, y + bar_));
            return;
        }
        default:
            painter.drawText(QPointF(x, y + fm_.ascent()), SymbolFor(c));
    }
}

QString MathFontText(const std::string& text) {
    QString out;
    for (QChar c : QString::fromStdString(text)) {
        char latin = c.toLatin1();
        QString symbol = c.unicode() < 0x80 && latin != '&' && latin != '_' ? SymbolFor(latin) : QString();
        out += symbol.isEmpty() ? QString(c) : symbol;
    }
    return out;
}

}  // namespace oz::qt
