// Random problems typed key by key into the engine topics and Solved, each step line held against
// GiNaC's exact value of what was typed (Evaluating Polynomials at the values entered in its boxes).
// A quick seeded pass runs in CI; OZ_DIFF_PROBLEMS=n runs n problems per topic and shrinks each kind
// of failure to the smallest problem that still shows it; OZ_DIFF_SEED picks another sequence;
// OZ_DIFF_PLACES=0 works every problem in fractions, =n in decimals to n places. A long run on all
// cores, one topic a shard:
//   OZ_DIFF_PROBLEMS=20000 OZ_DIFF_SEED=1 build/test/test_differential --gtest_filter='*TypedTopic*'
// (with GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX for each process).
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

// The quick pass's problems per topic: under the sanitizers a problem takes 4 to 25 ms to type, Solve,
// draw and judge step by step, the products of groups the longest.
int QuickCount(int16_t topic) {
    return IsEquationTopic(topic) ? 150 : 200;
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

// The quick pass draws the shapes that random keys seldom reach, in one problem of twenty or more, in
// the topics whose keys allow them: products of three or more reciprocal powers, a number over a decimal
// after a minus, a power in parentheses before a product with a power over a number and a group, nested
// groups, a group as a factor, a typed power 1 or 0, a group right after a fraction, after a letter's power
// or after a monomial.
TEST(Differential, TheQuickPassDrawsEveryShapeOften) {
    const std::regex reciprocals(R"((\d+\^-\d\*){2,}\d+\^-\d)");
    const std::regex decimalDivisor(R"(-\d+/0?\.\d+\*\d)");
    const std::regex powerBeforeGroups(R"(\(\d\^\d\)\*[\d.]+\*\d\^\d/\d\*\()");
    const std::regex nested(R"(\(\()");
    const std::regex groupFactor(R"(\)\*)");
    const std::regex powerOneOrZero(R"(\^[01])");
    const std::regex afterFraction(R"(/\d\*?\()");
    const std::regex afterLetterPower(R"([a-z]\^\d\()");
    const std::regex afterMonomial(R"([a-z](\^\d)?\*?\()");
    const struct {
        int16_t topic;
        const std::regex& shape;
    } cases[] = {{kTopicExponents, reciprocals},
                 {kTopicSimplifyingPolynomials, reciprocals},
                 {kTopicComplexArithmetic, reciprocals},
                 {kTopicNegativeExponents, reciprocals},
                 {kTopicArithmetic, decimalDivisor},
                 {kTopicSimplifyingPolynomials, powerBeforeGroups},
                 {kTopicComplexArithmetic, powerBeforeGroups},
                 {kTopicSimplifyingPolynomials, nested},
                 {kTopicEvaluatingPolynomials, nested},
                 {kTopicComplexArithmetic, nested},
                 {kTopicSimplifyingPolynomials, groupFactor},
                 {kTopicEvaluatingPolynomials, groupFactor},
                 {kTopicComplexArithmetic, groupFactor},
                 {kTopicExponents, powerOneOrZero},
                 {kTopicSimplifyingPolynomials, powerOneOrZero},
                 {kTopicEvaluatingPolynomials, powerOneOrZero},
                 {kTopicComplexArithmetic, powerOneOrZero},
                 {kTopicNegativeExponents, powerOneOrZero},
                 {kTopicSimplifyingPolynomials, afterFraction},
                 {kTopicComplexArithmetic, afterFraction},
                 {kTopicSimplifyingPolynomials, afterLetterPower},
                 {kTopicEvaluatingPolynomials, afterLetterPower},
                 {kTopicSimplifyingPolynomials, afterMonomial},
                 {kTopicEvaluatingPolynomials, afterMonomial}};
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
        EXPECT_GE(drawn, QuickCount(c.topic) / 20) << "topic " << c.topic << ", shape " << (&c - cases);
    }
}

// One topic a test, so that the topics can run side by side.
class TypedTopic : public testing::TestWithParam<int16_t> {};

// Every kind of fault fails the test, in every topic, shown by its first case (the smallest one that
// still shows it, in a long run).
TEST_P(TypedTopic, EveryStepOfTypedProblemsHoldsTheirExactValue) {
    const int problems = EnvNumber("OZ_DIFF_PROBLEMS", 0);
    const bool longRun = problems > 0;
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
            const Case shown = longRun ? Shrink(c, verdict) : c;
            const Outcome out = fuzz::RunCase(shown);
            ADD_FAILURE() << VerdictName(verdict) << " (" << run.counts[static_cast<int>(verdict)]
                          << " times), smallest: " << ShowCase(shown, out);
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
// an error message.
TEST(Differential, AnOverflowIsRightOnlyWhereADecimalOutgrowsTheNumberTexts) {
    const struct {
        std::string last;
        int16_t places;
        Verdict verdict;
    } cases[] = {
        {".16667-111+11", 5, Verdict::Right},        // -110.83333
        {"-.875+39366-39102", 4, Verdict::Right},    // 39365.125
        {".1667-111+11", 4, Verdict::ErrorMessage},  // -110.8333 fits
        // The problem's own value needs eight digits at five places, whatever the line holds.
        {"#1/6#-111+11", 5, Verdict::Right},
        {"#1/6#-111+11", 4, Verdict::ErrorMessage},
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
