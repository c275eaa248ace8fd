#include "shell/frmOptions.h"

#include "engine/State.h"
#include "workspace/Motion.h"
#include "workspace/frmPaper.h"

namespace oz::frmOptions {

const std::vector<std::string>& RoundingItems() {
    static const std::vector<std::string> items{" 1", " 2", " 3", " 4", " 5"};
    return items;
}

const std::vector<std::string>& DetailItems() {
    static const std::vector<std::string> items{"High", "Medium", "Low"};
    return items;
}

Choices Form_Load() {
    Choices c;
    // A value an edited settings store put out of range has no entry, and OK then keeps it.
    c.rounding = RoundDigits >= 1 && RoundDigits <= 5 ? static_cast<int16_t>(RoundDigits - 1) : -1;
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
    if (choices.rounding >= 0) RoundDigits = static_cast<int16_t>(choices.rounding + 1);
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
