#include "shell/Settings.h"

#include <optional>
#include <string>

#include "engine/State.h"
#include "platform/Ui.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "shell/Commands.h"

namespace oz {

namespace {

constexpr const char* kApp = "Corvanth";
constexpr const char* kSection = "Orvandelle";

std::string Stored(const char* key) {
    return Settings().GetSetting(kApp, kSection, key, "");
}

// The stored text as a whole number, or nothing when it is missing or not a number.
std::optional<int16_t> StoredNumber(const char* key) {
    const std::string text = Trim(Stored(key));
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return ToInteger(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

int16_t StoredInRange(const char* key, int16_t low, int16_t high, int16_t fallback) {
    const std::optional<int16_t> n = StoredNumber(key);
    return n && *n >= low && *n <= high ? *n : fallback;
}

// "True" and "False" in any case, or a number: 0 is false, any other number true.
bool StoredTruth(const char* key, bool fallback) {
    const std::string text = LCase(Trim(Stored(key)));
    if (text == "true") return true;
    if (text == "false") return false;
    if (!IsNumeric(text)) return fallback;
    try {
        return ToDouble(text) != 0;
    } catch (const RuntimeError&) {
        return fallback;
    }
}

std::string TruthText(bool value) {
    return value ? "True" : "False";
}

constexpr frmMain::Command kMarks[] = {frmMain::Command::mnuPencil, frmMain::Command::mnuShowStep,
                                       frmMain::Command::mnuHideWiz, frmMain::Command::mnuShowLight};

}  // namespace

void ReadSettingValues() {
    WhichAssistant = StoredInRange("whichAssistant", 1, 3, 1);
    RoundDigits = StoredInRange("RoundVar", 1, 5, 2);
    // Stored as 0 or 2: the number added to the length of an example.
    const std::optional<int16_t> complex = StoredNumber("ComplexEx");
    ComplexExamples = complex && *complex == 2;
    ClickNotify = StoredTruth("ClickNotify", true);
    ExpDetail = StoredInRange("ExpDetail", 1, 3, 3);
    UseFraction = StoredTruth("use_fraction", true);
    DetailLevel = StoredInRange("detail", 1, 3, 1);
}

void ReadOptionMarks() {
    for (frmMain::Command mark : kMarks) {
        frmMain::SetChecked(mark, StoredTruth(frmMain::Info(mark).name, true));
    }
}

void WriteSettings() {
    SettingsStore::Values values = {
        {"whichAssistant", std::to_string(WhichAssistant)},
        {"RoundVar", std::to_string(RoundDigits)},
        {"ComplexEx", ComplexExamples ? "2" : "0"},
        {"ClickNotify", TruthText(ClickNotify)},
        {"ExpDetail", std::to_string(ExpDetail)},
        {"use_fraction", TruthText(UseFraction)},
        {"detail", std::to_string(DetailLevel)},
    };
    for (frmMain::Command mark : kMarks)
        values.emplace_back(frmMain::Info(mark).name, TruthText(frmMain::IsChecked(mark)));
    // A store that cannot be written stays as it was; the program ends without a word, as always.
    Settings().SaveSettings(kApp, kSection, values);
}

}  // namespace oz
