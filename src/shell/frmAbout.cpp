/*
 * Starts the first system-information program the installed Launcher finds. With no launcher, no
 * program found, or a failed start, it shows the unavailable message instead.
 */
#include "shell/frmAbout.h"

#include "platform/Ui.h"

namespace oz::frmAbout {

namespace {
Launcher* launcher = nullptr;
}  // namespace

void SetLauncher(Launcher* l) {
    launcher = l;
}

void StartSysInfo() {
    if (launcher) {
        for (const char* name : kSysInfoPrograms) {
            if (std::optional<std::string> path = launcher->FindProgram(name)) {
                if (launcher->Start(*path)) return;
                break;
            }
        }
    }
    Ui().MessageBox(kSysInfoUnavailable, kProgramTitle, MsgButtons::Ok);
}

}  // namespace oz::frmAbout
