#pragma once
// The topic chooser "Choose problem type:": a tree of the catalogue on the tab "Topic" and the
// alphabetical index with its search box on the tab "Index". The widgets only forward their
// events to frmSelect; QtSelectWindow is the chooser's one instance, created on load and
// destroyed on unload.
#include <QDialog>
#include <QPointer>
#include <QTreeWidget>

#include "shell/frmSelect.h"
#include "shell/qt/TopicTree.h"

class QLineEdit;
class QListWidget;
class QTabWidget;

namespace oz {

class SelectDialog;

// The tree passes each key to the chooser before it moves its highlight.
class ChooserTree : public QTreeWidget {
  public:
    explicit ChooserTree(SelectDialog* dialog) : dialog_(dialog) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    SelectDialog* dialog_;
};

class SelectDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SelectDialog(QWidget* parent);

    QTabWidget* SSTab1;
    ChooserTree* TreeView1;
    QLineEdit* Text1;
    QListWidget* IndexList;
    QtTopicTree Tree;
    // Cleared once the chooser is unloaded: the widgets then forward nothing more.
    bool Alive = true;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class ChooserTree;
    // The tree's key down; false when the tree is not to handle the key itself.
    bool TreeKeyDown(QKeyEvent* event);
    void Highlighted(QTreeWidgetItem* item);

    // A key is being handled by the tree: the highlight moves it makes are node clicks.
    bool keyMoving_ = false;
};

class QtSelectWindow : public frmSelect::SelectWindow {
  public:
    explicit QtSelectWindow(QWidget* parent) : parent_(parent) {}
    ~QtSelectWindow() override;
    SelectDialog* Dialog() const { return dialog_; }

    TopicTreeSink& TreeView1() override;
    std::string SelectedNodeText() const override;
    int16_t ListIndex() const override;
    void SetListIndex(int16_t index) override;
    void SetText1(const std::string& text) override;
    void SetTab(int16_t tab) override;

  protected:
    void Create() override;
    void Destroy() override;
    void ShowModal() override;

  private:
    QWidget* parent_;
    QPointer<SelectDialog> dialog_;
    bool inModal_ = false;
};

}  // namespace oz
