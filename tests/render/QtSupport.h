#pragma once
// Real Qt surfaces for the renderer tests (sheets, explanation window, printed pages, preview
// pages) and the ink measurements the pixel checks make on them.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <array>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "Support.h"
#include "platform/qt/QtSurface.h"
#include "render/PaperHooks.h"

namespace oz::testing {

inline std::string OutputDir() {
    std::string dir = std::string(OZ_TEST_OUTPUT_DIR) + "/render";
    QDir().mkpath(QString::fromStdString(dir));
    return dir;
}

// Ten real sheets, placed as the workspace would. The first is made at once; the others when the
// renderer first turns to them, since most drawings never leave the first.
class ImagePaper : public PaperHooks {
  public:
    explicit ImagePaper(const std::string& background) : background_(background) {
        Made(0).CurrentY = 81;
        SetPaperHooks(this);
        PaperPage = 0;
    }
    ~ImagePaper() override { SetPaperHooks(nullptr); }
    Surface& Sheet(int page) override { return Made(page); }
    QImage Image(int page) { return Made(page).Image(); }

    std::array<std::unique_ptr<qt::ImageSurface>, kSheetCount> sheets;

  private:
    qt::ImageSurface& Made(int page) {
        auto& s = sheets.at(static_cast<size_t>(page));
        if (!s) {
            s = std::make_unique<qt::ImageSurface>(800, 657, background_);
            s->FontName = "CorvanthFont";
            s->FontSize = 12;
        }
        return *s;
    }
    std::string background_;
};

// The preview's page pictures as the preview window sets them up: 800 x 600 units, 8 points.
struct PreviewPages {
    std::vector<std::unique_ptr<qt::ImageSurface>> pages;
    std::vector<Surface*> ptrs;
    explicit PreviewPages(int count = kPreviewPageCount) {
        for (int p = 0; p < count; ++p) {
            pages.push_back(std::make_unique<qt::ImageSurface>(800, 600));
            pages.back()->Scale(0, 0, 800, 600);
            pages.back()->FontSize = 8;
            ptrs.push_back(pages.back().get());
        }
        PreviewPage = PreviewLastPage = 0;
    }
};

// The printer's drawing on letter-size page images at 100 dots per inch: the printer's own
// drawing code, on pages that can be looked at.
class PageImages : public qt::QtSurface<PrinterSurface> {
  public:
    std::vector<QImage> pages;
    PageImages() { NewPage(); }
    ~PageImages() override {
        if (painter_.isActive()) painter_.end();
    }
    void NewPage() override {
        if (painter_.isActive()) painter_.end();
        pages.emplace_back(850, 1100, QImage::Format_RGB32);
        pages.back().setDotsPerMeterX(3937);
        pages.back().setDotsPerMeterY(3937);
        pages.back().fill(Qt::white);
        painter_.begin(&pages.back());
        painter_.setRenderHint(QPainter::Antialiasing);
        CurrentX = scaleLeft_;
        CurrentY = scaleTop_;
    }
    void EndDoc() override { painter_.end(); }
    void Cls() override {}
    std::string DeviceName() const override { return "images"; }
    void PaintPicture(Surface&, double, double) override {}
    void AbandonDoc() override {
        if (painter_.isActive()) painter_.end();
    }
    QImage Image() {
        if (painter_.isActive()) painter_.end();
        return pages.back();
    }

  protected:
    QPainter& Painter() override {
        if (!painter_.isActive()) painter_.begin(&pages.back());
        return painter_;
    }
    QPaintDevice& Device() override { return pages.back(); }

  private:
    QPainter painter_;
};

// The surfaces that draw step markup. The printer draws step lines in the math font and
// explanations in "Book Antiqua" 10: both are checked.
enum class Kind { Paper, Window, Printer, PrintedExplanation, Preview };

inline const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Paper:
            return "paper";
        case Kind::Window:
            return "explanation window";
        case Kind::Printer:
            return "printed page";
        case Kind::PrintedExplanation:
            return "printed explanation";
        default:
            return "preview page";
    }
}

// Dark enough to be a glyph's ink (the ruling and antialiased fringes are lighter): qGray's
// weights.
inline bool InkColour(QRgb c) {
    return (((c >> 16) & 0xff) * 11 + ((c >> 8) & 0xff) * 16 + (c & 0xff) * 5) / 32 < 140;
}
inline bool Ink(const QImage& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && InkColour(img.pixel(x, y));
}
// A picture read row by row, each pixel as pixel() reads it, for the walks over whole pages.
class InkReader {
  public:
    explicit InkReader(const QImage& img)
        : image_(img.depth() == 32 ? img : img.convertToFormat(QImage::Format_ARGB32)),
          premultiplied_(image_.format() == QImage::Format_ARGB32_Premultiplied) {}
    const QRgb* Row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }
    bool Ink(const QRgb* row, int x) const {
        QRgb c = row[x];
        if (premultiplied_ && qAlpha(c) != 255) c = qUnpremultiply(c);
        return InkColour(c);
    }

  private:
    QImage image_;
    bool premultiplied_;
};

struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    void Add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
    }
};

inline InkBox BoxOf(const QImage& img, QRect area) {
    InkBox box;
    area = area.intersected(img.rect());
    const InkReader read(img);
    const int left = area.left(), right = area.right();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* row = read.Row(y);
        int first = -1, last = -1;
        for (int x = left; x <= right; ++x) {
            if (read.Ink(row, x)) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first >= 0) box.Add(first, y), box.Add(last, y);
    }
    return box;
}

// The ink reached from `from` by steps of at most `reach` pixels each way (1: touching pixels).
inline InkBox Connected(const QImage& img, QPoint from, int reach = 1) {
    InkBox box;
    std::vector<bool> seen(static_cast<size_t>(img.width() * img.height()));
    std::queue<QPoint> todo;
    todo.push(from);
    while (!todo.empty()) {
        QPoint p = todo.front();
        todo.pop();
        if (!img.rect().contains(p)) continue;
        auto k = static_cast<size_t>(p.y() * img.width() + p.x());
        if (seen[k] || !Ink(img, p.x(), p.y())) continue;
        seen[k] = true;
        box.Add(p.x(), p.y());
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) todo.push(p + QPoint(dx, dy));
        }
    }
    return box;
}

}  // namespace oz::testing
