// Opening the topic chooser as New Problem does: load the window, fill its tree from the
// catalogue, show it and let it paint; then cancel.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/frmSelect.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SelectDialog.h"

namespace {

void BM_OpenChooser(benchmark::State& state) {
    oz::MainWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        oz::frmSelect::BeginShowing();
        oz::BuildTopicTree(oz::frmSelect::TreeView1(), true);
        auto* chooser = static_cast<oz::QtSelectWindow*>(oz::frmSelect::Window());
        chooser->Dialog()->show();
        chooser->Dialog()->repaint();
        QApplication::processEvents();
        oz::frmSelect::Cancel();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenChooser)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
