// A problem file loaded the way the student waits for it: read, checked, the workspace rebuilt for
// its topic, the line retyped, solved and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "QtBench.h"
#include "platform/Ui.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Commands.h"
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
        // Painted only once the window is on the screen: until then a repaint does nothing.
        while (!w->windowHandle() || !w->windowHandle()->isExposed()) QApplication::processEvents();
        return w;
    }();
    return *window;
}

void BM_LoadProblemFileToTheDrawnSolution(benchmark::State& state) {
    Main();
    const QTemporaryDir dir;  // a folder of this run's own: another run may go on beside it
    const std::filesystem::path path = dir.filePath(QStringLiteral("problem.qzv")).toStdString();
    std::ofstream(path, std::ios::binary)
        << "Solving Equations BB 6x+15-4=2x+19 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 101\r\n";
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
        // What the event loop does after a load: among it, the workspace the load replaced goes.
        oz::bench::RunPostedEvents();
    }
    oz::CmdLineFile.clear();
}
BENCHMARK(BM_LoadProblemFileToTheDrawnSolution)->Unit(benchmark::kMillisecond);

// File > Load chooses the file; every message is answered at once.
class ChosenFile : public oz::Dialogs {
  public:
    explicit ChosenFile(std::string path) : path_(std::move(path)) {}
    oz::MsgAnswer MessageBox(const std::string&, const std::string&, oz::MsgButtons buttons,
                             oz::MsgIcon) override {
        return oz::Affirmative(buttons);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFileName(const oz::FileDialogOptions&) override { return path_; }

  protected:
    std::string path_;
};

// A file whose line is far longer than the paper's (60 KB of `unit` repeated), through File > Load
// in the shown window, until the window has nothing left to do: "1+" fills the line and leaves the
// rest, "#" is a key no topic takes.
void BM_LoadALongLineToTheIdleWindow(benchmark::State& state, const std::string& unit) {
    oz::MainWindow& main = Main();
    const QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(QStringLiteral("long-line.qzv")).toStdString();
    std::string line;
    while (line.size() < 60000) line += unit;
    std::ofstream(path, std::ios::binary)
        << "Arithmetic BB " << line << " BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 91\r\n";
    oz::SetDialogs(std::make_unique<ChosenFile>(path.string()));
    for (auto _ : state) {
        main.Action(oz::frmMain::Command::mnuLoad)->trigger();
        QApplication::processEvents();
        oz::bench::RunPostedEvents();
        if (!main.MdiArea()->activeSubWindow()) {
            state.SkipWithError("the workspace did not load");
            break;
        }
    }
    oz::SetDialogs(nullptr);
}
BENCHMARK_CAPTURE(BM_LoadALongLineToTheIdleWindow, sum, std::string("1+"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadALongLineToTheIdleWindow, refused, std::string("#"))->Unit(benchmark::kMillisecond);

// The program's own file dialog, with the file chosen in it as soon as it is up.
class FileDialogChoosing : public ChosenFile {
  public:
    using ChosenFile::ChosenFile;
    std::optional<std::string> OpenFileName(const oz::FileDialogOptions& info) override {
        ChooseOnceShown();
        return oz::QtDialogs().OpenFileName(info);
    }

  private:
    void ChooseOnceShown() {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return ChooseOnceShown();
            // Drawn as on a screen: the offscreen platform paints nothing it does not have to.
            dialog->grab();
            dialog->selectFile(QString::fromStdString(path_));
            static_cast<QDialog*>(dialog)->accept();  // the dialog's Open button
        });
    }
};

// What the process holds in memory of its own (not shared with others), in KB.
double PrivateResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::stod(line.substr(8));
    return 0;
}

// File > Load as the student does it, through the file dialog, until the window has nothing left to
// do; the counter is the memory each load kept, which stays near nothing however many loads run.
void BM_LoadThroughTheFileDialog(benchmark::State& state) {
    oz::MainWindow& main = Main();
    const QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    const std::filesystem::path path = folder / "equation.qzv";
    std::ofstream(path, std::ios::binary)
        << "Solving Equations BB 2x+3=7 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 101\r\n";
    oz::SavedProblemsFolder = folder.string();
    oz::SetDialogs(std::make_unique<FileDialogChoosing>(path.string()));
    auto load = [&main] {
        main.Action(oz::frmMain::Command::mnuLoad)->trigger();
        QApplication::processEvents();
        oz::bench::RunPostedEvents();
    };
    // The first loads make what every later one uses again, and fill the allocator's pools.
    for (int i = 0; i < 20; ++i) load();
    const double before = PrivateResidentKb();
    for (auto _ : state) load();
    state.counters["KB kept per load"] =
        (PrivateResidentKb() - before) / static_cast<double>(state.iterations());
    oz::SetDialogs(nullptr);
    oz::SavedProblemsFolder.clear();
}
// A hundred loads, so that what each keeps adds up to be seen.
BENCHMARK(BM_LoadThroughTheFileDialog)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
