/*
 * Stands in for the workspace window so tests can drive it without one. RecordingControls keeps
 * every value the workspace sets in public fields and answers its queries from them, so a test can
 * both check what was shown and plant what the workspace will read. WorkspaceTest resets the
 * engine and command table before each test, points the workspace at those controls and scripted
 * dialogs, and detaches them again afterwards. Open picks a topic through the chooser and then
 * loads the workspace, and Type feeds keys one at a time to the key handler.
 */
#pragma once
// The workspace without its window: recording sheets, recorded controls, the command table and
// the topic chosen as the chooser would.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/EngineTest.h"
#include "engine/TopicIds.h"
#include "fakes/RecordingSurface.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "render/PaperState.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "workspace/Boxes.h"
#include "workspace/frmPaper.h"

namespace oz::test {

// Records what the workspace shows around its sheets.
class RecordingControls : public frmPaper::PaperControls {
  public:
    explicit RecordingControls(testing::RecordingPaper& paper) : paper_(paper) {}

    std::string light, lightTip, pencil, wizard, date;
    bool lightVisible = false, pencilVisible = false, deskPencilVisible = false, wizardVisible = false;
    double lightLeft = 0, lightTop = 0, pencilLeft = 0, pencilTop = 0, deskLeft = 0, deskTop = 0;
    double wizardLeft = 0, wizardTop = 0;
    std::array<std::string, 10> titles;
    std::map<frmPaper::Timer, bool> timers;
    double windowWidth = 1000, screenWidth = 1024, screenHeight = 768;
    double deskWidth = 0, deskHeight = 0;
    int roundingPlace = -1, explanations = 0, lightMenus = 0, busy = 0;
    // All four list selections start at index 0 until a test or SelectUnit changes them.
    std::array<int, 4> listIndex{};
    std::array<std::string, 7> boxes;
    std::array<double, 7> boxWidth{};
    // Only sheet 0 starts visible: the brace initialiser sets the first element and leaves the
    // other nine false.
    std::array<bool, 10> sheetVisible{true};
    const frmPaper::BoxLayout* layout = nullptr;

    void SetLightPicture(const std::string& key) override { light = key; }
    std::string LightPicture() const override { return light; }
    void SetLightToolTip(const std::string& text) override { lightTip = text; }
    void SetLightVisible(bool visible) override { lightVisible = visible; }
    void MoveLight(double left, double top) override { lightLeft = left, lightTop = top; }
    void SetPencilPicture(const std::string& key) override { pencil = key; }
    double PencilLeft() const override { return pencilLeft; }
    double PencilTop() const override { return pencilTop; }
    void MovePencil(double left, double top) override { pencilLeft = left, pencilTop = top; }
    void SetPencilVisible(bool visible) override { pencilVisible = visible; }
    void MoveDeskPencil(double left, double top) override { deskLeft = left, deskTop = top; }
    void SetDeskPencilVisible(bool visible) override { deskPencilVisible = visible; }
    void SetTimerEnabled(frmPaper::Timer timer, bool enabled) override { timers[timer] = enabled; }
    // A timer that was never set reads as disabled.
    bool TimerEnabled(frmPaper::Timer timer) const override {
        auto it = timers.find(timer);
        return it != timers.end() && it->second;
    }
    void SetSheetTitle(int page, const std::string& text) override {
        // at() throws for a page outside 0..9, so a bad page index fails the test instead of
        // writing past the array.
        titles.at(static_cast<size_t>(page)) = text;
    }
    void SetDate(const std::string& text) override { date = text; }
    // A fixed date keeps the date and title checks the same from one run to the next.
    std::string ShortDate() const override { return "12/13/26"; }
    void SetWizardPicture(const std::string& key) override { wizard = key; }
    bool WizardVisible() const override { return wizardVisible; }
    void SetWizardVisible(bool visible) override { wizardVisible = visible; }
    void MoveWizard(double left, double top) override { wizardLeft = left, wizardTop = top; }
    double WindowWidth() const override { return windowWidth; }
    double ScreenWidth() const override { return screenWidth; }
    double ScreenHeight() const override { return screenHeight; }
    void PaintDesk(double width, double height) override { deskWidth = width, deskHeight = height; }
    void SelectRoundingPlace(int index) override { roundingPlace = index; }
    // List, box and page indices all go through at(), so an index past the array sizes above
    // throws.
    int ListIndex(int list) const override { return listIndex.at(static_cast<size_t>(list)); }
    std::string BoxText(int box) const override { return boxes.at(static_cast<size_t>(box)); }
    void SetBoxText(int box, const std::string& text) override { boxes.at(static_cast<size_t>(box)) = text; }
    void SetBoxWidth(int box, double width) override { boxWidth.at(static_cast<size_t>(box)) = width; }
    // Keeps only a pointer, so the layout must outlive the check; Open clears it first so that a
    // topic which shows no layout reads as nullptr.
    void ShowLayout(const frmPaper::BoxLayout& l) override { layout = &l; }
    void SetSheetVisible(int page, bool visible) override {
        sheetVisible.at(static_cast<size_t>(page)) = visible;
    }
    // Counts rather than flags: each SetBusy(true) adds one and each SetBusy(false) takes one
    // away, so 0 means the calls balanced.
    void SetBusy(bool on) override { busy += on ? 1 : -1; }
    // Answered from the recording paper's buttons, so a test sees the next-step button as the
    // workspace drew it.
    bool NextStepVisible(int page) const override {
        return paper_.buttons.at(static_cast<size_t>(page)).visible;
    }
    void ShowExplanation() override { ++explanations; }
    void PopupLightMenu() override { ++lightMenus; }
    void SelectUnit(int list, int index) override { listIndex.at(static_cast<size_t>(list)) = index; }
    void RepaintNow() override {}

  private:
    testing::RecordingPaper& paper_;
};

// A workspace window whose load and unload are the workspace's own.
struct PaperWindow : WindowSeam {
    bool loaded = false;
    // While this object lives, it is the window registered as "frmPaper", so loading or unloading
    // that window runs Form_Load and Form_Unload.
    PaperWindow() { RegisterWindow("frmPaper", this); }
    ~PaperWindow() override { RegisterWindow("frmPaper", nullptr); }
    // Copying is deleted because the copy's destructor would clear the registration while the
    // original is still in use.
    PaperWindow(const PaperWindow&) = delete;
    PaperWindow& operator=(const PaperWindow&) = delete;
    bool IsLoaded() const override { return loaded; }
    void Load() override {
        loaded = true;
        frmPaper::Form_Load();
    }
    void Unload() override {
        loaded = false;
        frmPaper::Form_Unload();
    }
    void Show() override {}
};

class WorkspaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset before each test so that engine state and command enabled/checked states do not
        // carry over from an earlier test.
        ResetEngineState();
        frmMain::ResetCommands();
        frmMain::InstallCommands();
        frmPaper::SetControls(&controls);
        // Routes the engine's Solve enable/disable through frmMain, so command and button checks
        // see it; TearDown sets it back to null.
        Hooks().SetSolveEnabled = frmMain::SetSolveEnabled;
        dialogs = &ScriptedDialogs::Install();
    }
    void TearDown() override {
        frmPaper::SetControls(nullptr);
        Hooks().SetSolveEnabled = nullptr;
        SetDialogs(nullptr);
    }

    // Chooses the topic of a catalogue text and loads the workspace for it.
    void Open(const std::string& topic) {
        // Cleared first so that a topic which shows no layout leaves nullptr rather than the
        // previous topic's layout.
        controls.layout = nullptr;
        frmSelect::TreeViewSelect(topic);
        frmPaper::Form_Load();
    }
    // Keys as the window's key event receives them; '\b' is Backspace, '\r' Enter.
    static void Type(const std::string& keys) {
        for (char key : keys) {
            // Going through unsigned char turns a byte above 127 into 128..255 instead of a
            // negative code.
            int16_t ascii = static_cast<unsigned char>(key);
            frmPaper::Form_KeyPress(ascii);
        }
    }
    static std::string Typed() { return JoinInputChars(); }
    // The text drawn on the first sheet since it was last cleared.
    std::string SheetText() {
        // Walks the operations from the newest back to the last Clear, putting each text in front
        // of the others; for Text "a", Clear, Text "b", Text "c" the result is "bc".
        const auto& ops = paper.Rec(0).ops;
        std::string out;
        for (auto it = ops.rbegin(); it != ops.rend() && it->kind != testing::DrawOp::Clear; ++it)
            if (it->kind == testing::DrawOp::Text) out = it->text + out;
        return out;
    }

    // paper is declared before controls because controls is built holding a reference to it, and
    // members are initialised in declaration order.
    testing::RecordingPaper paper;
    RecordingControls controls{paper};
    ScriptedDialogs* dialogs = nullptr;
};

}  // namespace oz::test
