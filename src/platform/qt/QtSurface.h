#pragma once
// The drawing surfaces over QPainter. Positions are in the surface's user units (pixels until a
// user scale is set), mapped to the device per axis; text is drawn at its point size on the
// device, so a page scaled unevenly never distorts the glyphs. A text's character cell (see
// CellOf) has its top-left corner at (CurrentX, CurrentY).
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Surface.h"
#include "platform/qt/CorvanthFont.h"
#include "platform/qt/Pictures.h"

namespace oz::qt {

QColor ToQColor(Color color);

// The drawing shared by every Qt surface; `Base` is Surface or PrinterSurface.
template <class Base>
class QtSurface : public Base {
  public:
    // Advances by what was drawn: a "-" drawn as a hyphen after the word before it is narrower
    // than the minus sign the same text measures on its own.
    void Print(const std::string& text, bool lineBreak = true) override {
        drawnAdvance_ = 0;
        if (!text.empty()) this->DrawText(this->CurrentX, this->CurrentY, text);
        if (lineBreak) {
            this->CurrentY += TextHeight(text);
            this->CurrentX = this->scaleLeft_;
        } else {
            this->CurrentX += drawnAdvance_ / XFactor();
        }
    }
    double TextWidth(const std::string& text) override { return Measure(text, {}) / XFactor(); }
    double TextHeight(const std::string&) override { return Cell().height * Em() / YFactor(); }
    void Line(double x1, double y1, double x2, double y2, Color color) override {
        QPainter& p = Painter();
        p.setPen(QPen(ToQColor(color), this->DrawWidth));
        p.drawLine(Map(x1, y1), Map(x2, y2));
    }
    void Circle(double x, double y, double radius, Color color) override {
        QPainter& p = Painter();
        p.setPen(QPen(ToQColor(color), this->DrawWidth));
        if (this->FillStyle == Surface::Fill::Solid) {
            p.setBrush(ToQColor(this->FillColor));
        } else {
            p.setBrush(Qt::NoBrush);
        }
        double r = std::abs(radius * XFactor());
        p.drawEllipse(Map(x, y), r, r);
    }
    void DrawPicture(const std::string& key, double x, double y) override {
        PaintPicture(Painter(), key, Map(x, y));
    }
    void Scale(double left, double top, double width, double height) override {
        this->scaleLeft_ = left;
        this->scaleTop_ = top;
        width_ = width;
        height_ = height;
    }

  protected:
    virtual QPainter& Painter() = 0;
    virtual QPaintDevice& Device() = 0;

    void DrawText(double x, double y, const std::string& text) override {
        QPainter& p = Painter();
        p.setFont(Font());
        QColor color = ToQColor(this->ForeColor);
        p.setPen(color);
        QPointF at = Map(x, y);
        const QFontMetricsF& fm = Metrics();
        const TextCell cell = Cell();
        // Baselines on whole device rows: the bars and the glyphs then keep their distances.
        const double baseline = std::round(at.y() + cell.ascent * Em());
        MathGlyphs glyphs(fm, cell, Em(), this->FontName);
        // A text drawn where the last one ended goes on with its word.
        const QPointF start = at;
        const bool continues =
            std::abs(at.x() - lastEnd_.x()) < 0.5 && std::abs(baseline - lastEnd_.y()) < 0.5;
        SignContext before = continues ? before_ : SignContext{};
        ForEachRun(glyphs, text, before, [&](const std::string& run, bool special) {
            char c = run[0];
            if (c == '_') {
                // The low line, in every face: it fills its advance so that a run is one bar.
                double advance = LowLineAdvance(Em());
                double top = LowLineTop(cell, Em(), baseline);
                double thickness = LowLineThickness(Em());
                // On whole device columns too, so that the glyphs of a run leave no seams.
                double left = std::round(at.x()), right = std::round(at.x() + advance);
                p.fillRect(QRectF(left, top, right - left, thickness), color);
                NoteBar(at.x(), top + thickness / 2, advance);
                at.rx() += advance;
                return;
            }
            barRunEnd_.reset();
            if (special) {
                std::optional<QPointF> next = glyphs.Draw(p, at.x(), baseline, c, color, join_);
                if (c == '~' || c == '&') join_ = next;
                at.rx() += glyphs.Advance(c);
                p.setPen(color);
            } else {
                QString s = QString::fromStdString(run);
                p.drawText(QPointF(at.x(), baseline), s);
                at.rx() += fm.horizontalAdvance(s);
            }
        });
        drawnAdvance_ = at.x() - start.x();
        lastEnd_ = QPointF(at.x(), baseline);
        before_ = before;
    }

    // Device units per user unit.
    double XFactor() { return width_ ? Device().width() / *width_ : 1.0; }
    double YFactor() { return height_ ? Device().height() / *height_ : 1.0; }
    QPointF Map(double x, double y) {
        return {(x - this->scaleLeft_) * XFactor(), (y - this->scaleTop_) * YFactor()};
    }
    void ClearScale() { width_.reset(), height_.reset(), this->scaleLeft_ = 0, this->scaleTop_ = 0; }

  private:
    QFont Font() { return MapFont(this->FontName, this->FontSize, this->FontBold); }
    TextCell Cell() const {
        return CellOf(this->FontName, this->FontSize, this->FontBold,
                      std::is_base_of_v<PrinterSurface, Base>);
    }
    // The font's size in device pixels.
    double Em() { return std::max(this->FontSize, 1.0) * Device().logicalDpiY() / 72.0; }
    // A bar drawn at (x, centre y): the first of a run is where a radical sign must reach.
    void NoteBar(double x, double y, double advance) {
        bool continues = barRunEnd_ && std::abs(*barRunEnd_ - x) < 0.01 && std::abs(barRunY_ - y) < 0.01;
        if (!continues) join_ = QPointF(x, y);
        barRunEnd_ = x + advance;
        barRunY_ = y;
    }
    const QFontMetricsF& Metrics() {
        std::string key =
            this->FontName + '\n' + std::to_string(this->FontSize) + (this->FontBold ? "b" : "");
        if (!metrics_ || key != metricsKey_ || &Device() != metricsDevice_) {
            metrics_.emplace(Font(), &Device());
            metricsKey_ = key;
            metricsDevice_ = &Device();
        }
        return *metrics_;
    }
    double Measure(const std::string& text, SignContext before) {
        const QFontMetricsF& fm = Metrics();
        MathGlyphs glyphs(fm, Cell(), Em(), this->FontName);
        double width = 0;
        ForEachRun(glyphs, text, before, [&](const std::string& run, bool special) {
            if (run == "_") {
                width += LowLineAdvance(Em());
            } else if (special) {
                width += glyphs.Advance(run[0]);
            } else {
                width += fm.horizontalAdvance(QString::fromStdString(run));
            }
        });
        return width;
    }
    // Splits a text into runs of ordinary characters and single special characters. `before` holds
    // what the characters just before make of a sign (it is left holding the text's end): a hyphen
    // or an exponent's sign is drawn as ordinary text.
    template <class F>
    static void ForEachRun(const MathGlyphs& glyphs, const std::string& text, SignContext& before, F&& f) {
        std::string run;
        for (char c : text) {
            if (before.Tight(c) || !glyphs.IsSpecial(c)) {
                run += c;
                continue;
            }
            if (!run.empty()) f(run, false), run.clear();
            f(std::string(1, c), true);
        }
        if (!run.empty()) f(run, false);
    }

    std::optional<double> width_, height_;
    // The advance of the last text drawn, and where it ended (device pixels, on its baseline) with
    // what its last characters make of a sign after them.
    double drawnAdvance_ = 0;
    QPointF lastEnd_{-1e9, -1e9};
    SignContext before_;
    // Where the next radical sign or extension joins its overline, in device pixels; the end of
    // the bar run being drawn.
    std::optional<QPointF> join_;
    std::optional<double> barRunEnd_;
    double barRunY_ = 0;
    std::optional<QFontMetricsF> metrics_;
    std::string metricsKey_;
    const QPaintDevice* metricsDevice_ = nullptr;
};

// A picture surface: the paper sheets (800 x 657 pixels, lined paper behind), the preview pages
// (a user scale of 800 x 600 over the picture's pixels) and the graph window's persistent image
// (a user scale with y up). Drawn at 96 dots per inch. Over a background picture the drawing is
// kept apart from it and laid on top with a halo of the paper's own colour, so no rule of the
// paper runs through the ink.
class ImageSurface : public QtSurface<Surface> {
  public:
    // `background` is the key of a picture drawn on a cleared surface, empty for plain white. A
    // picture for the printer is drawn finer than the screen's 96 dots per inch.
    ImageSurface(int widthPixels, int heightPixels, std::string background = "", double dotsPerInch = 96);
    ~ImageSurface() override;

    void Cls() override;
    void Refresh() override;
    // The explanation window's drawing unit. It is the pixel, not the point: the window's routine
    // lays its lines out with the renderer's offsets (one font size, 1.5 font sizes up to an
    // overline, 9 and 16 for a tall radical), which were made for the sheets' pixels with a
    // 12-point font 16 pixels high; taken in points they come out a third larger against the
    // glyphs, and overlines and denominators float away from the text they belong to.
    void UseExplanationUnits();
    // The picture as drawn so far, for a widget to paint.
    const QImage& Image();
    // Called whenever the picture changes, so a widget showing it can schedule a repaint.
    std::function<void()> Changed;
    bool SavePng(const std::string& path);

  protected:
    QPainter& Painter() override;
    QPaintDevice& Device() override { return Layer(); }

  private:
    void Compose();
    // The drawing layer, made when the surface is first drawn on or measured.
    QImage& Layer();

    QSize size_;
    int dotsPerMeter_;
    // What was drawn (over a background: on a transparent layer of its own).
    QImage image_;
    QPainter painter_;
    std::string background_;
    // Over a background: the cleared sheet, the paper's colour, and the picture shown.
    QImage base_;
    QRgb paperColour_ = 0;
    QImage composed_;
    std::vector<uint8_t> across_;  // the composition's ink, dilated along the rows
    bool dirty_ = true;
    // Over a background: cleared, and not drawn on since; the drawing layer holds stale pixels.
    bool inkless_ = false;
};

}  // namespace oz::qt
