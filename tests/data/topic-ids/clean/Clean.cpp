// Numbers that are not topics: labels of other switches, counts, literals in text.
#include <cstdint>
#include <string>

constexpr int16_t kTopicRoots = 82;
constexpr int16_t kNoTopic = 0;

int Pick(int16_t TopicId, int shape, char key, int16_t topic, double TopicWeight) {
    const std::string text = "case 82: TopicId == 82";  // case 5: in a comment
    int n = 0;
    switch (shape) {
        case 1:
            n = 2;
            break;
        default:
            break;
    }
    switch (TopicId) {
        case kTopicRoots:
            // A nested switch over something else keeps its numbers.
            switch (key) {
                case 'a':
                case 3:
                    ++n;
                    break;
            }
            break;
        default:
            break;
    }
    if (TopicId != kNoTopic && topic == kTopicRoots && text.size() > 3) ++n;
    if (TopicId >= kTopicRoots && TopicWeight > 0.5) ++n;
    return n + (shape << 2) + (topic >> 1);
}
