// Typing re-lays the whole line out on every key, and every recorded step re-parses the expression,
// so both sit on the paths the user waits for.
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <string>

#include "workspace/NewProblem.h"

namespace {

const std::string kProblem = "3x^2+4x-5(2x+7)-9x+8";  // 20 keys

void StartProblem() {
    oz::StartNewProblem();
    oz::TopicId = 102;
    oz::VarLimit = 1;
}

void BM_TypeProblemKeyByKey(benchmark::State& state) {
    for (auto _ : state) {
        StartProblem();
        for (char key : kProblem) {
            const std::string c(1, key);
            oz::CollectVariables();
            if (!oz::CheckTypedChar(c)) continue;
            oz::InputChars(oz::InputCharCount) = c;
            ++oz::InputCharCount;
            oz::InputToLayout();
            benchmark::DoNotOptimize(oz::RefreshLayoutString());
        }
    }
}
BENCHMARK(BM_TypeProblemKeyByKey)->Unit(benchmark::kMicrosecond);

void BM_RecordStep(benchmark::State& state) {
    StartProblem();
    int n = 0;
    for (auto _ : state) {
        // Alternate two lines so that every call records a step.
        oz::SplitToTokens(n++ % 2 ? "+3x^2+4x-10x-35-9x+8" : "+3x^2-15x-27");
        oz::StepCount = 2;
        oz::RecordStep(false, 0, false);
    }
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond);

}  // namespace
