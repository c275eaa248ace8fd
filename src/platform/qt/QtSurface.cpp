#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt/Pictures.h"

namespace oz::qt {

QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// 96 dots per inch on the screen: a 12-point font is 16 pixels high, as the sheets' offsets expect.
ImageSurface::ImageSurface(int widthPixels, int heightPixels, std::string background, double dotsPerInch)
    : size_(widthPixels, heightPixels),
      dotsPerMeter_(static_cast<int>(std::lround(dotsPerInch / 0.0254))),
      background_(std::move(background)) {
    Cls();
}

QImage& ImageSurface::Layer() {
    if (image_.isNull()) {
        image_ = QImage(size_, QImage::Format_ARGB32_Premultiplied);
        image_.setDotsPerMeterX(dotsPerMeter_);
        image_.setDotsPerMeterY(dotsPerMeter_);
    }
    return image_;
}

ImageSurface::~ImageSurface() {
    if (painter_.isActive()) painter_.end();
}

QPainter& ImageSurface::Painter() {
    if (Changed) Changed();
    dirty_ = true;
    if (!painter_.isActive()) {
        painter_.begin(&Layer());
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    if (inkless_) {
        inkless_ = false;
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
        painter_.fillRect(image_.rect(), Qt::transparent);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    return painter_;
}

void ImageSurface::Cls() {
    if (background_.empty()) {
        Painter().fillRect(QRect(QPoint(0, 0), size_), ToQColor(BackColor));
    } else {
        // The drawing layer is emptied when it is next drawn on: a sheet cleared and left blank,
        // as most of a workspace's ten are, shows the paper and touches no pixel of a layer.
        if (Changed) Changed();
        dirty_ = true;
        inkless_ = true;
        base_ = PictureCanvas(background_, size_, ToQColor(BackColor), dotsPerMeter_);
        // The top-right corner is ruled by nothing: the paper's own colour.
        paperColour_ = base_.pixel(base_.width() - 1, 0);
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
    if (inkless_) return base_;
    if (dirty_) Compose();
    dirty_ = false;
    return composed_;
}

bool ImageSurface::SavePng(const std::string& path) {
    return Image().save(QString::fromStdString(path), "PNG");
}

}  // namespace oz::qt
