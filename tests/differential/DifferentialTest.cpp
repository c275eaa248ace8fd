// Random problems typed key by key into the engine topics and Solved, each last line held against
// GiNaC's exact value of what was typed. A quick seeded pass runs in CI; OZ_DIFF_PROBLEMS=n runs n
// problems per topic and shrinks each kind of failure to the smallest problem that still shows it;
// OZ_DIFF_SEED picks another sequence and OZ_DIFF_FULL=1 fails on every kind of wrong ending, not
// only on those already mended; OZ_DIFF_PLACES=0 works every problem in fractions, =n in decimals
// to n places.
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

inline const std::vector<int16_t> kTopics = {76, 81, 82, 91, 101, 102, 105, 121, 150};

// The endings the quick pass fails on, by topic: the kinds of fault mended so far. The others are
// printed; the full check (OZ_DIFF_FULL=1) fails on every kind in every topic.
bool Asserted(int16_t topic, Verdict v) {
    static const std::map<Verdict, std::set<int16_t>> mended = {
        {Verdict::WrongValue, {76, 81, 82, 91, 101, 102, 105, 121, 150}},
        {Verdict::ErrorMessage, {76, 81, 82, 91, 101, 102, 105, 121, 150}},
        {Verdict::Unfinished, {76, 81, 82, 91, 101, 102, 105, 121, 150}},
        {Verdict::Unreadable, {76, 81, 82, 91, 101, 102, 105, 121, 150}},
        {Verdict::DisplayFault, {76, 81, 82, 91, 101, 102, 105, 121, 150}},
    };
    const auto it = mended.find(v);
    return it != mended.end() && it->second.count(topic) > 0;
}

std::string ShowCase(const Case& c, const Outcome& out) {
    std::string s = "topic " + std::to_string(c.topic) + " typed \"" + out.typed + "\" (" + out.markup + ")" +
                    (c.useFraction ? "" : " decimals to " + std::to_string(c.roundDigits) + " places") +
                    (c.stepByStep ? " step by step" : "");
    for (std::size_t i = 0; i < out.lines.size(); ++i)
        s += "\n    " + out.lines[i] + "  | " + StepExplains(static_cast<long>(i) + 1);
    return s;
}

// The shortest typing of the case that still ends the same wrong way: characters and groups of
// characters dropped, numbers made smaller, while the verdict holds.
Case Shrink(Case c, Verdict v) {
    c.keys = fuzz::RunCase(c).typed;
    auto same = [&](const Case& t) { return Judge(t, fuzz::RunCase(t)).verdict == v; };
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

struct TopicRun {
    std::array<long, kVerdictCount> counts{};
    std::map<Verdict, Case> first;  // the first case of each failing kind
};

// The settings OZ_DIFF_PLACES asks for; unset, each problem keeps the ones it drew.
void ChosenSettings(Case& c) {
    const char* text = std::getenv("OZ_DIFF_PLACES");
    if (!text) return;
    const int places = std::atoi(text);
    c.useFraction = places == 0;
    if (places > 0) c.roundDigits = static_cast<int16_t>(places);
}

TopicRun RunTopic(int16_t topic, int problems, std::mt19937_64& gen) {
    TopicRun run;
    for (int k = 0; k < problems; ++k) {
        ProblemKeys keys(topic, gen);
        Case c = keys.Make();
        ChosenSettings(c);
        const Outcome out = fuzz::RunCase(c);
        const Judgement j = Judge(c, out);
        ++run.counts[static_cast<int>(j.verdict)];
        if (j.verdict > Verdict::SkippedAnswer && !run.first.count(j.verdict))
            run.first.emplace(j.verdict, c);
    }
    return run;
}

// The quick pass's sequence; OZ_DIFF_SEED picks another.
constexpr int kQuickSeed = 20261213;

// The quick pass's problems per topic: under the sanitizers an expression takes about 25 ms to type,
// Solve and draw, an equation about 40 ms.
int QuickCount(int16_t topic) {
    return IsEquationTopic(topic) ? 200 : 250;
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

// The quick pass draws the shapes that random keys seldom reach, many times over: products of three or more
// reciprocal powers, a number over a decimal after a minus, and a power in parentheses before a
// product with a power over a number and a group.
TEST(Differential, TheQuickPassDrawsTheShapesThatOnceEndedWrong) {
    const std::regex reciprocals(R"((\d+\^-\d\*){2,}\d+\^-\d)");
    const std::regex decimalDivisor(R"(-\d+/0?\.\d+\*\d)");
    const std::regex powerBeforeGroups(R"(\(\d\^\d\)\*[\d.]+\*\d\^\d/\d\*\()");
    const struct {
        int16_t topic;
        const std::regex& shape;
    } cases[] = {{81, reciprocals},    {102, reciprocals},       {121, reciprocals},      {150, reciprocals},
                 {91, decimalDivisor}, {102, powerBeforeGroups}, {121, powerBeforeGroups}};
    for (const auto& c : cases) {
        std::mt19937_64 gen(kQuickSeed + static_cast<uint64_t>(c.topic));
        int drawn = 0;
        for (int k = 0; k < QuickCount(c.topic); ++k) {
            std::string keys = ProblemKeys(c.topic, gen).Make().keys;
            // A key erased at once is not typed.
            for (std::size_t at; (at = keys.find(fuzz::kBackspace)) != std::string::npos;)
                keys.erase(at == 0 ? 0 : at - 1, at == 0 ? 1 : 2);
            if (std::regex_search(keys, c.shape)) ++drawn;
        }
        EXPECT_GE(drawn, QuickCount(c.topic) / 10) << "topic " << c.topic;
    }
}

// One topic a test, so that the topics can run side by side.
class TypedTopic : public testing::TestWithParam<int16_t> {};

TEST_P(TypedTopic, TypedProblemsEndOnTheirExactValue) {
    const int problems = EnvNumber("OZ_DIFF_PROBLEMS", 0);
    const bool longRun = problems > 0;
    const bool full = EnvNumber("OZ_DIFF_FULL", 0) != 0;
    const auto seed = static_cast<uint64_t>(EnvNumber("OZ_DIFF_SEED", kQuickSeed));
    SetRng(nullptr);
    Rng().Seed(20261213);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    {
        const int16_t topic = GetParam();
        if (!TopicChosen(topic)) GTEST_SKIP();
        // Each topic its own sequence, so that the problems of one do not hang on the count of another.
        std::mt19937_64 gen(seed + static_cast<uint64_t>(topic));
        const auto start = std::chrono::steady_clock::now();
        const TopicRun run = RunTopic(topic, longRun ? problems : QuickCount(topic), gen);
        std::string summary =
            "topic " + std::to_string(topic) + " (" +
            std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) +
            " s):";
        for (int v = 0; v < kVerdictCount; ++v)
            if (run.counts[v])
                summary +=
                    " " + std::to_string(run.counts[v]) + " " + VerdictName(static_cast<Verdict>(v)) + ",";
        std::printf("%s\n", summary.c_str());
        for (const auto& [verdict, c] : run.first) {
            const bool asserted = full || Asserted(topic, verdict);
            if (!asserted && !longRun) continue;
            const Case shown = longRun ? Shrink(c, verdict) : c;
            const Outcome out = fuzz::RunCase(shown);
            const std::string text = std::string(VerdictName(verdict)) + " (" +
                                     std::to_string(run.counts[static_cast<int>(verdict)]) +
                                     " times), smallest: " + ShowCase(shown, out);
            if (asserted)
                ADD_FAILURE() << text;
            else
                std::printf("  %s\n", text.c_str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Differential, TypedTopic, testing::ValuesIn(kTopics));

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

// In decimal mode the factor in front of a parenthesis is rounded before it multiplies: the answer is
// held to the rounded factor's value only when that step rounded one fraction and the rest of the
// line kept its value.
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
         Verdict::WrongValue},
        // The line before the rounding already lost the value.
        {102,
         "-(y/6)*3^3",
         {"-(#y/6#)*3^3^", "-#y/6#*3^3^", "-#y/6#(28)", "-.17y(28)", "(-4.76y)", "-4.76y"},
         Verdict::WrongValue},
        // The answer is not the rounded factor's product.
        {102,
         "-(y/6)*3^3",
         {"-(#y/6#)*3^3^", "-#y/6#*3^3^", "-#y/6#(27)", "-.17y(27)", "(-4.95y)", "-4.95y"},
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
         Verdict::WrongValue},
        // The rest lost its value.
        {121,
         "1^-1*3^-1*21",
         {"1^-1^*3^-1^*21", "#1/(1)#*#1/(3)#*21", "#1/1#*#1/(3)#*21", "#1/1#*.33(22)", "#1/1#*(7.26)",
          "7.26"},
         Verdict::WrongValue},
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
// number texts; any other overflow in decimal mode is an error message.
TEST(Differential, AnOverflowIsRightOnlyWhereADecimalSumOutgrowsTheNumberTexts) {
    const struct {
        std::string last;
        int16_t places;
        Verdict verdict;
    } cases[] = {
        {".16667-111+11", 5, Verdict::Right},        // -110.83333
        {"-.875+39366-39102", 4, Verdict::Right},    // 39365.125
        {".1667-111+11", 4, Verdict::ErrorMessage},  // -110.8333 fits
        {"#1/6#-111+11", 5, Verdict::ErrorMessage},  // a fraction is not added as a decimal
    };
    for (const auto& row : cases) {
        Case c;
        c.topic = 121;
        c.keys = "6^-1-111+11";
        c.useFraction = false;
        c.roundDigits = row.places;
        Outcome out;
        out.markup = "6^-1^-111+11";
        out.lines = {row.last};
        out.explains = {"Remove the parenthesis."};
        out.end = fuzz::End::RuntimeError;
        out.error = kOverflow;
        EXPECT_EQ(Judge(c, out).verdict, row.verdict) << row.last;
    }
}

}  // namespace
}  // namespace oz::differential
