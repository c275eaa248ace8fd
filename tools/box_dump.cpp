// Writes every step line and explanation that the box topics' solvers make for a grid of box texts,
// one solution a block, so that the outputs of two builds can be diffed:
//   build/test/box_dump > /tmp/boxes.txt
// Each solver is called as Solve calls it for its topic: the empty box is the unknown.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/State.h"
#include "fakes/RecordingSurface.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "topics/AngleScientificTopics.h"
#include "topics/FormulaTopics.h"
#include "topics/FractionTopics.h"
#include "topics/MetricConversions.h"
#include "topics/PercentTopics.h"
#include "topics/RateFormulas.h"
#include "topics/SolutionTable.h"
#include "topics/TopicFrame.h"
#include "topics/TriangleTopics.h"

namespace oz::tools {
namespace {

using Texts = std::vector<std::string>;
using Solver = std::function<void(const Texts&)>;

struct BoxTopic {
    const char* name;
    int boxes;
    Solver solve;
};

// Whole numbers, decimals, zero, a negative, a fraction and text that is no number.
const Texts kValues = {"3", "12", "2.5", "0", "-4", "1/2", "x"};
// Fewer for the topics with many boxes, so the grid stays small.
const Texts kFewValues = {"3", "2.5", "0", "-4"};

// One unknown among three boxes, as the rate and percent topics find it: the first empty one.
Solver OneOfThree(void (*solve)(const std::string&, const std::string&, const std::string&), const char* n1,
                  const char* n2, const char* n3) {
    return [=](const Texts& t) {
        if (t[0] == "?")
            solve(n1, t[1], t[2]);
        else if (t[1] == "?")
            solve(t[0], n2, t[2]);
        else
            solve(t[0], t[1], n3);
    };
}

std::vector<BoxTopic> Topics() {
    const std::string pi = NumText(Pi);
    return {
        {"volume box", 3, [](const Texts& t) { CalcVolume(t[1], t[2], t[0], 1); }},
        {"volume cylinder", 2, [pi](const Texts& t) { CalcVolume(pi, t[1], t[0], 2); }},
        {"volume cone", 2, [pi](const Texts& t) { CalcVolume(pi, t[1], t[0], 3); }},
        {"volume pyramid", 3, [](const Texts& t) { CalcVolume(t[1], t[2], t[0], 4); }},
        {"volume sphere", 1, [pi](const Texts& t) { CalcVolume(pi, t[0], "NA", 5); }},
        {"area rectangle", 2, [](const Texts& t) { CalcArea(t[1], t[0], 1, ""); }},
        {"area circle", 1, [pi](const Texts& t) { CalcArea(pi, t[0], 2, ""); }},
        {"area triangle", 2, [](const Texts& t) { CalcArea(t[1], t[0], 3, ""); }},
        {"area parallelogram", 2, [](const Texts& t) { CalcArea(t[1], t[0], 4, ""); }},
        {"area trapezoid", 3, [](const Texts& t) { CalcArea(t[1], t[2], 5, t[0]); }},
        {"similar triangles", 4,
         [](const Texts& t) { SolveSimilarTriangles(t[0], t[1], t[2], t[3], "", ""); }},
        {"pythagorean", 3,
         [](const Texts& t) {
             SolvePythagorean(t[0] == "?" ? "" : t[0], t[1] == "?" ? "" : t[1], t[2] == "?" ? "" : t[2]);
         }},
        {"perimeter rectangle", 2, [](const Texts& t) { CalcPerimeter(t[1], t[0], "", 0); }},
        {"perimeter triangle", 3, [](const Texts& t) { CalcPerimeter(t[2], t[1], t[0], 5); }},
        {"circumference from radius", 1, [](const Texts& t) { CalcCircumference(t[0], 1); }},
        {"circumference from diameter", 1, [](const Texts& t) { CalcCircumference(t[0], 2); }},
        {"diameter", 1, [](const Texts& t) { CalcDiameter(t[0]); }},
        {"radius", 1, [](const Texts& t) { CalcRadius(t[0]); }},
        {"percent of base", 3, OneOfThree(SolvePercentOfBase, "amount", "N", "base")},
        {"proportion", 4,
         [](const Texts& t) {
             if (t[0] == "?")
                 SolveProportion("x", t[1], t[2], t[3]);
             else if (t[1] == "?")
                 SolveProportion(t[0], "x", t[2], t[3]);
             else if (t[2] == "?")
                 SolveProportion(t[0], t[1], "x", t[3]);
             else
                 SolveProportion(t[0], t[1], t[2], "x");
         }},
        {"work rate time", 3, OneOfThree(SolveWorkRateTime, "work", "rate", "time")},
        {"distance speed time", 3, OneOfThree(CalcDistanceSpeedTime, "distance", "speed", "time")},
        {"meters", 1, [](const Texts& t) { ConvertMetricPrefix(t[0], 1000, 0.01, 1); }},
        {"grams", 1, [](const Texts& t) { ConvertMetricPrefix(t[0], 0.001, 1, 2); }},
        {"scientific to regular", 2,
         [](const Texts& t) {
             std::string base = t[0];
             ScientificToRegular(base, t[1]);
         }},
        {"multiply scientific", 4, [](const Texts& t) { MultiplyScientific(t[0], t[1], t[2], t[3]); }},
        {"divide scientific", 4, [](const Texts& t) { DivideScientific(t[0], t[1], t[2], t[3]); }},
    };
}

void Dump(const BoxTopic& topic, const Texts& texts) {
    std::string line = topic.name;
    for (const std::string& t : texts) line += " [" + t + "]";
    std::printf("%s\n", line.c_str());
    testing::RecordingPaper paper;
    paper.sheets[0].CurrentY = 81;
    StartSolve();
    try {
        topic.solve(texts);
    } catch (const RuntimeError& e) {
        std::printf("  error %d\n", e.Number());
    }
    for (int i = 1; i < StepCount; ++i)
        std::printf("  %s  | %s\n", Steps(i).c_str(), StepExplains(i).c_str());
}

// Every combination of the values over the topic's boxes, and each box in turn the unknown "?".
void EachGrid(const BoxTopic& topic, const Texts& values, Texts& texts, std::size_t at) {
    if (at == texts.size()) {
        Dump(topic, texts);
        return;
    }
    for (const std::string& v : values) {
        texts[at] = v;
        EachGrid(topic, values, texts, at + 1);
    }
    texts[at] = "?";
    EachGrid(topic, values, texts, at + 1);
}

}  // namespace
}  // namespace oz::tools

int main() {
    for (const oz::tools::BoxTopic& topic : oz::tools::Topics()) {
        oz::tools::Texts texts(static_cast<std::size_t>(topic.boxes));
        oz::tools::EachGrid(topic, topic.boxes > 3 ? oz::tools::kFewValues : oz::tools::kValues, texts, 0);
    }
    return 0;
}
