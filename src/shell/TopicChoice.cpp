#include "shell/TopicChoice.h"

#include "engine/State.h"
#include "engine/Tokens.h"
#include "workspace/frmPaper.h"

namespace oz {

namespace {

// A digit from 1 to 9, reseeded from the clock first so that every hint may differ.
int RandomDigit() {
    return frmPaper::RandInt();
}

}  // namespace

std::string TopicHint(int16_t id) {
    const TopicEntry* topic = FindTopic(id);
    if (topic && topic->hint) return topic->hint;
    return "Enter a number.  Example: " + std::to_string(RandomDigit() + RandomDigit());
}

namespace frmSelect {

void TreeViewSelect(const std::string& Topic) {
    Load();
    MaxDigits = 5;
    VarLimit = 0;
    TopicId = kNoTopic;
    if (const TopicEntry* entry = FindTopic(Topic)) {
        TopicId = entry->id;
        if (entry->mask) InputMask = BinStrToInt(entry->mask);
        MaxDigits = entry->maxDigits;
        VarLimit = entry->varLimit;
    }
    if (TopicId != kNoTopic && !ArrowNav) {
        InputHint = TopicHint(TopicId);
        TopicName = Topic;
        Cancelled = false;
        Unload();
    }
    PrevTopicId = TopicId;
}

}  // namespace frmSelect

}  // namespace oz
