#pragma once
#include <QMainWindow>

class QMdiArea;

namespace oz {

// The main window: a multiple-document frame that hosts the workspace and the other windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    QMdiArea* MdiArea() const { return mdi_; }

  private:
    QMdiArea* mdi_;
};

}  // namespace oz
