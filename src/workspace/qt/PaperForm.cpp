/*
 * Builds the workspace window: a desk holding a stack of paper sheets, input boxes, captions,
 * lists, a figure, a pencil, a light and an assistant picture. Each sheet draws into its own image
 * and records where ink has gone down. PaperForm offers setters and getters that the frmPaper
 * procedures call, and it sends mouse, key, timer and drop-down events back into the frmPaper
 * handlers. Any change that moves sheets, boxes or next-step buttons queues one deferred check,
 * which moves the assistant clear of the drawn work. PaperSeam ties the form's life to an MDI
 * sub-window: it wires the frmPaper controls and hooks before Form_Load and undoes them on unload.
 */
#include "workspace/qt/PaperForm.h"

#include <QAbstractItemView>
#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <map>
#include <memory>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "platform/CommandHooks.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "platform/qt/CorvanthFont.h"
#include "platform/qt/Pictures.h"
#include "render/Paper.h"
#include "workspace/WizardPlace.h"

namespace oz {

namespace qt {

namespace {

// Pixel size of every sheet, used both for the surface image and for the sheet widget.
constexpr int kSheetWidth = 800;
constexpr int kSheetHeight = 657;
// Assistant size used when no scalable picture is loaded for WizImageKey; see WizardImageWidth and
// WizardImageHeight.
constexpr int kWizardWidth = 108;
constexpr int kWizardHeight = 128;

// Mouse buttons as the workspace's procedures take them: 1 left, 2 right, 4 middle.
int16_t ButtonBits(Qt::MouseButtons buttons) {
    // Each button held sets its own bit, so left and middle together give 1 | 4 = 5.
    return static_cast<int16_t>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                                (buttons & Qt::MiddleButton ? 4 : 0));
}

// A key that runs one of the main window's commands: no control of the workspace may take it.
bool IsCommandKey(const QKeySequence& key) {
    // Scans every command on each call; a command with an empty shortcut is skipped and never
    // matches.
    for (int i = 0; i < kCommandCount; ++i) {
        const std::string shortcut = Commands().Shortcut(static_cast<Command>(i));
        if (!shortcut.empty() && QKeySequence(QString::fromStdString(shortcut)) == key) return true;
    }
    return false;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    // Transparent parts of the picture show whatever lies beneath the label.
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::SetPicture(const std::string& key) {
    // The key is stored even when empty, and the label is then cleared instead of drawn.
    key_ = key;
    if (key.empty()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(PictureImage(key)));
    // Resizes the label to the pixmap, so its size follows the picture's natural size.
    adjustSize();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release is reported, with the button that changed and the point in the box's own
    // coordinates.
    emit Released(event->button(), event->position().toPoint());
}

SheetSurface::SheetSurface() : ImageSurface(kSheetWidth, kSheetHeight, "paper") {}

// The ink area is measured before the base class prints, because printing moves CurrentX. For "
// 12 " printed at CurrentX 100: first is 2 and last is 3, so the area starts at 100 plus the width
// of "  " and is as wide as "12".
void SheetSurface::Print(const std::string& text, bool lineBreak) {
    // Blanks move the pen but leave the paper as it was.
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
        const size_t last = text.find_last_not_of(' ');
        const double left = CurrentX + TextWidth(text.substr(0, first));
        Note({left, CurrentY, TextWidth(text.substr(first, last - first + 1)), TextHeight(text)});
    }
    ImageSurface::Print(text, lineBreak);
}

// The segment's bounding box, widened by half the pen on every side. A line from (10,20) to
// (50,20) with DrawWidth 2 notes the rectangle from (9,19) to (51,21).
void SheetSurface::Line(double x1, double y1, double x2, double y2, Color color) {
    const double pen = DrawWidth;
    Note(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)))
             .adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2));
    ImageSurface::Line(x1, y1, x2, y2, color);
}

void SheetSurface::DrawPicture(const std::string& key, double x, double y) {
    // The picture's natural size at its top-left corner is the area noted.
    Note(QRectF(QPointF(x, y), QSizeF(PictureImage(key).size())));
    ImageSurface::DrawPicture(key, x, y);
}

void SheetSurface::Cls() {
    // Clearing the paper also empties the record, so Drawn reports only ink laid down since the
    // last clear.
    drawn_.clear();
    ImageSurface::Cls();
}

// Only the most recent area is a merge candidate. It must share its top and height and start
// between that area's left and one pixel past its right. With the last area at left 10 and width
// 20 (right 30), a new area at left 31 still joins and extends the right edge.
void SheetSurface::Note(const QRectF& area) {
    // A line is drawn a character at a time: a character that goes on the one before joins it.
    if (!drawn_.empty()) {
        QRectF& last = drawn_.back();
        if (area.top() == last.top() && area.height() == last.height() && area.left() >= last.left() &&
            area.left() <= last.right() + 1) {
            last.setRight(std::max(last.right(), area.right()));
            return;
        }
    }
    drawn_.push_back(area);
}

SheetWidget::SheetWidget(QWidget* parent) : QWidget(parent) {
    resize(kSheetWidth, kSheetHeight);
    // PaperForm later replaces this handler with one that also queues the assistant check.
    surface_.Changed = [this] { update(); };

    // A white strip across the sheet's head that holds the title, Label6. On sheet 0 it also holds
    // the date, Label7. Mouse events on it are treated as the sheet's own.
    buffer = new QWidget(this);
    buffer->setGeometry(60, 1, 685, 57);
    buffer->setAutoFillBackground(true);
    QPalette strip = buffer->palette();
    strip.setColor(QPalette::Window, Qt::white);
    buffer->setPalette(strip);

    Label6 = new QLabel(buffer);
    Label6->setFont(MapFont("CorvanthFont", 18, false));
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Label6->setGeometry(0, 14, 685, 40);

    // The next-step button stays hidden until SetNextStepVisible shows it. With no focus, clicking
    // it leaves keyboard focus in the boxes.
    blinker = new QToolButton(this);
    blinker->setText(QStringLiteral("Next Step"));
    blinker->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    blinker->setIcon(QPixmap::fromImage(PictureImage("arrow1")));
    blinker->setFocusPolicy(Qt::NoFocus);
    blinker->hide();
}

void SheetWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The surface image is drawn unscaled from the top-left, and the border is drawn one pixel
    // inside the widget's edge.
    p.drawImage(0, 0, surface_.Image());
    // A soft edge so that overlapping sheets read as separate pages.
    p.setPen(QColor(0, 0, 0, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

BoxEdit::BoxEdit(int16_t index, QWidget* parent) : QLineEdit(parent), index_(index) {
    // Typing never edits the text directly: keyPressEvent sends keys to the box rule, and the text
    // changes only through SetBoxText.
    setReadOnly(true);
    setFont(MapFont("CorvanthFont", 12, false));
    setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(255,255,192); border: 1px solid #8a8a6a; "
                       "border-radius: 2px; padding: 0 3px; }"
                       "QLineEdit:focus { border: 1px solid #3c6fd1; }"));
    resize(54, 25);
    hide();
}

// Ignoring the override while returning true hands the key to the shortcut system, so the command
// fires instead of the edit taking it.
bool BoxEdit::event(QEvent* event) {
    // The line edit claims its editing keys (Ctrl+C, Ctrl+E, ...) before the commands see them.
    if (event->type() == QEvent::ShortcutOverride &&
        IsCommandKey(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

// Turns each key into the code the box rule expects. Main-row digits give 48 to 57 and keypad
// digits 96 to 105; the period gives 190, or 110 on the keypad. Other printable keys pass as their
// Qt code. Keys at or above 0x7f that are not listed give 0 and go nowhere.
void BoxEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    int16_t code = 0;   // the key code the box rule reads
    int16_t ascii = 0;  // the character the window's key handler sees
    // Shift plays no part: a shifted digit key is still its digit.
    static const QString shiftedDigits = QStringLiteral(")!@#$%^&*(");
    // Qt's digit key codes equal their ASCII characters, so keypad 5 becomes 96 + 5 = 101 while
    // main-row 5 stays 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        code = static_cast<int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
    else if (!keypad && key < 0x7f && shiftedDigits.contains(QChar(key)))
        code = static_cast<int16_t>('0' + shiftedDigits.indexOf(QChar(key)));
    else if (key == Qt::Key_Period)
        code = keypad ? 110 : 190;
    else if (key == Qt::Key_Minus)
        code = keypad ? 109 : 189;
    else if (key == Qt::Key_Backspace)
        code = 8;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        code = 13;
    else if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Right)
        return QLineEdit::keyPressEvent(event);
    else if (key < 0x7f)
        code = static_cast<int16_t>(key);
    // A code of 0 means the key is dropped.
    if (code) frmPaper::Text_KeyDown(index_, code);
    // The cursor goes back to the end after the rule may have changed the text.
    setCursorPosition(static_cast<int>(text().size()));
    // Only Enter also reaches the window's key handler; for every other key ascii stays 0.
    if (code == 13) ascii = 13;
    if (ascii) frmPaper::Form_KeyPress(ascii);
}

void BoxEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A click may place the cursor anywhere, so it is moved back after the last character.
    setCursorPosition(static_cast<int>(text().size()));
}

void BoxEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Gaining focus also puts the cursor after the last character.
    setCursorPosition(static_cast<int>(text().size()));
}

// The boxes, captions and lists 1 and 2 are children of this layer, so their positions are in its
// coordinates.
ShapePicture::ShapePicture(QWidget* parent) : QWidget(parent) {
    // Across the whole sheet, from the figure's top: a row of grown boxes may reach past the
    // figure's 512 pixels on either side, and a caption at the foot of a figure hangs a little
    // below its 200.
    setGeometry(0, qRound(frmPaper::kShapeTop), kSheetWidth, 220);
    hide();
}

// The bars are pairs of box widgets, read again at each paint, so a bar follows its boxes wherever
// FlowLayout moves them. An empty key leaves only the bars to paint.
void ShapePicture::SetShape(const std::string& key, double x, double y,
                            std::vector<std::pair<const QWidget*, const QWidget*>> bars) {
    shape_ = key.empty() ? QImage() : PictureImage(key);
    at_ = {x, y};
    bars_ = std::move(bars);
    update();
}

// The row uses integer division. With the numerator at y 0 and height 25 and the denominator at y
// 35, the row is (0 + 25 + 35) / 2 = 30. With boxes at x 10 (width 54) and x 20 (width 40), the
// bar runs from 5 to 70.
QLineF ShapePicture::Bar(const QWidget& numerator, const QWidget& denominator) {
    const QRect num = numerator.geometry(), den = denominator.geometry();
    // On a whole row half-way down the gap, reaching 5 before and 6 past the wider box as the
    // empty boxes' bars do.
    const double y = (num.y() + num.height() + den.y()) / 2;
    return {std::min(num.x(), den.x()) - 5.0, y, std::max(num.x() + num.width(), den.x() + den.width()) + 6.0,
            y};
}

// Unites the image's rectangle with each bar padded one pixel above and below. The result is empty
// when there is no image and no bar.
QRectF ShapePicture::Figure() const {
    QRectF figure = shape_.isNull() ? QRectF() : QRectF(at_, QSizeF(shape_.size()));
    for (const auto& [numerator, denominator] : bars_) {
        const QLineF bar = Bar(*numerator, *denominator);
        figure |= QRectF(bar.p1() - QPointF(0, 1), bar.p2() + QPointF(0, 1));
    }
    return figure;
}

void ShapePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet's ruling shows through around the figure; the captions and boxes stand clear of
    // its lines.
    if (!shape_.isNull()) p.drawImage(at_, shape_);
    // A pen 2 wide fits inside the one-pixel padding that Figure adds around each bar.
    p.setPen(QPen(Qt::black, 2));
    for (const auto& [numerator, denominator] : bars_) p.drawLine(Bar(*numerator, *denominator));
}

}  // namespace qt

using frmPaper::Timer;

// Builds every child widget once; none are created later. Only sheet 0 starts visible. Label7,
// Picture3 and list 3 all belong to sheet 0.
PaperForm::PaperForm(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < kSheetCount; ++i) {
        auto* sheet = new qt::SheetWidget(this);
        sheet->setVisible(i == 0);
        Paper[static_cast<size_t>(i)] = sheet;
        // Replaces the handler set in SheetWidget, so that each drawing on a sheet also queues the
        // assistant check.
        sheet->Surface().Changed = [this, sheet] {
            sheet->update();
            ScheduleWizardCheck();
        };
        connect(sheet->blinker, &QToolButton::clicked, this,
                [i] { frmPaper::blinker_Click(static_cast<int16_t>(i)); });
        // Moves with no button down reach the sheet too: a reset drag anchor is taken on them.
        for (QWidget* target : {static_cast<QWidget*>(sheet), sheet->buffer}) {
            target->setMouseTracking(true);
            target->installEventFilter(this);
        }
    }
    // Right-aligned on sheet 0's strip; SetDate fills it.
    Label7 = new QLabel(Paper[0]->buffer);
    Label7->setFont(qt::MapFont("CorvanthFont", 15.75, false));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label7->setGeometry(445, 3, 233, 26);

    Picture3 = new qt::ShapePicture(Paper[0]);
    // Boxes are numbered 1 to 6, as the box rule numbers them; slot 0 is not filled here.
    for (int16_t n = 1; n <= 6; ++n) Text[static_cast<size_t>(n)] = new qt::BoxEdit(n, Picture3);
    // Only captions 1 to 5 and 8 are created; the empty entries 6 and 7 are never used.
    const char* designCaptions[9] = {"", "height=", "radius=", "width=", "a=", "=", "", "", "*"};
    for (int n : {1, 2, 3, 4, 5, 8}) {
        auto* label = new QLabel(QString::fromUtf8(designCaptions[n]), Picture3);
        label->setFont(qt::MapFont("CorvanthFont", 12, false));
        label->setStyleSheet(QStringLiteral("color: rgb(0,0,192);"));
        label->hide();
        Label[static_cast<size_t>(n)] = label;
    }
    for (int n = 1; n <= 3; ++n) {
        // Lists 1 and 2 sit on the figure layer, and ShowLayout refills them with units. List 3
        // sits on sheet 0 and holds the rounding places, filled once below.
        auto* combo = new QComboBox(n == 3 ? static_cast<QWidget*>(Paper[0]) : Picture3);
        combo->setFont(qt::MapFont("CorvanthFont", 12, false));
        combo->resize(n == 3 ? 353 : 215, 25);
        combo->hide();
        Combo[static_cast<size_t>(n)] = combo;
    }
    Combo[1]->setToolTip(QStringLiteral("Select a choice from the list."));
    Combo[2]->setToolTip(QStringLiteral("Select a choice from the list."));
    for (const std::string& place : frmPaper::RoundingPlaces())
        Combo[3]->addItem(QString::fromStdString(place));

    deskPencil = new qt::PictureBox(this);
    deskPencil->SetPicture("deskpencil");
    deskPencil->hide();
    Pencil = new qt::PictureBox(this);
    Pencil->SetPicture("pencil1");
    Pencil->hide();
    Light = new qt::PictureBox(this);
    Light->SetPicture(frmPaper::kLightResting);
    Light->resize(36, 37);
    connect(Light, &qt::PictureBox::Released, this, [](Qt::MouseButton button, QPoint at) {
        // The release is reported as a button bit; any button other than left or right counts as
        // 4.
        const int16_t bits = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
        frmPaper::Light_MouseUp(bits, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
    });
    Wizard = new qt::PictureBox(this);
    Wizard->setToolTip(QStringLiteral("Click me for an explanation!"));
    Wizard->resize(108, 128);
    Wizard->hide();
    // A child of the assistant, so it moves and hides with it.
    Click = new qt::PictureBox(Wizard);
    Click->SetPicture("click");
    Click->setGeometry(5, 8, 29, 32);
    Click->hide();
    // The filter turns these widgets' mouse events into the frmPaper handlers; see eventFilter.
    for (QWidget* target : {Wizard, Click, Pencil, deskPencil}) target->installEventFilter(this);
    Picture3->setMouseTracking(true);
    Picture3->installEventFilter(this);
    // A list's drop-down is its pop-up showing.
    for (int n = 1; n <= 3; ++n) Combo[static_cast<size_t>(n)]->view()->window()->installEventFilter(this);

    // Intervals in milliseconds, indexed by the Timer value that Tick receives for each timer.
    // None of the timers starts here.
    const int intervals[kTimerCount] = {10, 400, 800, 10, 10};
    for (int i = 0; i < kTimerCount; ++i) {
        timers_[static_cast<size_t>(i)].setInterval(intervals[i]);
        connect(&timers_[static_cast<size_t>(i)], &QTimer::timeout, this,
                [this, i] { Tick(static_cast<Timer>(i)); });
    }
}

PaperForm::~PaperForm() = default;

void PaperForm::StopTimers() {
    // Unload calls this before detaching, so that no tick reaches frmPaper after its controls are
    // gone.
    for (QTimer& t : timers_) t.stop();
}

void PaperForm::Tick(Timer timer) {
    switch (timer) {
        case Timer::Timer1:
            frmPaper::Timer1_Timer();
            break;
        case Timer::Timer2:
            frmPaper::Timer2_Timer();
            break;
        case Timer::clickMe:
            frmPaper::clickMe_Timer();
            break;
        case Timer::wizIn:
            frmPaper::wizIn_Timer();
            break;
        case Timer::WizOut:
            frmPaper::WizOut_Timer();
            break;
    }
}

Surface& PaperForm::Sheet(int page) {
    // at() throws std::out_of_range for a page outside the array.
    return Paper.at(static_cast<size_t>(page))->Surface();
}
double PaperForm::SheetLeft(int page) {
    return Paper.at(static_cast<size_t>(page))->x();
}
double PaperForm::SheetTop(int page) {
    return Paper.at(static_cast<size_t>(page))->y();
}
void PaperForm::MoveSheet(int page, double left, double top, double width, double height) {
    // Fractional positions and sizes are rounded to whole pixels.
    Paper.at(static_cast<size_t>(page))
        ->setGeometry(qRound(left), qRound(top), qRound(width), qRound(height));
    ScheduleWizardCheck();
}
void PaperForm::ShowSheet(int page) {
    auto* sheet = Paper.at(static_cast<size_t>(page));
    sheet->show();
    // Raising reorders the parent's children() list, and LocalWork reads that order as the
    // front-to-back stacking.
    sheet->raise();
    ScheduleWizardCheck();
}
void PaperForm::RaiseLightAndWizard() {
    Light->raise();
    Wizard->raise();
}
void PaperForm::MoveNextStep(int page, double left, double top) {
    Paper.at(static_cast<size_t>(page))->blinker->move(qRound(left), qRound(top));
    ScheduleWizardCheck();
}
void PaperForm::SetNextStepVisible(int page, bool visible) {
    Paper.at(static_cast<size_t>(page))->blinker->setVisible(visible);
    ScheduleWizardCheck();
}
void PaperForm::EnableBlinkTimer() {
    // start() restarts a timer that is already running, so its phase begins again.
    TimerOf(Timer::Timer2).start();
}
void PaperForm::EnableClickHintTimer() {
    TimerOf(Timer::clickMe).start();
}
void PaperForm::ShowGraphWindow() {
    ShowWindow(kGraphWindow);
}

void PaperForm::SetLightPicture(const std::string& key) {
    Light->SetPicture(key);
}
std::string PaperForm::LightPicture() const {
    return Light->Picture();
}
void PaperForm::SetLightToolTip(const std::string& text) {
    Light->setToolTip(QString::fromStdString(text));
}
void PaperForm::SetLightVisible(bool visible) {
    Light->setVisible(visible);
}
void PaperForm::MoveLight(double left, double top) {
    Light->move(qRound(left), qRound(top));
}
void PaperForm::SetPencilPicture(const std::string& key) {
    // The picture is reloaded only when the key differs, so repeated calls with the same key do
    // nothing.
    if (Pencil->Picture() != key) Pencil->SetPicture(key);
}
double PaperForm::PencilLeft() const {
    return Pencil->x();
}
double PaperForm::PencilTop() const {
    return Pencil->y();
}
void PaperForm::MovePencil(double left, double top) {
    Pencil->move(qRound(left), qRound(top));
}
void PaperForm::SetPencilVisible(bool visible) {
    Pencil->setVisible(visible);
    // Raised when shown, so the pencil lies above the sheets.
    if (visible) Pencil->raise();
}
void PaperForm::MoveDeskPencil(double left, double top) {
    deskPencil->move(qRound(left), qRound(top));
}
void PaperForm::SetDeskPencilVisible(bool visible) {
    deskPencil->setVisible(visible);
}
void PaperForm::SetTimerEnabled(Timer timer, bool enabled) {
    QTimer& t = TimerOf(timer);
    // A running timer keeps its phase when enabled again.
    if (enabled && !t.isActive()) t.start();
    // Disabling stops the timer whether it was running or not.
    if (!enabled) t.stop();
}
bool PaperForm::TimerEnabled(Timer timer) const {
    return TimerOf(timer).isActive();
}
void PaperForm::SetSheetTitle(int page, const std::string& text) {
    Paper.at(static_cast<size_t>(page))->Label6->setText(QString::fromStdString(text));
}
void PaperForm::SetDate(const std::string& text) {
    Label7->setText(QString::fromStdString(text));
}
std::string PaperForm::ShortDate() const {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}
void PaperForm::SetWizardPicture(const std::string& key) {
    Wizard->SetPicture(key);
}
bool PaperForm::WizardVisible() const {
    // While the form itself is hidden, no child counts as visible, so the assistant's own hidden
    // flag decides instead.
    return Wizard->isVisible() || (!isVisible() && !Wizard->isHidden());
}
void PaperForm::SetWizardVisible(bool visible) {
    Wizard->setVisible(visible);
    if (visible) Wizard->raise();
}
void PaperForm::MoveWizard(double left, double top) {
    Wizard->move(qRound(left), qRound(top));
}
double PaperForm::WindowWidth() const {
    // Before the form sits in a sub-window, its own size is used.
    const QWidget* frame = parentWidget() ? parentWidget() : this;
    return frame->width();
}
double PaperForm::ScreenWidth() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 by 768 screen is assumed; ScreenHeight does the same.
    return s ? s->geometry().width() : 1024;
}
double PaperForm::ScreenHeight() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}
void PaperForm::PaintDesk(double width, double height) {
    // The desk is rendered at the requested size, and paintEvent stretches it if the window later
    // grows past that size.
    desk_ = qt::PictureImage("desk", QSize(qRound(width), qRound(height)));
    update();
}
void PaperForm::SelectRoundingPlace(int index) {
    Combo[3]->setCurrentIndex(index);
}
int PaperForm::ListIndex(int list) const {
    return Combo.at(static_cast<size_t>(list))->currentIndex();
}
std::string PaperForm::BoxText(int box) const {
    return Text.at(static_cast<size_t>(box))->text().toStdString();
}
void PaperForm::SetBoxText(int box, const std::string& text) {
    auto* edit = Text.at(static_cast<size_t>(box));
    edit->setText(QString::fromStdString(text));
    // The cursor goes to the end, as it does after each key.
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}
void PaperForm::SetBoxWidth(int box, double width) {
    // The height stays 25, and the row reflows around the new width.
    Text.at(static_cast<size_t>(box))->resize(qRound(width), 25);
    FlowLayout();
    ScheduleWizardCheck();
}
// The figure layer changes only for topics up to kLastBoxTopic; for later topics it is left as it
// was. layout_ keeps the address of layout, so the caller's object must stay alive while later
// SetBoxWidth calls reflow it.
void PaperForm::ShowLayout(const frmPaper::BoxLayout& layout) {
    using P = frmPaper::Placement;
    if (TopicId <= kLastBoxTopic) {
        std::vector<std::pair<const QWidget*, const QWidget*>> bars;
        for (const auto& [numerator, denominator] : layout.fractionBars)
            bars.push_back(
                {Text.at(static_cast<size_t>(numerator)), Text.at(static_cast<size_t>(denominator))});
        Picture3->SetShape(layout.shape, frmPaper::kShapeLeft + layout.shapeX, layout.shapeY,
                           std::move(bars));
        Picture3->show();
    }
    for (const P& c : layout.controls) {
        QWidget* w = ControlOf(c);
        if (c.kind == P::Caption) {
            auto* label = static_cast<QLabel*>(w);
            // In the math font, so "{" shows the division sign.
            label->setText(qt::MathFontText(c.caption));
            label->setAlignment(c.leftAligned ? Qt::AlignLeft : Qt::AlignRight);
            label->adjustSize();
        } else if (c.kind == P::List) {
            auto* combo = static_cast<QComboBox*>(w);
            // List 3 keeps its rounding places; only lists 1 and 2 take the layout's units, and
            // their first unit is selected.
            if (c.index != 3) {
                combo->clear();
                for (const std::string& unit : layout.units) combo->addItem(QString::fromStdString(unit));
                combo->setCurrentIndex(0);
            }
        }
        w->show();
        w->raise();
    }
    layout_ = &layout;
    FlowLayout();
    ScheduleWizardCheck();
}

QWidget* PaperForm::ControlOf(const frmPaper::Placement& placement) const {
    const auto i = static_cast<size_t>(placement.index);
    switch (placement.kind) {
        case frmPaper::Placement::Box:
            return Text.at(i);
        case frmPaper::Placement::Caption:
            return Label.at(i);
        case frmPaper::Placement::List:
            // A list falls through to the combo array below.
            break;
    }
    return Combo.at(i);
}

// Does nothing before the first ShowLayout. FlowRow gets the design rectangles, the current widths
// and the row bounds, all relative to kShapeLeft. The lefts it returns are moved back by
// kShapeLeft, and each control keeps its design top.
void PaperForm::FlowLayout() {
    if (!layout_) return;
    std::vector<Area> design;
    std::vector<double> widths;
    for (const frmPaper::Placement& c : layout_->controls) {
        const QWidget* w = ControlOf(c);
        // A box enters the design at BoxWidth(0), while widths carries how wide it has been set
        // now.
        const double designWidth = c.kind == frmPaper::Placement::Box ? frmPaper::BoxWidth(0) : w->width();
        design.push_back({c.left, c.top, designWidth, double(w->height())});
        widths.push_back(w->width());
    }
    using frmPaper::kShapeLeft;
    const std::vector<double> lefts =
        frmPaper::FlowRow(design, widths, frmPaper::kRowLeft - kShapeLeft, frmPaper::kRowRight - kShapeLeft);
    for (size_t i = 0; i < lefts.size(); ++i)
        ControlOf(layout_->controls[i])->move(qRound(kShapeLeft + lefts[i]), qRound(design[i].top));
    Picture3->update();  // the figure leaves room around the controls where they stand now
}
void PaperForm::SetSheetVisible(int page, bool visible) {
    // Page 0 never hides.
    Paper.at(static_cast<size_t>(page))->setVisible(visible || page == 0);
    ScheduleWizardCheck();
}
void PaperForm::SetBusy(bool busy) {
    // Override cursors stack, so each call with true needs a matching call with false.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
void PaperForm::SelectUnit(int list, int index) {
    Combo.at(static_cast<size_t>(list))->setCurrentIndex(index);
}
void PaperForm::RepaintNow() {
    // A key marks what it changed (the sheet, the pencil's old and new place, the light): the
    // window's pending update paints just those, here rather than after the handler.
    QEvent request(QEvent::UpdateRequest);
    // sendEvent delivers the event at once, so the paint happens before this returns.
    QCoreApplication::sendEvent(window(), &request);
}
bool PaperForm::NextStepVisible(int page) const {
    return !Paper.at(static_cast<size_t>(page))->blinker->isHidden();
}

// Gathers, in form coordinates: sheet ink that no sheet in front wholly covers, visible next-step
// buttons, the figure and its visible children, and list 3. frontSheet receives the geometry of
// the frontmost visible sheet and is left untouched if no sheet is visible.
std::vector<QRectF> PaperForm::LocalWork(QRectF* frontSheet) const {
    std::vector<QRectF> work;
    // A sheet's work counts where no sheet in front of it hides it.
    std::vector<std::pair<qsizetype, QRectF>> sheets;
    for (const qt::SheetWidget* sheet : Paper)
        if (!sheet->isHidden()) sheets.push_back({children().indexOf(sheet), QRectF(sheet->geometry())});
    // Only a sheet later in children() and wholly containing the area hides it; partial overlap
    // still counts as visible. Next-step buttons are never tested this way.
    const auto hidden = [&](qsizetype order, const QRectF& area) {
        return std::any_of(sheets.begin(), sheets.end(),
                           [&](const auto& s) { return s.first > order && s.second.contains(area); });
    };
    qsizetype front = -1;
    for (const qt::SheetWidget* sheet : Paper) {
        if (sheet->isHidden()) continue;
        const qsizetype order = children().indexOf(sheet);
        if (order > front) {
            front = order;
            if (frontSheet) *frontSheet = QRectF(sheet->geometry());
        }
        const QPointF at = sheet->pos();
        for (const QRectF& drawn : sheet->Surface().Drawn()) {
            const QRectF area = drawn.translated(at);
            if (!hidden(order, area)) work.push_back(area);
        }
        if (!sheet->blinker->isHidden()) work.push_back(QRectF(sheet->blinker->geometry()).translated(at));
    }
    const auto onForm = [this](const QWidget* w, const QRectF& area) {
        // mapTo gives the widget's origin on the form, however deep the widget sits.
        return area.translated(QPointF(w->mapTo(this, QPoint(0, 0))));
    };
    if (!Picture3->isHidden()) {
        if (const QRectF figure = Picture3->Figure(); !figure.isEmpty())
            work.push_back(onForm(Picture3, figure));
        for (const QObject* child : Picture3->children())
            if (const auto* w = qobject_cast<const QWidget*>(child); w && !w->isHidden())
                work.push_back(onForm(w, QRectF(QPointF(0, 0), QSizeF(w->size()))));
    }
    if (!Combo[3]->isHidden())
        work.push_back(onForm(Combo[3], QRectF(QPointF(0, 0), QSizeF(Combo[3]->size()))));
    return work;
}

frmPaper::DrawnWork PaperForm::Work() const {
    // The same areas as LocalWork, shifted to global screen coordinates. The sheet is the
    // frontmost one, or an empty rectangle when no sheet is visible.
    const auto toScreen = [origin = QPointF(mapToGlobal(QPoint(0, 0)))](const QRectF& r) {
        return Area{r.left() + origin.x(), r.top() + origin.y(), r.width(), r.height()};
    };
    QRectF front;
    frmPaper::DrawnWork work;
    for (const QRectF& r : LocalWork(&front)) work.drawn.push_back(toScreen(r));
    work.sheet = toScreen(front);
    return work;
}

// Many changes within one event turn yield a single check, run once control returns to the event
// loop.
void PaperForm::ScheduleWizardCheck() {
    if (wizardCheckPending_) return;
    wizardCheckPending_ = true;
    QTimer::singleShot(0, this, [this] { KeepWizardClear(); });
}

void PaperForm::KeepWizardClear() {
    // Cleared first, so changes made after this point queue a fresh check.
    wizardCheckPending_ = false;
    QRectF front;
    std::vector<Area> drawn;
    for (const QRectF& r : LocalWork(&front)) drawn.push_back({r.left(), r.top(), r.width(), r.height()});
    // The assistant is judged at its full size, also while it zooms in or out.
    const Area wizard{double(Wizard->x()), double(Wizard->y()), WizardImageWidth(), WizardImageHeight()};
    const Area sheet{front.left(), front.top(), front.width(), front.height()};
    // Form coordinates, matching the areas from LocalWork.
    const Area window{0, 0, double(width()), double(height())};
    const Area place = frmPaper::ClearWizardPlace(wizard, sheet, window, drawn);
    // Only the position is taken from the result; the assistant's size is left alone.
    if (place.left != wizard.left || place.top != wizard.top) MoveWizard(place.left, place.top);
}
void PaperForm::ShowExplanation() {
    ShowWindow(kExplainWindow);
}
void PaperForm::PopupLightMenu() {
    QMenu menu(this);
    QAction* hide = menu.addAction(QString::fromStdString(Commands().Caption(Command::mnuHideLight)));
    // exec blocks until the menu closes. Only choosing Hide unchecks the Show Light command and
    // hides the light.
    if (menu.exec(QCursor::pos()) == hide) {
        Commands().SetChecked(Command::mnuShowLight, false);
        SetLightVisible(false);
    }
}

void PaperForm::RaisePencil() {
    Pencil->raise();
}
void PaperForm::SetNextStepPicture(int page, const std::string& key) {
    Paper.at(static_cast<size_t>(page))->blinker->setIcon(QPixmap::fromImage(qt::PictureImage(key)));
}
bool PaperForm::ClickVisible() const {
    return !Click->isHidden();
}
void PaperForm::SetClickVisible(bool visible) {
    Click->setVisible(visible);
}
double PaperForm::WizardLeft() const {
    return Wizard->x();
}
double PaperForm::WizardTop() const {
    return Wizard->y();
}
double PaperForm::WizardWidth() const {
    return Wizard->width();
}
double PaperForm::WizardHeight() const {
    return Wizard->height();
}
void PaperForm::SizeWizard(double width, double height) {
    // At least one pixel on each side, however small the zoom makes the assistant.
    Wizard->resize(std::max(1, qRound(width)), std::max(1, qRound(height)));
}
// Repaints the whole pixmap at the assistant's current size, with the picture drawn into the given
// rectangle. An unknown key leaves the pixmap fully transparent.
void PaperForm::PaintWizard(const std::string& key, double x, double y, double width, double height) {
    QPixmap pixmap(Wizard->size());
    pixmap.fill(Qt::transparent);
    if (qt::Picture(key)) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        qt::PaintPicture(p, key, QRectF(x, y, width, height));
    }
    Wizard->setPixmap(pixmap);
}
double PaperForm::WizardImageWidth() const {
    QSvgRenderer* svg = qt::Picture(frmPaper::WizImageKey);
    // Without the picture, the fallback of 108 by 128 applies, here and in WizardImageHeight.
    return svg ? svg->defaultSize().width() : qt::kWizardWidth;
}
double PaperForm::WizardImageHeight() const {
    QSvgRenderer* svg = qt::Picture(frmPaper::WizImageKey);
    return svg ? svg->defaultSize().height() : qt::kWizardHeight;
}
double PaperForm::WindowHeight() const {
    const QWidget* frame = parentWidget() ? parentWidget() : this;
    return frame->height();
}
double PaperForm::ScreenOriginX() const {
    return mapToGlobal(QPoint(0, 0)).x();
}
double PaperForm::ScreenOriginY() const {
    return mapToGlobal(QPoint(0, 0)).y();
}
void PaperForm::SendSheetBack(int page) {
    Paper.at(static_cast<size_t>(page))->lower();
}
void PaperForm::PopupAssistantMenu() {
    Commands().Popup(Menu::PopupAssistant);
}
void PaperForm::PopupPencilMenu() {
    Commands().Popup(Menu::PopupPencil);
}

// The Show event of a list's pop-up runs that list's drop-down handler. After that, only press,
// move and release are handled. A move reports every button held; a press or release reports the
// one button that changed. The shift argument is always 0.
bool PaperForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        if (watched == Combo[1]->view()->window()) frmPaper::Combo1_DropDown();
        if (watched == Combo[2]->view()->window()) frmPaper::Combo2_DropDown();
        if (watched == Combo[3]->view()->window()) frmPaper::Combo3_DropDown();
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int16_t button = qt::ButtonBits(type == QEvent::MouseMove ? mouse->buttons() : mouse->button());
    const auto x = static_cast<float>(mouse->position().x());
    const auto y = static_cast<float>(mouse->position().y());
    if (watched == Wizard) {
        if (type == QEvent::MouseButtonPress) frmPaper::Wizard_MouseDown(button, 0, x, y);
        if (type == QEvent::MouseMove) frmPaper::Wizard_MouseMove(button, 0, x, y);
        if (type == QEvent::MouseButtonRelease) frmPaper::Wizard_MouseUp(button, 0, x, y);
        // The assistant consumes all three mouse event types.
        return true;
    }
    if (watched == Click) {
        if (type == QEvent::MouseButtonRelease) frmPaper::Click_MouseUp(button, 0, x, y);
        return true;
    }
    if (watched == Picture3) {
        if (type == QEvent::MouseButtonPress) frmPaper::Picture3_MouseDown(button, 0, x, y);
        if (type == QEvent::MouseMove) frmPaper::Picture3_MouseMove(button, 0, x, y);
        // Presses and moves are consumed; the release passes on to the widget.
        return type != QEvent::MouseButtonRelease;
    }
    if (watched == Pencil || watched == deskPencil) {
        if (type == QEvent::MouseButtonRelease) frmPaper::Pencil_MouseUp(button, 0, x, y);
        return true;
    }
    for (int i = 0; i < kSheetCount; ++i) {
        qt::SheetWidget* sheet = Paper[static_cast<size_t>(i)];
        if (watched != sheet && watched != sheet->buffer) continue;
        const auto index = static_cast<int16_t>(i);
        if (type == QEvent::MouseButtonPress) frmPaper::Paper_MouseDown(index, button, 0, x, y);
        if (type == QEvent::MouseMove) frmPaper::Paper_MouseMove(index, button, 0, x, y);
        // As for the figure, only the release passes on to the sheet or its strip.
        return type != QEvent::MouseButtonRelease;
    }
    return QWidget::eventFilter(watched, event);
}

// Backspace becomes 8 and Enter 13. Ctrl with a letter becomes its control character: Ctrl+V gives
// 22. Any other Ctrl combination goes to the base handler. Single characters up to 126 pass as
// themselves; Escape's text gives 27.
void PaperForm::keyPressEvent(QKeyEvent* event) {
    int16_t ascii = 0;
    switch (event->key()) {
        case Qt::Key_Backspace:
            ascii = 8;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ascii = 13;
            break;
        default: {
            // Control keys (Ctrl+V, Escape) go to the filter too, as their control characters: it
            // refuses them visibly. Some platforms give Ctrl+letter the letter's own text.
            const Qt::KeyboardModifiers mods = event->modifiers();
            if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
                if (event->key() < Qt::Key_A || event->key() > Qt::Key_Z) {
                    QWidget::keyPressEvent(event);
                    return;
                }
                ascii = static_cast<int16_t>(event->key() - Qt::Key_A + 1);
                break;
            }
            const QString text = event->text();
            if (text.size() != 1 || text[0].unicode() > 126) {
                QWidget::keyPressEvent(event);
                return;
            }
            ascii = static_cast<int16_t>(text[0].unicode());
        }
    }
    frmPaper::Form_KeyPress(ascii);
}

void PaperForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Before PaintDesk runs, the desk is a flat brown.
    if (desk_.isNull())
        p.fillRect(rect(), QColor(0x96, 0x60, 0x2f));
    else if (desk_.width() >= width() && desk_.height() >= height())
        p.drawImage(0, 0, desk_);
    else  // a window larger than the screen it was painted for
        p.drawImage(rect(), desk_);
}

// The base handler runs first, so Form_Resize reads the new size.
void PaperForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frmPaper::Form_Resize();
    ScheduleWizardCheck();
}

namespace {

// The workspace's lifetime as the other windows see it: loading creates the form as a child of
// the main window and runs its load; unloading runs its unload and destroys it.
class PaperSeam : public WindowSeam {
  public:
    // Keeps a reference to the MDI area, which must outlive the seam.
    explicit PaperSeam(QMdiArea& frame) : frame_(frame) {}

    bool IsLoaded() const override { return form_ != nullptr; }
    void Load() override {
        // Loading twice keeps the one existing form.
        if (form_) return;
        form_ = new PaperForm;
        sub_ = frame_.addSubWindow(form_);
        sub_->setWindowTitle(QStringLiteral("New Problem"));
        sub_->setAttribute(Qt::WA_DeleteOnClose);
        // The sub-window's own menu (Close is Ctrl+W on some desktops) must not take a command's key.
        for (QAction* action : sub_->findChildren<QAction*>()) {
            QList<QKeySequence> keys = action->shortcuts();
            keys.removeIf([](const QKeySequence& key) { return qt::IsCommandKey(key); });
            action->setShortcuts(keys);
        }
        // Closed by its own close box: the unload runs as for any other unload.
        destroyed_ = QObject::connect(form_, &QObject::destroyed, [this](QObject* gone) {
            if (gone == form_) Detach();
        });
        frmPaper::SetControls(form_);
        frmPaper::SetMotion(form_);
        SetPaperHooks(form_);
        frmPaper::Form_Load();
    }
    void Unload() override {
        if (!form_) return;
        // The sub-window may already be gone by the time it is used, hence the guarded pointer.
        QPointer<QMdiSubWindow> sub = sub_;
        // Until it is deleted its timers would tick into the next workspace's controls.
        form_->StopTimers();
        Detach();
        if (sub) {
            // Not deleted at once: the unload may run inside one of the window's own events.
            frame_.removeSubWindow(sub);
            sub->hide();
            sub->deleteLater();
        }
    }
    void Show() override {
        // Loads the form if needed, then maximises it and gives it focus before sizing the
        // contents.
        Load();
        sub_->showMaximized();
        form_->setFocus();
        frmPaper::Form_Resize();
    }

  private:
    // The pointers are cleared before Form_Unload, so IsLoaded already reports false while the
    // unload runs. The frmPaper links are cleared after it.
    void Detach() {
        if (!form_) return;
        QObject::disconnect(destroyed_);
        form_ = nullptr;
        sub_ = nullptr;
        frmPaper::Form_Unload();
        frmPaper::SetControls(nullptr);
        frmPaper::SetMotion(nullptr);
        SetPaperHooks(nullptr);
    }

    QMdiArea& frame_;
    PaperForm* form_ = nullptr;
    QMdiSubWindow* sub_ = nullptr;
    QMetaObject::Connection destroyed_;
};

}  // namespace

void InstallWorkspace(QMdiArea& frame) {
    // Calling again replaces the seam, which destroys the old one, and registers the new one.
    static std::unique_ptr<PaperSeam> seam;
    seam = std::make_unique<PaperSeam>(frame);
    RegisterWindow(kPaperWindow, seam.get());
    Hooks().SetSolveEnabled = [](bool enabled) { Commands().SetSolveEnabled(enabled); };
}

}  // namespace oz
