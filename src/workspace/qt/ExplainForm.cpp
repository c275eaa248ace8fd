#include "workspace/qt/ExplainForm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <memory>

#include "platform/Windows.h"

namespace oz {

namespace {

// Tall enough for any explanation: the window shows the part that was drawn on.
constexpr int kCanvasHeight = 600;
// The height at design, before the text is laid out.
constexpr int kDesignInnerHeight = 9;

}  // namespace

ExplainForm::ExplainForm(QWidget* owner)
    : QWidget(owner, Qt::Tool), canvas_(kInnerWidth - 2 * kSideMargin, kCanvasHeight) {
    setWindowTitle(QStringLiteral("Zazedavaz Ari"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kInnerWidth, kDesignInnerHeight);
    canvas_.UseExplanationUnits();
    canvas_.FontName = "Book Antiqua";
    canvas_.FontSize = 12;
    canvas_.FontBold = true;
    canvas_.Changed = [this] { update(); };
}

double ExplainForm::FrameHeight() const {
    const int framed = frameGeometry().height() - height();
    if (framed > 0) return framed;
    // Not yet framed by the window manager: what a tool window's caption and borders take.
    const QStyle* s = style();
    return s->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) +
           2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

double ExplainForm::OuterHeight() const {
    return height() + FrameHeight();
}

void ExplainForm::MoveTo(double left, double top) {
    wanted_ = QPoint(qRound(left), qRound(top));
    Place();
}

void ExplainForm::SetInnerHeight(double height) {
    setFixedSize(kInnerWidth, std::clamp(qRound(height), 1, kCanvasHeight));
    Place();
}

void ExplainForm::Place() {
    if (!wanted_) return;
    QPoint at = *wanted_;
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const int outerWidth = width() + (frameGeometry().width() - width());
        const int outerHeight = qRound(OuterHeight());
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outerWidth)));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outerHeight)));
    }
    move(at);
}

void ExplainForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(kSideMargin, 0, canvas_.Image());
}

void ExplainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Framed now: the frame may differ from the estimate the placement used.
    Place();
}

void ExplainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        // Unloaded after the event, not inside it.
        QMetaObject::invokeMethod(
            this, [] { frmExplain::Form_LostFocus(); }, Qt::QueuedConnection);
    }
}

namespace {

// The window's lifetime: loading creates and lays it out, showing shows or activates it,
// unloading destroys it.
class ExplainSeam : public WindowSeam {
  public:
    explicit ExplainSeam(QWidget& owner) : owner_(&owner) {}

    bool IsLoaded() const override { return form_ != nullptr; }
    void Load() override {
        if (form_) return;
        form_ = new ExplainForm(owner_);
        form_->setAttribute(Qt::WA_DeleteOnClose);
        destroyed_ = QObject::connect(form_, &QObject::destroyed, [this](QObject* gone) {
            if (gone == form_) Detach();
        });
        frmExplain::SetWindow(form_);
        frmExplain::Form_Load();
    }
    void Unload() override {
        if (!form_) return;
        QPointer<ExplainForm> form = form_;
        Detach();
        if (form) {
            form->hide();
            form->deleteLater();
        }
    }
    void Show() override {
        Load();
        form_->show();
        form_->raise();
        form_->activateWindow();
    }

  private:
    void Detach() {
        QObject::disconnect(destroyed_);
        form_ = nullptr;
        frmExplain::SetWindow(nullptr);
    }

    QPointer<QWidget> owner_;
    ExplainForm* form_ = nullptr;
    QMetaObject::Connection destroyed_;
};

}  // namespace

void InstallExplanation(QWidget& owner) {
    static std::unique_ptr<ExplainSeam> seam;
    seam = std::make_unique<ExplainSeam>(owner);
    RegisterWindow(kExplainWindow, seam.get());
}

}  // namespace oz
