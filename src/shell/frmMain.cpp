/*
 * Turns the main window's menu commands and toolbar buttons into actions. Command_Click maps each
 * Command onto a local helper, a window to show, a workspace call or a desktop service.
 * Toolbar1_ButtonClick maps button keys onto the same paths, mostly through Command_Click. The
 * frame and printer dialog are installed from outside and never deleted here. The Options toggles
 * keep their state in the menu items' check marks, which Settings reads and writes.
 */
#include "shell/frmMain.h"

#include "engine/State.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "shell/ProblemFile.h"
#include "shell/Startup.h"
#include "shell/frmSelect.h"
#include "workspace/Examples.h"
#include "workspace/Motion.h"
#include "workspace/frmPaper.h"

namespace oz::frmMain {

namespace {

// Set by SetFrame and SetPrinterSetup; both stay null until then.
Frame* frame = nullptr;
PrinterSetup* printerSetup = nullptr;

Frame& TheFrame() {
    // Calls made before SetFrame, or after it is given null, go to this default Frame rather than
    // through a null pointer.
    static Frame none;
    return frame ? *frame : none;
}

// The symbol commands type their character through the workspace's key filter, exactly as the
// key would.
void TypeSymbol(char symbol) {
    // The cast through unsigned char keeps any character above 127 from turning negative.
    int16_t KeyAscii = static_cast<unsigned char>(symbol);
    frmPaper::Form_KeyPress(KeyAscii);
}

void NewProblem(bool hourglass) {
    // The chooser's tree is rebuilt with true here, where start-up passes false.
    frmSelect::BeginShowing();
    BuildTopicTree(frmSelect::TreeView1(), true);
    frmSelect::Show();
    // Read after Show returns. On a choice the workspace is unloaded and shown again for the new
    // topic, and the flag is cleared either way so the next New starts clean.
    if (!SelectCancelled) {
        // Only the toolbar's New asks for the hourglass; the menu item passes false.
        if (hourglass) TheFrame().SetMousePointer(kHourglass);
        frmPaper::Unload();
        frmPaper::Show();
    }
    SelectCancelled = false;
}

// The Options toggles change the open workspace through its controls.
void UsePencil() {
    // The check on mnuPencil is the state. The workspace pencil and the desk pencil are shown
    // opposite each other, and both pencil items end up with the same check.
    const bool use = !IsChecked(Command::mnuPencil);
    frmPaper::Controls().SetPencilVisible(use);
    frmPaper::Controls().SetDeskPencilVisible(!use);
    SetChecked(Command::mnuPencil, use);
    SetChecked(Command::mnuUsePencil, use);
}

void ShowStepByStep() {
    if (IsChecked(Command::mnuShowStep)) {
        SetChecked(Command::mnuShowStep, false);
        CurStep = 0;
    } else {
        SetChecked(Command::mnuShowStep, true);
        // CurStep 0 means off. Turning back on starts at step 2 only when no step is current;
        // otherwise the present step is kept.
        if (CurStep == 0) CurStep = 2;
    }
}

// The assistant zooms in from a tenth of its size with its picture cleared, or out from its full
// size; the zoom timers' ticks belong to the workspace.
void ZoomAssistant(bool in) {
    if (in) {
        frmPaper::Controls().SetWizardPicture("");
        frmPaper::StartZoomIn();
    } else {
        frmPaper::StartZoomOut();
    }
}

void ShowAssistant() {
    // A checked mnuHideWiz means the assistant is shown: checking zooms it in, unchecking zooms it
    // out.
    const bool show = !IsChecked(Command::mnuHideWiz);
    SetChecked(Command::mnuHideWiz, show);
    ZoomAssistant(show);
}

void ShowGuidedInputLight() {
    const bool show = !IsChecked(Command::mnuShowLight);
    SetChecked(Command::mnuShowLight, show);
    frmPaper::Controls().SetLightVisible(show);
}

void FractionDecimal() {
    UseFraction = !UseFraction;
    // Same image choice as the main window's load, so the button matches the new UseFraction.
    SetButtonImage(ButtonIndex("fracdec"), UseFraction ? "fracdec" : "fracdec2");
}

void Explanation() {
    // Opens only when the current step has explanation text.
    if (!StepExplains(CurStep).empty()) ShowWindow(kExplainWindow);
}

void OpenPage(const char* url) {
    // Without a browser the command would otherwise do nothing visible.
    if (!DesktopServices().OpenUrl(url))
        Ui().MessageBox(
            std::string("The web page ") + url + " could not be opened.  No web browser could be started.",
            kProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

void SetFrame(Frame* f) {
    frame = f;
}

void SetMousePointer(int16_t pointer) {
    TheFrame().SetMousePointer(pointer);
}

void SetPrinterSetup(PrinterSetup* dialog) {
    printerSetup = dialog;
}

void mnuNew_Click() {
    NewProblem(false);
}

// Unloading the main window runs its unload, which closes the graph window and writes the
// settings.
void mnuExit_Click() {
    UnloadWindow(kMainWindow);
}

void mnuPrintSetup_Click() {
    if (printerSetup) printerSetup->Show();
}

void Command_Click(Command id) {
    switch (id) {
        case Command::mnuNew:
            mnuNew_Click();
            break;
        case Command::mnuPrint:
            // Print opens the print window; Print Setup below opens the printer dialog, and does
            // nothing until one is installed.
            ShowWindow(kPrintSetupWindow);
            break;
        case Command::mnuPrintSetup:
            mnuPrintSetup_Click();
            break;
        case Command::mnuSave:
            mnuSave_Click();
            break;
        case Command::mnuLoad:
            mnuLoad_Click();
            break;
        case Command::mnuExit:
            mnuExit_Click();
            break;
        case Command::mnuGraph:
            ShowWindow(kGraphWindow);
            break;
        case Command::mnuPracticeTest:
            ShowWindow(kPracticeTestWindow);
            break;
        case Command::mnuExp:
            Explanation();
            break;
        case Command::mnuSolve:
            frmPaper::compute_Click();
            break;
        case Command::mnuExample:
            frmPaper::example_Click();
            break;
        case Command::mnuErase:
            frmPaper::clear_Click();
            break;
        case Command::mnuSquareRoot:
            TypeSymbol('~');
            break;
        case Command::mnuExponet:
            TypeSymbol('^');
            break;
        case Command::mnuAbsValue:
            TypeSymbol('|');
            break;
        case Command::mnuAddition:
            TypeSymbol('+');
            break;
        case Command::mnuSubtraction:
            TypeSymbol('-');
            break;
        case Command::mnuMultiplication:
            TypeSymbol('*');
            break;
        case Command::mnuDivision:
            TypeSymbol('/');
            break;
        case Command::mnuConvertDF:
            FractionDecimal();
            break;
        case Command::mnuPencil:
            UsePencil();
            break;
        case Command::mnuUsePencil:
            SetChecked(Command::mnuUsePencil, !IsChecked(Command::mnuUsePencil));
            UsePencil();
            break;
        case Command::mnuShowStep:
            ShowStepByStep();
            break;
        case Command::mnuHideWiz:
            ShowAssistant();
            break;
        case Command::mnuHide:
            // Zooms straight out and unchecks the item, without the toggle's flip.
            ZoomAssistant(false);
            SetChecked(Command::mnuHideWiz, false);
            break;
        case Command::mnuShowLight:
        // Both light items flip the same check, so either one toggles the light.
        case Command::mnuHideLight:
            ShowGuidedInputLight();
            break;
        case Command::mnuChange:
        case Command::mnuHideOptions:
            ShowWindow(kOptionsWindow);
            break;
        case Command::mnuHelpTopics:
            DesktopServices().ShowHelp();
            break;
        case Command::mnuPlenko:
            OpenPage(kProductPage);
            break;
        case Command::mnuHomePage:
            OpenPage(kHomePage);
            break;
        case Command::mnuOnlineSupport:
            OpenPage(kContactPage);
            break;
        case Command::mnuAbout:
            ShowWindow(kAboutWindow);
            break;
        default:
            // Commands without a handler of their own.
            break;
    }
}

// Unknown keys do nothing. The web, root, power and fracdec buttons bypass Command_Click, and new
// asks for the hourglass.
void Toolbar1_ButtonClick(const std::string& Key) {
    if (Key == "new") {
        NewProblem(true);
    } else if (Key == "graph") {
        Command_Click(Command::mnuGraph);
    } else if (Key == "web") {
        OpenPage(kHomePage);
    } else if (Key == "solve") {
        Command_Click(Command::mnuSolve);
    } else if (Key == "example") {
        Command_Click(Command::mnuExample);
    } else if (Key == "clear") {
        Command_Click(Command::mnuErase);
    } else if (Key == "root") {
        TypeSymbol('~');
    } else if (Key == "power") {
        TypeSymbol('^');
    } else if (Key == "practice") {
        Command_Click(Command::mnuPracticeTest);
    } else if (Key == "fracdec") {
        FractionDecimal();
    } else if (Key == "print") {
        Command_Click(Command::mnuPrint);
    } else if (Key == "save") {
        Command_Click(Command::mnuSave);
    } else if (Key == "open") {
        Command_Click(Command::mnuLoad);
    }
}

}  // namespace oz::frmMain
