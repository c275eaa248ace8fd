// A seeded search over random typed problems of every typed topic. It reports the slowest Solves per
// topic, and can write every problem's keys, typed line, step lines, explanations, messages and
// run-time error to a file, so that the outputs of two builds can be diffed. Times mean something
// only in a Release build:
//   cmake -S . -B build/search -G Ninja -DCMAKE_BUILD_TYPE=Release -DOZ_BUILD_TESTS=ON
//   cmake --build build/search -j3 --target solve_search
//   QT_QPA_PLATFORM=offscreen OZ_SEARCH_PROBLEMS=2000 OZ_SEARCH_OUT=/tmp/after.txt build/search/solve_search
// OZ_SEARCH_PROBLEMS=n  problems per topic (100 when unset): plausible problems, random keys with
//                       answers for the input boxes, and the topic's examples, in turn
// OZ_SEARCH_SEED        another sequence (the same seed gives the same problems in every build)
// OZ_SEARCH_TOPICS      "76,102": only those topics
// OZ_SEARCH_SLOWEST     how many of the slowest Solves to show per topic (10)
// OZ_SEARCH_OUT         the file every problem's outcome is written to; its lines hold no times
// OZ_SEARCH_REPEAT=n    each problem Solved n times and its fastest time kept, so that a machine
//                       busy with other work shows the Solve's own time (1)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "differential/ProblemKeys.h"

namespace oz::tools {
namespace {

using fuzz::Case;
using fuzz::End;
using fuzz::Outcome;

const char* EndName(End end) {
    switch (end) {
        case End::Solved:
            return "solved";
        case End::NotSolvable:
            return "not solvable";
        case End::RuntimeError:
            return "run-time error";
        case End::NoChain:
            return "no chain";
        case End::GaveUp:
            return "gave up";
        case End::Fault:
            return "fault";
    }
    return "?";
}

// The program's random source without the clock: the examples stir the time into it, which would
// make two runs differ.
class ClocklessSource : public RandomSource {
  public:
    double Next() override { return std::uniform_real_distribution<double>(0, 1)(gen_); }
    void Seed(uint64_t seed) override { gen_.seed(seed); }
    void Stir(uint64_t) override {}

  private:
    std::mt19937_64 gen_;
};

struct Timed {
    double seconds = 0;
    std::string text;  // the case and its typed line
};

// The case's whole outcome, one fact a line, with no times.
void Write(std::ofstream& file, const std::string& name, const Case& c, const Outcome& out) {
    file << name << ' ' << fuzz::Describe(c) << "\n  typed \"" << out.typed << "\" markup \"" << out.markup
         << "\"\n  end " << EndName(out.end) << " steps " << out.steps;
    if (out.end == End::RuntimeError) file << " error " << out.error << " \"" << out.errorText << '"';
    if (out.end == End::Fault) file << " fault " << out.fault;
    file << '\n';
    for (const std::string& m : out.messages) file << "  message " << m << '\n';
    for (std::size_t i = 0; i < out.lines.size(); ++i)
        file << "  step " << i + 1 << ' ' << out.lines[i] << "  | " << out.explains[i] << '\n';
}

std::string Milliseconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", s * 1000);
    return text;
}

// Problem k of a topic's sequence: plausible problems, random keys and the topic's examples in turn,
// each with its own random numbers for the engine.
Case NthCase(int16_t topic, int k, uint64_t seed, std::mt19937_64& gen) {
    Rng().Seed(seed + static_cast<uint64_t>(topic) * 100003 + static_cast<uint64_t>(k));
    if (k % 10 == 9) return fuzz::ExampleCase(topic, gen);
    if (k % 2 == 1) return fuzz::RandomCase(topic, gen);
    return differential::ProblemKeys(topic, gen).Make();
}

int Run() {
    const char* count = std::getenv("OZ_SEARCH_PROBLEMS");
    const int problems = count ? std::atoi(count) : 100;
    const char* seedText = std::getenv("OZ_SEARCH_SEED");
    const auto seed = static_cast<uint64_t>(seedText ? std::atoll(seedText) : 20261214);
    const char* slowestText = std::getenv("OZ_SEARCH_SLOWEST");
    const int slowest = slowestText ? std::atoi(slowestText) : 10;
    const char* repeatText = std::getenv("OZ_SEARCH_REPEAT");
    const int repeats = std::max(1, repeatText ? std::atoi(repeatText) : 1);
    const char* topicsText = std::getenv("OZ_SEARCH_TOPICS");
    const std::string chosen = topicsText ? "," + std::string(topicsText) + "," : "";
    std::ofstream file;
    if (const char* out = std::getenv("OZ_SEARCH_OUT")) {
        file.open(out);
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", out);
            return 1;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SetRng(std::make_unique<ClocklessSource>());

    std::vector<Timed> everySolve;
    int faults = 0;
    for (int16_t topic : fuzz::kTypedTopics) {
        if (!chosen.empty() && chosen.find("," + std::to_string(topic) + ",") == std::string::npos) continue;
        // Each topic its own sequence, and each problem its own random numbers for the engine, so
        // that one difference between two builds does not move every problem after it.
        std::mt19937_64 gen(seed + static_cast<uint64_t>(topic));
        std::vector<Timed> solves;
        for (int k = 0; k < problems; ++k) {
            const Case c = NthCase(topic, k, seed, gen);
            Outcome out = fuzz::RunCase(c);
            for (int r = 1; r < repeats; ++r) {
                Rng().Seed(seed + static_cast<uint64_t>(topic) * 100003 + static_cast<uint64_t>(k));
                out.solveSeconds = std::min(out.solveSeconds, fuzz::RunCase(c).solveSeconds);
            }
            const std::string name = "#" + std::to_string(topic) + "." + std::to_string(k);
            if (file.is_open()) Write(file, name, c, out);
            if (out.end == End::Fault) ++faults;
            if (out.end == End::NotSolvable) continue;
            solves.push_back({out.solveSeconds, name + " typed \"" + out.typed + "\" " + EndName(out.end) +
                                                    (c.useFraction ? "" : " decimals") +
                                                    (c.stepByStep ? " step by step" : "")});
        }
        std::sort(solves.begin(), solves.end(),
                  [](const Timed& a, const Timed& b) { return a.seconds > b.seconds; });
        if (solves.empty()) continue;
        const auto over = [&](double limit) {
            return std::count_if(solves.begin(), solves.end(),
                                 [&](const Timed& t) { return t.seconds > limit; });
        };
        std::printf("topic %d: %zu Solves, median %s, slowest %s, %ld over 2 ms, %ld over 20 ms\n", topic,
                    solves.size(), Milliseconds(solves[solves.size() / 2].seconds).c_str(),
                    Milliseconds(solves.front().seconds).c_str(), static_cast<long>(over(0.002)),
                    static_cast<long>(over(0.02)));
        for (int i = 0; i < slowest && i < static_cast<int>(solves.size()); ++i)
            std::printf("  %10s  %s\n", Milliseconds(solves[i].seconds).c_str(), solves[i].text.c_str());
        everySolve.insert(everySolve.end(), solves.begin(), solves.end());
    }
    std::sort(everySolve.begin(), everySolve.end(),
              [](const Timed& a, const Timed& b) { return a.seconds > b.seconds; });
    if (!everySolve.empty())
        std::printf("all topics: %zu Solves, median %s, slowest %s, %d faults\n", everySolve.size(),
                    Milliseconds(everySolve[everySolve.size() / 2].seconds).c_str(),
                    Milliseconds(everySolve.front().seconds).c_str(), faults);
    SetRng(nullptr);
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace oz::tools

int main() {
    return oz::tools::Run();
}
