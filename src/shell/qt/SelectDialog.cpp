/*
 * The Qt side of the topic chooser. SelectDialog builds the Topic tree and the Index tab and
 * forwards clicks, text changes and keys to frmSelect. QtSelectWindow creates the dialog, runs its
 * modal loop and tears it down, and answers frmSelect's questions about the node, list row, text
 * and tab. The frmSelect handlers can unload the chooser in the middle of an event. Destroy
 * therefore clears Alive first, and each forwarder checks it again after any call. keyMoving_
 * makes the highlight moves a key causes count as node clicks, while moves made in code do not.
 */
#include "shell/qt/SelectDialog.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace oz {

// Members are initialised in declaration order; TreeView1 comes before Tree, so Tree is built on
// the existing widget.
SelectDialog::SelectDialog(QWidget* parent)
    : QDialog(parent),
      SSTab1(new QTabWidget(this)),
      TreeView1(new ChooserTree(this)),
      Text1(new QLineEdit),
      IndexList(new QListWidget),
      Tree(TreeView1) {
    setWindowTitle(QStringLiteral("Choose problem type:"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    resize(440, 520);

    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setUniformRowHeights(true);
    SSTab1->addTab(TreeView1, QStringLiteral("Topic"));

    auto* index = new QWidget;
    auto* column = new QVBoxLayout(index);
    column->addWidget(Text1);
    column->addWidget(IndexList);
    // The index list is filled once, so its rows are the indexes ListIndex and SetListIndex use.
    for (const std::string& item : IndexItems()) IndexList->addItem(QString::fromStdString(item));
    Text1->installEventFilter(this);
    IndexList->installEventFilter(this);
    SSTab1->addTab(index, QStringLiteral("Index"));
    // The tab bar is filtered so that focus landing on it while the Index tab is open goes on to
    // the search box.
    SSTab1->tabBar()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    // Only highlight changes made while the tree handles a key count as node clicks here; mouse
    // clicks arrive through itemClicked, so none is reported twice.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (keyMoving_ && item && Alive) frmSelect::TreeView1_NodeClick(item->text(0).toStdString());
    });
    // Alive is checked again because the node click may already have unloaded the chooser.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (Alive) frmSelect::TreeView1_NodeClick(item->text(0).toStdString());
        if (Alive) frmSelect::TreeView1_Click();
    });
    // An expanded or collapsed folder becomes the highlighted node (without a node click).
    connect(TreeView1, &QTreeWidget::itemExpanded, this, &SelectDialog::Highlighted);
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, &SelectDialog::Highlighted);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Alive) frmSelect::Text1_Change(text.toStdString());
    });
    connect(IndexList, &QListWidget::itemDoubleClicked, this, [this] {
        if (Alive) frmSelect::IndexList_DblClick();
    });
    // Opening the index puts the cursor into its search box.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1) Text1->setFocus();
    });
}

// keyMoving_ is cleared around setCurrentItem, so this move is not reported as a node click, then
// restored for a key still being handled.
void SelectDialog::Highlighted(QTreeWidgetItem* item) {
    const bool moving = keyMoving_;
    keyMoving_ = false;
    TreeView1->setCurrentItem(item);
    keyMoving_ = moving;
}

// KeyDown always goes first. Esc is also sent as a key press and kept from the tree, and Enter is
// kept from the tree. Every other known or unknown key is left for the tree to move its highlight.
bool SelectDialog::TreeKeyDown(QKeyEvent* event) {
    const int16_t code = KeyCodeOf(event);
    frmSelect::TreeView1_KeyDown(code);
    if (!Alive) return false;
    if (code == 27) {
        int16_t KeyAscii = 27;
        frmSelect::TreeView1_KeyPress(KeyAscii);
        return false;
    }
    return code != 13;
}

// The tree ignores keys once the chooser is unloaded, and does nothing more when TreeKeyDown
// withholds the key.
void ChooserTree::keyPressEvent(QKeyEvent* event) {
    if (!dialog_->Alive) return;
    if (!dialog_->TreeKeyDown(event)) return;
    // Each highlight move the key makes is a node click.
    QPointer<SelectDialog> dialog(dialog_);
    dialog_->keyMoving_ = true;
    QTreeWidget::keyPressEvent(event);
    if (dialog) dialog_->keyMoving_ = false;
}

// Once unloaded, the dialog filters nothing and forwards nothing.
bool SelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!Alive) return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Returning false still lets the tab bar receive its focus event.
    if (watched == SSTab1->tabBar() && type == QEvent::FocusIn && SSTab1->currentIndex() == 1) {
        Text1->setFocus();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int16_t code = KeyCodeOf(key);
    // Enter and Esc in the search box are consumed, so Esc never reaches reject and Enter does not
    // press a default button.
    if (watched == Text1 && type == QEvent::KeyPress && (code == 13 || code == 27)) {
        int16_t KeyAscii = code;
        frmSelect::Text1_KeyPress(KeyAscii);
        return true;
    }
    if (watched == IndexList) {
        if (type == QEvent::KeyPress && (code == 13 || code == 27)) {
            int16_t KeyAscii = code;
            frmSelect::IndexList_KeyPress(KeyAscii);
            return true;
        }
        // Auto-repeat releases are skipped, so IndexList_KeyUp is sent only when the key is really
        // let go.
        if (type == QEvent::KeyRelease && !key->isAutoRepeat()) frmSelect::IndexList_KeyUp();
    }
    return QDialog::eventFilter(watched, event);
}

void SelectDialog::reject() {
    // Esc anywhere else in the window (the tab control) cancels.
    if (!Alive) return;
    // QDialog::reject is not called, so the window stays open unless frmSelect unloads it.
    int16_t KeyAscii = 27;
    frmSelect::SSTab1_KeyPress(KeyAscii);
}

void SelectDialog::closeEvent(QCloseEvent* event) {
    // The close box does what Esc does.
    if (Alive) frmSelect::Cancel();
    // The close is always accepted, whether or not the chooser was still alive.
    event->accept();
}

QtSelectWindow::~QtSelectWindow() {
    delete dialog_;
}

void QtSelectWindow::Create() {
    dialog_ = new SelectDialog(parent_);
}

// Alive is cleared first so that nothing is forwarded during teardown. In a modal loop, done only
// ends exec, and ShowModal deletes the dialog afterwards. Otherwise deleteLater waits until the
// current event is over.
void QtSelectWindow::Destroy() {
    if (!dialog_) return;
    dialog_->Alive = false;
    if (inModal_) {
        // Deleted once its modal loop has returned.
        dialog_->done(QDialog::Rejected);
    } else {
        dialog_->hide();
        dialog_->deleteLater();
        dialog_ = nullptr;
    }
}

void QtSelectWindow::ShowModal() {
    if (!dialog_) return;
    // inModal_ tells Destroy whether a modal loop is running, and thus whether to end it rather
    // than delete the dialog.
    inModal_ = true;
    dialog_->exec();
    inModal_ = false;
    // Closed by the platform in some other way: that is a cancel.
    if (IsLoaded()) frmSelect::Cancel();
    // Deleting a null pointer does nothing; after the delete, the QPointer becomes null.
    delete dialog_;
}

TopicTreeSink& QtSelectWindow::TreeView1() {
    return dialog_->Tree;
}

std::string QtSelectWindow::SelectedNodeText() const {
    // Without a dialog or a current item, the result is an empty string.
    QTreeWidgetItem* item = dialog_ ? dialog_->TreeView1->currentItem() : nullptr;
    return item ? item->text(0).toStdString() : std::string();
}

int16_t QtSelectWindow::ListIndex() const {
    // The result is -1 without a dialog; currentRow is also -1 when no row is current.
    return dialog_ ? static_cast<int16_t>(dialog_->IndexList->currentRow()) : -1;
}

void QtSelectWindow::SetListIndex(int16_t index) {
    if (!dialog_) return;
    dialog_->IndexList->setCurrentRow(index);
    // The list scrolls only when the row exists.
    if (QListWidgetItem* item = dialog_->IndexList->item(index)) dialog_->IndexList->scrollToItem(item);
}

void QtSelectWindow::SetText1(const std::string& text) {
    if (dialog_) dialog_->Text1->setText(QString::fromStdString(text));
}

void QtSelectWindow::SetTab(int16_t tab) {
    if (dialog_) dialog_->SSTab1->setCurrentIndex(tab);
}

}  // namespace oz
