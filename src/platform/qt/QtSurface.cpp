#include "platform/qt/QtSurface.h"

#include <QSvgRenderer>
#include <cmath>
#include <map>

// The pictures are compiled into the static UI library; make sure they are registered even when
// nothing else in the program has touched the resources yet.
static void RegisterPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace oz::qt {

QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void PaintPicture(QPainter& painter, const std::string& key, QPointF topLeft) {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(key)));
    if (!svg.isValid()) return;
    svg.render(&painter, QRectF(topLeft, svg.defaultSize()));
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
    if (!background_.empty()) {
        // Every sheet is cleared to the same picture, often: it is drawn once and then copied.
        static std::map<std::string, QImage> drawn;
        auto it = drawn.find(background_);
        if (it == drawn.end() || it->second.size() != image_.size()) {
            QImage picture(image_.size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            PaintPicture(painter, background_, {0, 0});
            painter.end();
            it = drawn.insert_or_assign(background_, std::move(picture)).first;
        }
        p.drawImage(0, 0, it->second);
    }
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
