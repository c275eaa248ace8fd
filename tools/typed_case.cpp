// Types and Solves one case, as the robustness tests do, and prints how it ended with every step, to
// reduce a failing case by hand:
//   OZ_FUZZ_CASE='76:2x+5=11' build/test/typed_case
//   OZ_FUZZ_CASE='76,1,2,1,0:x=|3|'     settings after the topic: fraction, round, detail, step by step;
//                                       answers for input boxes after the keys, each after a "|"
//                                       ("|" alone is Cancel); Absolute Values asks for none and
//                                       types its bars, so there every character after ":" is a key
// The case may also be the program's first argument.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/TopicIds.h"
#include "robustness/TypedFuzz.h"

namespace oz::tools {
namespace {

std::optional<fuzz::Case> ReadCase(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    fuzz::Case c;
    std::vector<int> head;
    for (std::size_t at = 0; at < colon;) {
        head.push_back(std::atoi(text.c_str() + at));
        const std::size_t comma = text.find(',', at);
        if (comma == std::string::npos || comma > colon) break;
        at = comma + 1;
    }
    c.topic = static_cast<int16_t>(head[0]);
    if (head.size() == 5) {
        c.useFraction = head[1] != 0;
        c.roundDigits = static_cast<int16_t>(head[2]);
        c.detail = static_cast<int16_t>(head[3]);
        c.stepByStep = head[4] != 0;
    }
    const std::string rest = text.substr(colon + 1);
    if (c.topic == kTopicAbsoluteValues) {
        c.keys = rest;
        return c;
    }
    c.keys = rest.substr(0, rest.find('|'));
    for (auto bar = rest.find('|'); bar != std::string::npos; bar = rest.find('|', bar + 1)) {
        const std::string answer = rest.substr(bar + 1, rest.find('|', bar + 1) - bar - 1);
        c.answers.push_back(answer.empty() ? std::nullopt : std::optional<std::string>(answer));
    }
    return c;
}

int Run(int argc, char** argv) {
    const char* text = argc > 1 ? argv[1] : std::getenv("OZ_FUZZ_CASE");
    const std::optional<fuzz::Case> c = text ? ReadCase(text) : std::nullopt;
    if (!c) {
        std::fprintf(
            stderr, "usage: OZ_FUZZ_CASE='topic[,fraction,round,detail,step]:keys[|answer...]' typed_case\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fuzz::Outcome out = fuzz::RunCase(*c);
    std::printf("typed %s: end %d error %d fault '%s' in %.2f s\n", out.typed.c_str(),
                static_cast<int>(out.end), out.error, out.fault.c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (std::size_t i = 0; i < out.lines.size(); ++i)
        std::printf("  %s | %s\n", out.lines[i].c_str(), out.explains[i].c_str());
    return out.end == fuzz::End::Fault ? 1 : 0;
}

}  // namespace
}  // namespace oz::tools

int main(int argc, char** argv) {
    return oz::tools::Run(argc, argv);
}
