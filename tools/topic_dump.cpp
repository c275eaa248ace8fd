// Writes, for every topic of the catalogue, what its examples are and what Solve makes of them,
// so that the outputs of two builds can be diffed:
//   build/test/topic_dump > /tmp/topics.txt
// Each topic is chosen as the chooser chooses it; then, from one seed, Example is clicked in the
// workspace (the boxes or the typed line it fills, the Solve it runs: step lines, explanations,
// every text drawn on the sheets and every message, and for a box topic whether Solve is available
// as its boxes change), and the topic's practice-test lines are made.
// OZ_DUMP_SEED      the seed (1 when unset)
// OZ_DUMP_EXAMPLES  examples per topic and kind, simple and complex (20 when unset)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fakes/SeededRandom.h"
#include "workspace/Examples.h"
#include "workspace/TestLines.h"
#include "workspace/WorkspaceFixture.h"

namespace oz::tools {
namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

class Dump : public test::WorkspaceTest {
  public:
    void TestBody() override {}

    // Every catalogue text's examples from `seed`; topics in order of number, then text, so that
    // the table's order does not matter.
    void Run(uint64_t seed, int examples) {
        std::vector<const TopicEntry*> topics;
        for (const TopicEntry& e : TopicTable())
            if (e.InCatalogue()) topics.push_back(&e);
        std::stable_sort(topics.begin(), topics.end(), [](const TopicEntry* a, const TopicEntry* b) {
            return a->id != b->id ? a->id < b->id : a->text < b->text;
        });
        for (const TopicEntry* e : topics) {
            SetUp();
            SetRng(std::make_unique<testing::SeededRandom>(seed));
            std::printf("topic %d %s\n", e->id, e->text.c_str());
            Open(e->text);
            for (int complex = 0; complex <= 1; ++complex) {
                ComplexExamples = complex == 1;
                for (int k = 0; k < examples; ++k) Example(complex, k);
            }
            TestLineCount = TestProblemNo = 0;
            TestSuffix.clear();
            for (int16_t complex : {frmPaper::kSimpleExample, frmPaper::kComplexExample})
                for (int k = 0; k < examples; ++k) {
                    frmPaper::GenerateExample(e->id, true, complex);
                    std::printf("  line %s\n", TestLines(TestLineCount - 1).c_str());
                }
            ComplexExamples = false;
            SetRng(nullptr);
            TearDown();
        }
    }

  private:
    // Whether Solve is available with each box emptied, then holding a text that is no number,
    // then alone holding its number.
    void Ready() {
        std::string marks;
        auto mark = [&marks] { marks += frmMain::SolveEnabled() ? '1' : '0'; };
        const auto kept = controls.boxes;
        for (int16_t box = 1; box <= 6; ++box) {
            for (const char* text : {"", "x"}) {
                frmPaper::SetBoxText(box, text);
                mark();
                frmPaper::SetBoxText(box, kept[static_cast<std::size_t>(box)]);
            }
        }
        for (int16_t box = 1; box <= 6; ++box) {
            for (int16_t other = 1; other <= 6; ++other)
                frmPaper::SetBoxText(other, other == box ? kept[static_cast<std::size_t>(box)] : "");
            mark();
        }
        for (int16_t box = 1; box <= 6; ++box) frmPaper::SetBoxText(box, kept[static_cast<std::size_t>(box)]);
        mark();
        std::printf("  ready %s\n", marks.c_str());
    }

    void Example(int complex, int k) {
        for (const char* answer : {"2", "3", "-1", "4"}) dialogs->inputs.emplace_back(answer);
        for (auto& sheet : paper.sheets) sheet.ops.clear();
        dialogs->messages.clear();
        frmPaper::example_Click();
        std::printf(" example %d %d typed \"%s\" boxes", complex, k, Typed().c_str());
        for (std::size_t b = 1; b < controls.boxes.size(); ++b)
            std::printf(" [%s]", controls.boxes[b].c_str());
        std::printf(" lists %d %d %d rounding %d\n", controls.listIndex[1], controls.listIndex[2],
                    controls.listIndex[3], controls.roundingPlace);
        std::printf("  steps %ld graph %d %g %g %g %g\n", static_cast<long>(StepCount), GraphMode, GraphX1,
                    GraphY1, GraphX2, GraphY2);
        for (long i = 1; i < StepCount && i <= 200; ++i)
            std::printf("  step %ld %s  | %s\n", i, Steps(i).c_str(), StepExplains(i).c_str());
        for (std::size_t page = 0; page < paper.sheets.size(); ++page) {
            const std::string text = paper.sheets[page].AllText();
            if (!text.empty()) std::printf("  sheet %zu %s\n", page, text.c_str());
        }
        for (const auto& m : dialogs->messages)
            std::printf("  message %s: %s\n", m.title.c_str(), m.text.c_str());
        dialogs->inputs.clear();
        if (!IsTypedTopic(TopicId)) Ready();
    }
};

}  // namespace
}  // namespace oz::tools

int main() {
    const int seed = oz::tools::EnvInt("OZ_DUMP_SEED", 1);
    const int examples = oz::tools::EnvInt("OZ_DUMP_EXAMPLES", 20);
    oz::tools::Dump dump;
    dump.Run(static_cast<uint64_t>(seed), examples);
    return 0;
}
