// Every line marked as a fault at its end must be reported, and no other.
#include <cstdint>

int16_t ProblemType = 0;

int Pick(int16_t TopicId, int16_t topic, int key) {
    int n = 0;
    switch (TopicId) {
        case 82:  // fault
            switch (key) {
                case 1:
                    ++n;
                    break;
            }
            break;
        case 0x10:  // fault
            break;
    }
    switch (frmPaper::PrevTopicId) {
        case -1:  // fault
            break;
    }
    if (TopicId != 82) ++n;        // fault
    if (27 >= topic) ++n;          // fault
    if (ProblemType == 101u) ++n;  // fault
    if (s.SavedTopicId < 3) ++n;   // fault
    if (TopicId == 0) ++n;         // fault
    return n;
}
