#pragma once
// The "Settings" dialog: the rounding digits, the step-by-step detail, the click notification,
// complex examples and the assistant figure. It opens fresh from the settings each time; OK puts
// the choices into the settings and into the open workspace, Cancel drops them (an assistant
// picked by its picture is kept at once, and reaches the workspace at its next load).
#include <cstdint>
#include <string>
#include <vector>

namespace oz::frmOptions {

// The two lists' items, in order.
const std::vector<std::string>& RoundingItems();  // " 1" to " 5"
const std::vector<std::string>& DetailItems();    // "High", "Medium", "Low"

// What the dialog's controls hold.
struct Choices {
    int16_t rounding = 0;  // Combo1's list index; -1 when the setting has no entry
    int16_t detail = 0;    // Combo2's list index
    bool clickNotify = true;
    bool complexExamples = false;
};

// The controls as the settings set them at load.
Choices Form_Load();
// The assistant picture clicked (1 to 3): it becomes the assistant at once.
void Picture_Click(int16_t Index);
// The picture whose marker shows (1 to 3) for the current assistant.
int16_t MarkedPicture();
// OK: the choices into the settings and the open workspace.
void Command1_Click(const Choices& choices);

}  // namespace oz::frmOptions
