// libFuzzer entry for problem files: the input is the file, loaded and Solved.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "robustness/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto fault = oz::fuzz::ProblemFileFault(data, size)) {
        std::fprintf(stderr, "FAULT %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
