#include "shell/frmOptions.h"

#include "engine/State.h"
#include "workspace/Motion.h"
#include "workspace/frmPaper.h"

namespace oz::frmOptions {

namespace {
// The rounding list offers the setting's range, one item a digit count.
constexpr const SettingRow& kRounding = SettingRowOf(&SettingValues::RoundDigits);
}  // namespace

const std::vector<std::string>& RoundingItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> list;
        for (int n = kRounding.low; n <= kRounding.high; ++n) list.push_back(" " + std::to_string(n));
        return list;
    }();
    return items;
}

const std::vector<std::string>& DetailItems() {
    static const std::vector<std::string> items{"High", "Medium", "Low"};
    return items;
}

Choices Form_Load() {
    Choices c;
    // A value an edited settings store put out of range has no entry, and OK then keeps it.
    const bool listed = RoundDigits >= kRounding.low && RoundDigits <= kRounding.high;
    c.rounding = listed ? static_cast<int16_t>(RoundDigits - kRounding.low) : -1;
    c.detail = ExpDetail == 3 ? 0 : ExpDetail == 2 ? 1 : 2;
    c.clickNotify = ClickNotify;
    c.complexExamples = ComplexExamples;
    return c;
}

void Picture_Click(int16_t Index) {
    WhichAssistant = Index;
}

int16_t MarkedPicture() {
    return WhichAssistant == 1 || WhichAssistant == 2 ? WhichAssistant : 3;
}

void Command1_Click(const Choices& choices) {
    if (choices.rounding >= 0) RoundDigits = static_cast<int16_t>(choices.rounding + kRounding.low);
    if (choices.detail == 0) {
        ExpDetail = 3, DetailLevel = 1;
    } else if (choices.detail == 1) {
        ExpDetail = 2, DetailLevel = 2;
    } else {
        ExpDetail = 1, DetailLevel = 3;
    }
    ClickNotify = choices.clickNotify;
    ComplexExamples = choices.complexExamples;
    frmPaper::WizImageKey = WhichAssistant == 1 ? "wiz1" : WhichAssistant == 2 ? "wiz2" : "wiz3";
    if (!frmPaper::IsLoaded()) return;
    frmPaper::PaperControls& c = frmPaper::Controls();
    // The click hint blinks only while notification is on, and goes at once when it is off.
    c.SetTimerEnabled(frmPaper::Timer::clickMe, ClickNotify);
    frmPaper::Motion().SetClickVisible(ClickNotify);
    c.SetWizardPicture(frmPaper::WizImageKey);
}

}  // namespace oz::frmOptions
