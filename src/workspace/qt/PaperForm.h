#pragma once
// The paper workspace's window: ten ruled sheets on a desk with their title strips and Next Step
// buttons, the Guided Input Light, the pencils and the assistant. It shows what the Qt-free
// workspace (workspace/frmPaper.h) asks for and forwards keys, clicks and timer ticks to it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "platform/qt/QtSurface.h"
#include "render/PaperHooks.h"
#include "workspace/Boxes.h"
#include "workspace/Motion.h"
#include "workspace/frmPaper.h"

class QMdiArea;
class QToolButton;

namespace oz {

namespace qt {

// A picture box: shows one keyed picture and reports mouse releases.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent);
    void SetPicture(const std::string& key);
    const std::string& Picture() const { return key_; }

  signals:
    void Released(Qt::MouseButton button, QPoint at);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::string key_;
};

// A sheet's picture that keeps where it has drawn since it was last cleared (text, lines and
// pictures, in its pixels), so that the assistant and the graph can stand clear of the work.
class SheetSurface : public ImageSurface {
  public:
    SheetSurface();
    void Print(const std::string& text, bool lineBreak = true) override;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void DrawPicture(const std::string& key, double x, double y) override;
    void Cls() override;
    const std::vector<QRectF>& Drawn() const { return drawn_; }

  private:
    void Note(const QRectF& area);
    std::vector<QRectF> drawn_;
};

// One sheet: its picture surface (lined paper, 800 x 657) and the controls on it.
class SheetWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SheetWidget(QWidget* parent);
    SheetSurface& Surface() { return surface_; }
    const SheetSurface& Surface() const { return surface_; }

    QWidget* buffer;       // the title strip
    QLabel* Label6;        // the sheet's title
    QToolButton* blinker;  // Next Step

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SheetSurface surface_;
};

// A numeric box: locked against direct typing; its keys go through the box rule, then to the
// window's key handler (so Enter in a box solves).
class BoxEdit : public QLineEdit {
    Q_OBJECT
  public:
    BoxEdit(int16_t index, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    int16_t index_;
};

// The shape picture: a box topic's figure, and the container of its boxes. It spans the first
// sheet's width; the layouts' places are measured from frmPaper::kShapeLeft in it.
class ShapePicture : public QWidget {
    Q_OBJECT
  public:
    explicit ShapePicture(QWidget* parent);
    // The figure's picture at (x, y), and a fraction bar under each pair of boxes (numerator,
    // denominator) wherever the boxes stand.
    void SetShape(const std::string& key, double x, double y,
                  std::vector<std::pair<const QWidget*, const QWidget*>> bars);
    // Where the figure is drawn, in the picture's pixels; empty without one.
    QRectF Figure() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A fraction bar: from just before its wider box to just past it, half-way between the two.
    static QLineF Bar(const QWidget& numerator, const QWidget& denominator);

    QImage shape_;
    QPointF at_;
    std::vector<std::pair<const QWidget*, const QWidget*>> bars_;
};

}  // namespace qt

class PaperForm : public QWidget,
                  public PaperHooks,
                  public frmPaper::PaperControls,
                  public frmPaper::MotionControls {
    Q_OBJECT
  public:
    static constexpr int kTimerCount = 5;

    explicit PaperForm(QWidget* parent = nullptr);
    ~PaperForm() override;

    // PaperHooks: the sheets.
    Surface& Sheet(int page) override;
    double SheetLeft(int page) override;
    double SheetTop(int page) override;
    void MoveSheet(int page, double left, double top, double width, double height) override;
    void ShowSheet(int page) override;
    void RaiseLightAndWizard() override;
    void MoveNextStep(int page, double left, double top) override;
    void SetNextStepVisible(int page, bool visible) override;
    void EnableBlinkTimer() override;
    void EnableClickHintTimer() override;
    void ShowGraphWindow() override;

    // PaperControls: everything around them.
    void SetLightPicture(const std::string& key) override;
    std::string LightPicture() const override;
    void SetLightToolTip(const std::string& text) override;
    void SetLightVisible(bool visible) override;
    void MoveLight(double left, double top) override;
    void SetPencilPicture(const std::string& key) override;
    double PencilLeft() const override;
    double PencilTop() const override;
    void MovePencil(double left, double top) override;
    void SetPencilVisible(bool visible) override;
    void MoveDeskPencil(double left, double top) override;
    void SetDeskPencilVisible(bool visible) override;
    void SetTimerEnabled(frmPaper::Timer timer, bool enabled) override;
    bool TimerEnabled(frmPaper::Timer timer) const override;
    void SetSheetTitle(int page, const std::string& text) override;
    void SetDate(const std::string& text) override;
    std::string ShortDate() const override;
    void SetWizardPicture(const std::string& key) override;
    bool WizardVisible() const override;
    void SetWizardVisible(bool visible) override;
    void MoveWizard(double left, double top) override;
    double WindowWidth() const override;
    double ScreenWidth() const override;
    double ScreenHeight() const override;
    void PaintDesk(double width, double height) override;
    void SelectRoundingPlace(int index) override;
    int ListIndex(int list) const override;
    std::string BoxText(int box) const override;
    void SetBoxText(int box, const std::string& text) override;
    void SetBoxWidth(int box, double width) override;
    void ShowLayout(const frmPaper::BoxLayout& layout) override;
    void SetSheetVisible(int page, bool visible) override;
    void SetBusy(bool busy) override;
    bool NextStepVisible(int page) const override;
    void ShowExplanation() override;
    void PopupLightMenu() override;
    void SelectUnit(int list, int index) override;
    void RepaintNow() override;
    frmPaper::DrawnWork Work() const override;

    // MotionControls: what the animations and drags move beside them.
    void RaisePencil() override;
    void SetNextStepPicture(int page, const std::string& key) override;
    bool ClickVisible() const override;
    void SetClickVisible(bool visible) override;
    double WizardLeft() const override;
    double WizardTop() const override;
    double WizardWidth() const override;
    double WizardHeight() const override;
    void SizeWizard(double width, double height) override;
    void PaintWizard(const std::string& key, double x, double y, double width, double height) override;
    double WizardImageWidth() const override;
    double WizardImageHeight() const override;
    double WindowHeight() const override;
    double ScreenOriginX() const override;
    double ScreenOriginY() const override;
    void SendSheetBack(int page) override;
    void PopupAssistantMenu() override;
    void PopupPencilMenu() override;

    // One tick of a timer, as its QTimer gives it (tests tick by hand).
    void Tick(frmPaper::Timer timer);
    void StopTimers();
    // Moves the assistant aside when it covers the work (see frmPaper::ClearWizardPlace); the
    // window does so by itself soon after the work changes.
    void KeepWizardClear();

    // The controls, by the names the workspace gives them.
    std::array<qt::SheetWidget*, kSheetCount> Paper{};
    QLabel* Label7 = nullptr;
    qt::PictureBox* Light = nullptr;
    qt::PictureBox* Pencil = nullptr;
    qt::PictureBox* deskPencil = nullptr;
    qt::PictureBox* Wizard = nullptr;
    qt::PictureBox* Click = nullptr;  // the hint balloon on the assistant
    qt::ShapePicture* Picture3 = nullptr;
    std::array<qt::BoxEdit*, 7> Text{};  // Text1..Text6 from index 1
    std::array<QLabel*, 9> Label{};      // Label1..Label5 and Label8
    std::array<QComboBox*, 4> Combo{};   // Combo1..Combo3 from index 1

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The mouse on the assistant, its balloon, the pencils, the sheets and their title strips.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTimer& TimerOf(frmPaper::Timer timer) { return timers_[static_cast<size_t>(timer)]; }
    const QTimer& TimerOf(frmPaper::Timer timer) const { return timers_[static_cast<size_t>(timer)]; }

    // The control a layout's placement names.
    QWidget* ControlOf(const frmPaper::Placement& placement) const;
    // Moves the shown layout's controls along their rows so that grown boxes cover nothing.
    void FlowLayout();

    // The work in the window's pixels, and its front sheet.
    std::vector<QRectF> LocalWork(QRectF* frontSheet) const;
    void ScheduleWizardCheck();

    std::array<QTimer, kTimerCount> timers_;
    bool wizardCheckPending_ = false;
    const frmPaper::BoxLayout* layout_ = nullptr;
    QImage desk_;
};

// Registers the workspace as the window "frmPaper", a child window of the main window's frame, and
// lets the typed line switch the main window's Solve command. Called once at start-up.
void InstallWorkspace(QMdiArea& frame);

}  // namespace oz
