/*
 * Implements the graph window's widget in Qt. GraphForm builds the menu bar, a canvas that shows
 * an in-memory picture, the coordinate list floating over the canvas and a strip of zoom buttons,
 * and answers frmGraph's GraphWindow calls. Every menu action and button goes through Run, which
 * calls the logic procedure and then copies the resulting Form state into checks, visibility and
 * list geometry with ShowState. The picture always matches the canvas in pixels: MoveWindow and
 * user resizes replace it through FitPicture, and a user resize also rescales and replots.
 * GraphSeam creates the single form on load and deletes it on unload.
 */
#include "graph/qt/GraphWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/Windows.h"

namespace oz::qt {

// The area the graph is drawn on: it shows the persistent picture.
class GraphCanvas : public QWidget {
  public:
    // The canvas paints every pixel itself, white under the picture, so Qt needs no background of
    // its own here.
    explicit GraphCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    ImageSurface* picture = nullptr;

  protected:
    // The white fill covers whatever the picture does not reach, such as a strip left between a
    // resize and the new picture.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (picture) p.drawImage(0, 0, picture->Image());
    }
};

namespace {

// The graph's picture. A label that would touch an edge (the axes' end labels stand right at them)
// is drawn a few pixels in, so it is read whole; everything else is drawn where it is asked.
class GraphPicture : public ImageSurface {
  public:
    GraphPicture(int width, int height, double dotsPerInch = 96)
        : ImageSurface(width, height, "", dotsPerInch), margin_(3 * dotsPerInch / 96) {}

    void Print(const std::string& text, bool lineBreak = true) override {
        // PrintedNumber adds a trailing blank; it is left out of the width so the digits
        // themselves can come up to the margin. Blank text is printed unmoved.
        const size_t end = text.find_last_not_of(' ');
        // A zero scale factor would make the conversion back to user units divide by zero, so such
        // a surface prints where asked.
        if (end != std::string::npos && XFactor() != 0 && YFactor() != 0) {
            const QPointF at = Map(CurrentX, CurrentY);
            const double w = TextWidth(text.substr(0, end + 1)) * XFactor();
            const double h = std::fabs(TextHeight(text) * YFactor());
            // Clamped into the margins; the max keeps the range valid when a label is wider than
            // the picture. For example, on a 533-pixel picture, a 20-pixel label asked at x 530
            // moves to 510.
            const double x = std::clamp(at.x(), margin_, std::max(margin_, Device().width() - margin_ - w));
            const double y = std::clamp(at.y(), margin_, std::max(margin_, Device().height() - margin_ - h));
            // The clamped pixel position is turned back into user units with the scale origin and
            // factors, so the base class prints it at the new place.
            CurrentX = ScaleLeft() + x / XFactor();
            CurrentY = ScaleTop() + y / YFactor();
        }
        ImageSurface::Print(text, lineBreak);
    }

  private:
    double margin_;
};

constexpr int kListWidth = 130;
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 26;
constexpr int kStripMargin = 3;

// Packs red, green and blue into the same decimal colour number the logic stores; pure red is 255.
Color FromQColor(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// Falls back to the primary screen while the widget is on no screen yet, as before its first show.
QScreen* ScreenOf(const QWidget* w) {
    QScreen* s = w->screen();
    return s ? s : QGuiApplication::primaryScreen();
}

}  // namespace

GraphForm::GraphForm() : QWidget(nullptr, Qt::Window) {
    // Closing never deletes the form: closeEvent turns a close into an unload, and the seam
    // deletes the form later.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    canvas_ = new GraphCanvas(this);
    canvas_->setMinimumSize(100, 100);
    layout->addWidget(canvas_, 1);

    // A child of the canvas, so the geometry from PixelRect is in canvas pixels and the list
    // floats over the graph.
    list_ = new QListWidget(canvas_);
    list_->setObjectName("List1");
    list_->setFocusPolicy(Qt::NoFocus);
    list_->hide();
    // The zoom buttons stand in a strip under the graph, so they never cover a corner of the grid.
    buttons_ = new QWidget(this);
    buttons_->setFixedHeight(kButtonHeight + 2 * kStripMargin);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(kStripMargin, kStripMargin, kStripMargin, kStripMargin);
    row->setSpacing(kStripMargin);
    // The stretch comes first, so the two buttons sit at the strip's right end.
    row->addStretch(1);
    layout->addWidget(buttons_);
    command1_ = new QPushButton(tr("Zoom In"), buttons_);
    command1_->setObjectName("Command1");
    command2_ = new QPushButton(tr("Zoom Out"), buttons_);
    command2_->setObjectName("Command2");
    for (QPushButton* b : {command1_, command2_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(kButtonWidth, kButtonHeight);
        row->addWidget(b);
    }
    connect(command1_, &QPushButton::clicked, this, [this] { Run(&frmGraph::Command1_Click); });
    connect(command2_, &QPushButton::clicked, this, [this] { Run(&frmGraph::Command2_Click); });

    BuildMenus();
    // The picture must exist before Form_Load, which moves the window and plots onto it. Its 533
    // pixels is the 8000-twip side divided by 15, and FitPicture replaces it once the canvas has
    // its real size.
    picture_ = std::make_unique<GraphPicture>(533, 533);
    picture_->Changed = [this] { canvas_->update(); };
    canvas_->picture = picture_.get();

    // Registered before Form_Load, so the load sees a window to place, size and draw on.
    frmGraph::SetWindow(this);
    frmGraph::Form_Load();
    ShowState();
}

GraphForm::~GraphForm() {
    // Unregisters only if still registered as this form, so a newer form stays attached. The
    // override cursor is popped so it does not outlive a form destroyed mid-plot.
    if (frmGraph::Window() == this) frmGraph::SetWindow(nullptr);
    if (busy_) QApplication::restoreOverrideCursor();
}

void GraphForm::BuildMenus() {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool checkable;
        void (*procedure)();
    };
    auto add = [this](QMenu* menu, const Item& item) {
        QAction* a = menu->addAction(tr(item.caption));
        a->setObjectName(item.name);
        // An empty shortcut string leaves the action without one.
        if (*item.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        a->setCheckable(item.checkable);
        if (item.procedure) {
            auto* procedure = item.procedure;
            connect(a, &QAction::triggered, this, [this, procedure] { Run(procedure); });
        }
        // Stored by object name for ShowState. Action returns null for any other name, and
        // ShowState uses the result without checking, so the names there must match these.
        actions_[item.name] = a;
        return a;
    };
    QMenu* file = menuBar_->addMenu(tr("&File"));
    add(file, {"mnuGraphPrint", "&Print", "Ctrl+P", false, &frmGraph::mnuGraphPrint_Click});
    add(file, {"mnuGraphPrintSetup", "Print &Setup", "", false, &frmGraph::mnuGraphPrintSetup_Click});
    file->addSeparator();
    add(file, {"mnuGraphExit", "&Exit", "Ctrl+X", false, &frmGraph::mnuGraphExit_Click});

    QMenu* options = menuBar_->addMenu(tr("&Options"));
    add(options,
        {"mnuToggleZoomButtons", "Toggle &Zoom Buttons", "F7", true, &frmGraph::mnuToggleZoomButtons_Click});
    add(options,
        {"mnuToggleCoordinates", "Toggle &Coordinates", "F8", true, &frmGraph::mnuToggleCoordinates_Click});
    add(options, {"mnuGraphQuadrant", "Toggle &Quadrants", "F9", true, &frmGraph::mnuGraphQuadrant_Click});
    options->addSeparator();
    add(options,
        {"mnuGraphHighQuality", "Highest &Quality", "Ctrl+Q", true, &frmGraph::mnuGraphHighQuality_Click});
    add(options, {"mnuGraphHighSpeed", "Highest &Speed", "Ctrl+S", true, &frmGraph::mnuGraphHighSpeed_Click});
    options->addSeparator();
    QMenu* colors = options->addMenu(tr("&Change Colors"));
    colors->menuAction()->setObjectName("mnuGraphSettings");
    add(colors, {"mnuGraphColor", "&Line Color", "", false, &frmGraph::mnuGraphColor_Click});
    add(colors, {"mnuGraphGridColor", "&Grid Color", "", false, &frmGraph::mnuGraphGridColor_Click});
    colors->addSeparator();
    add(colors, {"mnuGraphDefault", "&Default Colors", "Ctrl+D", false, &frmGraph::mnuGraphDefault_Click});

    QMenu* window = menuBar_->addMenu(tr("&Window"));
    add(window, {"mnuGraphSmall", "&Small", "", false, &frmGraph::mnuGraphSmall_Click});
    add(window, {"mnuGraphNormal", "&Normal", "", false, &frmGraph::mnuGraphNormal_Click});
    add(window, {"mnuGraphMax", "&Large", "", false, &frmGraph::mnuGraphMax_Click});
    window->addSeparator();
    add(window, {"mnuGraphZoomIn", "Zoom &In", "", false, &frmGraph::mnuGraphZoomIn_Click});
    add(window, {"mnuGraphZoomOut", "Zoom &Out", "", false, &frmGraph::mnuGraphZoomOut_Click});
}

QAction* GraphForm::Action(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void GraphForm::Run(void (*procedure)()) {
    procedure();
    // Exit may have hidden the window and the close button unloaded it; the state stays valid.
    if (frmGraph::Window() == this) ShowState();
}

QRect GraphForm::PixelRect(const frmGraph::ControlPlace& place) const {
    const frmGraph::Form& f = frmGraph::State();
    // Before the first Form_Resize the scale is zero, and an empty rectangle stands in for a
    // division by zero.
    if (f.ScaleWidth == 0 || f.ScaleHeight == 0) return {};
    const double w = canvas_->width(), h = canvas_->height();
    const double left = (place.left - f.ScaleLeft) / f.ScaleWidth * w;
    // Both the offset and ScaleHeight are negative, so the result counts pixels downwards. List1's
    // top equals ScaleTop, which maps to pixel row 0; the height uses the absolute scale.
    const double top = (place.top - f.ScaleTop) / f.ScaleHeight * h;
    const double width = place.width / f.ScaleWidth * w;
    const double height = place.height / std::fabs(f.ScaleHeight) * h;
    return QRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                 static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

void GraphForm::ShowState() {
    const frmGraph::Form& f = frmGraph::State();
    setWindowTitle(QString::fromStdString(f.Caption));
    Action("mnuToggleZoomButtons")->setChecked(f.ZoomButtonsChecked);
    Action("mnuToggleCoordinates")->setChecked(f.CoordinatesChecked);
    Action("mnuGraphQuadrant")->setChecked(f.QuadrantChecked);
    Action("mnuGraphHighQuality")->setChecked(f.HighQualityChecked);
    Action("mnuGraphHighSpeed")->setChecked(f.HighSpeedChecked);
    Action("mnuGraphHighQuality")->setEnabled(f.QualityItemsEnabled);
    Action("mnuGraphHighSpeed")->setEnabled(f.QualityItemsEnabled);
    list_->setGeometry(PixelRect(f.List1));
    list_->setVisible(f.ListVisible);
    command1_->setVisible(f.ZoomButtonsVisible);
    command2_->setVisible(f.ZoomButtonsVisible);
    canvas_->update();
}

double GraphForm::PictureWidth() {
    return picture_->Image().width();
}
double GraphForm::PictureHeight() {
    return picture_->Image().height();
}
double GraphForm::ListWidth() {
    return kListWidth;
}
double GraphForm::ButtonWidth() {
    return kButtonWidth;
}
double GraphForm::ButtonHeight() {
    return kButtonHeight;
}
double GraphForm::ScreenWidth() {
    return ScreenOf(this)->geometry().width();
}
double GraphForm::ScreenHeight() {
    return ScreenOf(this)->geometry().height();
}

double GraphForm::ChromeWidth() {
    return frameGeometry().width() - geometry().width();
}
double GraphForm::ChromeHeight() {
    // Counts the menu bar and button strip as chrome because they sit outside the square drawing
    // area, so PlaceBesideWork leaves room for them.
    return frameGeometry().height() - geometry().height() + menuBar_->sizeHint().height() +
           buttons_->height();
}

void GraphForm::FitPicture() {
    // At least 1 by 1, so the image is never empty even before layout.
    const QSize size = canvas_->size().expandedTo(QSize(1, 1));
    // At an unchanged size the current picture and its pixels stay.
    if (picture_ && picture_->Image().size() == size) return;
    auto fresh = std::make_unique<GraphPicture>(size.width(), size.height());
    if (picture_) {
        // The drawing state carries over to the new picture; only its pixels are new.
        Surface& old = *picture_;
        fresh->FontName = old.FontName;
        fresh->FontSize = old.FontSize;
        fresh->FontBold = old.FontBold;
        fresh->BackColor = old.BackColor;
    }
    fresh->Changed = [this] { canvas_->update(); };
    // The canvas points at the new picture before the assignment below destroys the old one.
    canvas_->picture = fresh.get();
    picture_ = std::move(fresh);
}

void GraphForm::MoveWindow(const WindowPlace& place) {
    // Leaves the maximized or minimized state first, so the size and place set below apply to a
    // normal window.
    if (isMaximized() || isMinimized()) showNormal();
    // The size in twips is the drawing area's; the menu bar and the button strip come on top of it. On a
    // screen too small for it the area becomes the largest square that fits.
    const QRect avail = ScreenOf(this)->availableGeometry();
    const int menu = menuBar_->sizeHint().height() + buttons_->height();
    const int frame = frameGeometry().height() - geometry().height();
    int w = static_cast<int>(std::lround(place.width / kTwipsPerPixel));
    int h = static_cast<int>(std::lround(place.height / kTwipsPerPixel));
    const int room = avail.height() - menu - frame;
    // For example, 8000 twips gives 533 pixels; with 700 pixels available and 80 taken by menu,
    // strip and frame, room is 620 and nothing changes. With room 400 the area becomes 400 by 400.
    // Shrinking applies only when room exceeds 100, the canvas's minimum.
    if (h > room && room > 100) {
        w = std::min(w, room);
        h = room;
    }
    // While set, resizeEvent skips its own rescale and replot; the logic that called MoveWindow
    // redraws afterwards.
    moving_ = true;
    resize(w, h + menu);
    // The left edge is shifted by the available area's offset within the screen, and the top is
    // never above the available area.
    move(static_cast<int>(std::lround(place.left / kTwipsPerPixel)) + avail.left() -
             ScreenOf(this)->geometry().left(),
         std::max(static_cast<int>(std::lround(place.top / kTwipsPerPixel)), avail.top()));
    // The layout gives the canvas its size now, so the picture is drawn at the new size at once.
    layout()->activate();
    // Forces the exact square when the layout gave the canvas a different size, so the picture
    // gets the requested side.
    if (canvas_->size() != QSize(w, h)) canvas_->resize(w, h);
    moving_ = false;
    FitPicture();
}

Surface& GraphForm::PrintPicture() {
    constexpr double kPrintDpi = 300;
    // Scales the screen picture by 300/96 = 3.125, so a 533-pixel side becomes 1666 after
    // rounding.
    const QSize size = picture_->Image().size() * (kPrintDpi / 96);
    // Each call replaces the last print picture. It is held as a member so the returned Surface
    // stays alive after the call.
    printPicture_ = std::make_unique<GraphPicture>(size.width(), size.height(), kPrintDpi);
    Surface& screen = *picture_;
    printPicture_->FontName = screen.FontName;
    printPicture_->FontSize = screen.FontSize;
    printPicture_->FontBold = screen.FontBold;
    printPicture_->BackColor = screen.BackColor;
    return *printPicture_;
}

Color GraphForm::ChooseColor(Color color) {
    const QColor chosen = QColorDialog::getColor(ToQColor(color), this, tr("Color"));
    return chosen.isValid() ? FromQColor(chosen) : color;
}

void GraphForm::SetBusy(bool on) {
    // A repeated state does nothing, keeping the override cursor's set and restore calls paired.
    if (on == busy_) return;
    busy_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void GraphForm::Clear() {
    list_->clear();
}

void GraphForm::AddItem(const std::string& item) {
    list_->addItem(QString::fromStdString(item));
}

void GraphForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Skipped during MoveWindow and after unloading, when the logic no longer draws through this
    // form.
    if (moving_ || frmGraph::Window() != this) return;
    // The picture is the window's size: a new size is a new picture, drawn again.
    if (canvas_->size() == picture_->Image().size()) return;
    FitPicture();
    // The order matters: a new picture first, then the rescale to its size, the plot onto it, and
    // the control places copied into widgets.
    frmGraph::Form_Resize();
    frmGraph::PlotGraph();
    ShowState();
}

namespace {

class GraphSeam : public WindowSeam {
  public:
    bool IsLoaded() const override { return form_ != nullptr; }
    void Load() override {
        // Only one form at a time; loading an already loaded seam does nothing.
        if (!form_) form_ = new GraphForm;
    }
    void Unload() override {
        GraphForm* form = form_;
        if (!form) return;
        // Cleared first, so IsLoaded is false during the teardown and a nested Unload returns at
        // once.
        form_ = nullptr;
        frmGraph::Form_Unload();
        frmGraph::SetWindow(nullptr);
        form->hide();
        // Deletion is deferred because Unload can run inside this form's own closeEvent.
        form->deleteLater();
    }
    void Show() override {
        // Does nothing unless a form is loaded.
        if (!form_) return;
        form_->show();
        form_->raise();
        form_->activateWindow();
    }
    GraphForm* Form() const { return form_; }

  private:
    GraphForm* form_ = nullptr;
};

GraphSeam& Seam() {
    static GraphSeam seam;
    return seam;
}

}  // namespace

void GraphForm::closeEvent(QCloseEvent* event) {
    // The close button unloads the window, as leaving it through the system menu always did.
    event->ignore();
    // The close is always ignored; only the form the seam holds unloads, and any other stays open.
    if (Seam().Form() == this) Seam().Unload();
}

void InstallGraphWindow() {
    RegisterWindow("frmGraph", &Seam());
}

GraphForm* LoadedGraphForm() {
    return Seam().Form();
}

}  // namespace oz::qt
