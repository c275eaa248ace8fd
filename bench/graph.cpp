// The graph window evaluates its equation at every x of the view on each redraw: 4001 times at
// Highest Quality.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/State.h"
#include "graph/EquationCurve.h"

namespace {

// y = 2x + 3 as Solve hands it over.
void HandOver() {
    const std::vector<std::string> elements = {"+", "1/1", "y",   "^", "+", "1",
                                               "=", "+",   "2/1", "x", "+", "3/1"};
    oz::GraphTokens = {};
    long i = 0;
    for (const auto& e : elements) oz::GraphTokens(i++) = e;
    oz::GraphMode = 3;
}

void BM_ParseAnd4001Evaluations(benchmark::State& state) {
    HandOver();
    oz::EquationCurve curve;
    for (auto _ : state) {
        curve.ParseEquation();
        for (int k = 0; k <= 4000; ++k) curve.EvaluateEquation(-20 + k * 0.01);
        benchmark::DoNotOptimize(curve.ValueCount);
    }
}
BENCHMARK(BM_ParseAnd4001Evaluations)->Unit(benchmark::kMillisecond);

}  // namespace
