/*
 * Routes each key typed on the workspace to Solve, the Next Step button or the typed-input filter,
 * and sets the light and the pencil from the filter's verdict. Form_Load resets the drag and blink
 * state, clears the typed problem and every step explanation, centres sheet 0 on the screen and
 * switches the workspace's commands on; Form_Unload switches every command in its lists off again.
 * Every call to the window goes through Controls(), which returns an inert set until SetControls
 * installs a real one, so these procedures also run with no window. The state they share
 * (PaperPage, CurStep, InputChars, the flags in the header) lives in globals.
 */
#include "workspace/frmPaper.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "platform/CommandHooks.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Random.h"
#include "workspace/Boxes.h"
#include "workspace/Motion.h"
#include "workspace/NewProblem.h"
#include "workspace/WizardPlace.h"

namespace oz::frmPaper {

namespace {

// Key codes as KeyAscii carries them: 13 is Enter and 8 is Backspace.
constexpr int16_t kEnter = 13;
constexpr int16_t kBackspace = 8;
// Keys are typed only while the line ends left of this x.
constexpr double kLineFull = 730;
// After each key the typed line is redrawn on sheet 0 starting at this y.
constexpr double kTypedLineY = 81;
// Sheet 0's size when Form_Load places it, and also the screen size that the inert set reports.
constexpr double kSheetWidth = 800;
constexpr double kSheetHeight = 657;

// Stands in until a window installs its controls: remembers nothing, shows nothing.
class InertControls : public PaperControls {
  public:
    void SetLightPicture(const std::string&) override {}
    std::string LightPicture() const override { return {}; }
    void SetLightToolTip(const std::string&) override {}
    void SetLightVisible(bool) override {}
    void MoveLight(double, double) override {}
    void SetPencilPicture(const std::string&) override {}
    double PencilLeft() const override { return 0; }
    double PencilTop() const override { return 0; }
    void MovePencil(double, double) override {}
    void SetPencilVisible(bool) override {}
    void MoveDeskPencil(double, double) override {}
    void SetDeskPencilVisible(bool) override {}
    void SetTimerEnabled(Timer, bool) override {}
    bool TimerEnabled(Timer) const override { return false; }
    void SetSheetTitle(int, const std::string&) override {}
    void SetDate(const std::string&) override {}
    std::string ShortDate() const override { return {}; }
    void SetWizardPicture(const std::string&) override {}
    bool WizardVisible() const override { return false; }
    void SetWizardVisible(bool) override {}
    void MoveWizard(double, double) override {}
    // With the screen as wide as the sheet, Form_Load's centring puts the sheet at left 0 when no
    // window is installed.
    double WindowWidth() const override { return kSheetWidth; }
    double ScreenWidth() const override { return kSheetWidth; }
    double ScreenHeight() const override { return kSheetHeight; }
    void PaintDesk(double, double) override {}
    void SelectRoundingPlace(int) override {}
    int ListIndex(int) const override { return 0; }
    std::string BoxText(int) const override { return {}; }
    void SetBoxText(int, const std::string&) override {}
    void SetBoxWidth(int, double) override {}
    void ShowLayout(const BoxLayout&) override {}
    void SetSheetVisible(int, bool) override {}
    void SetBusy(bool) override {}
    bool NextStepVisible(int) const override { return false; }
    void ShowExplanation() override {}
    void PopupLightMenu() override {}
    void SelectUnit(int, int) override {}
    void RepaintNow() override {}
};

// Null until SetControls installs a set; the caller of SetControls owns it.
PaperControls* g_controls = nullptr;

// The symbol commands a typed topic's mask allows: the mask bit, the toolbar button (0 for none)
// and the menu items.
struct SymbolCommand {
    // A bit index into InputMask, not a mask value.
    int bit;
    const char* button;
    std::vector<Command> items;
};

// Built once, on the first call; a row with an empty button has only menu items.
const std::vector<SymbolCommand>& SymbolCommands() {
    static const std::vector<SymbolCommand> commands = {
        {8, "root", {Command::mnuSquareRoot}}, {4, "power", {Command::mnuExponet}},
        {9, "", {Command::mnuAbsValue}},       {2, "", {Command::mnuMultiplication}},
        {3, "", {Command::mnuDivision}},       {1, "", {Command::mnuAddition, Command::mnuSubtraction}},
    };
    return commands;
}

// Every command the workspace or a Solve can switch on.
constexpr const char* kWorkspaceButtons[] = {"print", "graph", "solve",   "example", "clear",
                                             "root",  "power", "fracdec", "save"};
// Form_Unload switches off exactly these, so a command that the workspace or Solve switches on
// must be listed here to go off again.
constexpr Command kWorkspaceItems[] = {
    Command::mnuConvertDF,  Command::mnuExp,         Command::mnuExponet,        Command::mnuSquareRoot,
    Command::mnuChange,     Command::mnuHideWiz,     Command::mnuShowStep,       Command::mnuShowLight,
    Command::mnuPencil,     Command::mnuExample,     Command::mnuErase,          Command::mnuPrint,
    Command::mnuPrintSetup, Command::mnuGraph,       Command::mnuSave,           Command::mnuAbsValue,
    Command::mnuAddition,   Command::mnuSubtraction, Command::mnuMultiplication, Command::mnuDivision,
    Command::mnuSolve};

void EnableButton(const char* key) {
    Commands().SetButtonEnabled(key, true);
}

// Use Pencil, the symbol commands of the mask and Fraction/Decimal Conversion for a typed topic;
// the desk pencil alone for a box topic.
void SetUpPencilAndSymbols() {
    PaperControls& c = Controls();
    // A box topic enables none of the typed topic's commands here; only the desk pencil shows.
    if (!IsTypedTopic(TopicId)) {
        c.SetDeskPencilVisible(true);
        c.SetPencilVisible(false);
        return;
    }
    Commands().SetEnabled(Command::mnuPencil, true);
    // Exactly one pencil shows, chosen by Use Pencil's check mark.
    const bool usePencil = Commands().IsChecked(Command::mnuPencil);
    c.SetPencilVisible(usePencil);
    c.SetDeskPencilVisible(!usePencil);
    for (const SymbolCommand& s : SymbolCommands()) {
        // For example, InputMask 0x112 sets bits 1, 4 and 8: addition and subtraction, the power
        // button with mnuExponet, and the root button with mnuSquareRoot.
        if (!((InputMask >> s.bit) & 1)) continue;
        if (*s.button) EnableButton(s.button);
        for (Command item : s.items) Commands().SetEnabled(item, true);
    }
    EnableButton("fracdec");
    Commands().SetEnabled(Command::mnuConvertDF, true);
}

// Why Enter cannot solve the typed line as it stands.
std::string UnfinishedProblemText() {
    // Messages are checked in order: nothing typed, then a dangling operator or '=' in the last
    // cell, then an unclosed '('.
    if (InputCharCount == 0) return "There is no problem to solve yet.  Type a problem first.";
    const std::string& last = InputChars(InputCharCount - 1);
    if (IsOperator(last) || last == "=")
        return "The problem is not finished: the '" + last + "' needs a number after it.";
    if (ParenDepth > 0) return "The problem is not finished: a '(' has not been closed with a ')'.";
    return "The problem is not finished.";
}

}  // namespace

PaperControls& Controls() {
    static InertControls inert;
    return g_controls ? *g_controls : inert;
}

void SetControls(PaperControls* controls) {
    g_controls = controls;
}

void Form_KeyPress(int16_t& KeyAscii) {
    // Enter goes first to Solve when its button is on, then to the current page's Next Step
    // button; only after both does it count as typed input.
    if (KeyAscii == kEnter && Commands().ButtonEnabled("solve")) {
        compute_Click();
        return;
    }
    if (KeyAscii == kEnter && Controls().NextStepVisible(PaperPage)) {
        blinker_Click(PaperPage);
        return;
    }
    // Keys are dropped for box topics and, once InputEnabled is off, for typed topics too.
    if (!IsTypedTopic(TopicId) || !InputEnabled) return;
    if (KeyAscii == kEnter) {
        // Solve is not available yet: say what the line still lacks.
        InputErrorText = UnfinishedProblemText();
        // The red light lets a left click on it (Light_MouseUp) open the explanation window, which
        // shows InputErrorText.
        KeyAccepted = false;
        Controls().SetLightPicture(kLightRed);
        Controls().SetLightToolTip("Incorrect input.");
        return;
    }
    // Once the line reaches the right edge, only Backspace gets through to the filter.
    if (LineFull() && KeyAscii != kBackspace) return;

    Surface& sheet = Desk().Sheet(0);
    // The sheet is cleared and the cursor reset so that FormFilter redraws the whole line, not
    // just the new key.
    sheet.Cls();
    sheet.CurrentY = kTypedLineY;
    FormFilter(KeyAscii, false);
    // Rebuilt from the cells with blanks removed, so "3 + 4" becomes "3+4".
    ProblemText = JoinInputChars();
    std::erase(ProblemText, ' ');

    PaperControls& c = Controls();
    if (KeyAccepted) {
        c.SetLightPicture(kLightGreen);
        c.SetLightToolTip("Correct Input.");
        const double left = Desk().SheetLeft(0);
        // After a fraction the pencil moves to FracEndX at a fixed height above the sheet;
        // otherwise it follows LineEndX and keeps its height.
        if (EndsWithFraction)
            c.MovePencil(FracEndX + left - 11, Desk().SheetTop(0) - 122);
        else
            c.MovePencil(left + LineEndX - 9, c.PencilTop());
    } else {
        c.SetLightPicture(kLightRed);
        c.SetLightToolTip("Incorrect input.");
    }
}

bool LineFull() {
    return LineEndX >= kLineFull;
}

void Light_MouseUp(int16_t Button, int16_t, float, float) {
    if (Button & 1) {
        // Set only while the light is red, so a green or resting light clears any refusal still
        // waiting to be shown.
        ShowInputError = Controls().LightPicture() == kLightRed;
        if (ShowInputError) Controls().ShowExplanation();
    } else if (Button & 2) {
        Controls().PopupLightMenu();
    }
}

void clearInput() {
    InputChars.Clear();
    InputCharCount = 0;
}

void clearExplain() {
    // The range is inclusive: explanations 0 through 200, 201 in all.
    for (int i = 0; i <= 200; ++i) StepExplains(i).clear();
}

void Form_Load() {
    PaperControls& c = Controls();
    PaperHooks& desk = Desk();
    // Whatever the last workspace left behind, the new one starts on a clean first sheet.
    StartNewProblem();
    // The last workspace's drag and blink state must not carry into this one.
    PencilTick = 0;
    ArrowPhase = false;
    WizGrabX = WizGrabY = WizPressLeft = WizPressTop = 0;
    DragAnchorX = DragAnchorY = 0;
    c.SelectRoundingPlace(0);
    PaperPage = 0;
    InputEnabled = true;
    ShowInputError = false;
    InputErrorText.clear();
    c.SetLightPicture(kLightResting);
    c.SetLightToolTip("Click the red light for incorrect input details.");
    desk.Sheet(PaperPage).Print("");
    c.PaintDesk(c.ScreenWidth(), c.ScreenHeight());
    // Assistant 1 or 2 picks its own picture; any other value picks "wiz3".
    WizImageKey = WhichAssistant == 1 ? "wiz1" : WhichAssistant == 2 ? "wiz2" : "wiz3";
    c.SetWizardPicture(WizImageKey);
    clearInput();
    clearExplain();
    for (int16_t box = 1; box <= 6; ++box) SetBoxText(box, "");
    // The current step's explanation becomes the instruction, which the explanation window places
    // near the top of the sheet.
    StepExplains(CurStep) = InputHint;

    Commands().SetEnabled(Command::mnuHideWiz, true);
    // The zoom-in runs only when Hide Wizard is checked and the assistant is not already showing.
    if (Commands().IsChecked(Command::mnuHideWiz) && !c.WizardVisible()) {
        // It grows from a tenth of its size (the zoom-in timer paints it).
        c.SetWizardPicture("");
        c.SetWizardVisible(true);
        StartZoomIn();
    }
    desk.RaiseLightAndWizard();

    for (Command item : {Command::mnuExp, Command::mnuChange, Command::mnuShowStep, Command::mnuShowLight})
        Commands().SetEnabled(item, true);
    c.SetLightVisible(Commands().IsChecked(Command::mnuShowLight));
    EnableButton("example");
    EnableButton("clear");
    Commands().SetEnabled(Command::mnuExample, true);
    Commands().SetEnabled(Command::mnuErase, true);
    ProblemText.clear();

    c.MoveDeskPencil(10, 100);
    const double top = desk.SheetTop(0);
    // Centred across the screen; for example, a screen 1024 wide gives left 112. The top stays
    // where sheet 0 already stands.
    const double left = (c.ScreenWidth() - kSheetWidth) / 2;
    desk.MoveSheet(0, left, top, kSheetWidth, kSheetHeight);
    // Beside the centred sheet's lines, as on the narrowest screen the sheet fits.
    c.MoveWizard(left + kWizardSheetLeft, top + kWizardSheetTop);
    c.MovePencil(left + 63, top - 132);
    // Runs after the sheet is moved so that the pencil it shows already stands beside the line.
    SetUpPencilAndSymbols();

    c.SetSheetTitle(0, TopicName);
    for (int i = 1; i < PaperHooks::kSheetCount; ++i)
        c.SetSheetTitle(i, TopicName + " (Page " + std::to_string(i + 1) + ")");
    c.SetDate(c.ShortDate());
    if (const BoxLayout* layout = LayoutOf(TopicId)) c.ShowLayout(*layout);
    if (Hooks().RestoreMousePointer) Hooks().RestoreMousePointer();
}

void Form_Unload() {
    // Also closes the graph window and clears the problem, so the next load starts empty.
    for (const char* key : kWorkspaceButtons) Commands().SetButtonEnabled(key, false);
    for (Command item : kWorkspaceItems) Commands().SetEnabled(item, false);
    UnloadWindow(kGraphWindow);
    StartNewProblem();
}

DrawnWork WorkOnScreen() {
    return Controls().Work();
}

void Form_Resize() {
    Controls().MoveLight(Controls().WindowWidth() - 44, 0);
}

void Timer1_Timer() {
    PaperControls& c = Controls();
    double left = c.PencilLeft();
    double top = c.PencilTop();
    // The first tick lifts the pencil 30 down-offset; every tick then jiggles it 3 left or right
    // and 3 up from where it stands.
    if (PencilTick == 0) top += 30;
    ++PencilTick;
    // On the tenth tick the timer stops and the pencil parks 137 above sheet 0's top, at least 62
    // right of the sheet's left edge.
    if (PencilTick == 10) {
        c.SetTimerEnabled(Timer::Timer1, false);
        PencilTick = 0;
        top = Desk().SheetTop(0) - 134;
        if (left - Desk().SheetLeft(0) < 65) left = Desk().SheetLeft(0) + 65;
    }
    c.MovePencil(PencilTick % 2 ? left + 3 : left - 3, top - 3);
}

// The index is ignored: the button always acts on PaperPage.
void blinker_Click(int16_t) {
    Controls().SetTimerEnabled(Timer::Timer2, false);
    Desk().SetNextStepVisible(PaperPage, false);
    // With Show Step checked, each click reveals one more step.
    if (Commands().IsChecked(Command::mnuShowStep)) {
        ++CurStep;
        DisplaySteps();
        return;
    }
    if (CurStep == 0) {
        DisplaySteps();
        return;
    }
    // A reveal under a mark since taken off without the menu's toggle (start-up applies the stored
    // mark after a command-line problem was shown): the rest of the steps show at once.
    while (true) {
        ++CurStep;
        DisplaySteps();
        // The loop ends when DisplaySteps leaves no Next Step button on the page.
        if (!Controls().NextStepVisible(PaperPage)) break;
        Controls().SetTimerEnabled(Timer::Timer2, false);
        Desk().SetNextStepVisible(PaperPage, false);
    }
}

int16_t RandInt() {
    StirFromClock();
    // For example, a draw of 0.5 gives floor(4.5)+1 = 5.
    return static_cast<int16_t>(std::floor(9 * Rng().Next()) + 1);
}

int16_t RandInt2to9() {
    StirFromClock();
    // For example, a draw of 0.5 gives floor(4)+2 = 6.
    return static_cast<int16_t>(std::floor(8 * Rng().Next()) + 2);
}

// Forwards to whatever seam is registered under kPaperWindow.
bool IsLoaded() {
    return IsFormLoaded(kPaperWindow);
}
void Unload() {
    UnloadWindow(kPaperWindow);
}
void Show() {
    ShowWindow(kPaperWindow);
}

}  // namespace oz::frmPaper
