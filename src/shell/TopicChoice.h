#pragma once
// The chosen topic: what a catalogue text picked in the chooser sets (the topic number, input
// classes, limits and instruction), all read from its row of the topic table.
#include <cstdint>
#include <string>

#include "engine/TopicTable.h"
#include "shell/frmSelect.h"  // TreeViewSelect, the one operation that sets the chosen topic

namespace oz {

// The instruction text of a topic; topics without a fixed one get "Enter a number." with a random
// example from 2 to 18.
std::string TopicHint(int16_t id);

// TopicId as it stood at the end of the last topic selection.
inline int16_t PrevTopicId = 0;

}  // namespace oz
