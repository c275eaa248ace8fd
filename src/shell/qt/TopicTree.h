#pragma once
// A QTreeWidget filled by the catalogue: the chooser's tree and the practice-test builder's.
#include <QHash>
#include <QIcon>
#include <QString>

#include "shell/Catalogue.h"

class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace oz {

// The key code the catalogue's tree and index events expect (the letters and digits are their
// upper-case codes); 0 for a key they do not know.
int16_t KeyCodeOf(const QKeyEvent* event);

class QtTopicTree : public TopicTreeSink {
  public:
    explicit QtTopicTree(QTreeWidget* tree) : tree_(tree) {}
    void Clear() override;
    void Add(const std::string& Relative, const std::string& Key, const std::string& Text,
             const std::string& Image) override;
    QTreeWidgetItem* Node(const QString& key) const { return keyed_.value(key); }

    // The picture of a key ("book1", "book2"), from the program's resources.
    static QIcon Picture(const std::string& key);

  private:
    QTreeWidget* tree_;
    QHash<QString, QTreeWidgetItem*> keyed_;
};

}  // namespace oz
