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

// The 20th key on a line of 19: the cost of one key through the typing chain.
void BM_OneKey(benchmark::State& state) {
    StartProblem();
    for (char key : kProblem.substr(0, kProblem.size() - 1)) {
        oz::InputChars(oz::InputCharCount) = std::string(1, key);
        ++oz::InputCharCount;
    }
    const std::string last(1, kProblem.back());
    for (auto _ : state) {
        oz::InputCharCount = static_cast<int16_t>(kProblem.size() - 1);
        oz::CollectVariables();
        if (oz::CheckTypedChar(last)) {
            oz::InputChars(oz::InputCharCount) = last;
            ++oz::InputCharCount;
        }
        oz::InputToLayout();
        benchmark::DoNotOptimize(oz::RefreshLayoutString());
    }
}
BENCHMARK(BM_OneKey)->Unit(benchmark::kMicrosecond);

// A sum of n terms "+3x^2-4x+5x^2-..." as the engine writes it: the cost of layout,
// normalisation and recording should grow no faster than the line.
std::string SumOfTerms(int64_t n) {
    std::string s;
    for (int64_t i = 0; i < n; ++i)
        s += (i % 2 ? "-" : "+") + std::to_string(i % 9 + 1) + (i % 3 ? "x" : "x^2");
    return s;
}

void BM_LayoutOfSum(benchmark::State& state) {
    const std::string line = SumOfTerms(state.range(0)).substr(1);
    StartProblem();
    for (auto _ : state) {
        oz::InputCharCount = 0;
        for (char key : line) {
            oz::InputChars(oz::InputCharCount) = std::string(1, key);
            ++oz::InputCharCount;
        }
        oz::InputToLayout();
        benchmark::DoNotOptimize(oz::RefreshLayoutString());
    }
}
BENCHMARK(BM_LayoutOfSum)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_NormaliseSum(benchmark::State& state) {
    const std::string line = SumOfTerms(state.range(0));
    StartProblem();
    for (auto _ : state) {
        oz::SplitToTokens(line);
        oz::GroupNumberTokens();
        oz::NormalizeTokens();
        benchmark::DoNotOptimize(oz::JoinTokens());
    }
}
BENCHMARK(BM_NormaliseSum)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_RecordSum(benchmark::State& state) {
    const std::string line = SumOfTerms(state.range(0));
    const std::string other = line + "+1";
    StartProblem();
    int n = 0;
    for (auto _ : state) {
        oz::SplitToTokens(n++ % 2 ? line : other);
        oz::StepCount = 2;
        oz::RecordStep(false, 0, false);
    }
}
BENCHMARK(BM_RecordSum)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
