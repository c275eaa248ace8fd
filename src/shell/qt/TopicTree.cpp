#include "shell/qt/TopicTree.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTreeWidget>

// The pictures live in the static UI library's resources, registered on first use.
static void RegisterPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace oz {

void QtTopicTree::Clear() {
    tree_->clear();
    keyed_.clear();
}

void QtTopicTree::Add(const std::string& Relative, const std::string& Key, const std::string& Text,
                      const std::string& Image) {
    QTreeWidgetItem* parent = Relative.empty() ? nullptr : keyed_.value(QString::fromStdString(Relative));
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, QString::fromStdString(Text));
    item->setIcon(0, Picture(Image));
    if (!Key.empty()) keyed_.insert(QString::fromStdString(Key), item);
}

QIcon QtTopicTree::Picture(const std::string& key) {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    static QHash<QString, QIcon> cache;
    const QString name = QString::fromStdString(key);
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    // Drawn once at two sizes so that the tree stays sharp on a scaled screen.
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    cache.insert(name, icon);
    return icon;
}

}  // namespace oz
