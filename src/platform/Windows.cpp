/*
 * Keeps one process-wide map from upper-cased window names to registered seams, so every lookup
 * ignores case. The free functions find a seam by name and drive its load, unload and show calls,
 * doing nothing for a name with no seam. The map stores only raw pointers.
 */
#include "platform/Windows.h"

#include <map>

#include "runtime/Strings.h"

namespace oz {

namespace {
std::map<std::string, WindowSeam*>& Registry() {
    // Being a function-local static, it is built on first use, so windows can register from any
    // static initializer.
    static std::map<std::string, WindowSeam*> windows;
    return windows;
}
}  // namespace

void RegisterWindow(const std::string& name, WindowSeam* seam) {
    if (seam) {
        Registry()[UCase(name)] = seam;
    } else {
        Registry().erase(UCase(name));
    }
}

WindowSeam* FindWindow(const std::string& name) {
    auto it = Registry().find(UCase(name));
    return it == Registry().end() ? nullptr : it->second;
}

bool IsFormLoaded(const std::string& name) {
    WindowSeam* w = FindWindow(name);
    return w && w->IsLoaded();
}

void UnloadWindow(const std::string& name) {
    WindowSeam* w = FindWindow(name);
    if (w && w->IsLoaded()) w->Unload();
}

void ShowWindow(const std::string& name) {
    WindowSeam* w = FindWindow(name);
    if (!w) return;
    if (!w->IsLoaded()) w->Load();
    w->Show();
}

void ShowWindowModeless(const std::string& name) {
    WindowSeam* w = FindWindow(name);
    if (!w) return;
    // A loaded window keeps its usual showing; only one loaded here is shown modeless.
    if (w->IsLoaded()) {
        w->Show();
        return;
    }
    w->Load();
    w->ShowModeless();
}

}  // namespace oz
