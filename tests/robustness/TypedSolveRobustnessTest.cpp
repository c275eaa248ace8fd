// Random problems typed key by key into every engine topic and Solved: each must end in its steps
// or in a run-time error for Solve's handler, never in a crash, a stray exception, a hang or a
// line the paper cannot draw; and the error is an overflow or a division by 0, not the message that
// the format of a line the key filter took was not recognized.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "TypedFuzz.h"

namespace oz::fuzz {
namespace {

// Ends the process with the case at hand when one Solve runs far longer than any could need:
// a loop that never ends is a fault, and the case must be seen to be reduced.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Start(std::string what) {
        std::lock_guard lock(mutex_);
        what_ = std::move(what);
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void Stop() {
        std::lock_guard lock(mutex_);
        running_ = false;
    }

  private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (running_ && std::chrono::steady_clock::now() - started_ > limit_) {
                std::fprintf(stderr, "HANG: %s\n", what_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    bool done_ = false;
    std::thread thread_;
};

// Runs random cases of every typed topic; OZ_FUZZ_SECONDS turns the quick pass into a long run
// and OZ_FUZZ_SEED picks another sequence. The shapes that random typing seldom reaches (ShapeCase)
// come from a sequence of their own, so that the random cases stay those of the seed.
void RunRandomCases(int perTopic, double seconds, uint64_t seed) {
    Watchdog watchdog(std::chrono::seconds(30));
    std::mt19937_64 gen(seed);
    std::mt19937_64 shapes(seed + 1);
    const bool verbose = std::getenv("OZ_FUZZ_VERBOSE") != nullptr;
    SetRng(nullptr);
    Rng().Seed(seed);
    std::map<std::pair<int, int>, int> errors;  // (topic, error number) -> count
    int faults = 0;
    std::map<int, int> ends;  // by End
    int overLimits = 0;
    long runs = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    do {
        for (int16_t topic : kTypedTopics) {
            // Random keys, then half as many example problems of the topic, then as many shapes as
            // random cases.
            for (int k = 0; k < perTopic * 2 + perTopic / 2; ++k) {
                const Case c = k < perTopic                  ? RandomCase(topic, gen)
                               : k < perTopic + perTopic / 2 ? ExampleCase(topic, gen)
                                                             : ShapeCase(topic, shapes);
                watchdog.Start(Describe(c));
                const double before = elapsed();
                const Outcome out = RunCase(c);
                watchdog.Stop();
                if (verbose && elapsed() - before > 1)
                    std::printf("slow %.1f s typing %s (%d steps)\n", elapsed() - before, out.typed.c_str(),
                                out.steps);
                ++runs;
                ++ends[static_cast<int>(out.end)];
                if (out.overLimits) ++overLimits;
                if (out.end == End::RuntimeError) {
                    ++errors[{topic, out.error}];
                    if (verbose) std::printf("error %d typing %s\n", out.error, out.typed.c_str());
                }
                const std::optional<std::string> format = FormatMessageFault(c, out);
                if (out.end == End::Fault || format) {
                    ++faults;
                    std::string lines;
                    for (const std::string& line : out.lines) lines += "\n    " + line;
                    ADD_FAILURE() << (format ? *format : out.fault) << " typing " << out.typed << "\n  "
                                  << Describe(c) << lines;
                    if (faults > 20) return;
                }
            }
        }
    } while (elapsed() < seconds);
    std::string summary;
    for (const auto& [key, count] : errors)
        summary +=
            " " + std::to_string(key.first) + ":" + std::to_string(key.second) + "x" + std::to_string(count);
    std::printf(
        "%ld runs in %.1f s: %d solved, %d not solvable, %d no chain, %d gave up, %d over the display "
        "limits; "
        "run-time errors (topic:number x count):%s\n",
        runs, elapsed(), ends[0], ends[1], ends[3], ends[4], overLimits, summary.c_str());
}

TEST(TypedSolveRobustness, RandomTypingNeverCrashesTheSolve) {
    const char* secondsText = std::getenv("OZ_FUZZ_SECONDS");
    const char* seedText = std::getenv("OZ_FUZZ_SEED");
    const double seconds = secondsText ? std::atof(secondsText) : 0;
    const uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 20261213;
    RunRandomCases(seconds > 0 ? 50 : 6, seconds, seed);
}

// Fractions whose numerators carry powers, between a factor or a parenthesis and a parenthesis,
// products of groups, monomials and powers, with values for their letters (fractions among them), and
// sums with 0 to the power 0: typed key by key, the line the filter takes, and a Solve it switches on
// that runs to its end. Their steps and values are those of tests/solver/WholeSolveTest.cpp and
// EvaluationTest.cpp.
TEST(TypedSolveRobustness, FractionsWithPowersAndProductsOfGroupsTypeAndSolve) {
    const struct {
        int16_t topic;
        std::string keys;
        std::string typed;
        std::vector<std::string> values;
    } cases[] = {
        {kTopicComplexArithmetic, "8*6^2/9*2^2/6*(2)", "8*6^2/9*2^2/6*(2)", {}},
        {kTopicComplexArithmetic, "2*3^2/5*7^0/4*(3)", "2*3^2/5*7^0/4*(3)", {}},
        {kTopicSimplifyingPolynomials, "5*6^3/9*1^0/8*(4)", "5*6^3/9*1^0/8*(4)", {}},
        // The filter takes no "(" after "/": the denominator types as 22.
        {kTopicComplexArithmetic, "(-3)*6^1/(2^2*6^0)/9*(1-6*9)", "(-3)*6^1/22*6^0/9*(1-6*9)", {}},
        {kTopicComplexArithmetic, "3^2/5*7^0/4*(3)", "3^2/5*7^0/4*(3)", {}},
        {kTopicComplexArithmetic, "((2*3))-3^1/2*5+(7^0-2)", "((2*3))-3^1/2*5+(7^0-2)", {}},
        {kTopicComplexArithmetic, "(2)*3^1/2*(3)*2^1/2*(1)", "(2)*3^1/2*(3)*2^1/2*(1)", {}},
        {kTopicEvaluatingPolynomials, "2a^2(3)*ax", "2a^2(3)*ax", {"3", "1"}},
        {kTopicEvaluatingPolynomials, "2x^2(y)+2x^2(y)", "2x^2(y)+2x^2(y)", {"2", "3"}},
        {kTopicEvaluatingPolynomials, "2x^1(2)+2x^1(y)", "2x^1(2)+2x^1(y)", {"2", "3"}},
        {kTopicEvaluatingPolynomials, "6xay*xy^1", "6xay*xy^1", {"0", "3", "-2"}},
        {kTopicEvaluatingPolynomials, "x^4*1y^1", "x^4*1y^1", {".5", "1"}},
        {kTopicEvaluatingPolynomials, "a^5*3x^1", "a^5*3x^1", {".5", "1"}},
        {kTopicEvaluatingPolynomials, "-2x^9*1y^1+1*4^0", "-2x^9*1y^1+1*4^0", {"1.5", "9"}},
        {kTopicNegativeExponents, "0+0^0", "0+0^0", {}},
        {kTopicNegativeExponents, "1/1-0^0/6568", "1/1-0^0/6568", {}},
        {kTopicNegativeExponents, "0^0+0^0", "0^0+0^0", {}},
    };
    for (const auto& c : cases) {
        Case typing;
        typing.topic = c.topic;
        typing.keys = c.keys;
        typing.answers.assign(c.values.begin(), c.values.end());
        const Outcome out = RunCase(typing);
        EXPECT_EQ(out.typed, c.typed);
        EXPECT_EQ(out.end, End::Solved) << c.keys << " (run-time error " << out.error << ")";
    }
}

// Every key landed and the Solve ran to its end on `last`.
void ExpectSolvedTo(const Outcome& out, const std::string& keys, const std::string& last) {
    EXPECT_EQ(out.typed, keys);
    ASSERT_EQ(out.end, End::Solved) << "run-time error " << out.error << out.fault;
    ASSERT_FALSE(out.lines.empty());
    EXPECT_EQ(out.lines.back(), last);
}

// A negative power that a product brings back over its own letter: typed key by key, the Solve ends
// on the quotient reduced, in fractions and in decimals, and every explanation on the way is drawn
// (a line the window cannot draw ends the case as a fault).
TEST(TypedSolveRobustness, ALetterOverItselfEndsReduced) {
    const struct {
        std::string keys;
        bool useFraction;
        std::string last;
    } cases[] = {
        {"5x^-6*7^1*x^5*9", true, "#315/x#"},
        {"5x^-6*7^1*x^5*9", false, "#315/x#"},
        {"2x^-6*8^1*x^4*5", true, "#80/x^2^#"},
        {"1x^-2*2^1*x*3", true, "#6/x#"},
        {"1x^-2*2^1*x*3", false, "#6/x#"},
        {"7*x^-8*3^-1*x^2-39x^-5*x^1*6^-2", true, "#7/3x^6^#-#13/12x^4^#"},
        {"7*x^-8*3^-1*x^2-39x^-5*x^1*6^-2", false, "#2.33/x^6^#-#1.08/x^4^#"},
        {"5a^-6*7^1*a^5*9", true, "#315/a#"},
        {"3*x^-2*2^1*x^3", true, "6x"},
        {"x^-4*12*9^-2*x^6*3x", false, ".44x^3^"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + (c.useFraction ? " in fractions" : " in decimals"));
        Case typing;
        typing.topic = kTopicNegativeExponents;
        typing.keys = c.keys;
        typing.useFraction = c.useFraction;
        ExpectSolvedTo(RunCase(typing), c.keys, c.last);
    }
}

// Typed key by key: chains of written-out powers before a fraction whose numerator has a power run
// to their answer, a line that ends in the division sign leaves Solve off, a radicand typed with
// leading zeros is worked as its number, a fraction times a number's power in a group after the
// first ends on its value or on the overflow of the power written out, never in recursion that runs
// out of stack, 0 to a negative power ends in the division by 0, never on a number, decimal values put
// in while fractions are wanted end on the exact value, and numbers' powers written out into numerators
// between a factor and a group, two in one line, and a value's fraction with the power 1 of its
// parentheses in the last of many groups end on their value. The ending and the line each ends on;
// tests/solver/WholeSolveTest.cpp and EvaluationTest.cpp hold the steps of most.
TEST(TypedSolveRobustness, FamiliesOnceCutShortEndOnTheirAnswerThroughTheFilter) {
    const struct {
        int16_t topic;
        std::string keys;
        bool useFraction;
        End end;
        int error;
        std::string last;                      // the last step line, when solved
        std::vector<std::string> values = {};  // typed into the boxes of Evaluating Polynomials
    } cases[] = {
        {kTopicExponents, "1^5*1^9*1^1/2", true, End::Solved, 0, "#1/2#"},
        {kTopicComplexArithmetic, "1^5*1^9*1^1/2", true, End::Solved, 0, "#1/2#"},
        {kTopicExponents, "1^9*3^6*1^3/2", true, End::Solved, 0, "#729/2#"},
        {kTopicComplexArithmetic, "1^9*1^9*1^9*1^9/2", true, End::Solved, 0, "#1/2#"},
        {kTopicSimplifyingPolynomials, "1^8*1^6*2^5/2", true, End::Solved, 0, "16"},
        {kTopicFractionArithmetic, "1/2/", true, End::NotSolvable, 0, ""},
        {kTopicFractionArithmetic, "1/2/3/4/", true, End::NotSolvable, 0, ""},
        {kTopicFractionArithmetic, "1/2/3/4/\b", true, End::Solved, 0, "#2/3#"},
        {kTopicRoots, "9781~0953", true, End::Solved, 0, "9781~953~"},
        {kTopicRoots, "9999~0953", true, End::Solved, 0, "9999~953~"},
        {kTopicRoots, "2~03", true, End::Solved, 0, "2~3~"},
        {kTopicRoots, "2~00", true, End::Solved, 0, "0"},
        {kTopicRoots, "~0", true, End::Solved, 0, "0"},
        // A root taken out beside a coefficient whose product passes seven digits: the overflow, not
        // a float's neighbour of the root (287727*34.99998).
        {kTopicRoots, "33~35*8719~35", false, End::RuntimeError, kOverflow, ""},
        {kTopicRoots, "~9976*84~9*979~1189", false, End::RuntimeError, kOverflow, ""},
        // A sum of fractions past the seven digits outside Fraction Arithmetic: the overflow, not the
        // fraction multiplied on as its float.
        {kTopicEvaluatingPolynomials,
         "3y*9bx(y-y(88b*3^7)+y)*1b",
         true,
         End::RuntimeError,
         kOverflow,
         "",
         {".25", "1.5", ".5", "-85"}},
        {kTopicComplexArithmetic, "(3^1)*(2/1*5^1)-(7^1)", true, End::Solved, 0, "23"},
        {kTopicComplexArithmetic, "-(7*4)-(1/1*9^1)+((7))", true, End::Solved, 0, "-30"},
        {kTopicComplexArithmetic, "(1^1)*(2/1*1^1)-(1^1)", true, End::Solved, 0, "1"},
        {kTopicSimplifyingPolynomials, "(1^1)*(2/1*1^1)-(1^1)", true, End::Solved, 0, "1"},
        {kTopicSimplifyingPolynomials, "(3^1)*(4/2*5^1)-(7^1)", true, End::Solved, 0, "23"},
        {kTopicComplexArithmetic, "(2^1)*(2/3*5^2)-(7^1)", false, End::Solved, 0, "26.33"},
        {kTopicComplexArithmetic, "(2^2*46^0)*(1-1(-3)*6^5/22*406^9/1-9)", true, End::RuntimeError, kOverflow,
         ""},
        // 0 to a negative power has no value, wherever it is typed: the Solve ends in the division by 0.
        {kTopicNegativeExponents, "2^2+0^-1", true, End::RuntimeError, kDivisionByZero, ""},
        {kTopicNegativeExponents, "0^-1*1*1^1", false, End::RuntimeError, kDivisionByZero, ""},
        {kTopicNegativeExponents, "0^-1*0", true, End::RuntimeError, kDivisionByZero, ""},
        {kTopicNegativeExponents, "-0^-1", true, End::RuntimeError, kDivisionByZero, ""},
        {kTopicComplexArithmetic, "0^-1(1)*0", true, End::RuntimeError, kDivisionByZero, ""},
        {kTopicComplexArithmetic, "0^-1(0)", false, End::RuntimeError, kDivisionByZero, ""},
        {kTopicComplexArithmetic, "(1-0)*1-1+0^-1", false, End::RuntimeError, kDivisionByZero, ""},
        {kTopicComplexArithmetic, "5-(1+0^-1)*2", true, End::RuntimeError, kDivisionByZero, ""},
        {kTopicExponents, "3*0^-2", true, End::RuntimeError, kDivisionByZero, ""},
        {kTopicNegativeExponents, "0x^-1", true, End::Solved, 0, "0"},
        // Decimal values while fractions are wanted: a product past the seven digits of the number
        // texts ends on the exact value, or in the overflow where that needs more than seven digits.
        {kTopicEvaluatingPolynomials, "x^3-71x(6330x)", true, End::Solved, 0, "-#8089767/8#", {"-1.5"}},
        {kTopicEvaluatingPolynomials, "21(3^6-a)*a^3", true, End::Solved, 0, "#1651671/256#", {".75"}},
        {kTopicEvaluatingPolynomials,
         "0792*(3^6-a^2)*(-2a^3+1)",
         true,
         End::Solved,
         0,
         "#5769225/64#",
         {".75"}},
        {kTopicEvaluatingPolynomials, "x^5*a^9", true, End::Solved, 0, "-#4782969/8388608#", {"-1.5", ".75"}},
        {kTopicEvaluatingPolynomials, "2a^4*3y^4", true, End::Solved, 0, "#1594323/32768#", {"2.25", ".75"}},
        {kTopicEvaluatingPolynomials,
         "(xba)*a^3",
         true,
         End::Solved,
         0,
         "-#413343/256#",
         {"1", "-63", "2.25"}},
        {kTopicEvaluatingPolynomials,
         "-7t^4*1^1*t^4*y^4+y^0*8^1",
         true,
         End::RuntimeError,
         kOverflow,
         "",
         {"2.25", "1"}},
        {kTopicEvaluatingPolynomials,
         "(4110(77)-70yt^5)",
         true,
         End::RuntimeError,
         kOverflow,
         "",
         {".5", "-.5"}},
        // Numbers' powers written out into numerators between a factor and a group, two in one line.
        {kTopicComplexArithmetic, "0*1^2/2*(1)+1*3^1/2*(1^0)", false, End::Solved, 0, "1.5"},
        {kTopicComplexArithmetic, "1*1^1/2*1(0)+0*1^1/2*(1)", true, End::Solved, 0, "0"},
        {kTopicComplexArithmetic, "-(1)*1^1/2*((1^1))+((1))*1^1/2*(1^2)", true, End::Solved, 0, "0"},
        {kTopicComplexArithmetic, "-3*2^3/5*2(1)-4*3^2/7*(2)-5*2^2/3*(1)", true, End::Solved, 0,
         "-#2788/105#"},
        {kTopicComplexArithmetic, "1*1^1/2*1(1)+1*1^1/2*(1)", false, End::Solved, 0, "1"},
        {kTopicSimplifyingPolynomials, "1*1^1/2*1(x)+1*1^1/2*(x)", true, End::Solved, 0, "x"},
        {kTopicSimplifyingPolynomials, "x*1^1/2*1(1)+1*1^1/2*(x)", false, End::Solved, 0, "x"},
        // A value's fraction that keeps the power 1 of its parentheses, in the last of many groups.
        {kTopicEvaluatingPolynomials,
         "y(1^1)+axy-yax^9(2x^1)",
         true,
         End::Solved,
         0,
         "-#9763833/2048#",
         {".25", "1", "2.5"}},
        {kTopicEvaluatingPolynomials,
         "y(1^1)+axy-yax^9(2x^1)",
         true,
         End::Solved,
         0,
         "-#57769/2048#",
         {".25", "1", "1.5"}},
        {kTopicEvaluatingPolynomials,
         "y(2^1)+axy+yax^9(2x^1)",
         true,
         End::Solved,
         0,
         "#1281/512#",
         {"1", "1", ".5"}},
    };
    for (const auto& c : cases) {
        Case typing;
        typing.topic = c.topic;
        typing.keys = c.keys;
        typing.useFraction = c.useFraction;
        typing.answers.assign(c.values.begin(), c.values.end());
        const Outcome out = RunCase(typing);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(out.end, c.end) << out.fault;
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(out.lines.empty() || c.end != End::Solved ? "" : out.lines.back(), c.last);
    }
}

// Typed key by key, a number with zeros in front, or with a point at its end, ends as its number in
// every engine topic that takes the number alone, also step by step; the line it ends on and that
// line's explanation.
TEST(TypedSolveRobustness, NumbersTypedWithZerosInFrontEndAsTheirNumbers) {
    const std::string zeros = "Zeros in front of a number do not change its value.";
    const std::string point = "A decimal point with no digits after it does not change the value.";
    const struct {
        int16_t topic;
        std::string keys;
        std::string last, explain;
        bool useFraction = true;
        std::vector<std::optional<std::string>> answers = {};
    } cases[] = {
        {kTopicFractionArithmetic, "01", "1", zeros},
        {kTopicFractionArithmetic, "03", "3", zeros},
        {kTopicExponents, "-048", "-48", zeros},
        {kTopicRoots, "2~03", "2~3~", zeros},
        {kTopicRoots, "0400-91*1~6035-~9989", "400-91~6035~-~9989~",
         "Multiply 91 by ~6035~ using the order of operations."},
        {kTopicExponentialNotation, "03", "3", zeros},
        {kTopicArithmetic, "04", "4", zeros},
        {kTopicArithmetic, "0.5", ".5", zeros, false},
        {kTopicArithmetic, "3.", "3", point},
        {kTopicArithmetic, "1234.", "1234", point, false},
        {kTopicArithmetic, "03.", "3", zeros},
        {kTopicArithmetic, "3.+1", "4", "Add 1 and 3 to form the new term (4)."},
        {kTopicArithmetic, "08*1", "8", "Multiply 8 by 1 using the order of operations."},
        {kTopicSolvingEquations, "x=03", "x=3", zeros},
        {kTopicSimplifyingPolynomials, "055", "55", zeros},
        {kTopicEvaluatingPolynomials, "03x", "3", "Remove the parenthesis.", true, {"1"}},
        {kTopicGraphLinearEquation, "y=03x", "y=3x", zeros},
        {kTopicAbsoluteValues, "0553", "553", zeros},
        {kTopicComplexArithmetic, "(04)", "4", "Remove the parenthesis."},
        {kTopicNegativeExponents, "03", "3", zeros},
    };
    for (const auto& c : cases) {
        for (bool stepByStep : {false, true}) {
            Case typing;
            typing.topic = c.topic;
            typing.keys = c.keys;
            typing.useFraction = c.useFraction;
            typing.answers = c.answers;
            typing.stepByStep = stepByStep;
            const Outcome out = RunCase(typing);
            SCOPED_TRACE(Describe(typing));
            EXPECT_EQ(out.end, End::Solved) << "run-time error " << out.error << out.fault;
            EXPECT_EQ(out.typed, c.keys);
            EXPECT_EQ(out.lines.empty() ? "" : out.lines.back(), c.last);
            EXPECT_EQ(out.explains.empty() ? "" : out.explains.back(), c.explain);
        }
    }
}

// The keys typed and Solved in decimals to `places` places, `values` put in the boxes.
Outcome RunInDecimals(int16_t topic, const std::string& keys, int16_t places,
                      const std::vector<std::string>& values = {}) {
    Case typing;
    typing.topic = topic;
    typing.keys = keys;
    typing.useFraction = false;
    typing.roundDigits = places;
    typing.answers.assign(values.begin(), values.end());
    return RunCase(typing);
}

// A problem typed key by key and Solved in decimals, and the line it ends on.
struct DecimalCase {
    int16_t topic;
    std::string keys;
    int16_t places;
    std::vector<std::string> values;
    std::string last;
};

void ExpectDecimalsEndOn(const std::vector<DecimalCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + " at " + std::to_string(c.places) + " places");
        ExpectSolvedTo(RunInDecimals(c.topic, c.keys, c.places, c.values), c.keys, c.last);
    }
}

// Typed key by key in decimals: a difference of two close numbers ends on the value of the numbers
// as written, at four and five places, and so does what multiplies or takes the absolute value of
// it (a float's difference would end on .09961 for 9111.1-9111). tests/solver/DecimalModeTest.cpp
// holds the steps.
TEST(TypedSolveRobustness, DifferencesOfCloseDecimalsEndOnTheirValueThroughTheFilter) {
    ExpectDecimalsEndOn({
        {kTopicArithmetic, "9111.1-9111", 5, {}, ".1"},
        {kTopicArithmetic, ".1-9111+9111+1", 4, {}, "1.1"},
        {kTopicArithmetic, "9111-9111.6", 4, {}, "-.6"},
        {kTopicArithmetic, "4*6111/3-.1+9*3111-6*6101-1", 4, {}, "-460.1"},
        {kTopicAbsoluteValues, "|9111.1-9111|", 5, {}, ".1"},
        {kTopicAbsoluteValues, "|-9111.1+9111|+1", 4, {}, "1.1"},
        {kTopicComplexArithmetic, "(9112/5-1822)*3", 5, {}, "1.2"},
        {kTopicNegativeExponents, "9112/5-1822", 5, {}, ".4"},
        {kTopicEvaluatingPolynomials, "x-1822", 5, {"1822.4"}, ".4"},
    });
}

// Typed key by key in decimals: every number a line writes is the exact value of the numbers written
// before it, rounded once to the places and to seven significant digits, whatever their floats hold
// (9111.1 is 9111.0996 in binary, and 9111.1+.05 would end on 9111.149). Halves round to even.
TEST(TypedSolveRobustness, DecimalAnswersEndOnTheValueOfTheNumbersAsWritten) {
    ExpectDecimalsEndOn({
        {kTopicArithmetic, "9111.1+.05", 4, {}, "9111.15"},
        {kTopicArithmetic, "9052.1+.6", 3, {}, "9052.7"},
        {kTopicArithmetic, "5475.26+2139.93", 5, {}, "7615.19"},
        {kTopicArithmetic, "86.48+78.51-91.56", 5, {}, "73.43"},
        {kTopicArithmetic, "2016.19*31.92", 2, {}, "64356.78"},
        {kTopicArithmetic, "4709.16/94.31", 5, {}, "49.93277"},
        {kTopicArithmetic, "3125/53", 5, {}, "58.96226"},
        {kTopicAbsoluteValues, "9615.95/99.73", 5, {}, "96.41983"},
        {kTopicAbsoluteValues, "|121/4*8325.1|", 4, {}, "251834.3"},
        {kTopicArithmetic, "9999/6917*4457", 4, {}, "6442.901"},
        // Where the cut leaves the answer as it is, the fraction stays and the sum after it fits.
        {kTopicComplexArithmetic, "9649+(4^4)*8*3^1/7*(9^1*6^-3-1^2)", 5, {}, "8807.857"},
        {kTopicAbsoluteValues, "1+875/1.6*9939", 4, {}, "5435392"},
        {kTopicExponents, "5^5/53", 5, {}, "58.96226"},
        {kTopicAbsoluteValues, "|9111.1+.05|", 4, {}, "9111.15"},
        {kTopicEvaluatingPolynomials, "x+y", 4, {"9111.1", ".05"}, "9111.15"},
        {kTopicEvaluatingPolynomials, "x*y", 2, {"2016.19", "31.92"}, "64356.78"},
        // A sum, a product's numerator or a whole past seven digits is rounded once, not cut.
        {kTopicExponents, "3/9+0/2-4^-1-5^7", 3, {}, "-78124.92"},
        {kTopicAbsoluteValues, "9+3111*678+8/20", 3, {}, "2109267"},
        {kTopicArithmetic, "111/2*1011.12", 3, {}, "56117.16"},
        {kTopicNegativeExponents, "6^9/5", 3, {}, "2015539"},
        {kTopicNegativeExponents, "58^5/73", 3, {}, "8991189"},
        // A product of three decimals is rounded once from its exact value: 1218.22947 kept to four
        // places first would be a tie, 1218.2295, and end 1218.23.
        {kTopicArithmetic, "4.57*32.91*8.1", 3, {}, "1218.229"},
        {kTopicArithmetic, "30.43*0.78*4.51", 5, {}, "107.0467"},
        {kTopicArithmetic, "56.73*6.69*8.46", 5, {}, "3210.771"},
        {kTopicArithmetic, "6.77*0.73*724.24+0.62", 5, {}, "3579.887"},
        {kTopicArithmetic, "69.14*6.3*5.97", 1, {}, "2600.4"},
        {kTopicAbsoluteValues, "|4.57*32.91*8.1|", 3, {}, "1218.229"},
        // A letter term too small to show at the places keeps its fraction, above or below its bar.
        {kTopicGraphLinearEquation, "4111y=2x-1", 3, {}, "y=#2x/4111#"},
        {kTopicNegativeExponents, "3^-7*x", 3, {}, "#x/2187#"},
        {kTopicNegativeExponents, "x^-1*3^-7", 3, {}, "#1/2187x#"},
        {kTopicNegativeExponents, "2x^-1/999", 2, {}, "#2/999x#"},
        {kTopicNegativeExponents, "x^-3/25", 1, {}, "#1/25x^3^#"},
        {kTopicNegativeExponents, "x^-3/25+x", 1, {}, "x+#1/25x^3^#"},
        {kTopicNegativeExponents, "a^2/27-a^-7/43", 1, {}, "#a^2^/27#-#1/43a^7^#"},
        {kTopicNegativeExponents, "x^-1/999+1/999", 2, {}, "#1/999x#"},
        {kTopicNegativeExponents, "x^-1/999-x^-1/999", 2, {}, "0"},
        {kTopicNegativeExponents, "1y^-1/2*11^-1-1", 1, {}, "#.5/11y#-1"},
        // A product by the sign of -(...) is no rounding, and parentheses taken off as the work ends show.
        {kTopicSimplifyingPolynomials, "-(x/3+1^0/2*(x-4/6))*2", 2, {}, "-1.67x+.67"},
        {kTopicNegativeExponents, "1^-1*4^-3*2*2^-1", 1, {}, "0"},
        // Seven digits of a number in exponent form, however far past the point they reach.
        {kTopicNegativeExponents, "0/2-0x+x^2*1/2*711^-2", 3, {}, "9.890786E-07x^2^"},
        // A number left when the letters cancel is a decimal too.
        {kTopicSimplifyingPolynomials, "x-x+1/3", 2, {}, ".33"},
        {kTopicSimplifyingPolynomials, "x+1/3-x", 2, {}, ".33"},
        {kTopicSimplifyingPolynomials, "1/3+x-x", 2, {}, ".33"},
        {kTopicSimplifyingPolynomials, "x-x+5/8", 2, {}, ".62"},
        {kTopicSimplifyingPolynomials, "3(x-1/6)-3x", 3, {}, "-.5"},
        {kTopicSimplifyingPolynomials, "2x/3-2x/3+1/7", 2, {}, ".14"},
        {kTopicNegativeExponents, "1/3+x^-1", 2, {}, "#1/x#+.33"},
        // So is a number the solved line writes after the polynomial's long reordering sentence, and a
        // letter term's coefficient of more places than asked.
        {kTopicGraphLinearEquation, "35y=7x+1", 2, {}, "y=.2x+.03"},
        {kTopicGraphLinearEquation, "2849x-6y+98=2x", 3, {}, "y=474.5x+16.333"},
        {kTopicSimplifyingPolynomials, "7^1*7^1/3*(1+x/2)", 2, {}, "8.16x+16.31"},
        // Seven digits at most, and halves to even.
        {kTopicArithmetic, "5305.19*50.83", 2, {}, "269662.8"},
        {kTopicArithmetic, "1/8", 2, {}, ".12"},
    });
}

// Typed key by key in fractions: a product of decimals below 1E-04 keeps its exact value, and numbers
// over the same letters, which negative exponents leave, are added like terms (0 over letters is 0).
TEST(TypedSolveRobustness, FractionAnswersKeepSmallProductsAndAddNumbersOverLetters) {
    for (const auto& [topic, keys, last] :
         {std::tuple{kTopicArithmetic, "0.02*0.01*0.1", "#1/50000#"},
          std::tuple{kTopicAbsoluteValues, "|0.02*0.01*0.1|", "#1/50000#"},
          std::tuple{kTopicArithmetic, "0.03*0.02*0.01", "#3/500000#"},
          std::tuple{kTopicNegativeExponents, "x^-2/11+x^-2", "#12/11x^2^#"},
          std::tuple{kTopicNegativeExponents, "t^-1-t^-1-1", "-1"},
          std::tuple{kTopicNegativeExponents, "0y^-1/11+y", "y"},
          std::tuple{kTopicNegativeExponents, "a^-2/11-a^-2/11", "0"}}) {
        Case typing;
        typing.topic = topic;
        typing.keys = keys;
        SCOPED_TRACE(keys);
        ExpectSolvedTo(RunCase(typing), keys, last);
    }
}

// Typed key by key: a product after a group with a minus in front, whose number with a power is over
// a number, ends with no group left, in fractions and at every number of places.
// tests/solver/WholeSolveTest.cpp holds the steps.
TEST(TypedSolveRobustness, APolynomialTimesAGroupOverANumberEndsWithoutGroups) {
    for (const auto& [keys, last] :
         {std::pair{"-(x+1)*1*2^2/5*(3)", "-#12x/5#-#12/5#"},
          std::pair{"2-(x+1)*1*2^2/5*(3)", "-#12x/5#-#2/5#"}, std::pair{"-(t+1)*1*1^0/2*(1)", "-#t/2#-#1/2#"},
          std::pair{"1*1-(1-x)*1*1^1/2*(0)", "1"}, std::pair{"-(x+1)*2*3^2/5*(x)", "-#18x^2^/5#-#18x/5#"},
          std::pair{"2*(x+1)*1*2^2/5*(3)", "#24x/5#+#24/5#"},
          std::pair{"-(x+1)*1*2^2/6*(x-3)", "-#2x^2^/3#+#4x/3#+2"}}) {
        Case typing;
        typing.topic = kTopicSimplifyingPolynomials;
        typing.keys = keys;
        SCOPED_TRACE(keys);
        ExpectSolvedTo(RunCase(typing), keys, last);
    }
    std::vector<DecimalCase> cases;
    for (int16_t places = 1; places <= 5; ++places) {
        cases.push_back({kTopicSimplifyingPolynomials, "-(x+1)*1*2^2/5*(3)", places, {}, "-2.4x-2.4"});
        cases.push_back({kTopicSimplifyingPolynomials, "2-(x+1)*1*2^2/5*(3)", places, {}, "-2.4x-.4"});
        cases.push_back({kTopicSimplifyingPolynomials, "-(t+1)*1*1^0/2*(1)", places, {}, "-.5t-.5"});
    }
    cases.push_back({kTopicSimplifyingPolynomials, "-(x+1)*1*2^2/7*(3)", 3, {}, "-1.714x-1.714"});
    ExpectDecimalsEndOn(cases);
}

// Typed key by key in decimals: a sum past the seven digits of the number texts inside bars or
// parentheses that the line works on ends in the overflow, of two terms or three, never on the
// value cut to seven digits that the rest of the line would take on (0 for -|1/3011+9111|+9111,
// about -.0003). Sums that fit, and bars that hold the whole line, end on their value.
// tests/solver/NumberLimitsTest.cpp holds the steps.
TEST(TypedSolveRobustness, SumsPastSevenDigitsInsideAGroupEndInTheOverflowThroughTheFilter) {
    const struct {
        int16_t topic;
        std::string keys;
        int16_t places;
        std::string last;  // the answer, or nothing for the overflow
    } cases[] = {
        {kTopicAbsoluteValues, "-|1/3011+9111|+9111", 4, ""},
        {kTopicAbsoluteValues, "-|1/3011+9111|+9111", 5, ""},
        {kTopicAbsoluteValues, "-6111+|77+9924-4/1010|", 4, ""},
        {kTopicAbsoluteValues, "9111-|4111+5111+1/2223|", 5, ""},
        {kTopicAbsoluteValues, "|9111.1+1/3011|-9111", 4, ""},
        {kTopicComplexArithmetic, "-6111+1(77+9924-4/1010)", 4, ""},
        {kTopicComplexArithmetic, "1(9111+1/3011)-9111", 5, ""},
        {kTopicSimplifyingPolynomials, "x+1(9111+1/3011)-9111", 4, ""},
        {kTopicAbsoluteValues, "|1/3011+9111|", 4, "9111"},
        {kTopicAbsoluteValues, "-|911+1/3011|+911", 4, "-.0003"},
        {kTopicComplexArithmetic, "-6111+(77+9924-4/1010)", 4, "3889.996"},
        {kTopicSimplifyingPolynomials, "x+1(911+1/3011)-911", 4, "x+.0003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + " at " + std::to_string(c.places) + " places");
        const Outcome out = RunInDecimals(c.topic, c.keys, c.places);
        if (c.last.empty()) {
            EXPECT_EQ(out.typed, c.keys);
            EXPECT_EQ(out.end, End::RuntimeError) << out.fault;
            EXPECT_EQ(out.error, kOverflow);
        } else {
            ExpectSolvedTo(out, c.keys, c.last);
        }
    }
}

}  // namespace
}  // namespace oz::fuzz
