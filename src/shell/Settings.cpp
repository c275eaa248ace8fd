/*
 * Reads and writes the per-user settings row by row from kSettingRows, each row giving a store
 * key, a form, and for values a range and a member pointer into UserSettings. Missing or
 * unreadable text falls back to a fresh SettingValues default, or for marks to the item's present
 * check. Writing saves every row as text in one call.
 */
#include "shell/Settings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/State.h"
#include "platform/Ui.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "shell/Commands.h"

namespace oz {

namespace {

// Every read and the write use this one application and section, so a key saved here is found
// again at the next start.
constexpr const char* kApp = "Corvanth";
constexpr const char* kSection = "Orvandelle";

std::string Stored(const char* key) {
    return Settings().GetSetting(kApp, kSection, key, "");
}

// The stored text as a whole number, or nothing when it is missing or not a number.
std::optional<int16_t> StoredNumber(const char* key) {
    const std::string text = Trim(Stored(key));
    // The numeric check comes first, so ordinary junk text returns nothing without going through
    // the exception path.
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return ToInteger(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

int16_t StoredInRange(const char* key, int16_t low, int16_t high, int16_t fallback) {
    const std::optional<int16_t> n = StoredNumber(key);
    // Both bounds are inclusive. With low 1 and high 9, a stored 9 is kept, while 12 or text gives
    // the fallback.
    return n && *n >= low && *n <= high ? *n : fallback;
}

// "True" and "False" in any case, or a number: 0 is false, any other number true.
bool StoredTruth(const char* key, bool fallback) {
    const std::string text = LCase(Trim(Stored(key)));
    if (text == "true") return true;
    if (text == "false") return false;
    // Example: "2" or "-1" reads true, "0" reads false, and "yes" gives the fallback.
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

// The check mark a mark's row keeps: the Options item of the key's name.
frmMain::Command MarkOf(const SettingRow& row) {
    // The row's key doubles as the Options item's name, so renaming either one breaks the pairing.
    return frmMain::CommandNamed(row.key);
}

}  // namespace

void ReadSettingValues() {
    const SettingValues defaults;
    for (const SettingRow& row : kSettingRows) {
        switch (row.form) {
            case SettingForm::kNumber:
                UserSettings.*row.number = StoredInRange(row.key, row.low, row.high, defaults.*row.number);
                break;
            case SettingForm::kTruth:
                UserSettings.*row.truth = StoredTruth(row.key, defaults.*row.truth);
                break;
            case SettingForm::kSwitch: {
                const std::optional<int16_t> n = StoredNumber(row.key);
                // A switch holds a truth as one of two numbers. With low 1 and high 2, a stored 2
                // means true, 1 means false, and 3 or nothing gives the default.
                const bool known = n && (*n == row.low || *n == row.high);
                UserSettings.*row.truth = known ? *n == row.high : defaults.*row.truth;
                break;
            }
            case SettingForm::kMark:
                break;
        }
    }
}

void ReadOptionMarks() {
    for (const SettingRow& row : kSettingRows) {
        if (row.form != SettingForm::kMark) continue;
        const frmMain::Command mark = MarkOf(row);
        frmMain::SetChecked(mark, StoredTruth(row.key, frmMain::Info(mark).checked));
    }
}

void WriteSettings() {
    std::vector<std::pair<std::string, std::string>> values;
    for (const SettingRow& row : kSettingRows) {
        std::string text;
        switch (row.form) {
            case SettingForm::kNumber:
                text = std::to_string(UserSettings.*row.number);
                break;
            case SettingForm::kTruth:
                text = TruthText(UserSettings.*row.truth);
                break;
            case SettingForm::kSwitch:
                // Written back as high or low, the inverse of the switch read.
                text = std::to_string(UserSettings.*row.truth ? row.high : row.low);
                break;
            case SettingForm::kMark:
                text = TruthText(frmMain::IsChecked(MarkOf(row)));
                break;
        }
        values.emplace_back(row.key, std::move(text));
    }
    // A store that cannot be written stays as it was, and the program ends without a message.
    Settings().SaveSettings(kApp, kSection, values);
}

}  // namespace oz
