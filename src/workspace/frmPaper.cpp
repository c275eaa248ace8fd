#include "workspace/frmPaper.h"

#include "platform/Windows.h"

namespace oz::frmPaper {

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
    return IsFormLoaded("frmPaper");
}
void Unload() {
    UnloadWindow("frmPaper");
}
void Show() {
    ShowWindow("frmPaper");
}

}  // namespace oz::frmPaper
