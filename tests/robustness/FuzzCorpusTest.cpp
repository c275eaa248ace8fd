// The fuzz targets over their stored corpora: every input kept from fuzzing and every reproducer
// of a fault must run clean, each within a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace oz::fuzz {
namespace {

using Target = std::optional<std::string> (*)(const uint8_t*, std::size_t);

void RunCorpus(const std::string& name, Target target) {
    const std::filesystem::path folder =
        std::filesystem::path(OZ_TEST_DATA_DIR) / "../robustness/fuzz/corpus" / name;
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;
    for (const auto& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const auto start = std::chrono::steady_clock::now();
        const auto fault = target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(fault) << input.filename() << ": " << *fault;
        // A second is far beyond any input's need: longer is a loop that barely ends.
        EXPECT_LT(seconds, 1.0) << input.filename();
    }
}

TEST(FuzzCorpus, TypedKeys) {
    RunCorpus("typed_keys", TypedKeysFault);
}

TEST(FuzzCorpus, ProblemFiles) {
    RunCorpus("problem_file", ProblemFileFault);
}

}  // namespace
}  // namespace oz::fuzz
