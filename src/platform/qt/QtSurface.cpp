#include "platform/qt/QtSurface.h"

#include <cmath>

#include "platform/qt/Pictures.h"

namespace oz::qt {

QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ImageSurface::ImageSurface(int widthPixels, int heightPixels, std::string background, double dotsPerInch)
    : image_(widthPixels, heightPixels, QImage::Format_ARGB32_Premultiplied),
      background_(std::move(background)) {
    // 96 dots per inch on the screen: a 12-point font is 16 pixels high, as the sheets' offsets
    // expect.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    Cls();
}

ImageSurface::~ImageSurface() {
    if (painter_.isActive()) painter_.end();
}

QPainter& ImageSurface::Painter() {
    if (Changed) Changed();
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    return painter_;
}

void ImageSurface::Cls() {
    QPainter& p = Painter();
    p.fillRect(image_.rect(), ToQColor(BackColor));
    if (!background_.empty()) p.drawImage(0, 0, PictureCanvas(background_, image_.size()));
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

void ImageSurface::Refresh() {
    if (Changed) Changed();
}

void ImageSurface::UseExplanationUnits() {
    ClearScale();
}

const QImage& ImageSurface::Image() {
    if (painter_.isActive()) painter_.end();
    return image_;
}

bool ImageSurface::SavePng(const std::string& path) {
    return Image().save(QString::fromStdString(path), "PNG");
}

}  // namespace oz::qt
