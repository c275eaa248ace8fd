#pragma once
// The drawing surfaces over QPainter. Positions are in the surface's user units (pixels until a
// user scale is set), mapped to the device per axis; text is drawn at its point size on the
// device, so a page scaled unevenly never distorts the glyphs. A text's top-left corner is at
// (CurrentX, CurrentY).
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/Surface.h"
#include "platform/qt/CorvanthFont.h"

namespace oz::qt {

QColor ToQColor(Color color);
// Draws a keyed picture (an SVG of the resources) with its natural size at `topLeft`.
void PaintPicture(QPainter& painter, const std::string& key, QPointF topLeft);

// The drawing shared by every Qt surface; `Base` is Surface or PrinterSurface.
template <class Base>
class QtSurface : public Base {
  public:
    double TextWidth(const std::string& text) override { return Measure(text) / XFactor(); }
    double TextHeight(const std::string&) override { return Metrics().height() / YFactor(); }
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
        if (!IsMathFont(this->FontName)) {
            p.drawText(QPointF(at.x(), at.y() + fm.ascent()), QString::fromStdString(text));
            return;
        }
        MathGlyphs glyphs(fm);
        ForEachRun(text, [&](const std::string& run, bool special) {
            if (special) {
                glyphs.Draw(p, at, run[0], color);
                at.rx() += glyphs.Advance(run[0]);
                p.setPen(color);
            } else {
                QString s = QString::fromStdString(run);
                p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
                at.rx() += fm.horizontalAdvance(s);
            }
        });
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
    double Measure(const std::string& text) {
        const QFontMetricsF& fm = Metrics();
        if (!IsMathFont(this->FontName)) return fm.horizontalAdvance(QString::fromStdString(text));
        MathGlyphs glyphs(fm);
        double width = 0;
        ForEachRun(text, [&](const std::string& run, bool special) {
            width += special ? glyphs.Advance(run[0]) : fm.horizontalAdvance(QString::fromStdString(run));
        });
        return width;
    }
    // Splits a text into runs of ordinary characters and single special characters.
    template <class F>
    static void ForEachRun(const std::string& text, F&& f) {
        std::string run;
        for (char c : text) {
            if (!MathGlyphs::IsSpecial(c)) {
                run += c;
                continue;
            }
            if (!run.empty()) f(run, false), run.clear();
            f(std::string(1, c), true);
        }
        if (!run.empty()) f(run, false);
    }

    std::optional<double> width_, height_;
    std::optional<QFontMetricsF> metrics_;
    std::string metricsKey_;
    const QPaintDevice* metricsDevice_ = nullptr;
};

// A picture surface: the paper sheets (800 x 657 pixels, lined paper behind), the preview pages
// (a user scale of 800 x 600 over the picture's pixels) and the graph window's persistent image
// (a user scale with y up). Drawn at 96 dots per inch.
class ImageSurface : public QtSurface<Surface> {
  public:
    // `background` is the key of a picture drawn on a cleared surface, empty for plain white.
    ImageSurface(int widthPixels, int heightPixels, std::string background = "");
    ~ImageSurface() override;

    void Cls() override;
    void Refresh() override;
    // One user unit a point: the explanation window draws in points.
    void UsePoints();
    // The picture as drawn so far, for a widget to paint.
    const QImage& Image();
    // Called whenever the picture changes, so a widget showing it can schedule a repaint.
    std::function<void()> Changed;
    bool SavePng(const std::string& path);

  protected:
    QPainter& Painter() override;
    QPaintDevice& Device() override { return image_; }

  private:
    QImage image_;
    QPainter painter_;
    std::string background_;
};

}  // namespace oz::qt
