// Start-up as the splash window does it (settings, the main window and its load, the option marks,
// the chooser's tree), and an Options toggle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "QtBench.h"
#include "shell/Settings.h"
#include "shell/frmMain.h"
#include "shell/frmSelect.h"
#include "shell/qt/MainWindow.h"

namespace {

void BM_StartupWork(benchmark::State& state) {
    oz::bench::EnsureApplication();
    for (auto _ : state) {
        oz::ReadSettingValues();
        auto window = std::make_unique<oz::MainWindow>();
        window->Load();
        oz::ReadOptionMarks();
        oz::BuildTopicTree(oz::frmSelect::TreeView1(), false);
        state.PauseTiming();
        oz::frmSelect::Unload();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWork)->Unit(benchmark::kMillisecond);

void BM_Toggle(benchmark::State& state) {
    oz::bench::EnsureApplication();
    oz::MainWindow window;
    window.show();
    oz::frmMain::SetEnabled(oz::frmMain::Command::mnuShowLight, true);
    for (auto _ : state) oz::frmMain::Command_Click(oz::frmMain::Command::mnuShowLight);
}
BENCHMARK(BM_Toggle)->Unit(benchmark::kMicrosecond);

}  // namespace
