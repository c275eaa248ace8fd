#pragma once
// The practice test's preview window, "Create Practice Test": the page pictures stacked in one
// place, the paging controls and the printing commands; its events go to frmPrintPreview.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <array>
#include <memory>

#include "platform/qt/QtSurface.h"
#include "render/PrintLines.h"

namespace oz::qt {

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
  public:
    // The size of a page picture: a letter page at two thirds of its printed size, as the
    // preview's 8 points stand to the printout's 12.
    static constexpr int kPageWidth = 544;
    static constexpr int kPageHeight = 704;

    explicit PrintPreviewDialog(QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    std::array<std::unique_ptr<ImageSurface>, kPreviewPageCount> Picture1;
    QStackedWidget* Pages;
    QGroupBox* Frame3;                 // "Page"
    QPushButton* Command4;             // "<"
    QPushButton* Command5;             // ">"
    QLabel *Label4, *Label2, *Label3;  // "1" "of" "1"
    QGroupBox* Frame1;                 // "Options"
    QPushButton* Command3;             // "Print Setup..."
    QPushButton* Command1;             // "Print"
    QPushButton* Command2;             // "Exit"
    QGroupBox* Frame2;                 // "Printer Device Name"
    QLabel* Label1;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowPage();
};

}  // namespace oz::qt
