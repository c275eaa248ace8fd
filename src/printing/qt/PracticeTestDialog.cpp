/*
 * Builds the Qt window for the practice-test builder and wires each control to frmPracticeTest,
 * which holds the state. The constructor calls Form_Load before creating widgets, because the
 * heading boxes are filled from the TestHeadings it sets. WA_DeleteOnClose makes every close,
 * Cancel included, run the destructor and with it Form_Unload, which puts the workspace back.
 * Combo boxes, check boxes and heading edits write straight into Rows and TestHeadings. Topic
 * picks go through the builder's handlers, after which ShowRows copies Rows into the read-only
 * topic boxes.
 */
#include "printing/qt/PracticeTestDialog.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Windows.h"
#include "platform/qt/CorvanthFont.h"
#include "shell/Catalogue.h"

namespace oz::qt {

namespace pt = frmPracticeTest;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

void PracticeTree::keyPressEvent(QKeyEvent* event) {
    // The builder sees the key before the base class moves the highlight, so Enter acts on the
    // node highlighted when it was pressed. Up, Right and Down set ArrowNav, and any other key
    // clears it.
    if (pt::TreeView1_KeyDown(KeyCodeOf(event), dialog_->SelectedText(), dialog_->SelectedHasChildren()))
        dialog_->ShowRows();
    QTreeWidget::keyPressEvent(event);
}

QSize PracticeTree::minimumSizeHint() const {
    int widest = 0;
    // A recursive lambda that is passed itself as self. It visits every item, folded or not, and
    // measures its text plus one indentation step per level.
    const auto rows = [&](const auto& self, const QTreeWidgetItem* item, int depth) -> void {
        // Top-level items count as depth 1 when the root is decorated, since the decoration takes
        // an indentation step.
        widest = std::max(widest, indentation() * depth + sizeHintForIndex(indexFromItem(item)).width());
        for (int i = 0; i < item->childCount(); ++i) self(self, item->child(i), depth + 1);
    };
    for (int i = 0; i < topLevelItemCount(); ++i) rows(rows, topLevelItem(i), rootIsDecorated() ? 1 : 0);
    const int width = widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // The hint only ever widens the base hint; its height stays the base's.
    return QTreeWidget::minimumSizeHint().expandedTo(QSize(width, 0));
}

PracticeTestDialog::PracticeTestDialog(QWidget* parent)
    : QDialog(parent), TreeView1(new PracticeTree(this)), tree_(TreeView1) {
    setObjectName(kPracticeTestWindow);
    setWindowTitle(pt::kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Deleting on close is what runs the destructor, and so Form_Unload, after Cancel or the title
    // bar's close.
    setAttribute(Qt::WA_DeleteOnClose);

    // The system locale's short date becomes the third heading. This must run before the heading
    // boxes below read TestHeadings.
    pt::Form_Load(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setUniformRowHeights(true);
    BuildTopicTree(tree_, false);
    SSTab1->addTab(TreeView1, QStringLiteral("Topic"));
    IndexList = new QListWidget;
    IndexList->setObjectName("IndexList");
    for (const std::string& text : IndexItems()) {
        auto* item = new QListWidgetItem(Q(text), IndexList);
        // Items are checkable but not editable; a check change fires itemChanged, which is handled
        // below.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    SSTab1->addTab(IndexList, QStringLiteral("Index"));
    SSTab1->setCurrentIndex(0);

    Frame4 = new QGroupBox(QStringLiteral("Test Outline"), this);
    auto* grid = new QGridLayout(Frame4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    Label2 = new QLabel(QStringLiteral("Problem Type"), Frame4);
    Label3 = new QLabel(QStringLiteral("Number of Problems "), Frame4);
    Label4 = new QLabel(QStringLiteral("Complex"), Frame4);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label3, 0, 1, Qt::AlignHCenter);
    grid->addWidget(Label4, 0, 2, Qt::AlignHCenter);
    for (int i = 0; i < pt::kRowCount; ++i) {
        const auto u = static_cast<size_t>(i);
        Text4[u] = new QLineEdit(Frame4);
        Text4[u]->setReadOnly(true);
        Text4[u]->setFocusPolicy(Qt::NoFocus);
        Text4[u]->setMinimumWidth(290);
        Combo1[u] = new QComboBox(Frame4);
        for (int n = 1; n <= pt::kMaxProblems; ++n) Combo1[u]->addItem(QString::number(n));
        // Index kDefaultProblems - 1 selects the entry "3", matching Row's default. It is set
        // before the connect below, so it writes nothing into Rows.
        Combo1[u]->setCurrentIndex(pt::kDefaultProblems - 1);
        Check1[u] = new QCheckBox(Frame4);
        Command4[u] = new QPushButton(QStringLiteral("Clear"), Frame4);
        Text4[u]->setObjectName(QStringLiteral("Text4_%1").arg(i));
        Combo1[u]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Check1[u]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Command4[u]->setObjectName(QStringLiteral("Command4_%1").arg(i));
        grid->addWidget(Text4[u], i + 1, 0);
        grid->addWidget(Combo1[u], i + 1, 1, Qt::AlignHCenter);
        grid->addWidget(Check1[u], i + 1, 2, Qt::AlignHCenter);
        grid->addWidget(Command4[u], i + 1, 3);
        connect(Combo1[u], &QComboBox::currentIndexChanged, this,
                [u](int index) { pt::Rows[u].Problems = static_cast<int16_t>(index + 1); });
        connect(Check1[u], &QCheckBox::toggled, this, [u](bool on) { pt::Rows[u].Complex = on; });
        connect(Command4[u], &QPushButton::clicked, this, [this, i] {
            pt::Command4_Click(i);
            ShowRows();
        });
    }
    grid->setColumnStretch(0, 1);

    Frame1 = new QGroupBox(QStringLiteral("Print Heading"), this);
    auto* headings = new QVBoxLayout(Frame1);
    Text1 = new QLineEdit(Q(pt::TestHeadings.Text1), Frame1);
    Text2 = new QLineEdit(Q(pt::TestHeadings.Text2), Frame1);
    Text3 = new QLineEdit(Q(pt::TestHeadings.Text3), Frame1);
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        box->setFont(MapFont(kMathFontName, 12, false));
        headings->addWidget(box);
    }
    Text1->setObjectName("Text1"), Text2->setObjectName("Text2"), Text3->setObjectName("Text3");
    connect(Text1, &QLineEdit::textChanged, this,
            [](const QString& t) { pt::TestHeadings.Text1 = t.toStdString(); });
    connect(Text2, &QLineEdit::textChanged, this,
            [](const QString& t) { pt::TestHeadings.Text2 = t.toStdString(); });
    connect(Text3, &QLineEdit::textChanged, this,
            [](const QString& t) { pt::TestHeadings.Text3 = t.toStdString(); });

    Command2 = new QPushButton(QStringLiteral("Create Practice Test"), this);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName("Command2"), Command1->setObjectName("Command1");
    Command2->setDefault(true);
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(Command2);
    commands->addWidget(Command1);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame4);
    right->addWidget(Frame1);
    right->addStretch();
    right->addLayout(commands);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(right, 1);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this] {
        if (pt::TreeView1_Click(SelectedText(), SelectedHasChildren())) ShowRows();
    });
    // Opening or closing a folder selects it.
    connect(TreeView1, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { TreeView1->setCurrentItem(item); });
    connect(TreeView1, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { TreeView1->setCurrentItem(item); });
    // The handler goes by the rows alone, not by the check mark. A text already in a row is taken
    // out, and any other text goes into the first empty row.
    connect(IndexList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (pt::IndexList_ItemCheck(item->text().toStdString())) ShowRows();
    });
    connect(Command2, &QPushButton::clicked, this, &PracticeTestDialog::Create);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    ShowRows();
}

PracticeTestDialog::~PracticeTestDialog() {
    pt::Form_Unload();
}

void PracticeTestDialog::ShowRows() {
    // Only the topic text is copied back. A row cleared by Command4_Click keeps its problem count
    // and Complex setting in both Rows and its controls.
    for (size_t i = 0; i < Text4.size(); ++i) Text4[i]->setText(Q(pt::Rows[i].Text4));
}

std::string PracticeTestDialog::SelectedText() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    // With no current item an empty text is passed, which AddToFirstEmptyRow turns down.
    return item ? item->text(0).toStdString() : std::string();
}

bool PracticeTestDialog::SelectedHasChildren() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    return item && item->childCount() > 0;
}

void PracticeTestDialog::Create() {
    // Command2_Click shows the preview modally, so the wait cursor covers test generation and this
    // call returns only after the preview closes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QCursor* hourglass = QApplication::overrideCursor();
    pt::Command2_Click();
    // The preview ends the hourglass as it opens; without a main window nobody else does.
    if (QApplication::overrideCursor() == hourglass && hourglass) QApplication::restoreOverrideCursor();
}

}  // namespace oz::qt
