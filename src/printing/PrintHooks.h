#pragma once
// What printing needs of the windows around it: the workspace's captions that give the default
// headings, the main window's printer set-up dialog and the graph window's printout. The program
// installs its implementation at start-up; until then (and in headless runs) an inert one answers
// empty captions and does nothing.
#include <string>

#include "printing/PrintJob.h"

namespace oz {

class PrintHooks {
  public:
    virtual ~PrintHooks() = default;
    // The caption of the workspace's first page title (the topic's name) and of its date label.
    virtual std::string PaperTitle() { return {}; }
    virtual std::string PaperDate() { return {}; }
    // The printer set-up dialog; a cancel or a failure is silent.
    virtual void PrintSetup() {}
    // Prints the graph as a document of its own, with the headings above it when WithHeader is
    // set. A printer failure goes on to the caller.
    virtual void PrintTheGraph(bool WithHeader, const Headings& headings) {
        (void)WithHeader, (void)headings;
    }
};

// The installed hooks (never null). Installing null restores the inert default; the caller keeps
// ownership of what it installs.
PrintHooks& PrintWindows();
void SetPrintHooks(PrintHooks* hooks);

}  // namespace oz
