#pragma once
// The workspace's moving parts without a window: recording sheets, the controls they move as
// plain fields, and timers ticked by hand.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "fakes/RecordingSurface.h"
#include "render/Paper.h"
#include "shell/Commands.h"
#include "workspace/Motion.h"
#include "workspace/frmPaper.h"

namespace oz::test {

using frmPaper::Timer;

class RecordingMotion : public frmPaper::MotionControls {
  public:
    struct Paint {
        std::string key;
        double x = 0, y = 0, width = 0, height = 0;
    };

    std::map<Timer, bool> timers;
    double pencilLeft = 0, pencilTop = 0;
    int pencilRaised = 0;
    std::array<std::string, 10> arrows;
    bool click = false, wizardVisible = false;
    double wizardLeft = 300, wizardTop = 200, wizardWidth = 108, wizardHeight = 128;
    double imageWidth = 108, imageHeight = 128;
    std::vector<Paint> paints;
    double windowWidth = 1000, windowHeight = 700, originX = 0, originY = 0;
    std::vector<int> sentBack;
    int explanations = 0, assistantMenus = 0, pencilMenus = 0;
    // What a shown explanation does beside being counted.
    std::function<void()> onExplanation;

    void SetTimerEnabled(Timer timer, bool enabled) override { timers[timer] = enabled; }
    bool TimerEnabled(Timer timer) const override {
        auto it = timers.find(timer);
        return it != timers.end() && it->second;
    }
    double PencilLeft() const override { return pencilLeft; }
    double PencilTop() const override { return pencilTop; }
    void MovePencil(double left, double top) override { pencilLeft = left, pencilTop = top; }
    void RaisePencil() override { ++pencilRaised; }
    void SetNextStepPicture(int page, const std::string& key) override {
        arrows.at(static_cast<size_t>(page)) = key;
    }
    bool ClickVisible() const override { return click; }
    void SetClickVisible(bool visible) override { click = visible; }
    bool WizardVisible() const override { return wizardVisible; }
    void SetWizardVisible(bool visible) override { wizardVisible = visible; }
    double WizardLeft() const override { return wizardLeft; }
    double WizardTop() const override { return wizardTop; }
    double WizardWidth() const override { return wizardWidth; }
    double WizardHeight() const override { return wizardHeight; }
    void MoveWizard(double left, double top) override { wizardLeft = left, wizardTop = top; }
    void SizeWizard(double width, double height) override { wizardWidth = width, wizardHeight = height; }
    void PaintWizard(const std::string& key, double x, double y, double width, double height) override {
        paints.push_back({key, x, y, width, height});
    }
    double WizardImageWidth() const override { return imageWidth; }
    double WizardImageHeight() const override { return imageHeight; }
    double WindowWidth() const override { return windowWidth; }
    double WindowHeight() const override { return windowHeight; }
    double ScreenOriginX() const override { return originX; }
    double ScreenOriginY() const override { return originY; }
    void SendSheetBack(int page) override { sentBack.push_back(page); }
    void ShowExplanation() override {
        ++explanations;
        if (onExplanation) onExplanation();
    }
    void PopupAssistantMenu() override { ++assistantMenus; }
    void PopupPencilMenu() override { ++pencilMenus; }
};

class MotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngineState();
        frmMain::ResetCommands();
        frmPaper::SetMotion(&motion);
        frmPaper::WizImageKey = "wiz1";
        frmPaper::WizScale = 1;
        frmPaper::ResetDragAnchor = false;
        frmPaper::ArrowPhase = false;
        frmPaper::ShowInputError = false;
        PaperPage = 0;
        CurStep = 2;
        ClickNotify = true;
        DetailLevel = 1;
        InputHint.clear();
    }
    void TearDown() override { frmPaper::SetMotion(nullptr); }

    // Ticks every running zoom timer once per 10 ms round, as the window's timers would, until
    // none runs; the rounds it took, or -1 when they were still running after `limit`.
    int RunZooms(int limit = 500) {
        for (int round = 0; round < limit; ++round) {
            const bool in = motion.TimerEnabled(Timer::wizIn);
            const bool out = motion.TimerEnabled(Timer::WizOut);
            if (!in && !out) return round;
            if (in) frmPaper::wizIn_Timer();
            if (out) frmPaper::WizOut_Timer();
        }
        return -1;
    }

    testing::RecordingPaper paper;
    RecordingMotion motion;
};

}  // namespace oz::test
