// The Example command: a problem generated, typed key by key and solved, per topic; and one
// random walk of keys, the slowest way a problem is built.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "platform/Ui.h"
#include "shell/TopicChoice.h"
#include "workspace/Examples.h"
#include "workspace/frmPaper.h"

namespace {

// Answers every question with 2 and every message with its first button.
class QuietDialogs : public oz::Dialogs {
  public:
    oz::MsgAnswer MessageBox(const std::string&, const std::string&, oz::MsgButtons, oz::MsgIcon) override {
        return oz::MsgAnswer::Ok;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return "2";
    }
};

void SelectTopic(int16_t topic) {
    for (const oz::TopicEntry& e : oz::TopicTable())
        if (e.id == topic && e.InCatalogue()) oz::frmSelect::TreeViewSelect(e.text);
}

void Example(benchmark::State& state, int16_t topic, bool complex) {
    oz::SetDialogs(std::make_unique<QuietDialogs>());
    SelectTopic(topic);
    oz::frmPaper::Form_Load();
    oz::ComplexExamples = complex;
    for (auto _ : state) {
        oz::frmPaper::example_Click();
        benchmark::DoNotOptimize(oz::StepCount);
    }
    oz::ComplexExamples = false;
    oz::frmPaper::Form_Unload();
    oz::SetDialogs(nullptr);
}

void Walk(benchmark::State& state, int16_t topic) {
    SelectTopic(topic);
    for (auto _ : state)
        benchmark::DoNotOptimize(oz::frmPaper::RandomWalk(topic, oz::frmPaper::kComplexExample));
}

// Every catalogue topic, simple and complex.
const int kExamples = [] {
    for (const oz::TopicEntry& e : oz::TopicTable()) {
        if (!e.InCatalogue()) continue;
        for (bool complex : {false, true})
            benchmark::RegisterBenchmark((e.text + (complex ? " complex" : "")).c_str(), Example, e.id,
                                         complex)
                ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

BENCHMARK_CAPTURE(Walk, equation, oz::kTopicSolvingEquations)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Walk, polynomial, oz::kTopicSimplifyingPolynomials)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Walk, arithmetic, oz::kTopicAbsoluteValues)->Unit(benchmark::kMicrosecond);

}  // namespace
