// A problem file loaded the way the student waits for it: read, checked, the workspace rebuilt for
// its topic, the line retyped, solved and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <memory>

#include "QtBench.h"
#include "platform/Ui.h"
#include "shell/ProblemFile.h"
#include "shell/Startup.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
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

void BM_LoadProblemFileToTheDrawnSolution(benchmark::State& state) {
    Main();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "oz-bench-problem.qzv";
    std::ofstream(path, std::ios::binary)
        << "Solving Equations BB 3(2x+5)-4=2x+19 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 101\r\n";
    for (auto _ : state) {
        oz::CmdLineFile = path.string();
        oz::frmMain::mnuLoad_Click();
        auto* sub = Main().MdiArea()->activeSubWindow();
        auto* form = sub ? qobject_cast<oz::PaperForm*>(sub->widget()) : nullptr;
        if (!form) {
            state.SkipWithError("the workspace did not load");
            break;
        }
        form->Paper[0]->repaint();
    }
    oz::CmdLineFile.clear();
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadProblemFileToTheDrawnSolution)->Unit(benchmark::kMillisecond);

}  // namespace
