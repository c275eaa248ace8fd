/*
 * Carries out the workspace's timer ticks and mouse events through the installed MotionControls
 * and the window's PaperControls. The two zoom timers share WizScale: wizIn paints the assistant
 * at 1/WizScale of its full size and lowers WizScale by 0.5 until it drops below 1, while WizOut
 * raises it from 1 until it passes 10 and then hides the assistant. Sheet drags share
 * DragAnchorX/Y: a press records the anchor, and each left-button move shifts the sheet by the
 * mouse's offset from it. The assistant's press records WizGrab and WizPress values, which the
 * move uses to drag it and the release uses to tell a click from a drag.
 */
#include "workspace/Motion.h"

#include <cmath>

#include "engine/Engine.h"
#include "platform/CommandHooks.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Number.h"

namespace oz::frmPaper {

namespace {

// Fixed size handed to MoveSheet on every drag, whatever size the sheet had.
constexpr double kSheetWidth = 800;
constexpr double kSheetHeight = 657;
// Both zooms take 19 ticks: zoom in paints scales 10, 9.5, … down to 1 before WizScale falls to
// 0.5 and the full-size figure is painted.
constexpr double kZoomFrom = 10;
constexpr double kZoomStep = 0.5;
// The outer size includes the window's frame: the assistant keeps this far from its right and
// bottom edges.
constexpr double kRightFrame = 8;
constexpr double kBottomFrame = 27;
// A press and release closer than this in both directions is a click.
constexpr double kClickSlack = 10;

// Stands in until a window installs its controls.
class InertMotion : public MotionControls {
  public:
    void RaisePencil() override {}
    void SetNextStepPicture(int, const std::string&) override {}
    bool ClickVisible() const override { return false; }
    void SetClickVisible(bool) override {}
    double WizardLeft() const override { return 0; }
    double WizardTop() const override { return 0; }
    double WizardWidth() const override { return 0; }
    double WizardHeight() const override { return 0; }
    void SizeWizard(double, double) override {}
    void PaintWizard(const std::string&, double, double, double, double) override {}
    double WizardImageWidth() const override { return 0; }
    double WizardImageHeight() const override { return 0; }
    // Returns the sheet's height instead of 0, so the bottom clamp in Wizard_MouseUp still has a
    // bound with no window installed.
    double WindowHeight() const override { return kSheetHeight; }
    double ScreenOriginX() const override { return 0; }
    double ScreenOriginY() const override { return 0; }
    void SendSheetBack(int) override {}
    void PopupAssistantMenu() override {}
    void PopupPencilMenu() override {}
};

// Set only through SetMotion and not owned here; null selects the inert set.
MotionControls* g_motion = nullptr;

// The assistant's box and figure at 1/scale of the full size, from its top-left corner.
void PaintWizardAt(double scale) {
    // The figure's size is divided by scale: at scale 10, a figure 200 pixels wide is painted 20
    // wide.
    MotionControls& c = Motion();
    const double w = c.WizardImageWidth() / scale;
    const double h = c.WizardImageHeight() / scale;
    c.SizeWizard(w, h);
    c.PaintWizard(WizImageKey, (c.WizardWidth() - w) / 2, (c.WizardHeight() - h) / 2, w, h);
}

// A move re-anchors after ResetDragAnchor; with the left button it moves the sheet by how far the
// mouse left its anchor.
void DragSheet(int page, int16_t button, float x, float y, bool withPencil) {
    // The first move after a combo's drop-down takes its own point as the anchor, so its offset is
    // at most what ToInteger dropped from x and y.
    if (ResetDragAnchor) {
        DragAnchorX = ToInteger(x);
        DragAnchorY = ToInteger(y);
        ResetDragAnchor = false;
    }
    if (!(button & kLeftButton)) return;
    const double dx = x - DragAnchorX;
    const double dy = y - DragAnchorY;
    PaperHooks& desk = Desk();
    // The pencil shifts by the same offset so it stays in place on the sheet; only sheet 0 is
    // dragged with it.
    desk.MoveSheet(page, desk.SheetLeft(page) + dx, desk.SheetTop(page) + dy, kSheetWidth, kSheetHeight);
    if (withPencil) Controls().MovePencil(Controls().PencilLeft() + dx, Controls().PencilTop() + dy);
}

void PressSheet(int page, int16_t button, float x, float y) {
    if (!(button & kLeftButton)) return;
    // The sheet comes to the front before the anchor is taken, so it is the one a later move
    // drags.
    BringSheetForward(page);
    DragAnchorX = ToInteger(x);
    DragAnchorY = ToInteger(y);
}

}  // namespace

MotionControls& Motion() {
    static InertMotion inert;
    return g_motion ? *g_motion : inert;
}

void SetMotion(MotionControls* controls) {
    g_motion = controls;
}

void StartZoomIn() {
    // The other zoom stops before WizScale is reset, because both timers step the same value.
    Controls().SetTimerEnabled(Timer::WizOut, false);
    WizScale = kZoomFrom;
    Controls().SetTimerEnabled(Timer::wizIn, true);
}

void StartZoomOut() {
    Controls().SetTimerEnabled(Timer::wizIn, false);
    WizScale = 1;
    Controls().SetTimerEnabled(Timer::WizOut, true);
}

void Timer2_Timer() {
    // ArrowPhase alternates, so the button takes "arrow2" and then "arrow1" on alternate ticks.
    Motion().SetNextStepPicture(PaperPage, ArrowPhase ? "arrow1" : "arrow2");
    ArrowPhase = !ArrowPhase;
}

void clickMe_Timer() {
    Motion().SetClickVisible(!Motion().ClickVisible());
}

void wizIn_Timer() {
    MotionControls& c = Motion();
    PaintWizardAt(WizScale);
    Controls().SetWizardVisible(true);
    WizScale -= kZoomStep;
    // The last tick repaints at the full image size from the box's corner instead of at the scale
    // just passed.
    if (WizScale < 1) {
        c.SizeWizard(c.WizardImageWidth(), c.WizardImageHeight());
        c.PaintWizard(WizImageKey, 0, 0, c.WizardImageWidth(), c.WizardImageHeight());
        Controls().SetTimerEnabled(Timer::wizIn, false);
        // The hint starts blinking only once the zoom is done, and only when ClickNotify is set;
        // WizOut_Timer stops it.
        if (ClickNotify) Controls().SetTimerEnabled(Timer::clickMe, true);
    }
}

void WizOut_Timer() {
    // Each zoom-out tick stops the blinking and hides the hint in case it was in its visible
    // phase.
    Controls().SetTimerEnabled(Timer::clickMe, false);
    Motion().SetClickVisible(false);
    PaintWizardAt(WizScale);
    WizScale += kZoomStep;
    if (WizScale > kZoomFrom) {
        Controls().SetWizardVisible(false);
        Controls().SetTimerEnabled(Timer::WizOut, false);
    }
}

void ShowStepExplanation() {
    if (!StepExplains(CurStep).empty()) Controls().ShowExplanation();
}

void Click_MouseUp(int16_t Button, int16_t, float, float) {
    if (Button & kLeftButton) {
        ShowStepExplanation();
    } else if (Button & kRightButton) {
        Motion().PopupAssistantMenu();
    }
}

void Wizard_MouseDown(int16_t, int16_t, float X, float Y) {
    WizGrabX = ToInteger(X);
    WizPressLeft = ToInteger(Motion().WizardLeft());
    WizGrabY = ToInteger(Y);
    WizPressTop = ToInteger(Motion().WizardTop());
}

void Wizard_MouseMove(int16_t Button, int16_t, float X, float Y) {
    if (!(Button & kLeftButton)) return;
    const MotionControls& c = Motion();
    Controls().MoveWizard(c.WizardLeft() + X - WizGrabX, c.WizardTop() + Y - WizGrabY);
}

void Wizard_MouseUp(int16_t Button, int16_t, float, float) {
    MotionControls& c = Motion();
    if (Button & kRightButton) {
        c.PopupAssistantMenu();
        return;
    }
    // Example: window 800 wide, assistant at left 700 and 150 wide, so right is 850 and 850 + 8 >
    // 800, giving left = 800 - 150 - 8 = 642. The edge rules run after the clamp at 0, so they
    // decide when both apply.
    const double w = ToInteger(Controls().WindowWidth());
    const double h = ToInteger(c.WindowHeight());
    const double right = ToInteger(c.WizardWidth() + c.WizardLeft());
    const double bottom = ToInteger(c.WizardHeight() + c.WizardTop());
    double left = std::max(c.WizardLeft(), 0.0);
    double top = std::max(c.WizardTop(), 0.0);
    if (right + kRightFrame > w) left = w - c.WizardWidth() - kRightFrame;
    if (bottom + kBottomFrame > h) top = h - c.WizardHeight() - kBottomFrame;
    if (left != c.WizardLeft() || top != c.WizardTop()) Controls().MoveWizard(left, top);
    // Compares the final, clamped place with the place at the press: within 10 pixels in both
    // directions counts as a click.
    if (std::abs(WizPressLeft - left) < kClickSlack && std::abs(WizPressTop - top) < kClickSlack) {
        ShowStepExplanation();
    }
}

void Pencil_MouseUp(int16_t Button, int16_t, float, float) {
    // The pencil's menu follows the mnuPencil command's enabled state; a left button does nothing.
    if ((Button & kRightButton) && Commands().IsEnabled(Command::mnuPencil)) Motion().PopupPencilMenu();
}

void deskPencil_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    Pencil_MouseUp(Button, Shift, X, Y);
}

void BringSheetForward(int page) {
    Desk().ShowSheet(page);
    if (page == 0) Motion().RaisePencil();
    Desk().RaiseLightAndWizard();
}

void Paper_MouseDown(int16_t Index, int16_t Button, int16_t, float X, float Y) {
    PressSheet(Index, Button, X, Y);
}

void Paper_MouseMove(int16_t Index, int16_t Button, int16_t, float X, float Y) {
    DragSheet(Index, Button, X, Y, Index == 0);
}

void buffer_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) {
    Paper_MouseDown(Index, Button, Shift, X, Y);
}

void buffer_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) {
    Paper_MouseMove(Index, Button, Shift, X, Y);
}

void Picture3_MouseDown(int16_t Button, int16_t, float X, float Y) {
    if (!(Button & kLeftButton)) return;
    // The title strip sends sheet 1 back and then drags sheet 0 without moving the pencil.
    Motion().SendSheetBack(1);
    DragAnchorX = ToInteger(X);
    DragAnchorY = ToInteger(Y);
}

void Picture3_MouseMove(int16_t Button, int16_t, float X, float Y) {
    DragSheet(0, Button, X, Y, false);
}

void Combo1_DropDown() {
    // The next mouse move over a sheet takes a new anchor before it drags.
    ResetDragAnchor = true;
}
void Combo2_DropDown() {
    ResetDragAnchor = true;
}
void Combo3_DropDown() {
    ResetDragAnchor = true;
}

}  // namespace oz::frmPaper
