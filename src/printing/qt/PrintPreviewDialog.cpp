/*
 * Draws every preview page once into its own ImageSurface through frmPrintPreview::DrawPages, then
 * stacks one PageView per page up to PreviewLastPage in a QStackedWidget and shows the one at
 * PreviewPage. The side panel holds the paging, printing and device-name controls. The paging
 * buttons ask frmPrintPreview to move, and when it answers true, ShowPage sets the stack index and
 * the page labels again. Each repaint refreshes the device name and both labels.
 */
#include "printing/qt/PrintPreviewDialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <vector>

#include "platform/Printer.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "printing/frmPrintPreview.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/frmMain.h"

namespace oz::qt {

namespace {

// One page picture on a grey desk, with a thin edge and a shadow, as a sheet of paper lies.
class PageView : public QWidget {
  public:
    // Holds a reference to the surface, not a copy. It hooks the surface's Changed callback to
    // repaint, and the destructor clears that hook so that a later change cannot call into a
    // deleted view.
    PageView(ImageSurface& page, QWidget* parent) : QWidget(parent), page_(page) {
        // The widget is the page plus a 14-pixel margin on each side: 544 + 28 = 572 by 704 + 28 =
        // 732.
        setFixedSize(PrintPreviewDialog::kPageWidth + 2 * kMargin,
                     PrintPreviewDialog::kPageHeight + 2 * kMargin);
        page_.Changed = [this] { update(); };
    }
    ~PageView() override { page_.Changed = nullptr; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x8a, 0x8f, 0x96));
        QRect sheet(kMargin, kMargin, PrintPreviewDialog::kPageWidth, PrintPreviewDialog::kPageHeight);
        // The shadow is drawn before the image and offset 4 pixels down and right, so the page
        // covers it except for that strip.
        p.fillRect(sheet.translated(4, 4), QColor(0, 0, 0, 70));
        p.drawImage(sheet.topLeft(), page_.Image());
        p.setPen(QColor(0x50, 0x50, 0x50));
        // Shrinking the rectangle by one keeps the one-pixel pen's border inside the sheet, since
        // drawRect covers width + 1 pixels.
        p.drawRect(sheet.adjusted(0, 0, -1, -1));
    }

  private:
    static constexpr int kMargin = 14;
    ImageSurface& page_;
};

}  // namespace

PrintPreviewDialog::PrintPreviewDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(kPrintPreviewWindow);
    setWindowTitle(frmPrintPreview::kCaption);
    // Closing deletes the dialog, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);

    Pages = new QStackedWidget(this);
    std::vector<Surface*> surfaces;
    // Picture1 keeps ownership of each surface, and DrawPages gets only raw pointers to them.
    for (auto& page : Picture1) {
        page = std::make_unique<ImageSurface>(kPageWidth, kPageHeight);
        surfaces.push_back(page.get());
    }
    frmPrintPreview::DrawPages(surfaces, frmPrintPreview::TestHeadings());
    // Only the pages that hold text are shown.
    for (int i = 0; i <= PreviewLastPage; ++i)
        Pages->addWidget(new PageView(*Picture1[static_cast<size_t>(i)], Pages));

    Frame3 = new QGroupBox("Page", this);
    Command4 = new QPushButton("<", Frame3);
    Command5 = new QPushButton(">", Frame3);
    Label4 = new QLabel("1", Frame3);
    Label2 = new QLabel("of", Frame3);
    Label3 = new QLabel("1", Frame3);
    Command4->setObjectName("Command4"), Command5->setObjectName("Command5");
    Label4->setObjectName("Label4"), Label3->setObjectName("Label3");
    for (QPushButton* b : {Command4, Command5}) b->setFixedWidth(36);
    auto* paging = new QHBoxLayout(Frame3);
    paging->addWidget(Command4);
    paging->addStretch();
    paging->addWidget(Label4);
    paging->addWidget(Label2);
    paging->addWidget(Label3);
    paging->addStretch();
    paging->addWidget(Command5);

    Frame1 = new QGroupBox("Options", this);
    Command3 = new QPushButton("Print Setup...", Frame1);
    Command1 = new QPushButton("Print", Frame1);
    Command2 = new QPushButton("Exit", Frame1);
    Command3->setObjectName("Command3"), Command1->setObjectName("Command1"),
        Command2->setObjectName("Command2");
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(Command3);
    options->addWidget(Command1);
    options->addWidget(Command2);

    Frame2 = new QGroupBox("Printer Device Name", this);
    Label1 = new QLabel("Unknown", Frame2);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    auto* device = new QVBoxLayout(Frame2);
    device->addWidget(Label1);

    auto* side = new QVBoxLayout;
    side->addWidget(Frame3);
    side->addWidget(Frame1);
    side->addWidget(Frame2);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Pages);
    layout->addLayout(side);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The view is refreshed only when frmPrintPreview reports that the page moved. On false, the
    // shown page and labels stay as they are.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (frmPrintPreview::Command4_Click()) ShowPage();
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        if (frmPrintPreview::Command5_Click()) ShowPage();
    });
    // update() schedules a repaint, and paintEvent then shows the device name chosen in setup.
    connect(Command3, &QPushButton::clicked, this, [this] {
        frmMain::mnuPrintSetup_Click();
        update();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The wait cursor is set on this dialog only, for the length of the print call.
        setCursor(Qt::WaitCursor);
        frmPrintPreview::Command1_Click(frmPrintPreview::TestHeadings());
        unsetCursor();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    ShowDeviceName(Label1);
    ShowPage();
    // The builder's hourglass ends when the preview is ready.
    if (Hooks().RestoreMousePointer) Hooks().RestoreMousePointer();
}

// Picture1's surfaces are destroyed after this body, but Qt would delete child widgets only later,
// in QWidget's destructor. Deleting Pages here runs each PageView destructor, which clears its
// surface's Changed hook, while the surfaces still exist. Form_Unload runs after that.
PrintPreviewDialog::~PrintPreviewDialog() {
    // The page views go before the pictures they show.
    delete Pages;
    frmPrintPreview::Form_Unload();
}

// Page i of the stack is view i, because the views were added in order from 0.
void PrintPreviewDialog::ShowPage() {
    Pages->setCurrentIndex(PreviewPage);
    Label4->setText(QString::fromStdString(frmPrintPreview::PageNumberText()));
    Label3->setText(QString::fromStdString(frmPrintPreview::PageCountText()));
}

// Refreshes on every repaint, so the device name and page labels show changes made elsewhere.
// ShowDeviceName changes its label only when the name differs.
void PrintPreviewDialog::paintEvent(QPaintEvent* event) {
    ShowDeviceName(Label1);
    Label3->setText(QString::fromStdString(frmPrintPreview::PageCountText()));
    Label4->setText(QString::fromStdString(frmPrintPreview::PageNumberText()));
    QDialog::paintEvent(event);
}

}  // namespace oz::qt
