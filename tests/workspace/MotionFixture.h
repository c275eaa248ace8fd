#pragma once
// The workspace's moving parts without a window: recording sheets and controls, and timers ticked
// by hand.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "render/Paper.h"
#include "workspace/Motion.h"
#include "workspace/WorkspaceFixture.h"

namespace oz::test {

using frmPaper::Timer;

// What the moving parts need beside the recorded controls; the assistant's place is the
// controls'.
class RecordingMotion : public frmPaper::MotionControls {
  public:
    struct Paint {
        std::string key;
        double x = 0, y = 0, width = 0, height = 0;
    };

    explicit RecordingMotion(RecordingControls& controls) : controls_(controls) {}

    int pencilRaised = 0;
    std::array<std::string, 10> arrows;
    bool click = false;
    double wizardWidth = 108, wizardHeight = 128;
    double imageWidth = 108, imageHeight = 128;
    std::vector<Paint> paints;
    double windowHeight = 700, originX = 0, originY = 0;
    std::vector<int> sentBack;
    int assistantMenus = 0, pencilMenus = 0;

    void RaisePencil() override { ++pencilRaised; }
    void SetNextStepPicture(int page, const std::string& key) override {
        arrows.at(static_cast<size_t>(page)) = key;
    }
    bool ClickVisible() const override { return click; }
    void SetClickVisible(bool visible) override { click = visible; }
    double WizardLeft() const override { return controls_.wizardLeft; }
    double WizardTop() const override { return controls_.wizardTop; }
    double WizardWidth() const override { return wizardWidth; }
    double WizardHeight() const override { return wizardHeight; }
    void SizeWizard(double width, double height) override { wizardWidth = width, wizardHeight = height; }
    void PaintWizard(const std::string& key, double x, double y, double width, double height) override {
        paints.push_back({key, x, y, width, height});
    }
    double WizardImageWidth() const override { return imageWidth; }
    double WizardImageHeight() const override { return imageHeight; }
    double WindowHeight() const override { return windowHeight; }
    double ScreenOriginX() const override { return originX; }
    double ScreenOriginY() const override { return originY; }
    void SendSheetBack(int page) override { sentBack.push_back(page); }
    void PopupAssistantMenu() override { ++assistantMenus; }
    void PopupPencilMenu() override { ++pencilMenus; }

  private:
    RecordingControls& controls_;
};

class MotionTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        frmPaper::SetMotion(&motion);
        frmPaper::WizImageKey = "wiz1";
        frmPaper::WizScale = 1;
        frmPaper::PencilTick = 0;
        frmPaper::ResetDragAnchor = false;
        frmPaper::ArrowPhase = false;
        frmPaper::ShowInputError = false;
        PaperPage = 0;
        CurStep = 2;
        controls.wizardLeft = 300;
        controls.wizardTop = 200;
    }
    void TearDown() override {
        frmPaper::SetMotion(nullptr);
        WorkspaceTest::TearDown();
    }
    // The assistant back at (300, 200), full size and hidden, with no timer running.
    void Fresh() {
        controls.timers.clear();
        controls.wizardVisible = false;
        controls.wizardLeft = 300;
        controls.wizardTop = 200;
        controls.explanations = 0;
        motion.paints.clear();
        motion.wizardWidth = 108;
        motion.wizardHeight = 128;
        motion.click = false;
    }

    // Ticks every running zoom timer once per 10 ms round, as the window's timers would, until
    // none runs; the rounds it took, or -1 when they were still running after `limit`.
    int RunZooms(int limit = 500) {
        for (int round = 0; round < limit; ++round) {
            const bool in = controls.TimerEnabled(Timer::wizIn);
            const bool out = controls.TimerEnabled(Timer::WizOut);
            if (!in && !out) return round;
            if (in) frmPaper::wizIn_Timer();
            if (out) frmPaper::WizOut_Timer();
        }
        return -1;
    }

    RecordingMotion motion{controls};
};

}  // namespace oz::test
