#pragma once
// What the program knows of each topic a user can choose: one row per catalogue text, holding
// its number, its input classes and limits, its instruction and its practice-test section. Every
// other fact of a topic (how it is solved, how its examples are made) is found from the number.
// Adding a topic: name its number in engine/TopicIds.h, add its row here, place its text in the
// catalogue (shell/Catalogue.cpp), and give it a case in the Solve and example dispatches.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TopicIds.h"

namespace oz {

// A topic as a practice-test section.
struct PracticeTestSection {
    const char* heading = nullptr;  // null: the topic's own text
    const char* suffix = "";        // after every problem line
    const char* mask = nullptr;     // input classes its typed examples obey; null keeps the mask
    int16_t varLimit = 0;
};

struct TopicEntry {
    std::string text;  // the catalogue text, matched exactly
    int16_t id = kNoTopic;
    const char* mask = nullptr;  // fourteen "0"/"1" characters, first one bit 13; null keeps the mask
    int16_t maxDigits = 5;
    int16_t varLimit = 0;
    bool leaf = true;            // shown in the catalogue (two texts are accepted from problem files only)
    const char* hint = nullptr;  // the instruction; null: "Enter a number." with a random example
    PracticeTestSection test;
};

// Every catalogue text with its values.
const std::vector<TopicEntry>& TopicTable();

// The row of a catalogue text (matched exactly, as the chooser and problem files give it); null
// when none.
const TopicEntry* FindTopic(const std::string& text);
// The first row of a topic number; null when none. Rows sharing a number agree on everything
// but their text and practice-test heading.
const TopicEntry* FindTopic(int16_t id);

}  // namespace oz
