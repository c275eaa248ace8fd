#pragma once
// The QApplication that benchmarks of windows need, created once on the offscreen platform.
#include <QApplication>
#include <memory>

namespace oz::bench {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
}

}  // namespace oz::bench
