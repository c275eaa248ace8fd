// libFuzzer entry: the input picks a typed topic and the settings, then each byte is a key from
// that topic's classes (or a Backspace or a refused key); after a 0xFF byte come the answers of
// the input boxes, separated by 0xFF, an empty one meaning Cancel.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "robustness/TypedFuzz.h"

using namespace oz;
using namespace oz::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    Case c;
    c.topic = kTypedTopics[data[0] % kTypedTopics.size()];
    c.stepByStep = (data[0] / kTypedTopics.size()) & 1;
    c.useFraction = data[1] & 1;
    c.roundDigits = static_cast<int16_t>(1 + (data[1] >> 1) % 5);
    c.detail = static_cast<int16_t>(1 + (data[1] >> 4) % 3);
    frmSelect::TreeViewSelect(TopicText(c.topic));
    const std::string allowed = AllowedKeys(InputMask);
    const std::string stray = "[]#=x~|?";
    size_t i = 2;
    for (; i < size && data[i] != 0xFF; ++i) {
        const uint8_t b = data[i];
        if (b >= 0xF8)
            c.keys += stray[b - 0xF8];
        else if (b >= 0xF0)
            c.keys += kBackspace;
        else
            c.keys += allowed[b % allowed.size()];
    }
    while (i < size) {
        std::string answer;
        for (++i; i < size && data[i] != 0xFF; ++i) answer += static_cast<char>(data[i] % 96 + 32);
        if (answer.empty())
            c.answers.push_back(std::nullopt);
        else
            c.answers.push_back(answer);
    }
    const Outcome out = RunCase(c);
    if (out.end == End::Fault) {
        std::fprintf(stderr, "FAULT %s typing %s\n  %s\n", out.fault.c_str(), out.typed.c_str(),
                     Describe(c).c_str());
        std::abort();
    }
    return 0;
}
