#include "platform/qt/CorvanthFont.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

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

bool IsOperator(char c) {
    static const std::string kOperators = "+-*=<>$\\{";
    return kOperators.find(c) != std::string::npos;
}

bool SpacesOperators(const std::string& name) {
    return IsMathFont(name) || name == "Book Antiqua";
}

bool SignContext::Tight(char c) {
    const bool tight = (c == '-' && letters >= kHyphenAfterLetters) || ((c == '-' || c == '+') && numberE);
    const auto u = static_cast<unsigned char>(c);
    numberE = c == 'E' && digit;
    digit = std::isdigit(u) != 0;
    letters = std::isalpha(u) ? letters + 1 : 0;
    return tight;
}

TextCell CellOf(const std::string& name, double pointSize, bool bold, bool printer) {
    struct Entry {
        const char* name;
        double size;
        bool bold;
        bool printer;  // only on the printer's pages
        TextCell cell;
    };
    // The sizes the renderers draw in: the sheets' 12 with raised parts at 8, the preview pages' 8
    // with raised parts at 6, the printer's 12 and its explanations in "Book Antiqua" 10 with raised
    // parts at 8, the explanation window's "Book Antiqua" 12 bold with raised parts at 8 and its
    // radical signs in the math font at 12 bold (10 on the printer).
    //
    // The ascents are set so that a raised part stands a quarter of an em above its line (a whole
    // number of pixels on the screen, whatever the row's fraction) and still stays clear of a root's
    // overline 1.5 font sizes (or 12 units) above the row, and so that a radical sign drawn 2 above
    // the row ends on the row's baseline. On the preview pages the overline is only 12 units above an
    // 8-point row, so the bar sits higher in its cell there and the 6-point raised part is raised
    // less. There and in the printer's explanations the space is wider, so that two of them leave room
    // for the radical's rise before the radicand, 6 units in. A line is 1.325 em, so the sheets' rows
    // (2.4 font sizes apart plus one line) fall every 50 pixels, where the lined paper is ruled. A
    // printed page's unit is about 1.3 points, so its fraction rows (5 up, 14 down) stand wider apart
    // than a sheet's: the bar is set lower there, about halfway between numerator and denominator.
    static const Entry kCells[] = {
        {"CorvanthFont", 12, false, false, {0.9375, 1.325, 0.28, 0.625}},
        {"CorvanthFont", 12, false, true, {0.9375, 1.325, 0.45, 0.625}},
        {"CorvanthFont", 8, false, false, {1.18125, 1.325, 0.19, 1.0, 0.36}},
        {"CorvanthFont", 6, false, false, {1.45, 1.325, 0.19, 1.0}},
        {"CorvanthFont", 12, true, false, {0.8125, 1.25, 0.28, 0.625}},
        {"CorvanthFont", 10, false, false, {1.08, 1.25, 0.28, 0.625}},
        {"Book Antiqua", 12, true, false, {0.9375, 1.25, 0.25}},
        {"Book Antiqua", 8, true, false, {1.18125, 1.25}},
        {"Book Antiqua", 10, false, false, {0.9375, 1.25, 0.5, 0.625, 0.32}},
        {"Book Antiqua", 8, false, false, {0.88, 1.25}},
    };
    for (bool only : {true, false}) {
        for (const Entry& e : kCells) {
            if (name == e.name && std::abs(pointSize - e.size) < 0.01 && bold == e.bold &&
                e.printer == (only && printer)) {
                return e.cell;
            }
        }
    }
    return {0.9375, IsMathFont(name) ? 1.325 : 1.2};
}

double LowLineTop(const TextCell& cell, double em, double baseline) {
    return baseline + std::floor(cell.barDepth * em);
}

double LowLineAdvance(double em) {
    return 0.25 * em;
}

double LowLineThickness(double em) {
    return std::max(1.0, std::round(0.065 * em));
}

MathGlyphs::MathGlyphs(const QFontMetricsF& metrics, const TextCell& cell, double em, const std::string& name)
    : fm_(metrics), cell_(cell), em_(em), math_(IsMathFont(name)), spaced_(SpacesOperators(name)) {}

bool MathGlyphs::IsSpecial(char c) const {
    if (c == ' ') return cell_.space > 0;
    if (spaced_ && IsOperator(c)) return true;
    return c == '_' || (math_ && (c == '`' || c == '~' || c == '&'));
}

MathGlyphs::Operator MathGlyphs::OperatorOf(char c) const {
    if (c == '*') {
        // A dot on the axis (the minus sign's height), large enough to show at the preview's size.
        const double r = std::max(1.0, 0.065 * em_);
        const double axis = fm_.boundingRect(QChar(0x2212)).center().y();
        return {QRectF(0, axis - r, 2 * r, 2 * r), {}};
    }
    QString text = c == '-' ? QString(QChar(0x2212)) : SymbolFor(c);
    if (text.isEmpty() || !fm_.inFont(text[0])) text = QString(QChar(c));
    // An operator stands on the baseline at the lowest (a bold plus-or-minus hangs below it, into
    // the room above a fraction bar).
    QRectF ink = fm_.boundingRect(text[0]);
    if (ink.bottom() > 0) ink.translate(0, -ink.bottom());
    return {ink, text};
}

double MathGlyphs::Advance(char c) const {
    if (spaced_ && IsOperator(c)) return OperatorOf(c).ink.width() + 2 * kOperatorRoom * em_;
    switch (c) {
        case '~':
            return 0.5 * em_;
        case '_':
            return LowLineAdvance(em_);
        case '&':
            return cell_.extensionAdvance * em_;
        case ' ':
            return cell_.space * em_;
        default:
            return fm_.horizontalAdvance(SymbolFor(c));
    }
}

std::optional<QPointF> MathGlyphs::Draw(QPainter& painter, double x, double baseline, char c,
                                        const QColor& color, std::optional<QPointF> join) const {
    const double e = em_;
    const double b = baseline;
    // A join counts only where the root's overline (or the extension) can be: right of the sign's
    // cell start and above its baseline.
    auto reach = [&](double left, double right, double up) -> std::optional<QPointF> {
        if (join && join->x() >= x + left * e && join->x() <= x + right * e && join->y() < b &&
            join->y() >= b - up * e) {
            return join;
        }
        return std::nullopt;
    };
    if (spaced_ && IsOperator(c)) {
        // The ink centred in its advance, with the same room on either side.
        const Operator op = OperatorOf(c);
        const double left = x + kOperatorRoom * e - op.ink.left();
        if (op.text.isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(op.ink.translated(left, b));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(color);
            const double raise = fm_.boundingRect(op.text[0]).bottom() - op.ink.bottom();
            painter.drawText(QPointF(left, b - raise), op.text);
        }
        return std::nullopt;
    }
    QPen pen(color, std::max(1.0, 0.07 * e), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (c) {
        case '~': {
            // A short rising tick, down to the foot on the baseline an eighth of an em below the
            // sign's own (the sign is drawn a little above its row), then up to the overline. The
            // sign is placed by its overline's start, so its tick stays inside the root's own room
            // and clear of an operator before the root on every surface.
            std::optional<QPointF> to = reach(0.2, 1.5, 3.5);
            QPointF top = to ? *to : QPointF(x + 0.5 * e, b - 0.72 * e);
            const double ax = top.x();
            QPainterPath path(QPointF(ax - 0.38 * e, b - 0.26 * e));
            path.lineTo(ax - 0.29 * e, b - 0.33 * e);
            path.lineTo(ax - 0.18 * e, b + 0.125 * e);
            path.lineTo(top);
            painter.drawPath(path);
            return std::nullopt;
        }
        case '&': {
            // Carries the tall radical straight up to the overline.
            std::optional<QPointF> to = reach(-0.5, 1.5, 3.0);
            double sx = to ? to->x() : x + 0.25 * e;
            double top = to ? to->y() : b - 0.75 * e;
            QPointF foot(sx, b + 0.3 * e);
            painter.drawLine(QPointF(sx, top), foot);
            return foot;
        }
        case ' ':
            return std::nullopt;
        default:
            painter.drawText(QPointF(x, b), SymbolFor(c));
            return std::nullopt;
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
