#pragma once
// The paper workspace: its public procedures and the typing state it owns. The Qt widget in
// src/workspace/qt/ is the window's one instance; it draws the sheets (PaperHooks) and shows the
// controls around them (PaperControls), and forwards its events here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Area.h"

namespace oz::frmPaper {

struct BoxLayout;

// The typed problem as one string (all cells of InputChars joined, blanks removed).
inline std::string ProblemText;
// The last key passed the typed-input filter.
inline bool KeyAccepted = false;
// Typing is accepted only between a load, Example or Erase and the next Solve.
inline bool InputEnabled = false;
// A refusal is waiting to be shown by the explanation window.
inline bool ShowInputError = false;
// The assistant's picture key and its zoom divisor (drawn at 1/WizScale of its full size).
inline std::string WizImageKey;
inline double WizScale = 1;
// The next mouse move over a sheet, its title strip or the figure takes its point as the drag
// anchor. Set after a list closes, a problem is loaded or the chooser's index is double-clicked, so
// a stale anchor never drags a sheet.
inline bool ResetDragAnchor = false;
// Ticks of the pencil wiggle since the pencil last parked.
inline int16_t PencilTick = 0;

// The window's timers, by the names of their tick procedures.
enum class Timer { Timer1, Timer2, clickMe, wizIn, WizOut };

// The light's pictures and tool tips.
inline constexpr const char* kLightResting = "light1";
inline constexpr const char* kLightGreen = "light2";
inline constexpr const char* kLightRed = "light3";

// The work on the paper in screen pixels: the front sheet, and what is drawn there (text, lines and
// pictures on the sheets; captions, boxes, lists, the figure and the Next Step buttons).
struct DrawnWork {
    Area sheet;
    std::vector<Area> drawn;
};

// What the workspace's logic asks of its window, beside the sheets: the light, the pencils, the
// timers, the titles, the assistant and the boxes. The widget implements it; tests record it.
// Positions are in the window's pixels.
class PaperControls {
  public:
    virtual ~PaperControls() = default;

    virtual void SetLightPicture(const std::string& key) = 0;
    virtual std::string LightPicture() const = 0;
    virtual void SetLightToolTip(const std::string& text) = 0;
    virtual void SetLightVisible(bool visible) = 0;
    virtual void MoveLight(double left, double top) = 0;

    virtual void SetPencilPicture(const std::string& key) = 0;
    virtual double PencilLeft() const = 0;
    virtual double PencilTop() const = 0;
    virtual void MovePencil(double left, double top) = 0;
    virtual void SetPencilVisible(bool visible) = 0;
    virtual void MoveDeskPencil(double left, double top) = 0;
    virtual void SetDeskPencilVisible(bool visible) = 0;

    virtual void SetTimerEnabled(Timer timer, bool enabled) = 0;
    virtual bool TimerEnabled(Timer timer) const = 0;

    // Label6(page) and Label7.
    virtual void SetSheetTitle(int page, const std::string& text) = 0;
    virtual void SetDate(const std::string& text) = 0;
    // Today's date in the platform's short date format.
    virtual std::string ShortDate() const = 0;

    // The assistant; an empty key clears its picture.
    virtual void SetWizardPicture(const std::string& key) = 0;
    virtual bool WizardVisible() const = 0;
    virtual void SetWizardVisible(bool visible) = 0;
    virtual void MoveWizard(double left, double top) = 0;

    // The window's outer width, and the screen's size, in pixels.
    virtual double WindowWidth() const = 0;
    virtual double ScreenWidth() const = 0;
    virtual double ScreenHeight() const = 0;
    // Paints the desk over the window's background, stretched to the given size.
    virtual void PaintDesk(double width, double height) = 0;

    // The rounding list's selection; the selected item of list 1 to 3 (Combo1 to Combo3).
    virtual void SelectRoundingPlace(int index) = 0;
    virtual int ListIndex(int list) const = 0;
    // The numeric boxes Text1 to Text6: their texts and widths (both set only through
    // frmPaper::SetBoxText, which raises the change and sizes the box to its text).
    virtual std::string BoxText(int box) const = 0;
    virtual void SetBoxText(int box, const std::string& text) = 0;
    virtual void SetBoxWidth(int box, double width) = 0;
    // Shows a box topic's figure with its boxes, captions and lists.
    virtual void ShowLayout(const BoxLayout& layout) = 0;
    // Shows or hides a sheet (the first one always shows).
    virtual void SetSheetVisible(int page, bool visible) = 0;
    // The hourglass while Solve works.
    virtual void SetBusy(bool busy) = 0;

    // The Next Step button of a sheet is showing.
    virtual bool NextStepVisible(int page) const = 0;

    // The explanation window, modeless; the light's pop-up menu at the mouse.
    virtual void ShowExplanation() = 0;
    virtual void PopupLightMenu() = 0;

    // Selects an item of a unit list (1 Combo1, 2 Combo2).
    virtual void SelectUnit(int list, int index) = 0;
    // Paints at once what has changed on the window (the line, the pencil, the light) and nothing
    // else: a problem typed inside one handler shows as it grows.
    virtual void RepaintNow() = 0;
    // The work as it stands on the screen; none while no window shows it.
    virtual DrawnWork Work() const { return {}; }
};

// The installed controls (never null: an inert set stands in until a window installs its own).
// The caller keeps ownership; null restores the inert set.
PaperControls& Controls();
void SetControls(PaperControls* controls);

// The paper's work as it stands on the screen, so that other windows can open beside it.
DrawnWork WorkOnScreen();

// The window's key event; also called by the symbol commands and when a problem is retyped.
void Form_KeyPress(int16_t& KeyAscii);
// The typed line has reached the paper's right edge: every key but Backspace is ignored.
bool LineFull();
// Filters one key; with NoDraw nothing is drawn and the typed line's markup is returned.
std::string FormFilter(int16_t& KeyAscii, bool NoDraw);
// Mouse buttons as bits: 1 left, 2 right.
void Light_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

// The window's lifetime events: the load lays the workspace out for TopicId, the unload takes its
// commands away and clears the problem, the resize keeps the light in the top right corner.
void Form_Load();
void Form_Unload();
void Form_Resize();
// Empties the typed problem; empties every step explanation.
void clearInput();
void clearExplain();
// The pencil wiggle, one tick.
void Timer1_Timer();

// Solve, Erase and the Next Step button.
void compute_Click();
void clear_Click();
void blinker_Click(int16_t Index);

// Random digits, 1 to 9 and 2 to 9, reseeded from the clock before each draw.
int16_t RandInt();
int16_t RandInt2to9();

// The window's lifetime, through the seam its widget registers as "frmPaper" (platform/Windows.h).
// Show loads it first when it is not loaded.
bool IsLoaded();
void Unload();
void Show();

}  // namespace oz::frmPaper
