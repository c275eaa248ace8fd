#pragma once
// The practice-test builder's window, "Practice Test": the catalogue's tree and its index on two
// tabs, the test outline's ten rows, the three heading lines and the two commands. Its events go
// to frmPracticeTest; its rows show what frmPracticeTest::Rows holds.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <array>

#include "printing/frmPracticeTest.h"
#include "shell/qt/TopicTree.h"

namespace oz::qt {

class PracticeTestDialog;

// The tree hands each key to the builder before it moves its highlight. It is never narrower than
// its widest row with every folder open, beside the scroll bar the open tree needs, so that no
// name is cut however the folders stand.
class PracticeTree : public QTreeWidget {
  public:
    explicit PracticeTree(PracticeTestDialog* dialog) : dialog_(dialog) {}
    QSize minimumSizeHint() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    PracticeTestDialog* dialog_;
};

class PracticeTestDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PracticeTestDialog(QWidget* parent = nullptr);
    ~PracticeTestDialog() override;

    QTabWidget* SSTab1;
    PracticeTree* TreeView1;
    QListWidget* IndexList;
    QGroupBox* Frame4;  // "Test Outline"
    QLabel *Label2, *Label3, *Label4;
    std::array<QLineEdit*, frmPracticeTest::kRowCount> Text4;
    std::array<QComboBox*, frmPracticeTest::kRowCount> Combo1;
    std::array<QCheckBox*, frmPracticeTest::kRowCount> Check1;
    std::array<QPushButton*, frmPracticeTest::kRowCount> Command4;
    QGroupBox* Frame1;  // "Print Heading"
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton* Command2;  // "Create Practice Test"
    QPushButton* Command1;  // "Cancel"

  private:
    friend class PracticeTree;
    // The rows' topic boxes show the rows as the builder's logic left them.
    void ShowRows();
    // The selected node's text, and whether it is a category or a folder.
    std::string SelectedText() const;
    bool SelectedHasChildren() const;
    void Create();

    QtTopicTree tree_;
};

}  // namespace oz::qt
