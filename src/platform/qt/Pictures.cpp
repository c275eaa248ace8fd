/*
 * Loads SVG pictures from the compiled resources once per folder and key, and caches what is drawn
 * from them. Images are kept by key, size and stretch, canvases by key, size, fill colour and
 * resolution, and icons by folder, key and size. Picture is the one loader. The other functions
 * render its result onto new surfaces and keep those surfaces in function-local static maps that
 * only grow, so a repeated request is a lookup.
 */
#include "platform/qt/Pictures.h"

#include <QHash>
#include <QPixmap>
#include <map>
#include <memory>
#include <tuple>

// The pictures live in the static UI library's resources, registered on first use.
static void RegisterPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace oz::qt {

QSvgRenderer* Picture(const std::string& key, const char* folder) {
    // The comma expression registers the resources once, on the first call, as static local
    // initialization runs only once.
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<QSvgRenderer>> parsed;
    // A new key gets an empty slot; a key without a resource still gets a renderer that stays
    // cached and invalid, so later calls return null without loading again.
    auto& svg = parsed[{folder, key}];
    if (!svg)
        svg = std::make_unique<QSvgRenderer>(
            QStringLiteral(":/%1/%2.svg").arg(QLatin1String(folder), QString::fromStdString(key)));
    return svg->isValid() ? svg.get() : nullptr;
}

void PaintPicture(QPainter& painter, const std::string& key, QPointF topLeft) {
    if (QSvgRenderer* svg = Picture(key)) svg->render(&painter, QRectF(topLeft, svg->defaultSize()));
}

void PaintPicture(QPainter& painter, const std::string& key, const QRectF& rect) {
    if (QSvgRenderer* svg = Picture(key)) svg->render(&painter, rect);
}

namespace {

// A picture drawn on a transparent image: stretched over it, or at its own size from its corner.
QImage Drawn(const std::string& key, QSize size, bool stretch) {
    static std::map<std::tuple<std::string, int, int, bool>, QImage> drawn;
    const auto id = std::make_tuple(key, size.width(), size.height(), stretch);
    if (auto it = drawn.find(id); it != drawn.end()) return it->second;
    QSvgRenderer* svg = Picture(key);
    if (!svg) return {};
    // An invalid size, as PictureImage's default gives, means the picture's own size.
    QImage image(size.isValid() ? size : svg->defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg->render(&p, stretch ? QRectF(QPointF(0, 0), QSizeF(image.size()))
                            : QRectF(QPointF(0, 0), svg->defaultSize()));
    p.end();
    drawn[id] = image;
    return image;
}

}  // namespace

QImage PictureImage(const std::string& key, QSize size) {
    return Drawn(key, size, true);
}

QImage PictureCanvas(const std::string& key, QSize canvas, QColor under, int dotsPerMeter) {
    static std::map<std::tuple<std::string, int, int, QRgb, int>, QImage> drawn;
    const auto id = std::make_tuple(key, canvas.width(), canvas.height(), under.rgba(), dotsPerMeter);
    if (auto it = drawn.find(id); it != drawn.end()) return it->second;
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(under);
    QPainter p(&image);
    // Not stretched: the picture at its own size on a transparent image as large as the canvas,
    // laid over the fill.
    p.drawImage(0, 0, Drawn(key, canvas, false));
    p.end();
    drawn[id] = image;
    return image;
}

QIcon PictureIcon(const std::string& key, int size, const char* folder) {
    static QHash<QString, QIcon> icons;
    const QString id =
        QStringLiteral("%1/%2@%3").arg(QLatin1String(folder), QString::fromStdString(key)).arg(size);
    auto it = icons.constFind(id);
    if (it != icons.constEnd()) return *it;
    QSvgRenderer* svg = Picture(key, folder);
    QIcon icon;
    // Scales 1 and 2: size 16 gives a 16- and a 32-pixel image. A missing picture leaves both
    // transparent, and that blank icon is cached too.
    for (int scale : {1, 2}) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (svg) svg->render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    icons.insert(id, icon);
    return icon;
}

}  // namespace oz::qt
