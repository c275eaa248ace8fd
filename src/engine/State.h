#pragma once
// Program-wide state that the engine, the renderers, the topic solvers and the windows share:
// the selected topic, the settings, the step store and the graph hand-over. One instance each for
// the whole run, as fixed tables with explicit bounds.
#include <cstdint>
#include <string>

#include "runtime/Table.h"

namespace oz {

// The selected topic (set by the chooser, file loading and the practice-test builder), as the
// program starts: no topic.
struct SelectedTopic {
    int16_t TopicId = 0;
    std::string TopicName;
    int16_t InputMask = 0;
    int16_t MaxDigits = 5;
    int16_t VarLimit = 0;
    std::string InputHint;
};
inline SelectedTopic Selection;
inline int16_t& TopicId = Selection.TopicId;
inline std::string& TopicName = Selection.TopicName;
inline int16_t& InputMask = Selection.InputMask;
inline int16_t& MaxDigits = Selection.MaxDigits;
inline int16_t& VarLimit = Selection.VarLimit;
inline std::string& InputHint = Selection.InputHint;

// The settings' values (read from the per-user store at start-up, written back at exit), each at
// the value a first run starts with and a missing or unreadable stored value gives.
struct SettingValues {
    int16_t WhichAssistant = 1;
    int16_t RoundDigits = 2;
    bool ComplexExamples = false;
    bool ClickNotify = true;
    int16_t ExpDetail = 3;
    bool UseFraction = true;
    int16_t DetailLevel = 1;  // 1 High, 2 Medium, 3 Low
};
inline SettingValues UserSettings;
inline int16_t& WhichAssistant = UserSettings.WhichAssistant;
inline int16_t& RoundDigits = UserSettings.RoundDigits;
inline bool& ComplexExamples = UserSettings.ComplexExamples;
inline bool& ClickNotify = UserSettings.ClickNotify;
inline int16_t& ExpDetail = UserSettings.ExpDetail;
inline bool& UseFraction = UserSettings.UseFraction;
inline int16_t& DetailLevel = UserSettings.DetailLevel;

// How a setting is kept in the store, as text.
enum class SettingForm : uint8_t {
    kNumber,  // a whole number from low to high, in decimal
    kTruth,   // "True" or "False" ("true" and "false" in any case, or a number, 0 false, read too)
    kSwitch,  // a truth value kept as the number high (on) or low (off)
    kMark,    // the check mark of the Options menu item the key names, "True" or "False"
};

// One setting of the store: its key, its form and the value it is read into and written from. A
// value's default is its start in SettingValues; a mark's is its menu item's design state.
struct SettingRow {
    const char* key;
    SettingForm form;
    int16_t SettingValues::*number = nullptr;  // kNumber
    bool SettingValues::*truth = nullptr;      // kTruth, kSwitch
    int16_t low = 0;
    int16_t high = 0;

    static constexpr SettingRow Number(const char* key, int16_t SettingValues::*value, int16_t low,
                                       int16_t high) {
        return {key, SettingForm::kNumber, value, nullptr, low, high};
    }
    static constexpr SettingRow Truth(const char* key, bool SettingValues::*value) {
        return {key, SettingForm::kTruth, nullptr, value};
    }
    static constexpr SettingRow Switch(const char* key, bool SettingValues::*value, int16_t off, int16_t on) {
        return {key, SettingForm::kSwitch, nullptr, value, off, on};
    }
    static constexpr SettingRow Mark(const char* key) { return {key, SettingForm::kMark}; }
};

// Every setting, in the order the store is read and written. A setting is a member of
// SettingValues with its default, its name above, and its row here; nothing else lists it.
inline constexpr SettingRow kSettingRows[] = {
    SettingRow::Number("whichAssistant", &SettingValues::WhichAssistant, 1, 3),
    SettingRow::Number("RoundVar", &SettingValues::RoundDigits, 1, 5),
    // The number added to the length of an example.
    SettingRow::Switch("ComplexEx", &SettingValues::ComplexExamples, 0, 2),
    SettingRow::Truth("ClickNotify", &SettingValues::ClickNotify),
    SettingRow::Number("ExpDetail", &SettingValues::ExpDetail, 1, 3),
    SettingRow::Truth("use_fraction", &SettingValues::UseFraction),
    SettingRow::Number("detail", &SettingValues::DetailLevel, 1, 3),
    SettingRow::Mark("mnuPencil"),
    SettingRow::Mark("mnuShowStep"),
    SettingRow::Mark("mnuHideWiz"),
    SettingRow::Mark("mnuShowLight"),
};

// The row of a numeric setting, for what shows its range.
consteval const SettingRow& SettingRowOf(int16_t SettingValues::*value) {
    for (const SettingRow& row : kSettingRows) {
        if (row.number == value) return row;
    }
    throw "not a numeric setting";  // fails to compile
}

// The step store: index 1 holds the problem restated; the display starts at index 2.
inline Array<std::string, 0, 200> Steps;
inline Array<std::string, 0, 200> StepExplains;
inline int16_t StepCount = 1;  // next free index; 1 means no step
inline Array<int16_t, 0, 2000> StepTags;
inline int16_t CurStep = 0;

// Graph hand-over: 1 one point, 2 two points and their line, otherwise the equation in GraphTokens.
inline int16_t GraphMode = 0;
inline double GraphX1 = 0, GraphY1 = 0, GraphX2 = 0, GraphY2 = 0;
inline Array<std::string, 0, 2000> GraphTokens;

}  // namespace oz
