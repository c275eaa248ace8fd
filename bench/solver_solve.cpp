// The Solve of the expression and fraction topics, typed line to last step (without drawing):
// the time the student waits after pressing Solve.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "solver/SolveProblem.h"
#include "workspace/NewProblem.h"

namespace {

void SolveTyped(benchmark::State& state, int16_t topic, const std::string& typed) {
    for (auto _ : state) {
        oz::StartNewProblem();
        oz::TopicId = topic;
        oz::UseFraction = true;
        oz::TypeProblem(typed);
        oz::SolveTypedProblem(topic, false, false);
        benchmark::DoNotOptimize(oz::StepCount);
    }
}

BENCHMARK_CAPTURE(SolveTyped, fractions_add, 76, "1/2+1/3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, fractions_divide, 76, "1/2/3/4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, fractions_mixed, 76, "1/2*3/4+1/5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, exponents, 81, "2^3-5^0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, roots, 82, "3~50+~18")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, arithmetic, 91, "4+2*3-5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, distribute, 102, "2+3(x+4)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, binomials, 102, "(x+2)(x-3)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, square_of_group, 102, "3(x+1)^2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, complex_arithmetic, 121, "(4-2)+3^2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, power_of_difference, 121, "7-2(4-1)^2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, negative_exponents, 150, "2x^-1+3x^-1")->Unit(benchmark::kMicrosecond);

}  // namespace
