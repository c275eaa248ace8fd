// Example problems: the boxes they fill, the texts they type, the lines they add to a practice
// test, and the random walks, over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <random>
#include <regex>

#include "WorkspaceFixture.h"
#include "fakes/SeededRandom.h"
#include "render/Paper.h"
#include "render/PaperState.h"
#include "runtime/Random.h"
#include "workspace/Examples.h"
#include "workspace/TestLines.h"

namespace oz::test {
namespace {

using frmPaper::kComplexExample;
using frmPaper::kSimpleExample;

using testing::SeededRandom;

// The boxes and lists as the generator leaves them, and each key as the light showed it.
class ExampleControls : public RecordingControls {
  public:
    using RecordingControls::RecordingControls;
    // One entry for each light change other than the resting picture: true when the light turned
    // green (key accepted), false otherwise.
    std::vector<bool> keysAccepted;
    // Counts immediate repaints; the override does not pass them on to the recording base.
    int repaints = 0;
    // Whether Solve was available as each Solve began.
    std::vector<bool> solveOnAtStart;

    // Turning busy on marks the start of a Solve, so the Solve button's state is captured at that
    // moment before busy is passed on.
    void SetBusy(bool on) override {
        if (on) solveOnAtStart.push_back(frmMain::SolveEnabled());
        RecordingControls::SetBusy(on);
    }

    // The resting picture is skipped, so every entry stands for exactly one key that was judged.
    void SetLightPicture(const std::string& key) override {
        if (key != frmPaper::kLightResting) keysAccepted.push_back(key == frmPaper::kLightGreen);
        RecordingControls::SetLightPicture(key);
    }
    void RepaintNow() override { ++repaints; }
};

// Routes the generator's box, list and light writes into ExampleControls, and resets the
// practice-test counters. Each test can then seed the random source, generate examples, and read
// what was written.
class ExamplesTest : public WorkspaceTest {
  protected:
    static constexpr int kSeeds = 200;
    // Each key of a walk is laid out and checked: fewer seeds keep the test quick.
    static constexpr int kWalkSeeds = 40;

    // Clearing TestLineCount, TestProblemNo and TestSuffix makes the numbering of practice-test
    // lines start from 1 in each test.
    void SetUp() override {
        WorkspaceTest::SetUp();
        frmPaper::SetControls(&boxes);
        TestLineCount = TestProblemNo = 0;
        TestSuffix.clear();
    }
    // Removing the seeded source keeps later tests from drawing from this test's random stream.
    void TearDown() override {
        SetRng(nullptr);
        WorkspaceTest::TearDown();
    }
    // Each seed gets a fresh random stream and empty recordings. A list index of -1 means no list
    // item has been chosen yet.
    void Seed(uint64_t seed) {
        SetRng(std::make_unique<SeededRandom>(seed));
        boxes.boxes = {};
        boxes.listIndex = {-1, -1, -1, -1};
        boxes.keysAccepted.clear();
        boxes.solveOnAtStart.clear();
    }
    // Chooses the topic by its number and loads the workspace for it.
    void OpenTopic(int16_t topic) {
        // Only catalogue entries are opened; a topic number with no catalogue text fails the test
        // instead of opening nothing.
        for (const TopicEntry& e : TopicTable())
            if (e.id == topic && e.InCatalogue()) return Open(e.text);
        FAIL() << "no catalogue text for topic " << topic;
    }
    // at() throws for a box number the recording does not hold, instead of reading past its end.
    std::string Box(int n) const { return boxes.boxes.at(static_cast<size_t>(n)); }
    int Filled(std::initializer_list<int> which) const {
        return static_cast<int>(
            std::count_if(which.begin(), which.end(), [&](int n) { return !Box(n).empty(); }));
    }
    // The next problem line of a practice test for the topic.
    static std::string ListLine(int16_t topic, int16_t complex = kSimpleExample) {
        // With true, the example is added to the practice test, so the line just written is the
        // last one, at TestLineCount - 1.
        frmPaper::GenerateExample(topic, true, complex);
        return TestLines(TestLineCount - 1);
    }

    ExampleControls boxes{paper};
};

// Each pattern is compiled once: the loops test thousands of examples against a few patterns.
bool Matches(const std::string& text, const char* pattern) {
    // The map is static: try_emplace builds a regex only the first time its pattern is seen and
    // reuses it afterwards.
    static std::map<std::string, std::regex> compiled;
    auto it = compiled.try_emplace(pattern, pattern).first;
    return std::regex_match(text, it->second);
}

// For every seed, all three boxes of the first triangle are filled, exactly one of boxes 4 to 6 is
// filled, and Solve was available when the one Solve began.
TEST_F(ExamplesTest, SimilarTrianglesGiveOneSideOfTheSecondTriangle) {
    OpenTopic(kTopicSimilarTriangles);
    for (int seed = 0; seed < kSeeds; ++seed) {
        Seed(seed);
        frmPaper::example_Click();
        ASSERT_EQ(Filled({1, 2, 3}), 3);
        ASSERT_EQ(Filled({4, 5, 6}), 1) << seed;
        ASSERT_EQ(boxes.solveOnAtStart, std::vector<bool>{true});
        ASSERT_GT(StepCount, 1) << "the example is solved";
    }
}

// Proportions fill three of four boxes, and over 200 seeds each of the four positions is left
// empty at least once.
TEST_F(ExamplesTest, ProportionsAndFormulasLeaveOneValueToFind) {
    OpenTopic(kTopicProportions);
    std::array<int, 5> emptied{};
    for (int seed = 0; seed < kSeeds; ++seed) {
        Seed(seed);
        frmPaper::example_Click();
        ASSERT_EQ(Filled({1, 2, 3, 4}), 3);
        for (int n = 1; n <= 4; ++n) emptied[static_cast<size_t>(n)] += Box(n).empty();
    }
    for (int n = 1; n <= 4; ++n) EXPECT_GT(emptied[static_cast<size_t>(n)], 0) << "box " << n;

    // These topics fill exactly two of boxes 1, 2 and 4. For Pythagorean, box 1 is compared with
    // boxes 2 and 4, so a given box 1 is never shorter than a given leg.
    for (int16_t topic :
         {kTopicPythagorean, kTopicPercentOfBase, kTopicWorkRateTime, kTopicDistanceSpeedTime}) {
        OpenTopic(topic);
        for (int seed = 0; seed < kSeeds; ++seed) {
            Seed(seed);
            frmPaper::example_Click();
            ASSERT_EQ(Filled({1, 2, 4}), 2) << topic;
            if (topic == kTopicPythagorean && !Box(1).empty()) {
                const int c = std::stoi(Box(1));
                for (int side : {2, 4}) {
                    if (!Box(side).empty()) {
                        ASSERT_GE(c, std::stoi(Box(side))) << seed;
                    }
                }
            }
        }
    }
}

// In both modes all six boxes are filled with digits 1 to 9, never 0: one digit for simple
// examples and two for complex ones. Each box keeps a width of 54.
TEST_F(ExamplesTest, BoxValuesHaveOneDigitOrTwoWithoutZeroAndKeepTheirWidth) {
    OpenTopic(kTopicVolumeBox);
    for (int16_t complex : {kSimpleExample, kComplexExample}) {
        ComplexExamples = complex == kComplexExample;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Seed(seed);
            frmPaper::example_Click();
            for (int n = 1; n <= 6; ++n) {
                ASSERT_TRUE(Matches(Box(n), complex ? "[1-9][1-9]" : "[1-9]")) << Box(n);
                ASSERT_EQ(boxes.boxWidth.at(static_cast<size_t>(n)), 54);
            }
        }
    }
}

// Box 1 (and box 3 where there is one) is a digit, a point and two digits, none of them 0. Powers
// are a single nonzero digit.
TEST_F(ExamplesTest, ScientificNotationHasTwoDecimalsAndOneDigitPowers) {
    for (int16_t topic : {kTopicScientificToRegular, kTopicMultiplyScientific, kTopicDivideScientific}) {
        OpenTopic(topic);
        int negative = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Seed(seed);
            frmPaper::example_Click();
            ASSERT_TRUE(Matches(Box(1), "[1-9]\\.[1-9][1-9]")) << Box(1);
            ASSERT_TRUE(Matches(Box(2), "-?[1-9]")) << Box(2);
            negative += Box(2)[0] == '-';
            if (topic != kTopicScientificToRegular) {
                ASSERT_TRUE(Matches(Box(3), "[1-9]\\.[1-9][1-9]")) << Box(3);
                ASSERT_TRUE(Matches(Box(4), "[1-9]")) << Box(4);
            }
            for (int n = 1; n <= 4; ++n) ASSERT_EQ(boxes.boxWidth.at(static_cast<size_t>(n)), 54) << Box(n);
        }
        // Only the conversion to regular notation gives negative powers, and it must give them for
        // more than 66 and fewer than 133 of the 200 seeds. The two arithmetic topics never do.
        if (topic == kTopicScientificToRegular) {
            EXPECT_GT(negative, kSeeds / 3);
            EXPECT_LT(negative, 2 * kSeeds / 3);
        } else {
            EXPECT_EQ(negative, 0);
        }
    }
}

// Both unit lists get an index from 0 to 6, and box 4 gets the value to convert.
TEST_F(ExamplesTest, UnitListsAndRoundingPlaceAreChosen) {
    OpenTopic(kTopicMeterConversions);
    Seed(1);
    frmPaper::example_Click();
    EXPECT_GE(boxes.listIndex[1], 0);
    EXPECT_LE(boxes.listIndex[1], 6);
    EXPECT_GE(boxes.listIndex[2], 0);
    EXPECT_LE(boxes.listIndex[2], 6);
    EXPECT_FALSE(Box(4).empty());
}

TEST_F(ExamplesTest, TemplatesFillDigitsAndKeepMarks) {
    Seed(7);
    for (int seed = 0; seed < kSeeds; ++seed) {
        const std::string factors = frmPaper::ExampleText(kTopicExponentialNotation, false, kSimpleExample);
        ASSERT_TRUE(Matches(factors, "([2-9]|10)(\\*([2-9]|10)){1,2}")) << factors;
        const std::string base = factors.substr(0, factors.find('*'));
        ASSERT_EQ(factors, base + "*" + base + (factors.size() > 2 * base.size() + 1 ? "*" + base : ""));

        const std::string negative = frmPaper::ExampleText(kTopicNegativeExponents, false, kSimpleExample);
        ASSERT_TRUE(Matches(negative, "[2-9]x\\^-[2-9]\\^\\+[2-9]x\\^-[2-9]\\^")) << negative;
        ASSERT_EQ(InputCharCount, 0) << "the typed state is left empty";
    }
    // Both uppercase A's in the template give the same character at positions 0 and 2, while the
    // lowercase b at position 4 comes through unchanged.
    const std::string same = frmPaper::create_example("AxA+bB");
    EXPECT_EQ(same[0], same[2]);
    EXPECT_EQ(same.substr(4, 1), "b");
}

// The number before ")" counts the lines of the practice test, and a suffix set before a line is
// written after its problem.
TEST_F(ExamplesTest, ListLinesAreNumberedThroughTheTest) {
    Seed(3);
    EXPECT_TRUE(Matches(ListLine(kTopicVolumeBox), "1\\) length = [1-9], width = [1-9], height = [1-9]"));
    TestSuffix = " degrees";
    EXPECT_TRUE(Matches(ListLine(104), "2\\) [0-9]+ degrees"));
    TestSuffix.clear();
    EXPECT_TRUE(Matches(ListLine(kTopicFractionArithmetic), "3\\) #[1-9]/[1-9]#[-+{*]#[1-9]/[1-9]#"));
    EXPECT_TRUE(Matches(ListLine(kTopicProportions), "4\\) #[1-9?]/[1-9?]# = #[1-9?]/[1-9?]#"));
    EXPECT_TRUE(
        Matches(ListLine(kTopicMixedToFraction, kComplexExample), "5\\) [1-9]{2}#[1-9]{2}/[1-9]{2}#"));
    EXPECT_EQ(TestLineCount, 5);
    EXPECT_EQ(TestProblemNo, 5);

    // Each rounding line carries its own place.
    for (int k = 0; k < 30; ++k) {
        const std::string line = ListLine(kTopicRounding);
        EXPECT_TRUE(Matches(line, "[0-9]+\\) [1-9]+(\\.[1-9]+)? Rounded to the nearest [a-z ]+")) << line;
        EXPECT_NE(line.find(TestSuffix), std::string::npos);
        const bool decimals = line.find('.') != std::string::npos;
        EXPECT_EQ(decimals, TestSuffix.ends_with("whole number") || TestSuffix.ends_with("th")) << line;
    }
}

// The problem's markup is typed key by key: the fraction marks are refused, and so is the "^"
// that closes a raised part (the next key ends the exponent on the line); every other key is typed.
TEST_F(ExamplesTest, OnlyTheMarkupMarksAreRefusedWhileTyping) {
    // Each row gives a topic, the mode and the pattern of what example_Click must leave typed.
    struct Row {
        int16_t topic;
        bool complex;
        const char* typed;
    };
    const Row rows[] = {
        {kTopicMixedToFraction, false, "[1-9]\\+[1-9]/[1-9]"},
        {kTopicFractionArithmetic, false, "[1-9]/[1-9][-+*/][1-9]/[1-9]"},
        {kTopicFractionArithmetic, true, "[1-9]/[1-9]([-+*/][1-9]/[1-9]){2,5}"},
        {kTopicNegativeExponents, false, "[2-9]x\\^-[2-9]\\+[2-9]x\\^-[2-9]"},
        {kTopicNegativeExponents, true, "[2-9]x\\^-[2-9]/[2-9]\\+[2-9]x\\^-[2-9]-[2-9]x\\^-[2-9]"},
    };
    for (const Row& row : rows) {
        OpenTopic(row.topic);
        ComplexExamples = row.complex;
        for (int seed = 0; seed < 40; ++seed) {
            Seed(seed);
            const std::string problem =
                frmPaper::ExampleText(row.topic, false, row.complex ? kComplexExample : kSimpleExample);
            // The expected typing drops every '#' and each '^' that closes a raised part, keeping
            // the '^' that opens one. For example, "2x^-3^+4x^-5^" gives "2x^-3+4x^-5".
            std::string expected;
            bool raised = false;
            for (char c : problem) {
                if (c == '^') raised = !raised;
                if (c != '#' && !(c == '^' && !raised)) expected += c;
            }
            // Reseeding makes example_Click generate the same problem that ExampleText just
            // returned.
            Seed(seed);
            frmPaper::example_Click();
            const std::string typed = Typed();
            ASSERT_TRUE(Matches(typed, row.typed)) << row.topic << " typed " << typed;
            ASSERT_EQ(typed, expected) << problem;
            const auto refused = std::count(boxes.keysAccepted.begin(), boxes.keysAccepted.end(), false);
            // Each mark dropped from the problem must match exactly one key the light refused.
            ASSERT_EQ(static_cast<size_t>(refused), problem.size() - typed.size()) << problem;
        }
    }
}

// A line end left at 800 from earlier must not stop the example from being typed. Afterwards,
// either input is still open or the example was solved.
TEST_F(ExamplesTest, AStaleLineEndDoesNotDropTheExample) {
    OpenTopic(kTopicArithmetic);
    LineEndX = 800;
    Seed(5);
    frmPaper::example_Click();
    EXPECT_FALSE(Typed().empty());
    EXPECT_TRUE(frmPaper::InputEnabled || StepCount > 0);
}

// Each key that changes the line shows at once; a refused key ("#") leaves nothing new to show.
TEST_F(ExamplesTest, TypingShowsEachTypedKeyAtOnce) {
    // The example has '#' marks, which are refused, so there are fewer repaints than judged keys,
    // one for each typed character.
    OpenTopic(kTopicFractionArithmetic);
    Seed(2);
    frmPaper::example_Click();
    EXPECT_EQ(boxes.repaints, static_cast<int>(Typed().size()));
    EXPECT_LT(boxes.repaints, static_cast<int>(boxes.keysAccepted.size())) << "keys were refused";
}

// The walk's line as the checker sees it: the markup returned for its last key.
TEST_F(ExamplesTest, WalksEndWellClosedWithinTheirBound) {
    // Three families of walk topics, each with its own check of the walk's final text.
    const int16_t equations[] = {kTopicSolvingEquations, kTopicGraphLinearEquation};
    const int16_t polynomials[] = {kTopicSimplifyingPolynomials, kTopicEvaluatingPolynomials,
                                   kTopicComplexArithmetic};
    const int16_t arithmetic[] = {kTopicAbsoluteValues, kTopicArithmetic, kTopicExponents, kTopicRoots};
    // For every seed in both modes, a walk must finish with no restarts, not give up, return text,
    // and leave the typed state empty.
    auto run = [&](int16_t topic, auto check) {
        OpenTopic(topic);
        for (int16_t complex : {kSimpleExample, kComplexExample}) {
            for (int seed = 0; seed < kWalkSeeds; ++seed) {
                Seed(seed);
                const frmPaper::WalkResult walk = frmPaper::RandomWalk(topic, complex);
                ASSERT_EQ(walk.restarts, 0) << topic << " seed " << seed;
                ASSERT_FALSE(walk.gaveUp);
                ASSERT_FALSE(walk.text.empty());
                check(walk.text);
                ASSERT_EQ(InputCharCount, 0);
            }
        }
    };
    for (int16_t topic : equations)
        run(topic, [&](const std::string& text) {
            ASSERT_EQ(std::count(text.begin(), text.end(), '='), 1) << text;
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(text.back())) || std::isalpha(text.back()))
                << text;
        });
    for (int16_t topic : polynomials)
        run(topic, [&](const std::string& text) {
            ASSERT_EQ(std::count(text.begin(), text.end(), '('), std::count(text.begin(), text.end(), ')'))
                << text;
        });
    for (int16_t topic : arithmetic)
        run(topic, [&](const std::string& text) {
            ASSERT_EQ(std::count(text.begin(), text.end(), '|') % 2, 0) << text;
        });
}

TEST_F(ExamplesTest, AWalkUnderAnotherTopicsKeyRulesEnds) {
    // Mixed To Fraction refuses every key once the line is long; its mask has no "=".
    OpenTopic(kTopicMixedToFraction);
    // Typed under another topic's key rules, the walk uses all kWalkRestarts restarts, gives up,
    // and still leaves the typed state empty.
    Seed(11);
    const frmPaper::WalkResult walk = frmPaper::RandomWalk(kTopicSolvingEquations, kComplexExample);
    EXPECT_TRUE(walk.gaveUp);
    EXPECT_EQ(walk.restarts, frmPaper::kWalkRestarts);
    EXPECT_EQ(InputCharCount, 0);
}

// Every catalogue topic is solved in both modes for six seeds each, and no dialog message may
// appear. The time limit is checked after each topic, so a slow topic is named in the failure.
TEST_F(ExamplesTest, EveryCatalogueTopicGivesAProblemThatSolves) {
    const auto start = std::chrono::steady_clock::now();
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(Ui());
    for (const TopicEntry& e : TopicTable()) {
        if (!e.InCatalogue()) continue;
        for (int16_t complex : {kSimpleExample, kComplexExample}) {
            for (int seed = 0; seed < 6; ++seed) {
                Open(e.text);
                ComplexExamples = complex == kComplexExample;
                // The seed depends on both the round and the topic id, so topics do not share
                // random streams.
                Seed(static_cast<uint64_t>(seed) * 31 + static_cast<uint64_t>(e.id));
                // Evaluating Polynomials asks a value for each letter; Graphing A Linear Equation
                // asks nothing it cannot do without.
                for (int k = 0; k < 4; ++k) dialogs.Type(std::to_string(k + 2));
                // The four queued inputs (2, 3, 4, 5) answer any value prompts the example raises.
                frmPaper::example_Click();
                if (IsTypedTopic(e.id)) {
                    ASSERT_FALSE(Typed().empty()) << e.text;
                }
                // A long product of powers can leave the engine's number range; Solve says so.
                if (e.id == kTopicExponents && complex && dialogs.messages.size() == 1 &&
                    dialogs.messages[0].text.find("data overflow") != std::string::npos)
                    dialogs.messages.clear();
                EXPECT_TRUE(dialogs.messages.empty())
                    << e.text << (complex ? " complex" : "") << " typed " << Typed() << ": "
                    << (dialogs.messages.empty() ? "" : dialogs.messages.front().text);
                dialogs.messages.clear();
                dialogs.inputs.clear();
            }
        }
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120)) << "at " << e.text;
    }
}

}  // namespace
}  // namespace oz::test
