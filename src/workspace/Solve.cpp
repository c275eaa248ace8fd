// The Solve command and Erase: the dispatch of the problem on the paper or in the boxes to its
// engine chain or its topic's solve (workspace/TopicWork.h), the one handler of run-time errors, and the
// return to a fresh problem of the same topic.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "platform/CommandHooks.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/SolveProblem.h"
#include "solver/TopicDrivers.h"
#include "workspace/Boxes.h"
#include "workspace/NewProblem.h"
#include "workspace/TopicWork.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

// A new solution of a box topic starts on a clean first sheet under the figure, whatever an
// earlier Solve of the same boxes left on the sheets.
void FreshSheets() {
    PaperPage = 0;
    Desk().Sheet(0).Cls();
    Desk().SetNextStepVisible(0, false);
    for (int page = 1; page < PaperHooks::kSheetCount; ++page) {
        Desk().Sheet(page).Cls();
        Controls().SetSheetVisible(page, false);
        Desk().SetNextStepVisible(page, false);
    }
}

// Every topic but the engine's: fresh step store, the solve of the topic's row (which draws its
// own steps), then the thinning.
void SolveByTopicSolver(int16_t topic, bool stepByStep) {
    StepCount = 1;
    for (int i = 0; i <= 200; ++i) Steps(i).clear();
    CurStep = stepByStep ? 2 : 0;
    if (topic >= kTopicVolumeBox && !IsTypedTopic(topic)) FreshSheets();
    if (const TopicWork* work = FindTopicWork(topic); work != nullptr && work->solve != nullptr)
        work->solve();
    CompactStepsByDetail();
}

void ShowSolveError(int number) {
    const char* again = "  Click the 'Erase' button and try again.";
    if (number == kOverflow)
        Ui().MessageBox(std::string("The entered problem caused a data overflow.") + again, "Overflow!");
    else if (number == kDivisionByZero)
        Ui().MessageBox(
            std::string("The problem entered caused division by 0 (which is not mathematically possible).") +
                again,
            "Division by 0!");
    else
        Ui().MessageBox(std::string("The format of the entered problem was not recognized.") + again, "");
}

}  // namespace

void EnableGraphCommands() {
    Commands().SetButtonEnabled("graph", true);
    Commands().SetEnabled(Command::mnuGraph, true);
}

void compute_Click() {
    PaperControls& c = Controls();
    c.SetBusy(true);
    Commands().SetButtonEnabled("print", true);
    for (Command item : {Command::mnuPrint, Command::mnuPrintSetup, Command::mnuSave})
        Commands().SetEnabled(item, true);
    Commands().SetButtonEnabled("save", true);
    c.SetLightPicture(kLightResting);
    c.SetLightToolTip("");
    InputEnabled = false;
    c.SetPencilPicture("pencil1");
    UnloadWindow(kGraphWindow);

    const bool stepByStep = Commands().IsChecked(Command::mnuShowStep);
    bool finished = true;
    // What the graph plots for the equation and quadrant topics; the step-by-step display sets it
    // again at its last step. Left to the display alone, Create Graph after a Solve shown all at
    // once would plot whatever the problem before left.
    if (TopicId == kTopicGraphLinearEquation) GraphMode = 3;
    if (TopicId == kTopicPointQuadrant) GraphMode = 1;
    try {
        if (TopicId == kTopicGraphLinearEquation) EnableGraphCommands();
        if (SolveTypedProblem(TopicId, stepByStep, true))
            finished = !SolveCancelled;  // a cancelled question leaves Solve on, nothing said
        else
            SolveByTopicSolver(TopicId, stepByStep);
    } catch (const RuntimeError& e) {
        ShowSolveError(e.Number());
        finished = false;
    } catch (...) {
        // Nothing else may escape into the window's event loop.
        ShowSolveError(0);
        finished = false;
    }
    if (finished) Commands().SetSolveEnabled(false);
    // The fraction topic switches fractions on; the toolbar's picture follows.
    Commands().SetButtonImage("fracdec", UseFraction ? "fracdec" : "fracdec2");
    c.SetBusy(false);
    if (Hooks().RestoreMousePointer) Hooks().RestoreMousePointer();
}

void clear_Click() {
    if (Ui().MessageBox("This will erase your entire problem.", "Clear Problem", MsgButtons::OkCancel) !=
        MsgAnswer::Ok)
        return;
    PaperControls& c = Controls();
    const int16_t lastPage = std::min<int16_t>(PaperPage, PaperHooks::kSheetCount - 1);
    StartNewProblem();
    clearExplain();
    ShowInputError = false;
    c.SetLightPicture(kLightResting);
    c.SetLightToolTip("Click the red light for incorrect input details.");
    InputErrorText.clear();
    for (const char* key : {"graph", "solve", "print"}) Commands().SetButtonEnabled(key, false);
    for (Command item :
         {Command::mnuSolve, Command::mnuGraph, Command::mnuPrint, Command::mnuPrintSetup, Command::mnuSave})
        Commands().SetEnabled(item, false);
    Commands().SetButtonEnabled("save", false);
    for (int16_t box = 1; box <= 6; ++box) {
        SetBoxText(box, "");
        c.SetBoxWidth(box, BoxWidth(0));
    }
    for (int page = 0; page <= lastPage; ++page) {
        Desk().Sheet(page).Cls();
        if (page > 0) c.SetSheetVisible(page, false);
        Desk().SetNextStepVisible(page, false);
    }
    PaperPage = 0;
    InputEnabled = true;
    StepExplains(CurStep) = InputHint;
    const double left = (c.ScreenWidth() - 800) / 2;
    Desk().MoveSheet(0, left, 0, 800, 657);
    c.MovePencil(left + 63, -132);
}

}  // namespace oz::frmPaper
