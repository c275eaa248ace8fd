// Number texts are written and read for every step line, so they sit on the hot path of a Solve.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "runtime/Number.h"

namespace {

const std::array<double, 8> kValues = {3, -3, 0.5, 1.0 / 3, 9.9, 1.5e10, 2.4995e7, 1e-5};
const std::array<std::string, 6> kTexts = {"3", "-0.025", " 12.5x", "1.5E+10", "abc", "7/8"};

void BM_RawTextDouble(benchmark::State& state) {
    for (auto _ : state)
        for (double v : kValues) benchmark::DoNotOptimize(oz::RawText(v));
}
BENCHMARK(BM_RawTextDouble);

void BM_RawTextSingle(benchmark::State& state) {
    for (auto _ : state)
        for (double v : kValues) benchmark::DoNotOptimize(oz::RawText(static_cast<float>(v)));
}
BENCHMARK(BM_RawTextSingle);

void BM_LeadingValue(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& t : kTexts) benchmark::DoNotOptimize(oz::LeadingValue(t));
}
BENCHMARK(BM_LeadingValue);

void BM_IsNumeric(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& t : kTexts) benchmark::DoNotOptimize(oz::IsNumeric(t));
}
BENCHMARK(BM_IsNumeric);

}  // namespace
