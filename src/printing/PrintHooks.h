#pragma once
// What printing needs of the windows around it: the workspace's captions that give the default
// headings and the main window's printer set-up dialog. The program installs its implementation at
// start-up; until then (and in headless runs) an inert one answers empty captions and does nothing.
#include <string>

namespace oz {

class PrintHooks {
  public:
    virtual ~PrintHooks() = default;
    // The caption of the workspace's first page title (the topic's name) and of its date label.
    virtual std::string PaperTitle() { return {}; }
    virtual std::string PaperDate() { return {}; }
    // The printer set-up dialog; a cancel or a failure is silent.
    virtual void PrintSetup() {}
};

// The installed hooks (never null). Installing null restores the inert default; the caller keeps
// ownership of what it installs.
PrintHooks& PrintWindows();
void SetPrintHooks(PrintHooks* hooks);

}  // namespace oz
