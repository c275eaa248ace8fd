#include "printing/PrintHooks.h"

#include "engine/State.h"
#include "runtime/Strings.h"

namespace oz {

namespace {
PrintHooks* g_hooks = nullptr;
}  // namespace

std::string PrintHooks::PaperTitle() {
    return TopicName;
}

std::string PrintHooks::PaperDate() {
    return TodayShortDate();
}

PrintHooks& PrintWindows() {
    static PrintHooks standard;
    return g_hooks ? *g_hooks : standard;
}

void SetPrintHooks(PrintHooks* hooks) {
    g_hooks = hooks;
}

}  // namespace oz
