#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {
WindowSeam* window = nullptr;
}

// Placeholders until the key filter and the random digits move here.
void Form_KeyPress(int16_t&) {}
std::string FormFilter(int16_t&, bool) {
    return {};
}
int16_t RandInt() {
    return 1;
}
int16_t RandInt2to9() {
    return 2;
}

bool IsLoaded() {
    return window && window->IsLoaded();
}

void Unload() {
    if (window && window->IsLoaded()) window->Unload();
}

void Show() {
    if (!window) return;
    if (!window->IsLoaded()) window->Load();
    window->Show();
}

void SetWindowSeam(WindowSeam* seam) {
    window = seam;
}

}  // namespace oz::frmPaper
