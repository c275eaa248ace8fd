#include "platform/qt/QtSurface.h"

#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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
    dirty_ = true;
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    return painter_;
}

void ImageSurface::Cls() {
    QPainter& p = Painter();
    if (background_.empty()) {
        p.fillRect(image_.rect(), ToQColor(BackColor));
    } else {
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
        if (base_.size() != image_.size()) {
            base_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
            base_.setDotsPerMeterX(image_.dotsPerMeterX());
            base_.setDotsPerMeterY(image_.dotsPerMeterY());
        }
        base_.fill(ToQColor(BackColor));
        QPainter under(&base_);
        under.drawImage(0, 0, it->second);
        under.end();
        // The top-right corner is ruled by nothing: the paper's own colour.
        paperColour_ = base_.pixel(base_.width() - 1, 0);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(image_.rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

// The sheet as shown: the paper, knocked out to its own colour within two pixels of any ink, and
// the drawing over it.
void ImageSurface::Compose() {
    constexpr int kHalo = 2;
    constexpr int kInkAlpha = 32;
    const int w = image_.width(), h = image_.height();
    composed_ = base_.copy();
    // Ink dilated along each row, then down the columns.
    std::vector<uint8_t> across(static_cast<size_t>(w) * h, 0);
    std::vector<bool> rowInk(static_cast<size_t>(h), false);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        uint8_t* out = &across[static_cast<size_t>(y) * w];
        int last = -kHalo - 1;  // the last inked column
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) >= kInkAlpha) {
                last = x;
                rowInk[y] = true;
                for (int k = std::max(0, x - kHalo); k < x; ++k) out[k] = 1;
            }
            if (x - last <= kHalo) out[x] = 1;
        }
    }
    for (int y = 0; y < h; ++y) {
        bool near = false;
        for (int k = std::max(0, y - kHalo); k <= std::min(h - 1, y + kHalo) && !near; ++k) near = rowInk[k];
        if (!near) continue;
        auto* line = reinterpret_cast<QRgb*>(composed_.scanLine(y));
        for (int x = 0; x < w; ++x) {
            for (int k = std::max(0, y - kHalo); k <= std::min(h - 1, y + kHalo); ++k) {
                if (across[static_cast<size_t>(k) * w + x]) {
                    line[x] = paperColour_;
                    break;
                }
            }
        }
    }
    QPainter over(&composed_);
    over.drawImage(0, 0, image_);
}

void ImageSurface::Refresh() {
    if (Changed) Changed();
}

void ImageSurface::UseExplanationUnits() {
    ClearScale();
}

const QImage& ImageSurface::Image() {
    if (painter_.isActive()) painter_.end();
    if (background_.empty()) return image_;
    if (dirty_) Compose();
    dirty_ = false;
    return composed_;
}

bool ImageSurface::SavePng(const std::string& path) {
    return Image().save(QString::fromStdString(path), "PNG");
}

}  // namespace oz::qt
