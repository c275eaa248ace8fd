// What moves while the student watches: one tick of the assistant's zoom, of the arrow and of a
// sheet drag, each of which must stay well inside its 10 ms timer; and the explanation window
// opened, laid out and drawn, which the student waits for after a click.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/Engine.h"
#include "platform/qt/QtPlatform.h"
#include "render/PaperHooks.h"
#include "workspace/Motion.h"
#include "workspace/frmExplain.h"
#include "workspace/qt/ExplainForm.h"

namespace {

QWidget& Owner() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process: destroyed among the static objects, it outlives its devices.
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    static QWidget* owner = [] {
        oz::InstallQtPlatform();
        auto* w = new QWidget;
        w->resize(1000, 700);
        w->show();
        oz::InstallExplanation(*w);
        return w;
    }();
    return *owner;
}

// The controls as plain numbers: what a tick computes, without a window.
class Controls : public oz::frmPaper::MotionControls {
  public:
    void SetTimerEnabled(oz::frmPaper::Timer t, bool on) override { timers[static_cast<int>(t)] = on; }
    bool TimerEnabled(oz::frmPaper::Timer t) const override { return timers[static_cast<int>(t)]; }
    double PencilLeft() const override { return 0; }
    double PencilTop() const override { return 0; }
    void MovePencil(double, double) override {}
    void RaisePencil() override {}
    void SetNextStepPicture(int, const std::string& key) override { arrow = key; }
    bool ClickVisible() const override { return click; }
    void SetClickVisible(bool v) override { click = v; }
    bool WizardVisible() const override { return visible; }
    void SetWizardVisible(bool v) override { visible = v; }
    double WizardLeft() const override { return left; }
    double WizardTop() const override { return top; }
    double WizardWidth() const override { return width; }
    double WizardHeight() const override { return height; }
    void MoveWizard(double l, double t) override { left = l, top = t; }
    void SizeWizard(double w, double h) override { width = w, height = h; }
    void PaintWizard(const std::string&, double, double, double w, double) override {
        benchmark::DoNotOptimize(w);
    }
    double WizardImageWidth() const override { return 108; }
    double WizardImageHeight() const override { return 128; }
    double WindowWidth() const override { return 1000; }
    double WindowHeight() const override { return 700; }
    double ScreenOriginX() const override { return 0; }
    double ScreenOriginY() const override { return 0; }
    void SendSheetBack(int) override {}
    void ShowExplanation() override {}
    void PopupAssistantMenu() override {}
    void PopupPencilMenu() override {}

    bool timers[5] = {};
    std::string arrow;
    bool click = false, visible = false;
    double left = 300, top = 200, width = 108, height = 128;
};

void BM_ZoomAndBlinkTicks(benchmark::State& state) {
    Controls c;
    oz::frmPaper::SetMotion(&c);
    oz::frmPaper::WizImageKey = "wiz1";
    for (auto _ : state) {
        oz::frmPaper::StartZoomIn();
        while (c.TimerEnabled(oz::frmPaper::Timer::wizIn)) oz::frmPaper::wizIn_Timer();
        oz::frmPaper::Timer2_Timer();
        oz::frmPaper::clickMe_Timer();
        oz::frmPaper::Paper_MouseDown(0, 1, 0, 10, 10);
        oz::frmPaper::Paper_MouseMove(0, 1, 0, 14, 12);
    }
    oz::frmPaper::SetMotion(nullptr);
}
BENCHMARK(BM_ZoomAndBlinkTicks);

void BM_ExplanationWindowOpenedAndDrawn(benchmark::State& state) {
    Owner();
    oz::CurStep = 2;
    oz::DetailLevel = 1;
    oz::StepExplains(2) =
        "The least common denominator of #1/2# and #1/3# is 6, the smallest number that both 2 and 3 "
        "divide into evenly. Rewrite each fraction over 6, then add the numerators: #3/6# + #2/6# = #5/6#.";
    for (auto _ : state) {
        oz::frmExplain::Show();
        auto* form = dynamic_cast<oz::ExplainForm*>(&oz::frmExplain::Window());
        benchmark::DoNotOptimize(form->grab());
        oz::frmExplain::Unload();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ExplanationWindowOpenedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
