// Opening the topic chooser as New Problem does: load the window, fill its tree from the
// catalogue, show it and let it paint; then cancel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "QtBench.h"
#include "shell/frmSelect.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SelectDialog.h"

namespace {

oz::MainWindow& Main() {
    oz::bench::EnsureApplication();
    static oz::MainWindow* window = [] {
        auto* w = new oz::MainWindow;
        w->show();
        return w;
    }();
    return *window;
}

void BM_OpenChooser(benchmark::State& state) {
    Main();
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
