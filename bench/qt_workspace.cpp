// The workspace as the student waits for it: a key typed at the end of a 40-character line, drawn
// again with the light and the pencil; and a workspace loaded and painted for the first time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "engine/Engine.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Commands.h"
#include "shell/TopicTable.h"
#include "shell/qt/MainWindow.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace {

oz::MainWindow& Main() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    static oz::MainWindow* window = [] {
        auto* w = new oz::MainWindow;
        oz::InstallWorkspace(*w);
        w->show();
        return w;
    }();
    return *window;
}

oz::PaperForm* OpenArithmetic() {
    oz::frmPaper::Unload();
    oz::frmSelect::TreeViewSelect("Arithmetic");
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
    oz::PaperForm* form = OpenArithmetic();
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
        oz::PaperForm* form = OpenArithmetic();
        Main().repaint();
        benchmark::DoNotOptimize(form);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    oz::frmPaper::Unload();
}
BENCHMARK(BM_WorkspaceLoadAndFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
