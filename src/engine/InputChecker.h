#pragma once
// Decides whether a typed character may follow the line typed so far.
#include <string>

namespace oz {

// True accepts C and updates the typed-input state; false leaves the reason in InputErrorText.
bool CheckTypedChar(const std::string& C);

}  // namespace oz
