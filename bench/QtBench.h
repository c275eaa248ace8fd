#pragma once
// What benchmarks of windows share: the QApplication (offscreen), made by the first benchmark
// that needs it, and the program's main. The main closes the windows the benchmarks left open and
// then the application before the static objects those windows use are destroyed; left to the
// static destructors, the application went first and the exit crashed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace oz::bench {

inline std::unique_ptr<QApplication>& Application() {
    static std::unique_ptr<QApplication> app;
    return app;
}

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (Application()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application() = std::make_unique<QApplication>(argc, argv);
}

// What the event loop does between two of the student's commands: deliver the events posted to the
// windows and delete the windows unloaded (with deleteLater). A benchmark's loop runs no event loop,
// so an iteration that makes or unloads a window calls this, or what every iteration left stays:
// the windows themselves, and the queue of their posted events, which only grows.
inline void RunPostedEvents() {
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void CloseApplication() {
    if (!Application()) return;
    // A window deletes its child windows with it: keep only guarded pointers to them.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && !w->parentWidget()) delete w.data();
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Application().reset();
}

}  // namespace oz::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    oz::bench::CloseApplication();
    return 0;
}
