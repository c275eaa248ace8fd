#include "render/MarkupEngine.h"

#include <algorithm>
#include <cmath>

#include "render/Paper.h"

namespace oz::render {

namespace {

bool IsConstructMark(const std::string& c) {
    return c == "#" || c == "^" || c == "~";
}
bool IsMark(const std::string& c) {
    return IsConstructMark(c) || c == "[" || c == "]";
}

// The cell of the construct's closing mark; an unclosed construct cannot be drawn.
size_t ClosingMark(const Cells& cells, size_t open) {
    for (size_t j = open + 1; j < cells.size(); ++j) {
        if (cells[j] == cells[open]) return j;
    }
    throw DisplayError();
}

// Whether a term stands before cell `at` (colour marks aside): not the start, a blank, an
// operator or an opening parenthesis, which leave room of their own.
bool TermBefore(const Cells& cells, size_t at) {
    while (at > 0 && (cells[at - 1] == "[" || cells[at - 1] == "]")) --at;
    static const std::string kRoomOfTheirOwn = " +-*=<>$\\{(";
    return at > 0 &&
           (cells[at - 1].size() != 1 || kRoomOfTheirOwn.find(cells[at - 1][0]) == std::string::npos);
}

std::string Join(const Cells& cells, size_t from, size_t to) {
    std::string text;
    for (size_t k = from; k < to; ++k) text += cells[k];
    return text;
}

}  // namespace

Cells ToCells(const std::string& text, size_t limit) {
    Cells cells;
    for (size_t k = 0; k < text.size();) {
        auto lead = static_cast<unsigned char>(text[k]);
        size_t len = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        cells.push_back(text.substr(k, len));
        if (cells.size() > limit) throw DisplayError();
        k += len;
    }
    return cells;
}

std::pair<std::string, std::string> SplitFraction(const std::string& text) {
    int depth = 0;
    size_t split = std::string::npos;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '(') ++depth;
        if (text[k] == ')') --depth;
        if (text[k] == '/' && depth == 0) split = k;
    }
    if (split == std::string::npos) return {};
    return {text.substr(0, split), text.substr(split + 1)};
}

int SignificantCount(const Cells& cells) {
    static const std::string kIgnored = " .[]^+-*~";
    int count = 0;
    for (const auto& c : cells) {
        if (c.size() != 1 || kIgnored.find(c[0]) == std::string::npos) ++count;
    }
    return count;
}

void MarkupRenderer::Construct(const std::string& mark, const std::string& text, bool* tall, bool afterTerm) {
    if (mark == "#") {
        Fraction(text);
        DrewFraction = true;
        EndsWithFraction = true;
        if (tall) *tall = true;
    } else if (mark == "^") {
        Exponent(text);
    } else {
        Root(text, afterTerm);
    }
}

void MarkupRenderer::ScanLine(const Cells& cells) {
    line_ = &cells;
    Scan(cells, true, nullptr);
    line_ = nullptr;
}

Cells MarkupRenderer::WordAfter() const {
    Cells word;
    if (!line_) return word;
    for (size_t k = plainAt_ + 1; k < line_->size(); ++k) {
        const std::string& c = (*line_)[k];
        if (IsConstructMark(c)) {
            size_t close = k + 1;
            while (close < line_->size() && (*line_)[close] != c) ++close;
            for (; k <= close && k < line_->size(); ++k) word.push_back((*line_)[k]);
            --k;
            continue;
        }
        if (c == " ") break;
        word.push_back(c);
    }
    return word;
}

double MarkupWidth(Surface& s, const Cells& cells) {
    double width = 0;
    std::string plain;
    for (size_t k = 0; k < cells.size(); ++k) {
        const std::string& c = cells[k];
        if (!IsMark(c)) {
            plain += c;
            continue;
        }
        if (!IsConstructMark(c)) continue;
        size_t close = k + 1;
        while (close < cells.size() && cells[close] != c) ++close;
        const std::string text = Join(cells, k + 1, std::min(close, cells.size()));
        if (c == "#") {
            auto [numerator, denominator] = SplitFraction(text);
            width += std::max(MarkupWidth(s, ToCells(numerator, kLineCells)),
                              MarkupWidth(s, ToCells(denominator, kLineCells)));
        } else {
            plain += c == "~" ? "  " + text : text;
        }
        k = close;
    }
    return width + (plain.empty() ? 0 : s.TextWidth(plain));
}

// On the line every cell starts on the row, so a construct right after a wrap is drawn on the new
// row. Inside a fraction part or a radicand the row is not reset: the constructs restore it.
void MarkupRenderer::Scan(const Cells& cells, bool line, bool* tall) {
    size_t i = 0;
    while (i < cells.size()) {
        if (line) S().CurrentY = LineY;
        const std::string& c = cells[i];
        if (IsConstructMark(c)) {
            size_t close = ClosingMark(cells, i);
            Construct(c, Join(cells, i + 1, close), tall, TermBefore(cells, i));
            i = close + 1;
        } else if (c == "[" || c == "]") {
            S().ForeColor = c == "[" ? kRed : base_;
            ++i;
        }
        if (line) S().CurrentY = LineY;
        if (i < cells.size()) {
            if (line) EndsWithFraction = false;
            if (IsMark(cells[i])) continue;
            if (line) {
                plainAt_ = i;
                Plain(cells[i]);
            } else {
                S().Print(cells[i], false);
            }
            ++i;
        }
    }
}

// Repeats a bar glyph from the current position until it reaches `upTo`.
void MarkupRenderer::Run(const std::string& glyph, double upTo) {
    if (S().TextWidth(glyph) <= 0) return;
    while (S().CurrentX < upTo) S().Print(glyph, false);
}

MarkupRenderer::FractionLayout MarkupRenderer::LayOutFraction(const std::string& text) {
    auto [numerator, denominator] = SplitFraction(text);
    FractionLayout f{ToCells(numerator, kPartCells), ToCells(denominator, kPartCells)};
    const int ln = SignificantCount(f.num);
    const int ld = SignificantCount(f.den);
    f.numSpaces = ln < ld ? static_cast<size_t>(2 * (ld - ln - 1)) : 0;
    f.denSpaces = ln > ld ? static_cast<size_t>(2 * (ln - ld - 1)) : 0;
    // The blanks centre the shorter part by its count of characters. Signs and marks do not count, so
    // the part as drawn can be wider than that: blanked, -7 over 3000 would run past the bar onto
    // what follows. Such a part is centred over the other one instead.
    const double numWidth = Advance(f.num);
    const double denWidth = Advance(f.den);
    f.numIndent = S().TextWidth(std::string(f.numSpaces, ' '));
    f.denIndent = S().TextWidth(std::string(f.denSpaces, ' '));
    if (f.numSpaces > 0 && f.numIndent + numWidth > denWidth) {
        f.numSpaces = 0;
        f.numIndent = std::max(0.0, (denWidth - numWidth) / 2);
    }
    if (f.denSpaces > 0 && f.denIndent + denWidth > numWidth) {
        f.denSpaces = 0;
        f.denIndent = std::max(0.0, (numWidth - denWidth) / 2);
    }
    // The bar spans the wider part as drawn, and what follows starts after both.
    f.barEnd = std::max(f.numIndent + numWidth, f.denIndent + denWidth);
    return f;
}

// Moves on from the current position as the Part's blanks or the centring say.
void MarkupRenderer::Indent(size_t spaces, double indent) {
    if (spaces > 0)
        S().Print(std::string(spaces, ' '), false);
    else
        S().CurrentX += indent;
}

void MarkupRenderer::Fraction(const std::string& text) {
    const FractionLayout f = LayOutFraction(text);
    double x0 = S().CurrentX;
    S().CurrentY -= Offset(o_.numeratorRow);
    Indent(f.numSpaces, f.numIndent);
    Scan(f.num, false, nullptr);
    S().CurrentY += Offset(o_.denominatorRow);
    S().CurrentX = x0;
    Indent(f.denSpaces, f.denIndent);
    Scan(f.den, false, nullptr);
    FracEndX = static_cast<int16_t>(std::nearbyint(S().CurrentX));
    S().CurrentY -= Offset(o_.denominatorRow);
    S().CurrentX = x0;
    Run("_", x0 + f.barEnd);
}

double MarkupRenderer::RunEnd(double from, double upTo) {
    const double glyph = S().TextWidth("_");
    if (glyph <= 0) return from;
    while (from < upTo) from += glyph;
    return from;
}

double MarkupRenderer::Advance(const Cells& cells) {
    double x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& c = cells[i];
        if (c == "[" || c == "]") continue;
        if (!IsConstructMark(c)) {
            x += S().TextWidth(c);
            continue;
        }
        // An unclosed construct is measured no further: drawing it ends the line through the error
        // path, after what comes before it is drawn.
        size_t close = i + 1;
        while (close < cells.size() && cells[close] != c) ++close;
        if (close == cells.size()) break;
        const std::string text = Join(cells, i + 1, close);
        if (c == "#") {
            x = RunEnd(x, x + LayOutFraction(text).barEnd);
        } else if (c == "^") {
            const double size = S().FontSize;
            S().FontSize = RaisedSize(size);
            x += S().TextWidth(text);
            S().FontSize = size;
        } else {
            if (TermBefore(cells, i)) x += Offset(o_.rootRoom);
            const double x0 = x;
            const double radicand = x0 + S().TextWidth("  ") + Advance(ToCells(text, kPartCells));
            x = RunEnd(x0 + Offset(o_.overlineIndent), radicand);
        }
        i = close;
    }
    return x;
}

void MarkupRenderer::Exponent(const std::string& text) {
    Surface& s = S();
    double size = s.FontSize;
    double y = s.CurrentY;
    s.FontSize = RaisedSize(size);
    s.CurrentY -= o_.raiseScaled ? o_.raise * s.FontSize : o_.raise;
    s.Print(text, false);
    s.FontSize = size;
    s.CurrentY = y;
}

void MarkupRenderer::Root(const std::string& radicand, bool afterTerm) {
    if (afterTerm) S().CurrentX += Offset(o_.rootRoom);
    double y0 = S().CurrentY;
    double x0 = S().CurrentX;
    S().Print("  ", false);  // room for the radical sign
    S().CurrentY = y0;
    Cells cells = ToCells(radicand, kPartCells);
    bool tall = false;
    Scan(cells, false, &tall);
    double x1 = S().CurrentX;
    S().CurrentY -= Offset(o_.overlineUp);
    S().CurrentX = x0 + Offset(o_.overlineIndent);
    Run("_", x1);
    double x2 = S().CurrentX;
    S().CurrentY = y0;
    S().CurrentX = x0;
    // The sign and its extension are glyphs of the math font, whatever font the text is in.
    std::string font = S().FontName;
    S().FontName = kMathFont;
    if (tall) {
        S().CurrentY += o_.extensionDy;
        S().CurrentX += o_.extensionDx;
        S().Print("&", false);
        S().CurrentY += o_.tallSignDy;
        S().CurrentX -= 14;
    } else {
        S().CurrentX -= 2;
        S().CurrentY += o_.signDy;
    }
    S().Print("~", true);
    S().FontName = font;
    S().CurrentX = x2;
    S().CurrentY = y0;
}

}  // namespace oz::render
