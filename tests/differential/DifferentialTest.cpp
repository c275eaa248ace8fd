// Random problems typed key by key into the engine topics and Solved, each step line held against
// GiNaC's exact value of what was typed (Evaluating Polynomials at the values entered in its boxes).
// The keys follow the key checker's own rules (ProblemKeys.h), so that nearly every key lands and every
// shape a student can type comes up; each topic's run fails when more than one key in a hundred does
// not land, a shape is typed less often than its floor (the table at the end of this comment) or more
// than 15 problems in a hundred go unjudged.
//
// The quick pass runs in CI, the topics in six shards side by side: ctest -R differential in build/test.
// A long run: OZ_DIFF_PROBLEMS=n runs n problems per topic and shrinks each kind of failure to the
// smallest problem that still shows it; OZ_DIFF_SEED picks another sequence; OZ_DIFF_PLACES=0 works
// every problem in fractions, =n in decimals to n places (unset, each problem keeps its own settings,
// fractions in seven of ten); OZ_DIFF_TOPICS=102,121 runs those topics only. In Release, a few
// processes side by side, each a shard of the topics:
//   export OZ_DIFF_PROBLEMS=20000 OZ_DIFF_SEED=1 GTEST_TOTAL_SHARDS=3
//   GTEST_SHARD_INDEX=0 build/rel/test_differential --gtest_filter='*TypedTopic*'   (and 1, 2)
//
// Not judged, and counted apart in each topic's output ("skipped"): a line Solve stays off for that is
// no problem yet (the student cannot press Solve; Solve off for a line whose markup is whole, even one
// with no value, is a fault); a problem
// with no value (a division by 0, 0 to a negative power, a root of a negative number) that ends in the
// division-by-zero, overflow or invalid-argument error (an answer to it, or the format message, is a
// fault); the format message past the bounds the engine keeps (more than 20 fractions in one sum, more
// than 51 groups in one line). Every other ending of a
// Solve is judged: a run-time error other than a true overflow and every fault of the harness (a
// runaway recursion, a line the paper cannot draw) are faults, and the lines before an overflow are
// held to the problem's value as every line is. An overflow is true only where the problem's own
// values, or those a line that keeps the value meets on the way, pass seven digits.
//
// In decimals each number a line writes anew is the exact value it stands for in the line before,
// rounded once, half to even: to the places and the seven digits of the number texts; a product also to
// four places (more where the settings ask more); on the way to the answer to seven digits alone. The
// step may have rounded parts of the line before first, as the program's roundings do (a fraction
// before a sum, the factor in front of a group, a value in parentheses in Evaluating Polynomials), and
// a number it held already may be one the step wrote again. Where the line tells its numbers apart
// they are solved for; where it does not (.33+.34 for #1/3#+#1/3#), each must round a value the line
// before meets on the way. Equations are held so through their solutions, step by step. While
// fractions are wanted every line keeps the value exactly, decimals too.
//
// A decimal answer shows the places asked (a letter term too small for them keeps its value, as its
// fraction or its seven digits) and writes no number as a fraction; without letters it lies in the
// range the typed problem gives worked each way the program may round, and a decimal solution is the
// exact one rounded. An answer with letters is unfinished while like terms, a letter times itself,
// groups, products or powers of numbers, or a fraction that reduces remain. A Solve that shows no line
// has no answer; a plus-or-minus answer is two, each a solution.
//
// Each shape the topic and the run's settings draw is topped up to its floor with problems drawn to
// hold it, so the floors hold on any sequence. The quick pass's problems of each topic that were typed
// with each shape (a "-": the topic's keys do not take it), as its output prints them; the floors are
// in Shapes():
// clang-format off
// topic                                                            76  81  82  83  91 101 102 103 105 120 121 150
// problems                                                        500 250 500 500 400 350 250 150 250 350 250 350
// minus before a group                                              -   -   -   -   -   -  43  34   -   -  57   -
// group opening with a minus                                        -   -   -   -   -   -  51  41   -   -  65   -
// seven to ten terms                                               93  62 110   -  36   -  75  65   -  47  90  68
// largest number                                                  349 131 314 201 193 205 100  48 121 174 113 129
// two decimal places                                                -   -   -   - 215   -   -   -   - 205   -   -
// exponent 9                                                        -  25   -  52   -   -  28  34   -   -  32  44
// 0 alone                                                         105 101 228 275  34 132 107 113  87  38 116  92
// 1 alone                                                         159 140 220 275  59 118 127 116  85  69 166 162
// leading zero                                                     50  18 106  47  26  58  21  17  31  28  22  17
// power 0 or 1                                                      - 113   - 274   -   - 111  87   -   - 127 121
// group holding a power 0 or 1                                      -   -   -   -   -   -   7   5   -   -  37   -
// power 0 or 1 beside a fraction in a group                         -   -   -   -   -   -   6   -   -   -  11   -
// negative power over a number next to a group                      -   -   -   -   -   -   -   -   -   -  12   -
// product of two groups of two or more terms                        -   -   -   -   -   -  46  24   -   -  38   -
// nested groups                                                     -   -   -   -   -   -  12  17   -   -  30   -
// group right after a number or a letter                            -   -   -   -   -   -  48  52   -   -  54   -
// group right after a letter's power                                -   -   -   -   -   -  18  21   -   -   -   -
// group after a fraction and a times                                -   -   -   -   -   -  11   -   -   -  27   -
// many powers before a power over a number                          -  22   -   -   -   -   8   -   -   -  15  20
// product of reciprocal powers                                      -  19   -   -   -   -   -   -   -   -   4  12
// power in a group, power over a number, group                      -   -   -   -   -   -   6   -   -   -  15   -
// number over a decimal after a minus                               -   -   -   -  20   -   -   -   -  23   -   -
// sum with a term past seven digits                                63  14   -   -  22   -  13   -   -  21  15  15
// sum of three or more decimals                                     -   -   -   -  32   -   -   -   -  30   -   -
// 0 to the power 0                                                  -  20   -  49   -   -   8  10   -   -  10  17
// letter^-n times a power 1 times a letter                          -   -   -   -   -   -   -   -   -   -   -   4
// power times 1 times a letter to the power 1                       -   -   -   -   -   -   2   2   -   -   -   4
// decimal value in a box                                            -   -   -   -   -   -   - 135   -   -   -   -
// ends on an operator                                              43  17  24   -  23   -  12   8   -  15   8  13
// five or more terms a side                                         -   -   -   -   - 104   -   -  74   -   -   -
// letter terms that cancel                                          -   -   -   -   - 100   -   -  99   -   -   -
// a root                                                            -   - 429   -   -   -   -   -   -   -   -   -
// absolute-value bars                                               -   -   -   -   -   -   -   -   -  75   -   -
// division sign                                                    79   -   -   -   -   -   -   -   -   -   -   -
// four digits and places, three to five places                      -   -   -   -  36   -   -   -   -  37   -   -
// close decimals added, three to five places                        -   -   -   -  20   -   -   -   -  22   -   -
// two decimals multiplied or divided, three to five places          -   -   -   -  54   -   -   -   -  47   -   -
// three small decimals multiplied, three to five places             -   -   -   -  18   -   -   -   -  18   -   -
// three decimals multiplied to four digits or more, in decimals     -   -   -   -  31   -   -   -   -  28   -   -
// a whole number over two digits, four or five places              42  20   -   -  31   -  20   -   -  28  20  28
// letter terms that cancel beside a number, in decimals             -   -   -   -   -   -  26   -   -   -   -  36
// a letter's negative power over two or three digits, in decimals   -   -   -   -   -   -   -   -   -   -   -  38
// clang-format on
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "Judge.h"
#include "MarkupValue.h"
#include "ProblemKeys.h"

namespace oz::differential {
namespace {

using fuzz::Case;
using fuzz::Outcome;

// Every topic the engine works.
const std::vector<int16_t>& kTopics = fuzz::kTypedTopics;

std::string ShowCase(const Case& c, const Outcome& out) {
    std::string s = "topic " + std::to_string(c.topic) + " typed \"" + out.typed + "\" (" + out.markup + ")" +
                    (c.useFraction ? "" : " decimals to " + std::to_string(c.roundDigits) + " places") +
                    (c.stepByStep ? " step by step" : "");
    if (c.topic == kTopicEvaluatingPolynomials) {
        s += ", values";
        for (const auto& a : c.answers) s += " " + a.value_or("Cancel");
    }
    for (std::size_t i = 0; i < out.lines.size(); ++i)
        s += "\n    " + out.lines[i] + "  | " + StepExplains(static_cast<long>(i) + 1);
    return s;
}

// The shortest typing of the case that still ends the same wrong way: characters and groups of
// characters dropped, numbers made smaller, while the verdict and what went wrong within it hold.
Case Shrink(Case c, const std::pair<Verdict, std::string>& kind) {
    c.keys = fuzz::RunCase(c).typed;
    auto same = [&](const Case& t) {
        const Judgement j = Judge(t, fuzz::RunCase(t));
        return j.verdict == kind.first && j.kind == kind.second;
    };
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t len = std::min<std::size_t>(c.keys.size() - 1, 6); len >= 1 && !smaller; --len) {
            for (std::size_t at = 0; at + len <= c.keys.size() && !smaller; ++at) {
                Case t = c;
                t.keys.erase(at, len);
                if (!t.keys.empty() && same(t)) {
                    c = t;
                    smaller = true;
                }
            }
        }
        for (std::size_t at = 0; at < c.keys.size() && !smaller; ++at) {
            if (c.keys[at] < '2' || c.keys[at] > '9') continue;
            Case t = c;
            t.keys[at] = static_cast<char>(c.keys[at] - 1);
            if (same(t)) {
                c = t;
                smaller = true;
            }
        }
    }
    return c;
}

// A shape of typed line the quick pass draws often in every topic whose input classes take it: the
// line as typed, with the values entered in the boxes after an "@".
struct Shape {
    const char* name;
    int16_t needs;  // the input classes (bits of the topic's mask) the shape is typed with
    const char* pattern;
    int floor;                       // problems of a thousand in the quick pass, at least
    std::vector<int16_t> only = {};  // the topics it is drawn in, where the classes alone do not say
    int places = 0;  // counted only when worked in decimals to at least so many places (0: any settings)
};

constexpr int16_t kDigits = 1, kSigns = 1 << 1, kTimes = 1 << 2, kBars = 1 << 3, kPowers = 1 << 4,
                  kGroups = 1 << 5, kEquals = 1 << 6, kLetters = 1 << 7, kRoots = 1 << 8, kAbsolute = 1 << 9,
                  kPoints = 1 << 10;

// The topics that take a minus after "^".
const std::vector<int16_t> kNegativePowerTopics = {kTopicExponents, kTopicComplexArithmetic,
                                                   kTopicNegativeExponents};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"minus before a group", kSigns | kGroups, R"(-\()", 60},
        {"group opening with a minus", kSigns | kGroups, R"(\(-)", 80},
        {"seven to ten terms", kSigns | kTimes, R"(([^-+*/@=]+[-+*/]){6}[^-+*/@=])", 60},
        {"largest number", kDigits, R"((^|[^\d])(\d{4}|\d{7})([^\d]|$))", 100},
        {"two decimal places", kPoints, R"(\.\d\d)", 100},
        {"exponent 9", kPowers, R"(\^-?9)", 30},
        {"0 alone", kDigits, R"((^|[^\d.])0([^\d.]|$))", 60},
        {"1 alone", kDigits, R"((^|[^\d.])1([^\d.]|$))", 100},
        {"leading zero", kDigits, R"((^|[^\d.])0\d)", 25},
        {"power 0 or 1", kPowers, R"(\^-?[01])", 150},
        {"group holding a power 0 or 1", kGroups | kPowers, R"(\(\(?-?\d\^[01]\))", 10},
        {"power 0 or 1 beside a fraction in a group", kGroups | kPowers | kBars | kTimes,
         R"(\([^()]*(\d/\d+\*\d\^[01]|\d\^[01]\*\d+/\d))", 15},
        {"negative power over a number next to a group", kGroups | kPowers | kBars | kSigns,
         R"(\^-\d/[\d.]+\*\(|\)\*\d+\^-\d/)", 15, kNegativePowerTopics},
        {"product of two groups of two or more terms", kGroups | kTimes | kSigns,
         R"(\(-?[^()+-]+[+-][^()]+\)\*\(-?[^()+-]+[+-][^()]+\))", 50},
        {"nested groups", kGroups, R"(\(\()", 30},
        {"group right after a number or a letter", kGroups, R"([\da-z]\()", 70},
        {"group right after a letter's power", kGroups | kLetters | kPowers, R"([a-z]\^\d\()", 35},
        {"group after a fraction and a times", kGroups | kBars | kTimes, R"(/\d+\*\()", 20},
        {"many powers before a power over a number", kPowers | kTimes | kBars, R"((\d\^\d\*){2,}\d\^\d/\d)",
         15},
        {"product of reciprocal powers", kPowers | kTimes | kSigns, R"((\d+\^-\d\*){2,}\d+\^-\d)", 8,
         kNegativePowerTopics},
        {"power in a group, power over a number, group", kGroups | kPowers | kBars | kTimes,
         R"(\(\d\^\d\)\*[\d.]+\*\d\^\d/\d\*\()", 15},
        {"number over a decimal after a minus", kPoints | kBars | kSigns, R"(-\d+/0?\.\d+\*\d)", 35},
        {"sum with a term past seven digits", kTimes | kBars | kSigns,
         R"(\d{4}\*\d{4}(/\d)?-\d\*\d{3}|-\d\*\d{3,4}\+\d{4}\*\d{4})", 15},
        {"sum of three or more decimals", kPoints | kSigns, R"((\d*\.\d+[-+]){2,}\d*\.\d)", 35},
        {"0 to the power 0", kPowers, R"((^|[^\d.])0\^0)", 20},
        {"letter^-n times a power 1 times a letter",
         kLetters | kPowers | kTimes,
         R"([a-z]\^-\d\*\d+\^1\*\d*[a-z])",
         5,
         {kTopicNegativeExponents}},
        {"power times 1 times a letter to the power 1", kLetters | kPowers | kTimes, R"(\^-?\d\*1[a-z]\^1)",
         3},
        {"decimal value in a box", kLetters, R"(@.*\.)", 250, {kTopicEvaluatingPolynomials}},
        {"ends on an operator", kSigns | kTimes, R"([-+*/](@|$))", 10},
        {"five or more terms a side", kEquals, R"((^|=)-?([^-+=]+[-+]){4,}[^-+=]+(=|$))", 90},
        {"letter terms that cancel", kEquals, R"(\+(\d+[a-z])(-\1([^\d]|$)|[^=]*=.*\+\1([^\d]|$)))", 100},
        {"a root", kRoots, R"(~)", 20},
        {"absolute-value bars", kAbsolute, R"(\|)", 30},
        {"division sign", kBars, R"(/\d+/)", 20, {kTopicFractionArithmetic}},
        {"four digits and places, three to five places",
         kPoints,
         R"((^|[^\d.])\d{4}\.\d\d?([^\d]|$))",
         30,
         {},
         3},
        {"close decimals added, three to five places",
         kPoints | kSigns,
         R"((^|[^\d.])(\d\d\.\d+[-+]\d\d\.|\d{3}\.\d+[-+]\d{3}\.|\d{4}\.\d+[-+]\d{4}\.)\d)",
         30,
         {},
         3},
        {"two decimals multiplied or divided, three to five places",
         kPoints | kTimes | kBars,
         R"(\d\.\d+[*/]\d*\.\d)",
         30,
         {},
         3},
        {"three small decimals multiplied, three to five places",
         kPoints | kTimes,
         R"(0?\.0\d\*0?\.0\d\*0?\.0?\d)",
         30,
         {},
         3},
        {"three decimals multiplied to four digits or more, in decimals",
         kPoints | kTimes,
         R"((^|[^\d.])\d\d?\.\d\d\*\d\d\.\d\d\*\d\.\d\d?([^\d]|$))",
         60,
         {kTopicArithmetic, kTopicAbsoluteValues},
         1},
        {"a whole number over two digits, four or five places",
         kBars | kSigns,
         R"((^|[^\d.^])[1-9]\d{3}/[1-9]\d([^\d.]|$))",
         60,
         {},
         4},
        {"letter terms that cancel beside a number, in decimals",
         kLetters | kSigns,
         R"((^|\+)(\d*[a-z](\^\d)?)([-+][^-+]+)?-\2([-+]|$))",
         80,
         {kTopicSimplifyingPolynomials, kTopicNegativeExponents},
         1},
        {"a letter's negative power over two or three digits, in decimals",
         kLetters | kPowers | kBars | kSigns,
         R"([a-z]\^-\d/\d\d)",
         60,
         {kTopicNegativeExponents},
         1},
    };
    return shapes;
}

int16_t TopicMask(int16_t topic) {
    frmSelect::TreeViewSelect(fuzz::TopicText(topic));
    return InputMask;
}

bool DrawnIn(const Shape& shape, int16_t topic) {
    if (!shape.only.empty() && std::find(shape.only.begin(), shape.only.end(), topic) == shape.only.end())
        return false;
    return (TopicMask(topic) & shape.needs) == shape.needs;
}

// The line as typed with the values entered after an "@", as the shapes read it.
std::string ShapeText(const Case& c, const Outcome& out) {
    std::string text = out.typed;
    for (const auto& a : c.answers) text += "@" + a.value_or("");
    return text;
}

// A kind of failure: its verdict and what went wrong within it.
using Failure = std::pair<Verdict, std::string>;

struct TopicRun {
    std::array<long, kVerdictCount> counts{};
    std::map<Failure, Case> first;        // the first case of each kind of failure
    std::map<Failure, long> times;        // and how often it came
    std::map<std::string, long> skipped;  // what was not judged, and why
    std::vector<long> shapes = std::vector<long>(Shapes().size());
    long pressed = 0;  // keys other than Backspace
    long refused = 0;  // and those of them that did not land
};

// Whether a run whose problems all take the settings OZ_DIFF_PLACES names (unset: each its own) can
// draw the shape: one counted only at three places or more is never drawn in fractions or at fewer.
bool SettingsDraw(const Shape& shape, const char* places) {
    return shape.places == 0 || !places || std::atoi(places) >= shape.places;
}

// Whether a problem's settings count the shape.
bool SettingsCount(const Shape& shape, const Case& c) {
    return shape.places == 0 || (!c.useFraction && c.roundDigits >= shape.places);
}

// The line a problem's keys type, as the shapes read it, before it is typed: each Backspace takes back
// the key before it (a key the checker refuses is still in it).
std::string PlannedText(const Case& c) {
    std::string text;
    for (char key : c.keys) {
        if (key != fuzz::kBackspace)
            text += key;
        else if (!text.empty())
            text.pop_back();
    }
    for (const auto& a : c.answers) text += "@" + a.value_or("");
    return text;
}

// The settings OZ_DIFF_PLACES asks for; unset, each problem keeps the ones it drew.
void ChosenSettings(Case& c) {
    const char* text = std::getenv("OZ_DIFF_PLACES");
    if (!text) return;
    const int places = std::atoi(text);
    c.useFraction = places == 0;
    if (places > 0) c.roundDigits = static_cast<int16_t>(places);
}

// The problems of a topic: drawn at random, then each shape the topic and the run's settings can draw
// topped up to a quarter above its floor with problems drawn until one holds it, in place of problems
// that hold no shape still short of its own. So every floor holds on any sequence.
std::vector<Case> PlannedCases(int16_t topic, int problems, std::mt19937_64& gen,
                               const std::vector<std::regex>& patterns) {
    auto draw = [&] {
        ProblemKeys keys(topic, gen);
        Case c = keys.Make();
        ChosenSettings(c);
        return c;
    };
    std::vector<Case> cases;
    for (int k = 0; k < problems; ++k) cases.push_back(draw());
    const std::size_t shapes = Shapes().size();
    std::vector<std::vector<bool>> holds(cases.size(), std::vector<bool>(shapes));
    std::vector<long> have(shapes), wanted(shapes);
    auto read = [&](std::size_t k) {
        const std::string text = PlannedText(cases[k]);
        for (std::size_t s = 0; s < shapes; ++s)
            holds[k][s] = SettingsCount(Shapes()[s], cases[k]) && std::regex_search(text, patterns[s]);
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        read(k);
        for (std::size_t s = 0; s < shapes; ++s) have[s] += holds[k][s];
    }
    for (std::size_t s = 0; s < shapes; ++s)
        if (DrawnIn(Shapes()[s], topic) && SettingsDraw(Shapes()[s], std::getenv("OZ_DIFF_PLACES")))
            wanted[s] = (Shapes()[s].floor * problems * 5 + 3999) / 4000 + 1;
    for (std::size_t s = 0; s < shapes; ++s) {
        for (int tries = 0; have[s] < wanted[s] && tries < 20000; ++tries) {
            Case c = draw();
            const std::string text = PlannedText(c);
            if (!SettingsCount(Shapes()[s], c) || !std::regex_search(text, patterns[s])) continue;
            // In place of the last problem that holds no shape short of its floor.
            std::size_t k = cases.size();
            while (k-- > 0) {
                bool scarce = false;
                for (std::size_t t = 0; t < shapes && !scarce; ++t)
                    scarce = holds[k][t] && have[t] <= wanted[t];
                if (!scarce) break;
            }
            if (k >= cases.size()) break;
            for (std::size_t t = 0; t < shapes; ++t) have[t] -= holds[k][t];
            cases[k] = c;
            read(k);
            for (std::size_t t = 0; t < shapes; ++t) have[t] += holds[k][t];
        }
    }
    return cases;
}

TopicRun RunTopic(int16_t topic, int problems, std::mt19937_64& gen) {
    TopicRun run;
    std::vector<std::regex> patterns;
    for (const Shape& shape : Shapes()) patterns.emplace_back(shape.pattern);
    for (const Case& c : PlannedCases(topic, problems, gen, patterns)) {
        const Outcome out = fuzz::RunCase(c);
        const Judgement j = Judge(c, out);
        ++run.counts[static_cast<int>(j.verdict)];
        if (j.verdict == Verdict::SkippedProblem || j.verdict == Verdict::SkippedAnswer)
            ++run.skipped[j.detail];
        if (j.verdict > Verdict::SkippedAnswer) {
            const Failure kind{j.verdict, j.kind};
            if (!run.times[kind]++) run.first.emplace(kind, c);
        }
        run.pressed += static_cast<long>(c.keys.size()) -
                       2 * static_cast<long>(std::count(c.keys.begin(), c.keys.end(), fuzz::kBackspace));
        run.refused += out.refused;
        const std::string text = ShapeText(c, out);
        for (std::size_t s = 0; s < patterns.size(); ++s)
            if (SettingsCount(Shapes()[s], c) && std::regex_search(text, patterns[s])) ++run.shapes[s];
    }
    return run;
}

// The quick pass's sequence; OZ_DIFF_SEED picks another.
constexpr int kQuickSeed = 20261213;

// The quick pass's problems per topic, each topic about the same time under the sanitizers: a problem
// takes 10 to 60 ms there to type, Solve, draw and judge step by step, one evaluated at decimal values
// the longest.
int QuickCount(int16_t topic) {
    switch (topic) {
        case kTopicEvaluatingPolynomials:
            return 150;
        case kTopicSimplifyingPolynomials:
        case kTopicComplexArithmetic:
        case kTopicExponents:
        case kTopicGraphLinearEquation:
            return 250;
        case kTopicSolvingEquations:
        case kTopicAbsoluteValues:
        case kTopicNegativeExponents:
            return 350;
        case kTopicArithmetic:
            return 400;
        default:
            return 500;
    }
}

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// OZ_DIFF_TOPICS="81,91" runs only those topics (a long search on one fault's topics).
bool TopicChosen(int16_t topic) {
    const char* text = std::getenv("OZ_DIFF_TOPICS");
    if (!text) return true;
    const std::string list = "," + std::string(text) + ",";
    return list.find("," + std::to_string(topic) + ",") != std::string::npos;
}

// The most problems of a hundred a topic may leave unjudged.
constexpr int kSkippedPercent = 15;

// One topic a test, so that the topics can run side by side.
class TypedTopic : public testing::TestWithParam<int16_t> {};

// Every kind of fault fails the test, in every topic, shown by its first case (the smallest one that
// still shows it, in a long run). The keys land, and every shape the topic's keys take is drawn often.
TEST_P(TypedTopic, EveryStepOfTypedProblemsHoldsTheirExactValue) {
    const int problems = EnvNumber("OZ_DIFF_PROBLEMS", 0);
    const bool longRun = problems > 0;
    const auto seed = static_cast<uint64_t>(EnvNumber("OZ_DIFF_SEED", kQuickSeed));
    SetRng(nullptr);
    Rng().Seed(20261213);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int16_t topic = GetParam();
    if (!TopicChosen(topic)) GTEST_SKIP();
    // Each topic its own sequence, so that the problems of one do not hang on the count of another.
    std::mt19937_64 gen(seed + static_cast<uint64_t>(topic));
    const auto start = std::chrono::steady_clock::now();
    const int count = longRun ? problems : QuickCount(topic);
    const TopicRun run = RunTopic(topic, count, gen);
    std::string summary =
        "topic " + std::to_string(topic) + " (" +
        std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) +
        " s):";
    for (int v = 0; v < kVerdictCount; ++v)
        if (run.counts[v])
            summary += " " + std::to_string(run.counts[v]) + " " + VerdictName(static_cast<Verdict>(v)) + ",";
    char landed[64];
    std::snprintf(landed, sizeof landed, "%.2f%%",
                  100.0 * static_cast<double>(run.pressed - run.refused) /
                      static_cast<double>(std::max(1L, run.pressed)));
    summary += "\n  keys landed: " + std::string(landed) + " of " + std::to_string(run.pressed);
    for (const auto& [why, times] : run.skipped)
        summary += "\n  skipped " + std::to_string(times) + ": " + why;
    summary += "\n  drawn:";
    for (std::size_t s = 0; s < Shapes().size(); ++s)
        if (DrawnIn(Shapes()[s], topic))
            summary += "\n    " + std::to_string(run.shapes[s]) + " " + Shapes()[s].name;
    std::printf("%s\n", summary.c_str());
    for (const auto& [kind, c] : run.first) {
        const Case shown = longRun ? Shrink(c, kind) : c;
        const Outcome out = fuzz::RunCase(shown);
        ADD_FAILURE() << VerdictName(kind.first) << (kind.second.empty() ? "" : ", " + kind.second) << " ("
                      << run.times.at(kind) << " times), smallest: " << ShowCase(shown, out) << "\n  "
                      << Judge(shown, out).detail;
    }
    // Nearly every key lands: the problems are typed as the checker takes them.
    EXPECT_LE(run.refused * 100, run.pressed) << "keys refused";
    // What is not judged stays a small share: a skip that grows hides what the judge would see.
    const long skipped = run.counts[static_cast<int>(Verdict::SkippedProblem)] +
                         run.counts[static_cast<int>(Verdict::SkippedAnswer)];
    EXPECT_LE(skipped * 100, static_cast<long>(kSkippedPercent) * count)
        << "topic " << topic << " skips " << skipped << " problems of " << count;
    for (std::size_t s = 0; s < Shapes().size(); ++s) {
        if (!DrawnIn(Shapes()[s], topic) || !SettingsDraw(Shapes()[s], std::getenv("OZ_DIFF_PLACES")))
            continue;
        EXPECT_GE(run.shapes[s] * 1000, static_cast<long>(Shapes()[s].floor) * count)
            << "topic " << topic << " draws \"" << Shapes()[s].name << "\" " << run.shapes[s] << " times in "
            << count;
    }
}

INSTANTIATE_TEST_SUITE_P(Differential, TypedTopic, testing::ValuesIn(kTopics));

// A floor holds only where the run's settings can draw the shape: one of three to five places never
// comes up in fractions or at one or two places.
TEST(Differential, AShapesFloorHoldsOnlyWhereTheSettingsDrawIt) {
    const Shape& many =
        *std::find_if(Shapes().begin(), Shapes().end(), [](const Shape& s) { return s.places == 3; });
    const Shape& any = Shapes().front();
    ASSERT_EQ(any.places, 0);
    const struct {
        const char* places;
        bool many;
    } cases[] = {{nullptr, true}, {"0", false}, {"1", false}, {"2", false}, {"3", true}, {"5", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsDraw(many, c.places), c.many) << (c.places ? c.places : "unset");
        EXPECT_TRUE(SettingsDraw(any, c.places)) << (c.places ? c.places : "unset");
    }
}

// The problems are drawn so that every shape reaches its floor, whatever the sequence: the keys as
// planned hold each shape the topic and the settings draw at least as often as its floor asks.
TEST(Differential, EveryFloorIsDrawnOnAnySequence) {
    std::vector<std::regex> patterns;
    for (const Shape& shape : Shapes()) patterns.emplace_back(shape.pattern);
    for (const uint64_t seed : {1ULL, 5ULL, 77ULL, 20261213ULL}) {
        for (const int16_t topic : kTopics) {
            std::mt19937_64 gen(seed + static_cast<uint64_t>(topic));
            const int count = QuickCount(topic);
            const std::vector<Case> cases = PlannedCases(topic, count, gen, patterns);
            ASSERT_EQ(static_cast<int>(cases.size()), count);
            for (std::size_t s = 0; s < Shapes().size(); ++s) {
                if (!DrawnIn(Shapes()[s], topic)) continue;
                long held = 0;
                for (const Case& c : cases)
                    held += SettingsCount(Shapes()[s], c) && std::regex_search(PlannedText(c), patterns[s]);
                EXPECT_GE(held * 1000, static_cast<long>(Shapes()[s].floor) * count)
                    << "seed " << seed << " topic " << topic << " " << Shapes()[s].name;
            }
        }
    }
}

// The oracle itself, on markup whose value is known.
TEST(Differential, MarkupReadsAsMathematics) {
    const GiNaC::symbol& x = Letter('x');
    const struct {
        const char* markup;
        GiNaC::ex value;
    } cases[] = {
        {"#1/2#+#3/4#", GiNaC::numeric(5, 4)},
        {"#1/2/4#", GiNaC::numeric(1, 8)},
        {"#x^3^/3#", GiNaC::pow(x, 3) / 3},
        {"3*2~2~", 6 * GiNaC::sqrt(GiNaC::ex(2))},
        {"15~2~+~18~", 18 * GiNaC::sqrt(GiNaC::ex(2))},
        {"2*2*2(5)", 40},
        {"|-3|(1+1)", 6},
        {"-x^2^+1", 1 - GiNaC::pow(x, 2)},
        {".67x+2.01", GiNaC::numeric(67, 100) * x + GiNaC::numeric(201, 100)},
        {"2(x+1)-#1/(2*2)#", 2 * x + 2 - GiNaC::numeric(1, 4)},
        {"1.5E+08", 150000000},
        {"#1^2^/2#", GiNaC::numeric(1, 2)},
        {"0+0^0^", 1},  // the program's own rule
    };
    for (const auto& c : cases) {
        const auto value = ReadMarkup(c.markup);
        ASSERT_TRUE(value) << c.markup;
        EXPECT_TRUE(ExactlyEqual(*value, c.value)) << c.markup << " read as " << *value;
    }
    for (const char* bad : {"#1/2", "2+", "#1/0#", "(1", "0^-1^", "2**3"})
        EXPECT_FALSE(ReadMarkup(bad)) << bad;
    EXPECT_FALSE(ExactlyEqual(*ReadMarkup("#1/4#"), GiNaC::numeric(1, 2)));
}

// The values the engine meets on the way to a value, as the judge reads them: past seven digits an
// overflow is the number texts' limit, not a fault.
TEST(Differential, TheValuesMetOnTheWayAreThoseTheEngineForms) {
    const struct {
        const char* markup;
        int places;  // -1: fractions
        bool big;
    } cases[] = {
        {"901*2277*#5^1^/9#*(0)", -1, true},  // numerators before the denominator: 10257885
        {"#1796/4#*5570", -1, true},          // 10003720
        {"(1294139)(1-8)", -1, true},         // multiplied out term by term: 10353112
        {"2*#1/16#*#1/625065#", -1, true},    // a reciprocal into the factor after it: 1/10001040
        {"211.11*474-67", -1, true},          // a decimal of eight digits: 100066.14
        {"0*3011x(4096+x)", -1, true},        // the factor in front of a group first: 12333056x
        {"x/2*311(5411*6)", -1, true},        // 10096926x
        {"|#0/2111#*#1/4738#|", -1, true},    // the denominators: 10001918
        {"#35/2#*(#704969/5#-1)", 5, true},   // 2467391.5 at five places
        {"#35/2#*(#704969/5#-1)", -1, false}, {"2*3*(1-8)", -1, false}, {"#1/1024#", 5, false},
    };
    for (const auto& c : cases) {
        bool big = false;
        ASSERT_TRUE(ReadMarkup(c.markup, &big, c.places)) << c.markup;
        EXPECT_EQ(big, c.big) << c.markup << " at " << c.places;
    }
}

// A Solve's lines as the engine writes them are right. A line changed to another value is a wrong
// step, or the wrong value when it is the last; so is a line that is no mathematics. Evaluating
// Polynomials is judged at the values entered, and its last line holds no letter; Exponential
// Notation ends on a product of prime powers.
TEST(Differential, EveryStepIsHeldToTheProblemsValue) {
    const struct {
        int16_t topic;
        const char* keys;
        bool useFraction;
        int16_t places;
        std::vector<std::optional<std::string>> values;
    } cases[] = {
        {kTopicArithmetic, "4+2*3-5", true, 2, {}},
        // A fraction rounded to its decimal before it multiplies: 1.1 for 9/8.
        {kTopicComplexArithmetic, "((6))*((9^1/8))*3", false, 1, {}},
        {kTopicSolvingEquations, "2x+3=5x-1", true, 2, {}},
        {kTopicSolvingEquations, "2x+3=5x-1", false, 2, {}},
        {kTopicGraphLinearEquation, "2x+3y=5", true, 2, {}},
        {kTopicEvaluatingPolynomials, "x^2+3x", true, 2, {"2"}},
        {kTopicExponentialNotation, "12*18", true, 2, {}},
    };
    for (const auto& row : cases) {
        Case c;
        c.topic = row.topic;
        c.keys = row.keys;
        c.useFraction = row.useFraction;
        c.roundDigits = row.places;
        c.answers = row.values;
        const Outcome out = fuzz::RunCase(c);
        SCOPED_TRACE(ShowCase(c, out));
        ASSERT_GE(out.lines.size(), 3u);
        EXPECT_EQ(Judge(c, out).verdict, Verdict::Right);
        for (const std::size_t at : {std::size_t{0}, out.lines.size() - 2, out.lines.size() - 1}) {
            const Verdict wrong = at + 1 == out.lines.size() ? Verdict::WrongValue : Verdict::WrongStep;
            Outcome changed = out;
            changed.lines[at] += "+1";
            EXPECT_EQ(Judge(c, changed).verdict, wrong) << changed.lines[at];
            if (wrong == Verdict::WrongValue) continue;
            changed.lines[at] = "2*";
            EXPECT_EQ(Judge(c, changed).verdict, wrong) << changed.lines[at];
        }
    }
    // Endings that are no answer yet.
    const struct {
        int16_t topic;
        const char* keys;
        std::vector<std::optional<std::string>> values;
        const char* last;
    } unfinished[] = {
        {kTopicEvaluatingPolynomials, "x^2+3x", {"2"}, "4+3x"},
        {kTopicExponentialNotation, "12*18", {}, "2*2*3*2*3*3"},
        {kTopicExponentialNotation, "12*18", {}, "6^3^"},
    };
    for (const auto& row : unfinished) {
        Case c;
        c.topic = row.topic;
        c.keys = row.keys;
        c.answers = row.values;
        Outcome out = fuzz::RunCase(c);
        out.lines.back() = row.last;
        EXPECT_EQ(Judge(c, out).verdict, Verdict::Unfinished) << row.last;
    }
}

// What the Solve wrote, judged: the typed line first. An answer with a letter above and below the bar of
// one fraction, one that ends on an operator or writes a number with a leading zero is unfinished;
// Evaluating Polynomials is judged at decimal values exactly; 0 to the power 0 is 1; a problem with no
// value has no answer. In decimal mode each line keeps the line before it but for the rounding of the
// numbers it writes anew.
TEST(Differential, EachLineIsJudgedAsTheProgramWorksIt) {
    const struct {
        int16_t topic;
        const char* keys;
        int16_t places;  // 0: fractions
        std::vector<std::optional<std::string>> values;
        std::vector<std::string> lines;
        Verdict verdict;
    } cases[] = {
        {kTopicEvaluatingPolynomials,
         "x^4*1y^1",
         0,
         {".5", "1"},
         {"x^4^*y", "[(.5)]^4^*y", "(.5)^4^*1[(1)]", "(#1/2#)^4^*1(1)", "#1/16#*1(1)", "#1/16#"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "x^4*1y^1",
         0,
         {".5", "1"},
         {"x^4^*y", "[(.5)]^4^*y", "(.5)^4^*1[(1)]", "(#1/2#)^4^*1(1)", "#1/16#*1(1)", "#1/16#", "1"},
         Verdict::WrongValue},
        {kTopicNegativeExponents, "0+0^0", 0, {}, {"0+0^0^", "1"}, Verdict::Right},
        {kTopicNegativeExponents, "0+0^0", 0, {}, {"0+0^0^", "0"}, Verdict::WrongValue},
        {kTopicNegativeExponents, "1x^-2*2^1*x*3", 0, {}, {"x^-2^*2*x*3", "#6/x#"}, Verdict::Right},
        {kTopicNegativeExponents, "1x^-2*2^1*x*3", 0, {}, {"x^-2^*2*x*3", "#6x/x^2^#"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "(x^2+1)/x", 0, {}, {"#(x^2^+1)/x#"}, Verdict::Right},
        {kTopicFractionArithmetic, "1/2/", 0, {}, {"#1/2#{"}, Verdict::Unfinished},
        // A problem with no value has no answer.
        {kTopicNegativeExponents, "2^2+0^-1", 0, {}, {"2^2^+0^-1^", "4"}, Verdict::WrongValue},
        {kTopicRoots, "2~03", 0, {}, {"2~03~", "2~3~"}, Verdict::Right},
        {kTopicRoots, "2~03", 0, {}, {"2~03~"}, Verdict::Unfinished},
        {kTopicArithmetic, "7.1+2.3+.3", 1, {}, {"7.1+2.3+.3", "9.4+.3", "9.7"}, Verdict::Right},
        {kTopicArithmetic, "7.1+2.3+.3", 1, {}, {"7.1+2.3+.3", "7.1+2.3", "9.4"}, Verdict::WrongStep},
        {kTopicArithmetic, "7.1+2.3+.3", 1, {}, {"7.1+2.3+.3", "9.4+.3", "9.4"}, Verdict::WrongValue},
        // The rounding the program does: each fraction to the places before a sum, a product to four
        // places, a float to seven digits.
        {kTopicComplexArithmetic, "1/3-2/3", 2, {}, {"#1/3#-#2/3#", ".33-.67", "-.34"}, Verdict::Right},
        {kTopicComplexArithmetic, "2/3+1/6", 3, {}, {"#2/3#+#1/6#", ".667+.167", ".834"}, Verdict::Right},
        {kTopicComplexArithmetic,
         "2/3*2/3",
         5,
         {},
         {"#2/3#*#2/3#", ".66667*.66667", ".4444"},
         Verdict::Right},
        {kTopicArithmetic,
         "9993.4+.28/6420",
         5,
         {},
         {"9993.4+#.28/6420#", "4E-05+9993.4", "9993.4"},
         Verdict::Right},
        {kTopicArithmetic, "1+.01+0", 1, {}, {"1+.01+0", "0+1", "1"}, Verdict::Right},
        {kTopicArithmetic, "51^3+1/20", 3, {}, {"132651+#1/20#", "132651"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "x^2+3x^2/6111", 3, {}, {"x^2^+#3x^2^/6111#", "x^2^"}, Verdict::Right},
        {kTopicComplexArithmetic, "0+30^-3", 4, {}, {"0+30^-3^", "0"}, Verdict::Right},
        // A part joins a coefficient of seven digits and drops out at its last place, weighed by the
        // coefficient's letters; a part past that place does not.
        {kTopicSimplifyingPolynomials,
         "y(1015625+2/11)",
         3,
         {},
         {"y(1015625+#2/11#)", "1015625y+#2y/11#", "1015625y"},
         Verdict::Right},
        {kTopicSimplifyingPolynomials,
         "y(1015625+7/11)",
         3,
         {},
         {"y(1015625+#7/11#)", "1015625y+#7y/11#", "1015625y"},
         Verdict::WrongValue},
        {kTopicNegativeExponents,
         "1012121y+1111y/3011+y",
         3,
         {},
         {"1012121y+#1111y/3011#+y", "1012121y+y", "1012122y"},
         Verdict::Right},
        {kTopicSimplifyingPolynomials,
         "8x^10/3815+10222x^10+7x^9/3815",
         3,
         {},
         {"#8x^10^/3815#+10222x^10^+#7x^9^/3815#", "10222x^10^+#7x^9^/3815#", "10222x^10^+#x^9^/545#"},
         Verdict::Right},
        {kTopicSimplifyingPolynomials,
         "80x^10/3815+10222x^10+7x^9/3815",
         3,
         {},
         {"#80x^10^/3815#+10222x^10^+#7x^9^/3815#", "10222x^10^+#7x^9^/3815#", "10222x^10^+#x^9^/545#"},
         Verdict::WrongStep},
        // A product multiplied out may round each of its terms to the places before they are added.
        {kTopicEvaluatingPolynomials,
         "b^3(5+b)",
         3,
         {"2.5"},
         {"b^3^(5+b)", "b^4^+5b^3^", "39.0625+78.125", "39.062+78.125", "117.187"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "b^3(5+b)",
         3,
         {"2.5"},
         {"b^3^(5+b)", "b^4^+5b^3^", "39.0625+78.125", "117.188"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "b^3(5+b)",
         3,
         {"2.5"},
         {"b^3^(5+b)", "b^4^+5b^3^", "39.0625+78.125", "39.062+78.125", "117.186"},
         Verdict::WrongValue},
        {kTopicNegativeExponents, "5111x/5211+4/3", 1, {}, {"#5111x/5211#+#4/3#", "x+1.3"}, Verdict::Right},
        {kTopicNegativeExponents,
         "5111x/5211+4/3",
         1,
         {},
         {"#5111x/5211#+#4/3#", "x+1.5"},
         Verdict::WrongValue},
        {kTopicNegativeExponents,
         "0^0/3-1+0^0/3",
         1,
         {},
         {"#0^0^/3#-1+#0^0^/3#", ".6-1", "-.4"},
         Verdict::Right},
        {kTopicNegativeExponents,
         "0^0/3-1+0^0/3",
         1,
         {},
         {"#0^0^/3#-1+#0^0^/3#", ".5-1", "-.5"},
         Verdict::WrongStep},
        // A product in another order rounds another partial product: 3*.75^3 as 3(.4219).
        {kTopicEvaluatingPolynomials,
         "(3y^2)*y",
         4,
         {".75"},
         {"(3y^2^)*y", "3y^3^", "3(.75)(.75)(.75)", "3(.421875)", "3(.4219)", "1.2657"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "(3y^2)*y",
         4,
         {".75"},
         {"(3y^2^)*y", "3y^3^", "3(.75)(.75)(.75)", "3(.421875)", "3(.4219)", "1.2658"},
         Verdict::WrongValue},
        // Evaluating Polynomials rounds from the line the values are put in: b^2 before it is 22b^2.
        {kTopicEvaluatingPolynomials,
         "(b+b)*b(b+11)",
         3,
         {"2.25"},
         {"(b+b)*b(b+11)", "(2b^3^+22b^2^)", "2[(2.25)]^3^+22[(2.25)]^2^", "22.782+22(5.0625)",
          "22.782+22(5.062)", "22.782+(111.364)", "134.146"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "(b+b)*b(b+11)",
         3,
         {"2.25"},
         {"(b+b)*b(b+11)", "(2b^3^+22b^2^)", "2[(2.25)]^3^+22[(2.25)]^2^", "22.782+22(5.0625)",
          "22.782+22(5.062)", "22.782+(111.364)", "134.147"},
         Verdict::WrongValue},
        // A power is multiplied out factor by factor with the number in front, each product kept to four
        // places: .5*2.25^5 as 2.5312*2.25*2.25*2.25.
        {kTopicEvaluatingPolynomials,
         "ba^5+x",
         4,
         {".5", "2.25", "-.5"},
         {"ba^5^+x", "(.5)(2.25)^5^+[(-.5)]", "(.5)(2.25)(2.25)(2.25)(2.25)(2.25)-.5",
          "(2.53125)(2.25)(2.25)(2.25)-.5", "(2.5312)(2.25)(2.25)(2.25)-.5", "(5.6952)(2.25)(2.25)-.5",
          "(12.8142)(2.25)-.5", "(28.83195)-.5", "28.832-.5", "28.332"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "ba^5+x",
         4,
         {".5", "2.25", "-.5"},
         {"ba^5^+x", "(.5)(2.25)^5^+[(-.5)]", "28.331"},
         Verdict::WrongValue},
        // A reciprocal power above a bar is a fraction of its own, rounded alone before a parenthesis.
        {kTopicNegativeExponents,
         "2^-1/9*(26+1/9)",
         3,
         {},
         {"#2^-1^/9#(26+#1/9#)", "#1/2#*#1/9#(26+#1/9#)", "(#.111/18#+#2.886/2#)", "1.443+.006", "1.449"},
         Verdict::Right},
        {kTopicNegativeExponents,
         "2^-1/9*(26+1/9)",
         3,
         {},
         {"#2^-1^/9#(26+#1/9#)", "#1/2#*#1/9#(26+#1/9#)", "(#.111/18#+#2.886/2#)", "1.443+.006", "1.448"},
         Verdict::WrongValue},
        // A float's difference of two numbers of four digits is no rounding at five places.
        {kTopicArithmetic, "9111.1-9111", 5, {}, {"9111.1-9111", ".09961"}, Verdict::WrongValue},
        // A fraction added to a number in one step is rounded first; a part drops out at the seventh
        // digit of a coefficient the line held, beside a fraction written as its decimal.
        {kTopicComplexArithmetic,
         "-120+110592/9815",
         5,
         {},
         {"-120+#110592/9815#", "-108.7324"},
         Verdict::Right},
        {kTopicComplexArithmetic,
         "-120+110592/9815",
         5,
         {},
         {"-120+#110592/9815#", "-108.7325"},
         Verdict::WrongValue},
        {kTopicSimplifyingPolynomials,
         "x^2/2+10222x+x/211",
         4,
         {},
         {"#x^2^/2#+10222x+#x/211#", ".5x^2^+10222x"},
         Verdict::Right},
        {kTopicSimplifyingPolynomials,
         "x^2/2+10222x+x/211",
         4,
         {},
         {"#x^2^/2#+10222x+#x/211#", ".5x^2^+10223x"},
         Verdict::WrongValue},
        // A fraction rounded to seven digits before its group is multiplied: 15969.5/7 is 2281.357, and
        // 2281.357*5 is 11406.785, which rounds to even.
        {kTopicSimplifyingPolynomials,
         "9.5(1681x/7+1)*5",
         5,
         {},
         {"9.5(#1681x/7#+1)*5", "(#15969.5x/7#+9.5)*5", "(11406.78x+47.5)", "11406.78x+47.5"},
         Verdict::Right},
        {kTopicSimplifyingPolynomials,
         "9.5(1681x/7+1)*5",
         5,
         {},
         {"9.5(#1681x/7#+1)*5", "(#15969.5x/7#+9.5)*5", "(11406.75x+47.5)", "11406.75x+47.5"},
         Verdict::WrongStep},
        // Terms multiplied out and rounded, then multiplied on: (.0625+.0625)*2 as (.062+.062)*2.
        {kTopicEvaluatingPolynomials,
         "x^3(t+x)*2",
         3,
         {".5", ".5"},
         {"x^3^(t+x)*2", "(.125)(.5+.5)*2", "(.0625+.0625)*2", "(.062+.0625)*2", "(.062+.062)*2", "(.124)*2",
          ".124*2", ".248"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "x^3(t+x)*2",
         3,
         {".5", ".5"},
         {"x^3^(t+x)*2", "(.125)(.5+.5)*2", "(.0625+.0625)*2", "(.062+.0625)*2", "(.062+.062)*2", "(.124)*2",
          ".124*2", ".246"},
         Verdict::WrongValue},
        // A tie rounds to even: .00045 is .0004 at four places, never .0005; 1/8 is .12 at two.
        {kTopicArithmetic, "0.03*0.03*0.5", 4, {}, {".03*.03*.5", ".0009*.5", ".0004"}, Verdict::Right},
        {kTopicArithmetic, "0.03*0.03*0.5", 4, {}, {".03*.03*.5", ".0009*.5", ".0005"}, Verdict::WrongValue},
        {kTopicArithmetic, "1/8", 2, {}, {"#1/8#", ".13"}, Verdict::WrongValue},
        // Two products of one step, one written as a number the line held already.
        {kTopicEvaluatingPolynomials,
         "ay(a^3-a^4)",
         5,
         {"2.25", "1"},
         {"ay(a^3^-a^4^)", "(2.25)(1)(11.39062-25.6289)", "(2.25)(11.39062-25.6289)", "(25.6289-57.66502)",
          "-32.03612"},
         Verdict::Right},
        {kTopicEvaluatingPolynomials,
         "ay(a^3-a^4)",
         5,
         {"2.25", "1"},
         {"ay(a^3^-a^4^)", "(2.25)(1)(11.39062-25.6289)", "(2.25)(11.39062-25.6289)", "(25.6289-57.66512)",
          "-32.03622"},
         Verdict::WrongStep},
        // Each partial sum is written with seven digits: 1110.667 for 1111-.33333, then 1110.672.
        {kTopicComplexArithmetic,
         "1111+(-2/6+6^-3)",
         5,
         {},
         {"1111+(-#2/6#+6^-3^)", "1111-#2/6#+#1/216#", "-#1/3#+1111+#1/216#", "-.33333+1111+#1/216#",
          "1110.667+#1/216#", ".00463+1110.667", "1110.672"},
         Verdict::Right},
        {kTopicComplexArithmetic,
         "1111+(-2/6+6^-3)",
         5,
         {},
         {"1111+(-#2/6#+6^-3^)", "1111-#2/6#+#1/216#", "-#1/3#+1111+#1/216#", "-.33333+1111+#1/216#",
          "1110.667+#1/216#", ".00463+1110.667", "1110.674"},
         Verdict::WrongValue},
        {kTopicNegativeExponents,
         "-a*21*5011-11a/221+6010a",
         3,
         {},
         {"-a*21*5011-#11a/221#+6010a", "-105231a-#11a/221#+6010a", "-105231a+6010a", "-99221a"},
         Verdict::Right},
        {kTopicNegativeExponents,
         "-a*21*5011-11a/221+6010a",
         3,
         {},
         {"-a*21*5011-#11a/221#+6010a", "-105231a-#11a/221#+6010a", "-105232a+6010a", "-99222a"},
         Verdict::WrongStep},
        {kTopicComplexArithmetic, "1/3-2/3", 2, {}, {"#1/3#-#2/3#", ".33-.68", "-.35"}, Verdict::WrongStep},
        // A decimal answer is held to the problem: rounded on the way or at the end, never further.
        {kTopicComplexArithmetic, "1/3+1/3", 1, {}, {"#1/3#+#1/3#", ".6"}, Verdict::Right},
        {kTopicComplexArithmetic, "1/3+1/3", 1, {}, {"#1/3#+#1/3#", ".7"}, Verdict::Right},
        {kTopicComplexArithmetic, "1/3+1/3", 1, {}, {"#1/3#+#1/3#", ".8"}, Verdict::WrongValue},
        // The exact value is right past seven digits where the topic keeps long whole numbers.
        {kTopicFractionArithmetic, "1111*9111/1", 3, {}, {"1111*#9111/1#", "10122321"}, Verdict::Right},
        {kTopicFractionArithmetic, "1111*9111/1", 3, {}, {"1111*#9111/1#", "10122322"}, Verdict::WrongValue},
        // Halves round to even.
        {kTopicComplexArithmetic, "1/8", 2, {}, {"#1/8#", ".12"}, Verdict::Right},
        {kTopicComplexArithmetic, "1/8", 2, {}, {"#1/8#", ".13"}, Verdict::WrongValue},
        // A fresh number lies within half a unit of the last place seven digits leave it.
        {kTopicArithmetic, "9111.1+.05", 4, {}, {"9111.1+.05", "9111.15"}, Verdict::Right},
        {kTopicArithmetic, "9111.1+.05", 4, {}, {"9111.1+.05", "9111.149"}, Verdict::WrongValue},
        {kTopicArithmetic,
         "86.48+78.51-91.56",
         5,
         {},
         {"86.48+78.51-91.56", "164.99-91.56", "73.43001"},
         Verdict::WrongValue},
        {kTopicArithmetic, "2016.19*31.92", 2, {}, {"2016.19*31.92", "64356.78"}, Verdict::Right},
        {kTopicArithmetic, "2016.19*31.92", 2, {}, {"2016.19*31.92", "64356.79"}, Verdict::WrongValue},
        {kTopicArithmetic, "4709.16/94.31", 5, {}, {"#4709.16/94.31#", "49.93277"}, Verdict::Right},
        {kTopicArithmetic, "4709.16/94.31", 5, {}, {"#4709.16/94.31#", "49.93278"}, Verdict::WrongValue},
        {kTopicArithmetic, "5305.19*50.83", 2, {}, {"5305.19*50.83", "269662.8"}, Verdict::Right},
        // A decimal solution is the exact one rounded to the places.
        {kTopicSolvingEquations, "2x=3", 1, {}, {"2x=3", "x=1.5"}, Verdict::Right},
        {kTopicSolvingEquations, "2x=3", 1, {}, {"2x=3", "x=1.8"}, Verdict::WrongValue},
        // Each number a line writes anew is its exact value rounded once, half to even: with letters, in
        // equations and in fractions too, and a number rounds the value it stands for, not another.
        // Fractions rounded to the places before they are added, in the step that adds them.
        {kTopicSimplifyingPolynomials,
         "t^0/6+5/9+1",
         4,
         {},
         {"#5/9#+1+#1/6#", ".7223+1", "1.7223"},
         Verdict::Right},
        {kTopicSimplifyingPolynomials,
         "t^0/6+5/9+1",
         4,
         {},
         {"#5/9#+1+#1/6#", ".7224+1", "1.7224"},
         Verdict::WrongStep},
        {kTopicSimplifyingPolynomials, "x/2+x/2", 1, {}, {"#x/2#+#x/2#", "x"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "x/2+x/2", 1, {}, {"#x/2#+#x/2#", "1.1x"}, Verdict::WrongValue},
        {kTopicSimplifyingPolynomials,
         "x/2+x/2",
         1,
         {},
         {"#x/2#+#x/2#", ".5x+.6x", "1.1x"},
         Verdict::WrongStep},
        {kTopicComplexArithmetic, "1/3+1/3", 2, {}, {"#1/3#+#1/3#", ".33+.34", ".67"}, Verdict::WrongStep},
        {kTopicComplexArithmetic, "1/3+1/3", 2, {}, {"#1/3#+#1/3#", ".33+.33", ".66"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "x/8", 2, {}, {"#x/8#", ".12x"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "x/8", 2, {}, {"#x/8#", ".13x"}, Verdict::WrongValue},
        {kTopicArithmetic,
         "4.57*32.91*8.1",
         3,
         {},
         {"4.57*32.91*8.1", "150.3987*8.1", "1218.229"},
         Verdict::Right},
        {kTopicArithmetic,
         "4.57*32.91*8.1",
         3,
         {},
         {"4.57*32.91*8.1", "150.3987*8.1", "1218.23"},
         Verdict::WrongValue},
        {kTopicArithmetic, "9111.1+.05", 0, {}, {"9111.1+.05", "9111.15"}, Verdict::Right},
        {kTopicArithmetic, "9111.1+.05", 0, {}, {"9111.1+.05", "9111.2"}, Verdict::WrongValue},
        {kTopicArithmetic, "2016.19*31.92", 0, {}, {"2016.19*31.92", "64356.5"}, Verdict::WrongValue},
        // Six thirds at one place: each rounded first (1.8) or not (2), never further.
        {kTopicComplexArithmetic,
         "1/3+1/3+1/3+1/3+1/3+1/3",
         1,
         {},
         {"#1/3#+#1/3#+#1/3#+#1/3#+#1/3#+#1/3#", "1.8"},
         Verdict::Right},
        {kTopicComplexArithmetic,
         "1/3+1/3+1/3+1/3+1/3+1/3",
         1,
         {},
         {"#1/3#+#1/3#+#1/3#+#1/3#+#1/3#+#1/3#", "2"},
         Verdict::Right},
        {kTopicComplexArithmetic,
         "1/3+1/3+1/3+1/3+1/3+1/3",
         1,
         {},
         {"#1/3#+#1/3#+#1/3#+#1/3#+#1/3#+#1/3#", "1.7"},
         Verdict::WrongValue},
        {kTopicComplexArithmetic,
         "1/3+1/3+1/3+1/3+1/3+1/3",
         1,
         {},
         {"#1/3#+#1/3#+#1/3#+#1/3#+#1/3#+#1/3#", "2.3"},
         Verdict::WrongValue},
        {kTopicSolvingEquations, "8x=1", 2, {}, {"8x=1", "+#8x/[8]#=#1/[8]#", "x=.12"}, Verdict::Right},
        {kTopicSolvingEquations, "8x=1", 2, {}, {"8x=1", "+#8x/[8]#=#1/[8]#", "x=.13"}, Verdict::WrongValue},
        {kTopicSolvingEquations, "2x=3", 1, {}, {"2x=3", "2x=3.7", "x=1.5"}, Verdict::WrongStep},
        {kTopicGraphLinearEquation, "3y=x+17", 2, {}, {"3y=x+17", "y=.33x+5.67"}, Verdict::Right},
        // Both sides divided, each term written as its decimal before the terms are added.
        {kTopicGraphLinearEquation,
         "9y+9y-84x=84x+1",
         3,
         {},
         {"9y+9y-84x=84x+1", "18y-84x=84x+1", "18y=84x+84x+1", "y=9.334x+.056"},
         Verdict::Right},
        {kTopicGraphLinearEquation,
         "9y+9y-84x=84x+1",
         3,
         {},
         {"9y+9y-84x=84x+1", "18y-84x=84x+1", "18y=84x+84x+1", "y=9.335x+.056"},
         Verdict::WrongValue},
        // A fraction times a fraction in a group: the tops multiplied, the bottoms together.
        {kTopicComplexArithmetic,
         "5/2*(1-6^-1*5153/2)-(0(1)*1)",
         4,
         {},
         {"#5/2#*(1-6^-1^*#5153/2#)-(0(1)*1)", "#5/2#*(1-6^-1^*#5153/2#)-((0))",
          "#5/2#*(1-#1/6#(#5153/2#))-(0)", "#5/2#*(1-#859.0051/2#)-(0)", "(-#4295.026/4#+#5/2#)-(0)",
          "-#4295.026/4#+#5/2#+0", "-1071.256"},
         Verdict::Right},
        // Evaluating Polynomials rounds a value in parentheses to the places before it multiplies it, and
        // each number before it is added.
        {kTopicEvaluatingPolynomials,
         "(b^4+1)*(b^2-5)",
         1,
         {"2.25"},
         {"(b^4^+1)(b^2^-5)",
          "(b^6^-5b^4^+b^2^-5)",
          "b^6^-5b^4^+b^2^-5",
          "[(2.25)]^6^-5[(2.25)]^4^+[(2.25)]^2^-5",
          "(2.2)^6^-5(2.25)^4^+(2.25)^2^-5",
          "(2.2)(2.2)(2.2)(2.2)(2.2)(2.2)-5(2.25)^4^+(2.25)^2^-5",
          "(4.84)(2.2)(2.2)(2.2)(2.2)-5(2.25)^4^+(2.25)^2^-5",
          "(4.84)(2.2)(2.2)(2.2)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)^2^-5",
          "(10.648)(2.2)(2.2)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)^2^-5",
          "(10.6)(2.2)(2.2)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)^2^-5",
          "(10.6)(2.2)(2.2)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "(23.32)(2.2)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "(23.3)(2.2)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "(51.26)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "(51.3)(2.2)-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "(112.86)-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "112.86-5(2.25)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "112.86-5(2.2)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "112.86+(-11)(2.25)(2.25)(2.25)+(2.25)(2.25)-5",
          "112.86+(-24.75)(2.25)(2.25)+(2.25)(2.25)-5",
          "112.86+(-24.8)(2.25)(2.25)+(2.25)(2.25)-5",
          "112.86+(-55.8)(2.25)+(2.25)(2.25)-5",
          "112.86+(-125.55)+(2.25)(2.25)-5",
          "112.86-125.55+(2.25)(2.25)-5",
          "112.86-125.55+(2.2)(2.25)-5",
          "112.86-125.55+(4.95)-5",
          "112.86-125.55+4.95-5",
          "112.9-125.55+4.95-5",
          "-125.6+112.9+4.95-5",
          "-12.7+4.95-5",
          "5-12.7-5",
          "-7.7-5",
          "-12.7"},
         Verdict::Right},
        // A group's terms multiplied out and rounded, then multiplied on by every factor left.
        {kTopicEvaluatingPolynomials,
         "x+a*2x(2x^2-t^3)",
         4,
         {".25", "2", "1.5"},
         {"x+a*2x(2x^2^-t^3^)",
          "[(.25)]+a*2[(.25)](2[(.25)]^2^-t^3^)",
          "(.25)+[(2)]*2(.25)(2(.25)^2^-t^3^)",
          "(.25)+(2)*2(.25)(2(.25)^2^-[(1.5)]^3^)",
          "(.25)+(2)*2(.25)(2(.25)(.25)-(1.5)^3^)",
          "(.25)+(2)*2(.25)(2(.0625)-(1.5)^3^)",
          "(.25)+(2)*2(.25)(2(.0625)-(1.5)(1.5)(1.5))",
          "(.25)+(2)*2(.25)(2(.0625)-(2.25)(1.5))",
          "(.25)+(2)*2(.25)((.125)-(2.25)(1.5))",
          "(.25)+(2)*2(.25)(.125-(2.25)(1.5))",
          "(.25)+(2)*2(.25)(.125-(3.375))",
          "(.25)+(2)*2(.25)(.125-3.375)",
          ".25+(2)*2(.25)(.125-3.375)",
          ".25+2*2(.25)(.125-3.375)",
          ".25+2*2(.03125-.84375)",
          ".25+2*2(.0312-.84375)",
          ".25+2*2(-.8438+.0312)",
          ".25+2*2(-.8126)",
          ".25+2(-1.6252)",
          ".25+(-3.2504)",
          ".25-3.2504",
          "-3.0004"},
         Verdict::Right},
        // A letter term over a number, kept to seven digits before a factor multiplies it.
        {kTopicSimplifyingPolynomials,
         "4^1/5*(y/6+1)*2",
         4,
         {},
         {"#4/5#(#y/6#+1)*2", ".8(#y/6#+1)*2", "(#.8y/6#+.8)*2", "(.2666666y+1.6)", ".2666666y+1.6",
          ".2667y+1.6"},
         Verdict::Right},
        // A group multiplied by the factor after it first, a fraction's top multiplied alone.
        {kTopicComplexArithmetic,
         "2^1*2^1/6*(1-4/5)*7516",
         3,
         {},
         {"2*#2/6#(1-#4/5#)*7516", "2*.333(-#4/5#+1)*7516", "2*(-#1.332/5#+.333)*7516",
          "2*(-#10011.31/5#+2502.828)", "2(-#10011.31/5#+2502.828)", "(-#20022.62/5#+5005.656)",
          "-#20022.62/5#+5005.656", "-4004.524+5005.656", "1001.132"},
         Verdict::Right},
        {kTopicGraphLinearEquation, "3y=x+17", 2, {}, {"3y=x+17", "y=.33x+5.68"}, Verdict::WrongValue},
        // An answer with letters is unfinished while like terms, a letter times itself or a fraction
        // that reduces remain, and while any arithmetic is written out between numbers or a letter and
        // itself; in decimals, while a number is written as a fraction.
        {kTopicSimplifyingPolynomials, "x+4x", 0, {}, {"x+4x", "5x"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "x+4x", 0, {}, {"x+4x"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "12x/2", 0, {}, {"#12x/2#", "6x"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "12x/2", 0, {}, {"#12x/2#"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x*x", 0, {}, {"x*x", "x^2^"}, Verdict::Right},
        {kTopicSimplifyingPolynomials, "x*x", 0, {}, {"x*x"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "3x/2+1", 0, {}, {"#3x/2#+1"}, Verdict::Right},
        {kTopicGraphLinearEquation, "y=4x/2+1", 0, {}, {"y=#4x/2#+1", "y=2x+1"}, Verdict::Right},
        {kTopicGraphLinearEquation, "y=4x/2+1", 0, {}, {"y=#4x/2#+1"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x+6/4", 0, {}, {"x+#6/4#"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "6/4x", 0, {}, {"#6/4#x"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x(x)", 0, {}, {"x(x)"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x*(x)", 0, {}, {"x*(x)"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x+2*3", 0, {}, {"x+2*3"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x+2^3", 0, {}, {"x+2^3^"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "2*3x", 0, {}, {"2*3x"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "(x+1)(x+1)", 0, {}, {"(x+1)(x+1)"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x-x+1/3", 2, {}, {"x-x+#1/3#", "#1/3#"}, Verdict::Unfinished},
        {kTopicSimplifyingPolynomials, "x-x+1/3", 2, {}, {"x-x+#1/3#", "#1/3#", ".33"}, Verdict::Right},
        {kTopicNegativeExponents, "1/3+x^-1", 2, {}, {"#1/3#+x^-1^", "#1/3#+#1/x#"}, Verdict::Unfinished},
        {kTopicNegativeExponents, "2x^-1/999", 2, {}, {"#2x^-1^/999#", "#2/999x#"}, Verdict::Right},
        {kTopicNegativeExponents, "2x^-1/999", 2, {}, {"#2x^-1^/999#", "0"}, Verdict::WrongValue},
    };
    for (const auto& row : cases) {
        Case c;
        c.topic = row.topic;
        c.keys = row.keys;
        c.useFraction = row.places == 0;
        c.roundDigits = row.places;
        c.answers = row.values;
        Outcome out;
        out.typed = row.keys;
        out.markup = row.lines.front();
        out.lines = row.lines;
        out.explains.assign(out.lines.size(), "");
        const Judgement j = Judge(c, out);
        EXPECT_EQ(std::string(VerdictName(j.verdict)), VerdictName(row.verdict))
            << row.keys << " ending " << row.lines.back() << ": " << j.detail << " " << j.kind;
    }
}

// No ending hides among the skips: a problem with no value ends in the error whose message says why, and
// only a line that is no problem yet keeps Solve off.
TEST(Differential, OnlyTheRightEndingOfAProblemWithoutAnAnswerIsSkipped) {
    using fuzz::End;
    const struct {
        int16_t topic;
        const char* markup;
        End end;
        int error;
        std::vector<std::string> lines;
        Verdict verdict;
    } cases[] = {
        {kTopicNegativeExponents,
         "2^2^+0^-1^",
         End::RuntimeError,
         kDivisionByZero,
         {},
         Verdict::SkippedProblem},
        {kTopicFractionArithmetic, "#0/0#", End::RuntimeError, kOverflow, {}, Verdict::SkippedProblem},
        {kTopicNegativeExponents,
         "2^2^+0^-1^",
         End::RuntimeError,
         kSubscriptOutOfRange,
         {},
         Verdict::ErrorMessage},
        {kTopicNegativeExponents, "2^2^+0^-1^", End::Solved, 0, {"2^2^+0^-1^", "4"}, Verdict::WrongValue},
        {kTopicNegativeExponents, "3*0^-2^", End::Solved, 0, {"3*0^-2^", "#3/0#"}, Verdict::WrongValue},
        {kTopicArithmetic, "4+", End::NotSolvable, 0, {}, Verdict::SkippedProblem},
        {kTopicArithmetic, "(4+5", End::NotSolvable, 0, {}, Verdict::SkippedProblem},
        {kTopicArithmetic, "4+5", End::NotSolvable, 0, {}, Verdict::ErrorMessage},
        {kTopicSolvingEquations, "2x=", End::NotSolvable, 0, {}, Verdict::SkippedProblem},
        {kTopicSolvingEquations, "2x=4", End::NotSolvable, 0, {}, Verdict::ErrorMessage},
        // A complete line is a problem whatever its value: Solve shows why it has none.
        {kTopicArithmetic, "4+#1/0#", End::NotSolvable, 0, {}, Verdict::ErrorMessage},
        // A Solve that shows no line has no answer; a plus-or-minus answer is two, each a solution.
        {kTopicArithmetic, "4+5", End::Solved, 0, {}, Verdict::Unfinished},
        {kTopicSolvingEquations, "2x=4", End::Solved, 0, {"2x=4", "x=\\2"}, Verdict::WrongValue},
        {kTopicSolvingEquations, "x^2^=4", End::Solved, 0, {"x^2^=4", "x=0\\2"}, Verdict::Right},
        {kTopicSolvingEquations, "x^2^=4", End::Solved, 0, {"x^2^=4", "x=1\\2"}, Verdict::WrongValue},
        {kTopicNegativeExponents, "2^2^+0^-1^", End::NotSolvable, 0, {}, Verdict::ErrorMessage},
    };
    for (const auto& row : cases) {
        Case c;
        c.topic = row.topic;
        Outcome out;
        out.markup = row.markup;
        out.end = row.end;
        out.error = row.error;
        out.lines = row.lines;
        out.explains.assign(out.lines.size(), "");
        EXPECT_EQ(Judge(c, out).verdict, row.verdict)
            << row.markup << " ending " << static_cast<int>(row.end) << " error " << row.error;
    }
}

// In decimal mode the factor in front of a parenthesis is rounded before it multiplies: the lines
// after it and the answer are held to the rounded factor's value only when that step rounded one
// fraction and the rest of the line kept its value.
TEST(Differential, AFactorRoundedBeforeAParenthesisIsHeldToItsOwnValue) {
    // Each Solve's lines from the typed problem on; the fourth rounds the factor.
    const struct {
        int16_t topic;
        const char* keys;
        std::vector<std::string> lines;
        Verdict verdict;
    } cases[] = {
        {102,
         "-(y/6)*3^3",
         {"-(#y/6#)*3^3^", "-#y/6#*3^3^", "-#y/6#(27)", "-.17y(27)", "(-4.59y)", "-4.59y"},
         Verdict::Right},
        // 1/6 is not .18 at two places.
        {102,
         "-(y/6)*3^3",
         {"-(#y/6#)*3^3^", "-#y/6#*3^3^", "-#y/6#(27)", "-.18y(27)", "(-4.86y)", "-4.86y"},
         Verdict::WrongStep},
        // The line before the rounding already lost the value.
        {102,
         "-(y/6)*3^3",
         {"-(#y/6#)*3^3^", "-#y/6#*3^3^", "-#y/6#(28)", "-.17y(28)", "(-4.76y)", "-4.76y"},
         Verdict::WrongStep},
        // The answer is not the rounded factor's product.
        {102,
         "-(y/6)*3^3",
         {"-(#y/6#)*3^3^", "-#y/6#*3^3^", "-#y/6#(27)", "-.17y(27)", "(-4.59y)", "-4.95y"},
         Verdict::WrongValue},
        // The rounding step may write the rest of the line anew, keeping its value: 1/3*21 as .33(21).
        {121,
         "1^-1*3^-1*21",
         {"1^-1^*3^-1^*21", "#1/(1)#*#1/(3)#*21", "#1/1#*#1/(3)#*21", "#1/1#*.33(21)", "#1/1#*(6.93)",
          "6.93"},
         Verdict::Right},
        // 1/3 is not .34 at two places.
        {121,
         "1^-1*3^-1*21",
         {"1^-1^*3^-1^*21", "#1/(1)#*#1/(3)#*21", "#1/1#*#1/(3)#*21", "#1/1#*.34(21)", "#1/1#*(7.14)",
          "7.14"},
         Verdict::WrongStep},
        // The rest lost its value.
        {121,
         "1^-1*3^-1*21",
         {"1^-1^*3^-1^*21", "#1/(1)#*#1/(3)#*21", "#1/1#*#1/(3)#*21", "#1/1#*.33(22)", "#1/1#*(7.26)",
          "7.26"},
         Verdict::WrongStep},
    };
    for (const auto& row : cases) {
        Case c;
        c.topic = row.topic;
        c.keys = row.keys;
        c.useFraction = false;
        Outcome out;
        out.markup = row.lines[0];
        out.lines = row.lines;
        out.explains.assign(out.lines.size(), "Remove the parenthesis.");
        out.explains[3] = "Reduce the term in front of the parenthesis before multiplying.";
        EXPECT_EQ(Judge(c, out).verdict, row.verdict) << row.lines[3] << " ending " << row.lines.back();
    }
}

// Two numbers of a line whose sum at the chosen places needs more than seven digits outgrow the
// number texts, and so does a problem whose value needs them; any other overflow in decimal mode is
// an error message. The lines before the overflow hold the problem's value as every step does.
TEST(Differential, AnOverflowIsRightOnlyWhereADecimalOutgrowsTheNumberTexts) {
    const struct {
        std::string markup, last;
        int16_t places;
        Verdict verdict;
    } cases[] = {
        {"6^-1^-111+11", ".16667-111+11", 5, Verdict::Right},           // -110.83333
        {"39366-39102-#7/8#", "-.875+39366-39102", 4, Verdict::Right},  // 39365.125
        {"6^-1^-111+11", ".1667-111+11", 4, Verdict::ErrorMessage},     // -110.8333 fits
        // The problem's own value needs eight digits at five places, whatever the line holds.
        {"6^-1^-111+11", "#1/6#-111+11", 5, Verdict::Right},
        {"6^-1^-111+11", "#1/6#-111+11", 4, Verdict::ErrorMessage},
        // A line that lost the value before the overflow is a wrong step.
        {"6^-1^-111+11", ".16667-111+12", 5, Verdict::WrongStep},
        {"6^-1^-111+11", ".16667-111", 5, Verdict::WrongStep},
        // A line that writes a number past seven digits is no reason unless it keeps the value.
        {"6^-1^-111+11", "12345678-111+11", 4, Verdict::WrongStep},
        {"#1/8#+1", "1.125", 2, Verdict::ErrorMessage},
    };
    for (const auto& row : cases) {
        Case c;
        c.topic = kTopicComplexArithmetic;
        c.keys = row.markup;
        c.useFraction = false;
        c.roundDigits = row.places;
        Outcome out;
        out.markup = row.markup;
        out.lines = {row.markup, row.last};
        out.explains = {"", "Remove the parenthesis."};
        out.end = fuzz::End::RuntimeError;
        out.error = kOverflow;
        EXPECT_EQ(Judge(c, out).verdict, row.verdict) << row.last;
    }
    // An equation's lines are not read for their values: one past seven digits does not make the
    // overflow right.
    Case c;
    c.topic = kTopicSolvingEquations;
    c.keys = "2x+3=5";
    Outcome out;
    out.markup = "2x+3=5";
    out.lines = {"2x+3=5", "2x=12345678-12345676"};
    out.explains = {"", ""};
    out.end = fuzz::End::RuntimeError;
    out.error = kOverflow;
    EXPECT_EQ(Judge(c, out).verdict, Verdict::ErrorMessage);
}

}  // namespace
}  // namespace oz::differential
