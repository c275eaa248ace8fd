/*
 * Commands answers from the installed table, or from a static inert one while the pointer is null.
 */
#include "platform/CommandHooks.h"

namespace oz {

namespace {
CommandHooks* g_hooks = nullptr;
}  // namespace

CommandHooks& Commands() {
    static CommandHooks inert;
    return g_hooks ? *g_hooks : inert;
}

void SetCommandHooks(CommandHooks* hooks) {
    g_hooks = hooks;
}

}  // namespace oz
