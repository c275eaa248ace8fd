/*
 * Keeps the installed hooks in one global pointer, with a static inert instance answering while
 * none is set.
 */
#include "printing/PrintHooks.h"

namespace oz {

namespace {
PrintHooks* g_hooks = nullptr;
}  // namespace

PrintHooks& PrintWindows() {
    static PrintHooks inert;
    return g_hooks ? *g_hooks : inert;
}

void SetPrintHooks(PrintHooks* hooks) {
    g_hooks = hooks;
}

}  // namespace oz
