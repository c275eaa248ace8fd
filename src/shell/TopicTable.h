#pragma once
// The topic table: a catalogue text gives the topic number, its input classes, its digit and
// variable allowances and the instruction shown to the user.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/frmSelect.h"  // TreeViewSelect, the one operation that reads this table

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

// TopicId as it stood at the end of the last topic selection.
inline int16_t PrevTopicId = 0;

}  // namespace oz
