/*
 * Fills a QTreeWidget from the catalogue's Clear and Add calls. A hash from each node's key to its
 * item lets later Adds hang children under it. KeyCodeOf turns Qt keys into the codes the
 * catalogue's tree and index handlers expect.
 */
#include "shell/qt/TopicTree.h"

#include <QKeyEvent>
#include <QTreeWidget>

#include "platform/qt/Pictures.h"

namespace oz {

int16_t KeyCodeOf(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        default:
            // Codes under 128 pass through, e.g. Key_A is 65, the code of "A"; any other key gives
            // 0.
            return event->key() < 128 ? static_cast<int16_t>(event->key()) : 0;
    }
}

void QtTopicTree::Clear() {
    tree_->clear();
    // Both are cleared together, so no key is left pointing at a deleted item.
    keyed_.clear();
}

void QtTopicTree::Add(const std::string& Relative, const std::string& Key, const std::string& Text,
                      const std::string& Image) {
    // An empty or unknown Relative gives null, so the node becomes a top-level item.
    QTreeWidgetItem* parent = Relative.empty() ? nullptr : keyed_.value(QString::fromStdString(Relative));
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, QString::fromStdString(Text));
    item->setIcon(0, Picture(Image));
    // Nodes without a key cannot be parents; a repeated key now maps to the newest item.
    if (!Key.empty()) keyed_.insert(QString::fromStdString(Key), item);
}

QIcon QtTopicTree::Picture(const std::string& key) {
    return qt::PictureIcon(key, 16);
}

}  // namespace oz
