#include "shell/Startup.h"

#include <filesystem>

#include "engine/State.h"
#include "runtime/Strings.h"
#include "shell/Commands.h"
#include "shell/ProblemFile.h"
#include "shell/Settings.h"
#include "shell/frmMain.h"
#include "shell/frmSelect.h"

namespace oz {

namespace {
frmLogo::LogoWindow* logo = nullptr;
}  // namespace

void Main() {
    // The pointer the program starts with is the ordinary arrow.
    SavedMousePointer = 0;
    ShowWindow(kLogoWindow);
    ShowWindow(kMainWindow);
    if (CmdLineFile.empty()) {
        frmMain::mnuNew_Click();
    } else {
        CmdLineFile.clear();
    }
}

namespace frmLogo {

void SetWindow(LogoWindow* window) {
    logo = window;
    RegisterWindow(kLogoWindow, window);
}

void Form_Load() {
    StepCount = 1;
    ReadSettingValues();
    if (WindowSeam* main = FindWindow(kMainWindow); main && !main->IsLoaded()) main->Load();
    ReadOptionMarks();
    // Fills the chooser's tree (loading it hidden); a topic loaded from the command line stays.
    BuildTopicTree(frmSelect::TreeView1(), false);
    if (logo) logo->SetTimerEnabled(true);
}

void logotime_Timer() {
    if (logo) logo->SetTimerEnabled(false);
    UnloadWindow(kLogoWindow);
}

}  // namespace frmLogo

namespace frmMain {

void MDIForm_Load() {
    CmdLineFile = Trim(Replace(CommandLine, "\"", ""));
    SetButtonImage(ButtonIndex("fracdec"), UseFraction ? "fracdec" : "fracdec2");
    // The folder for problem files, in the user's data folder since the program's own folder is
    // read-only; a failure leaves the file dialogs starting elsewhere.
    if (!DataFolder.empty()) {
        const std::filesystem::path folder = std::filesystem::path(DataFolder) / "Saved Problems";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        SavedProblemsFolder = folder.string();
    }
    if (!CmdLineFile.empty()) mnuLoad_Click();
}

void MDIForm_Unload() {
    UnloadWindow(kGraphWindow);
    WriteSettings();
}

}  // namespace frmMain

}  // namespace oz
