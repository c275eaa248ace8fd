// The box topics draw their steps from a fixed height below the boxes, wherever the first sheet's
// drawing position was left.
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/AngleScientificTopics.h"
#include "topics/MetricConversions.h"
#include "topics/PercentTopics.h"
#include "topics/RateFormulas.h"

namespace oz::test {
namespace {

// Runs one solver on a fresh paper whose first sheet starts at startY. It returns the y of the
// first text drawn there, or -1 if nothing was written.
double FirstStepY(double startY, const std::function<void()>& solver) {
    testing::RecordingPaper paper;
    paper.Rec(0).CurrentY = startY;
    SolveOn(paper, solver);
    const auto texts = paper.Rec(0).Texts();
    return texts.empty() ? -1 : texts.front().y;
}

TEST(BoxTopics, DrawFromTheBoxTopicHeightWhateverThePositionWas) {
    // Declared outside the lambda because ScientificToRegular rewrites the base through a
    // reference, which must outlive the call.
    std::string base;
    const std::pair<const char*, std::function<void()>> solvers[] = {
        {"percent", [] { SolvePercentOfBase("amount", "25", "80"); }},
        {"metric", [] { ConvertMetricPrefix("5", 1000, 1, kMeters); }},
        {"to regular",
         [&] {
             base = "3.5";
             ScientificToRegular(base, "2");
         }},
        {"multiply", [] { MultiplyScientific("2", "3", "4", "5"); }},
        {"divide", [] { DivideScientific("8", "3", "4", "5"); }},
        {"work", [] { SolveWorkRateTime("20", "5", "time"); }},
        {"distance", [] { CalcDistanceSpeedTime("distance", "5", "3"); }},
    };
    // The percent topic, started from 500, sets the reference height. It must fall between 243 and
    // 300.
    const double expected = FirstStepY(500, solvers[0].second);
    EXPECT_GT(expected, 243);
    EXPECT_LT(expected, 300);
    // Every topic, started from 20 or from 400, must write its first step at exactly that height.
    for (const auto& [name, solve] : solvers) {
        EXPECT_EQ(FirstStepY(20, solve), expected) << name;
        EXPECT_EQ(FirstStepY(400, solve), expected) << name;
    }
}

}  // namespace
}  // namespace oz::test
