// The workspace as the student waits for it: a key typed at the end of a 40-character line, drawn
// again with the light and the pencil; and a workspace loaded and painted for the first time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "QtBench.h"
#include "engine/Engine.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/Boxes.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace {

oz::MainWindow& Main() {
    oz::bench::EnsureApplication();
    static oz::MainWindow* window = [] {
        auto* w = new oz::MainWindow;
        oz::InstallWorkspace(*w->MdiArea());
        w->show();
        return w;
    }();
    return *window;
}

oz::PaperForm* OpenTopic(const std::string& topic) {
    oz::frmPaper::Unload();
    oz::frmSelect::TreeViewSelect(topic);
    oz::frmPaper::Show();
    auto* sub = Main().MdiArea()->activeSubWindow();
    return sub ? qobject_cast<oz::PaperForm*>(sub->widget()) : nullptr;
}

void Type(const std::string& keys) {
    for (char key : keys) {
        int16_t ascii = key;
        oz::frmPaper::Form_KeyPress(ascii);
    }
}

// One more digit and its Backspace at the end of a 40-character line.
void BM_KeyOnA40CharacterLine(benchmark::State& state) {
    Main();
    oz::PaperForm* form = OpenTopic("Arithmetic");
    Type("12+34*56-78+90*12-34+56*78-90+12*34-56+7");
    for (auto _ : state) {
        Type("8");
        form->Paper[0]->repaint();
        Type("\b");
        form->Paper[0]->repaint();
    }
    state.SetItemsProcessed(2 * state.iterations());
    oz::frmPaper::Unload();
}
BENCHMARK(BM_KeyOnA40CharacterLine)->Unit(benchmark::kMillisecond);

// New workspace for a topic, laid out and painted once.
void BM_WorkspaceLoadAndFirstPaint(benchmark::State& state) {
    Main();
    for (auto _ : state) {
        oz::PaperForm* form = OpenTopic("Arithmetic");
        Main().repaint();
        benchmark::DoNotOptimize(form);
        oz::bench::RunPostedEvents();
    }
    oz::frmPaper::Unload();
}
BENCHMARK(BM_WorkspaceLoadAndFirstPaint)->Unit(benchmark::kMillisecond);

// Solve pressed on a typed problem whose solution has about ten steps, until they are drawn.
void BM_SolveTypedToDrawn(benchmark::State& state) {
    Main();
    oz::frmMain::SetChecked(oz::frmMain::Command::mnuShowStep, false);
    for (auto _ : state) {
        state.PauseTiming();
        OpenTopic("Complex Arithmetic Expressions");
        oz::bench::RunPostedEvents();
        Type("(4-2)*3+5^2-(6+1)*2");
        state.ResumeTiming();
        oz::frmPaper::compute_Click();
        Main().repaint();
        benchmark::DoNotOptimize(oz::StepCount);
    }
    oz::frmPaper::Unload();
}
BENCHMARK(BM_SolveTypedToDrawn)->Unit(benchmark::kMillisecond);

// Solve of a box topic, the volume of a cone, until drawn.
void BM_SolveBoxTopic(benchmark::State& state) {
    Main();
    oz::frmMain::SetChecked(oz::frmMain::Command::mnuShowStep, false);
    OpenTopic("Volume of a Cone");
    for (auto _ : state) {
        oz::frmPaper::SetBoxText(1, "3");
        oz::frmPaper::SetBoxText(2, "2");
        oz::frmPaper::compute_Click();
        Main().repaint();
        oz::frmPaper::SetBoxText(1, "");
    }
    oz::frmPaper::Unload();
}
BENCHMARK(BM_SolveBoxTopic)->Unit(benchmark::kMillisecond);

}  // namespace
