/*
 * Turns an SVG resource into a QIcon holding pixmaps at the given size and at twice it, cached by
 * path and size.
 */
#include "shell/qt/Pictures.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The pictures live in the static UI library's resources, registered on first use.
static void RegisterPictures() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this helper sits outside oz.
    Q_INIT_RESOURCE(resources);
}

namespace oz {

QIcon SvgIcon(const QString& resource, int size) {
    // The static initializer runs the registration once, on the first call, before any resource is
    // read.
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    static QHash<QString, QIcon> cache;
    // The cache key pairs path and size, e.g. ":/pictures/book1.svg@16", so each size is its own
    // entry.
    const QString id = resource + QLatin1Char('@') + QString::number(size);
    auto it = cache.constFind(id);
    if (it != cache.constEnd()) return *it;
    QSvgRenderer svg(resource);
    QIcon icon;
    // For size 16, this gives a 16x16 and a 32x32 pixmap.
    for (int scale : {1, 2}) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    cache.insert(id, icon);
    return icon;
}

}  // namespace oz
