// The practice-test builder's Create: ten rows of ten problems, the walk topics among them, with
// the workspace kept and put back around it as the window does.
#include <benchmark/benchmark.h>

#include "printing/frmPracticeTest.h"
#include "workspace/TestLines.h"

namespace {

namespace pt = oz::frmPracticeTest;

void CreateHundredProblems(benchmark::State& state) {
    const char* topics[] = {
        "Arithmetic",       "Solving Equations", "Fraction Arithmetic", "Simplifying Polynomials",
        "Volume of a Cone", "Means (Averages)",  "Negative Exponents",  "Rounding",
        "Absolute Values",  "Calculating Roots"};
    pt::Form_Load("12/13/2026");
    for (int i = 0; i < pt::kRowCount; ++i) pt::Rows[static_cast<size_t>(i)] = {topics[i], 10, i % 2 == 1};
    for (auto _ : state) {
        pt::Create();
        benchmark::DoNotOptimize(oz::TestLineCount);
    }
    pt::Form_Unload();
}
BENCHMARK(CreateHundredProblems)->Unit(benchmark::kMillisecond);

}  // namespace
