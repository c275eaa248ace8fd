#include "shell/qt/TopicTree.h"

#include <QTreeWidget>

#include "shell/qt/Pictures.h"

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
    return SvgIcon(QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(key)), 16);
}

}  // namespace oz
