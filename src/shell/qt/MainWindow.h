#pragma once
// The main window "Corvanth - Orvandelle Zintra!": a multiple-document frame that hosts the
// workspace and the other windows, with the menu bar built from the command table. Each command
// is one QAction, so that menus, pop-ups and toolbar share it; the actions follow the table's
// enabled and checked state through the view installed here.
#include <QMainWindow>
#include <array>
#include <memory>

#include "platform/Windows.h"
#include "shell/Commands.h"
#include "shell/frmMain.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace oz {

class QtSelectWindow;
class QtPrinterSetup;

class MainWindow : public QMainWindow, public frmMain::CommandView, public frmMain::Frame, public WindowSeam {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QMdiArea* MdiArea() const { return mdi_; }
    QAction* Action(frmMain::Command id) const { return actions_[static_cast<int>(id)]; }
    // The menu of a group: the five of the menu bar, the web sub-menu and the three pop-ups.
    QMenu* Menu(frmMain::Menu menu) const { return menus_[static_cast<int>(menu)]; }
    // Toolbar1 and its buttons by index (1 to 20; null for a separator).
    QToolBar* Toolbar1() const { return toolbar_; }
    QAction* Button(int index) const { return buttons_.at(index); }

    // frmMain::CommandView
    void CommandChanged(frmMain::Command id) override;
    void ButtonChanged(int index) override;
    void Popup(frmMain::Menu which) override;

    // frmMain::Frame
    void SetMousePointer(int16_t pointer) override;

    // WindowSeam: loading runs the window's load (command line, button pictures, a named problem
    // file); unloading writes the settings and ends the program.
    bool IsLoaded() const override { return loaded_; }
    void Load() override;
    void Unload() override;
    void Show() override;

  protected:
    // The close box does what File > Exit does.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolbar();

    QMdiArea* mdi_;
    std::array<QAction*, frmMain::kCommandCount> actions_{};
    std::array<QMenu*, 9> menus_{};
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, frmMain::kToolbarButtons + 1> buttons_{};
    std::unique_ptr<QtSelectWindow> chooser_;
    std::unique_ptr<QtPrinterSetup> printerSetup_;
    bool loaded_ = false;
};

}  // namespace oz
