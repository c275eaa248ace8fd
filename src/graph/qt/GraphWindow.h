#pragma once
// The graph window's widget: a top-level, modeless window with its own menus, the persistent
// picture the graph is drawn on, the coordinate list and the two zoom buttons. Everything it does
// is frmGraph's (graph/frmGraph.h); the widget forwards its menus and buttons there and shows the
// state they leave.
#include <QWidget>
#include <map>
#include <memory>

#include "graph/frmGraph.h"
#include "platform/qt/QtSurface.h"

class QAction;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace oz::qt {

class GraphCanvas;

class GraphForm : public QWidget, public frmGraph::GraphWindow, public ListSink {
    Q_OBJECT
  public:
    GraphForm();
    ~GraphForm() override;

    // frmGraph::GraphWindow
    Surface& Picture() override { return *picture_; }
    ListSink& List1() override { return *this; }
    double PictureWidth() override;
    double PictureHeight() override;
    double ListWidth() override;
    double ButtonWidth() override;
    double ButtonHeight() override;
    double ScreenWidth() override;
    double ScreenHeight() override;
    double ChromeWidth() override;
    double ChromeHeight() override;
    void MoveWindow(const WindowPlace& place) override;
    Surface& PrintPicture() override;
    Color ChooseColor(Color color) override;
    void SetBusy(bool on) override;
    void Hide() override { hide(); }
    // ListSink
    void Clear() override;
    void AddItem(const std::string& item) override;

    // The controls by their names, for tests and the screenshot.
    QListWidget* List() const { return list_; }
    QPushButton* ZoomInButton() const { return command1_; }
    QPushButton* ZoomOutButton() const { return command2_; }
    QAction* Action(const std::string& name) const;
    ImageSurface& Image() { return *picture_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    // Runs one of frmGraph's procedures, then shows the state it left.
    void Run(void (*procedure)());
    void ShowState();
    // Makes the picture the canvas's size (empty, to be drawn again).
    void FitPicture();
    QRect PixelRect(const frmGraph::ControlPlace& place) const;

    QMenuBar* menuBar_;
    GraphCanvas* canvas_;
    QWidget* buttons_;  // the strip under the graph that holds the zoom buttons
    QListWidget* list_;
    QPushButton* command1_;
    QPushButton* command2_;
    std::unique_ptr<ImageSurface> picture_;
    std::unique_ptr<ImageSurface> printPicture_;
    std::map<std::string, QAction*> actions_;
    bool busy_ = false;
    bool moving_ = false;
};

// Registers the graph window as "frmGraph" (platform/Windows.h): loaded by its first show,
// unloaded by UnloadWindow("frmGraph") or its close button, hidden by Exit.
void InstallGraphWindow();
// The loaded window's widget; null when it is not loaded.
GraphForm* LoadedGraphForm();

}  // namespace oz::qt
