// What moves while the student watches: one tick of the assistant's zoom and of the Next Step
// arrow, each of which must stay well inside its timer's 10 ms; and the explanation window opened,
// laid out and drawn, which the student waits for after a click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include "QtBench.h"
#include "engine/Engine.h"
#include "render/PaperHooks.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/Motion.h"
#include "workspace/frmExplain.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/ExplainForm.h"
#include "workspace/qt/PaperForm.h"

namespace {

oz::MainWindow& Main() {
    oz::bench::EnsureApplication();
    static oz::MainWindow* window = [] {
        auto* w = new oz::MainWindow;
        oz::InstallWorkspace(*w->MdiArea());
        oz::InstallExplanation(*w);
        w->show();
        return w;
    }();
    return *window;
}

oz::PaperForm* OpenFractions() {
    Main();
    oz::frmPaper::Unload();
    oz::frmSelect::TreeViewSelect("Fraction Arithmetic");
    oz::frmPaper::Show();
    auto* sub = Main().MdiArea()->activeSubWindow();
    return sub ? qobject_cast<oz::PaperForm*>(sub->widget()) : nullptr;
}

// One zoom tick: the figure resized and painted at its scale, shown.
void BM_AssistantZoomTick(benchmark::State& state) {
    oz::PaperForm* form = OpenFractions();
    form->StopTimers();
    oz::frmPaper::WizScale = 10;
    for (auto _ : state) {
        if (oz::frmPaper::WizScale < 1) oz::frmPaper::WizScale = 10;
        oz::frmPaper::wizIn_Timer();
        form->Wizard->repaint();
    }
    form->StopTimers();
}
BENCHMARK(BM_AssistantZoomTick)->Unit(benchmark::kMicrosecond);

void BM_NextStepArrowTick(benchmark::State& state) {
    oz::PaperForm* form = OpenFractions();
    form->StopTimers();
    oz::Desk().SetNextStepVisible(0, true);
    for (auto _ : state) {
        form->Tick(oz::frmPaper::Timer::Timer2);
        form->Paper[0]->blinker->repaint();
    }
}
BENCHMARK(BM_NextStepArrowTick)->Unit(benchmark::kMicrosecond);

void BM_ExplanationWindowOpenedAndDrawn(benchmark::State& state) {
    OpenFractions()->StopTimers();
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ExplanationWindowOpenedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
