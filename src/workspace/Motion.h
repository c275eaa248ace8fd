#pragma once
// What moves on the paper workspace: the Next Step arrow and the click hint blinking, the assistant
// zooming in and out, being dragged and clicked, and the sheets dragged by the mouse. Each timer's
// tick and each mouse event is one procedure here; the window's QTimers only call them.
#include <cstdint>
#include <string>

#include "workspace/frmPaper.h"

namespace oz::frmPaper {

// The Next Step button last received "arrow2".
inline bool ArrowPhase = false;
// Where the assistant was pressed: the point inside it and its own position then.
inline int16_t WizGrabX = 0;
inline int16_t WizGrabY = 0;
inline int16_t WizPressLeft = 0;
inline int16_t WizPressTop = 0;
// The point inside the pressed sheet, title strip or figure that a drag keeps under the mouse.
inline int16_t DragAnchorX = 0;
inline int16_t DragAnchorY = 0;

// Mouse buttons as bits.
inline constexpr int16_t kLeftButton = 1;
inline constexpr int16_t kRightButton = 2;

// What these procedures need of the window beside its PaperControls (timers, the pencil's and
// the assistant's place, the explanation window), which they use too. Positions are in the
// window's pixels.
class MotionControls {
  public:
    virtual ~MotionControls() = default;

    virtual void RaisePencil() = 0;

    virtual void SetNextStepPicture(int page, const std::string& key) = 0;
    // The hint balloon on the assistant.
    virtual bool ClickVisible() const = 0;
    virtual void SetClickVisible(bool visible) = 0;

    virtual double WizardLeft() const = 0;
    virtual double WizardTop() const = 0;
    virtual double WizardWidth() const = 0;
    virtual double WizardHeight() const = 0;
    virtual void SizeWizard(double width, double height) = 0;
    // Clears the assistant's box and paints the keyed figure into it at (x, y), width x height.
    virtual void PaintWizard(const std::string& key, double x, double y, double width, double height) = 0;
    // The full size of the assistant's figures.
    virtual double WizardImageWidth() const = 0;
    virtual double WizardImageHeight() const = 0;

    // The window's outer height (its width is PaperControls').
    virtual double WindowHeight() const = 0;
    // Where the window's pixel (0, 0) lies on the screen.
    virtual double ScreenOriginX() const = 0;
    virtual double ScreenOriginY() const = 0;

    virtual void SendSheetBack(int page) = 0;

    // The assistant's and the pencil's pop-up menus at the mouse.
    virtual void PopupAssistantMenu() = 0;
    virtual void PopupPencilMenu() = 0;
};

// The installed controls (never null: an inert set stands in). The caller keeps ownership.
MotionControls& Motion();
void SetMotion(MotionControls* controls);

// The assistant zooms in from a tenth of its size, or out until it is hidden. Starting one zoom
// stops the other: both step WizScale, and left together neither would reach its end.
void StartZoomIn();
void StartZoomOut();

// Timer ticks.
void Timer2_Timer();
void clickMe_Timer();
void wizIn_Timer();
void WizOut_Timer();

// Mouse events; X and Y are in the pressed control's own pixels.
void Click_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
void Wizard_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
void Wizard_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
void Wizard_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
void Pencil_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
void deskPencil_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
void Paper_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
void Paper_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
void buffer_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
void buffer_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
void Picture3_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
void Picture3_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
void Combo1_DropDown();
void Combo2_DropDown();
void Combo3_DropDown();

// Brings a sheet to the front, with the pencil when it is sheet 0, then the light and the
// assistant, so that they stay above it.
void BringSheetForward(int page);

// Shows the explanation window when the current step has an explanation.
void ShowStepExplanation();

}  // namespace oz::frmPaper
