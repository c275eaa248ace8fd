#pragma once
// The topic table: a catalogue text gives the topic number, its input classes, its digit and
// variable allowances and the instruction shown to the user.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/TopicIds.h"

namespace oz {

struct TopicEntry {
    std::string text;  // the catalogue text, matched exactly
    int16_t id;
    const char* mask;  // fourteen "0"/"1" characters, first one bit 13; null keeps the mask
    int16_t maxDigits;
    int16_t varLimit;
    bool leaf;  // shown in the catalogue (two texts are accepted from problem files only)
};

// Every catalogue text with its values.
const std::vector<TopicEntry>& TopicTable();

// The instruction text of a topic; topics without a fixed one get "Enter a number." with a random
// example from 2 to 18.
std::string TopicHint(int16_t id);

// Topics that steer the graph window.
inline constexpr int16_t kTopicLinearEquationGraph = 105;  // "Graphing A Linear Equation"
inline constexpr int16_t kTopicTwoPointLine = 106;         // "Graphing A Line Using Two Points"
inline constexpr int16_t kTopicPlotPoint = 108;            // "Plotting A Point"

// TopicId as it stood at the end of the last topic selection.
inline int16_t PrevTopicId = 0;

namespace frmSelect {

// The chooser's highlight was last moved with an arrow key.
inline bool ArrowNav = false;
// The chooser has not yet produced a choice.
inline bool Cancelled = false;

// The chooser window installs these: loading it (which saves the topic to restore on cancel) and
// unloading it once a topic is chosen.
struct WindowHooks {
    std::function<void()> EnsureLoaded;
    std::function<void()> Unload;
};
WindowHooks& Window();

// Sets the topic state from a catalogue text (TopicId 0 when the text is no topic).
void TreeViewSelect(const std::string& Topic);

}  // namespace frmSelect

}  // namespace oz
