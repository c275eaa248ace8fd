// The practice-test builder headless: the sections Create writes, the section table, the rows'
// rules, and the workspace put back exactly as it was when the builder closes.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TopicTable.h"
#include "engine/WorkingProblemWrites.h"
#include "fakes/SeededRandom.h"
#include "printing/frmPracticeTest.h"
#include "runtime/Random.h"
#include "shell/Catalogue.h"
#include "workspace/TestLines.h"
#include "workspace/WorkspaceFixture.h"

namespace oz::test {
namespace {

namespace pt = frmPracticeTest;

// Headless fixture for the builder. It seeds the random source with 7 so generated problems
// repeat, empties the test lines and counters, and loads the form with a fixed date before each
// test.
class PracticeTestTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        SetRng(std::make_unique<testing::SeededRandom>(7));
        TestLines = {};
        TestLineCount = TestProblemNo = 0;
        pt::Form_Load("12/13/2026");
    }
    void TearDown() override {
        // Rows are cleared along with the lines, so no row left over from one test reaches Create
        // in the next.
        pt::Rows = {};
        TestLines = {};
        TestLineCount = TestProblemNo = 0;
        SetRng(nullptr);
        WorkspaceTest::TearDown();
    }
    // Fills one builder row by index. Using at() makes an index outside the row table throw
    // instead of writing past it.
    static void Row(int i, const std::string& topic, int16_t problems, bool complex = false) {
        pt::Rows.at(static_cast<size_t>(i)) = {topic, problems, complex};
    }
    // Returns the text of every row in order, with an empty string for an unfilled row.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& row : pt::Rows) texts.push_back(row.Text4);
        return texts;
    }
};

// regex_match succeeds only when the whole text matches, so each pattern pins an entire line.
bool Matches(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(pattern));
}

TEST_F(PracticeTestTest, TwoSectionsNumberTheirProblemsThroughTheTest) {
    Row(0, "Rounding", 3, true);
    Row(2, "Converting Feet To Inches", 2);  // the empty row between is skipped
    pt::Create();
    // Nine lines: (blank + heading + 3) + (blank + heading + 2). The second section's problems
    // carry on the numbering as 4 and 5.
    ASSERT_EQ(TestLineCount, 9);
    EXPECT_EQ(TestProblemNo, 5);
    EXPECT_EQ(TestLines(0), "");
    EXPECT_EQ(TestLines(1), "Round the following numbers:");
    for (int i = 2; i <= 4; ++i)
        EXPECT_TRUE(Matches(TestLines(i),
                            std::to_string(i - 1) + R"(\) [1-9]+(\.[1-9]+)? Rounded to the nearest [a-z ]+)"))
            << TestLines(i);
    EXPECT_EQ(TestLines(5), "");
    EXPECT_EQ(TestLines(6), "Converting Feet To Inches");
    EXPECT_TRUE(Matches(TestLines(7), R"(4\) [1-9]{1,2} feet = \? inches)")) << TestLines(7);
    EXPECT_TRUE(Matches(TestLines(8), R"(5\) [1-9]{1,2} feet = \? inches)")) << TestLines(8);
    EXPECT_EQ(TestLines(9), "") << "the preview reads one line past the last";
}

TEST_F(PracticeTestTest, TenRowsOfTenFillTheFirst120Lines) {
    const char* topics[] = {"Arithmetic",        "Solving Equations", "Fraction Arithmetic", "Ratios",
                            "Volume of a Cone",  "Means (Averages)",  "Negative Exponents",  "Rounding",
                            "Meter Conversions", "Absolute Values"};
    for (int i = 0; i < pt::kRowCount; ++i) Row(i, topics[i], 10, i % 2 == 1);
    pt::Create();
    EXPECT_EQ(TestLineCount, 120);
    EXPECT_EQ(TestProblemNo, 100);
    EXPECT_TRUE(Matches(TestLines(119), R"(100\) .+)")) << TestLines(119);
    // Every line past the test stays empty, so nothing is written beyond the last section.
    for (int i = 120; i <= 200; ++i) ASSERT_EQ(TestLines(i), "") << i;
}

TEST_F(PracticeTestTest, SectionTableGivesHeadingsSuffixesAndTopicNumbers) {
    // Each case is a topic text with the heading, suffix and topic number that SetTestTopic is
    // expected to set.
    struct Case {
        const char* topic;
        const char* heading;
        const char* suffix;
        int16_t problemType;
    };
    const Case cases[] = {
        {"Volume of a Cone", "Calculate the Volume of a Cone:", "", kTopicVolumeCone},
        {"Straight/Obtuse/Right/Acute Angles",
         "Determine whether this degree measurement is Straight, Obtuse, Right, or Acute:", "^o^",
         kTopicAngles},
        {"Meter Conversions", "Meter Conversions", "", kTopicMeterConversions},
        {"Means (Averages)", "Calculate the averages of the following numbers:", "", kTopicMeans},
        {"Arithmetic Principles", "Solve using arithmetic principles:", "", kTopicSolvingEquations},
        {"Converting Kilometers To Miles", "Converting Kilometers To Miles", " kilometers = ? miles",
         kTopicKilometersToMiles},
        {"Converting Fahrenheit To Celsius", "Converting Fahrenheit To Celsius",
         " degrees fahrenheit = ? degrees celsius", kTopicFahrenheitToCelsius},
        {"Converting Regular To Scientific Notation",
         "Convert the following numbers to scientific notation:", "", kTopicRegularToScientific},
    };
    for (const Case& c : cases) {
        // The suffix is cleared before each case, so an expected empty suffix means this topic set
        // none, not that an earlier one lingered.
        TestSuffix.clear();
        pt::SetTestTopic(c.topic);
        EXPECT_EQ(TestHeading, c.heading) << c.topic;
        EXPECT_EQ(TestSuffix, c.suffix) << c.topic;
        EXPECT_EQ(pt::ProblemType, c.problemType) << c.topic;
    }
    // Every topic of the catalogue finds its section: a text that matched no row would leave the
    // heading and topic number of the section before.
    int leaves = 0;
    // Folders are skipped, since only leaf topics make sections. The heading and topic number are
    // cleared first so a stale value cannot pass.
    for (const CatalogueNode& node : CatalogueNodes()) {
        if (node.IsFolder()) continue;
        ++leaves;
        const TopicEntry* topic = FindTopic(node.text);
        ASSERT_NE(topic, nullptr) << node.text;
        TestHeading.clear();
        pt::ProblemType = -1;
        pt::SetTestTopic(node.text);
        EXPECT_FALSE(TestHeading.empty()) << node.text;
        EXPECT_EQ(pt::ProblemType, topic->id) << node.text;
    }
    // Pins the count of leaf topics, so adding or dropping a catalogue topic shows up here.
    EXPECT_EQ(leaves, 99);
    // Limits for the typed examples; an unknown text changes the topic number no more.
    InputMask = 0;
    pt::SetTestTopic("Complex Arithmetic Expressions");
    EXPECT_EQ(InputMask, BinStrToInt("00001100111111"));
    pt::SetTestTopic("Evaluating Polynomials");
    EXPECT_EQ(VarLimit, 3);
    EXPECT_EQ(MaxDigits, 5);
    pt::SetTestTopic("Volume of a Box/Cube");
    EXPECT_EQ(InputMask, BinStrToInt("00000010110111")) << "a box topic keeps the mask";
    EXPECT_EQ(VarLimit, 0);
    pt::SetTestTopic("No Such Topic");
    EXPECT_EQ(pt::ProblemType, 1);
}

TEST_F(PracticeTestTest, RowsFillInOrderAndToggleFromTheIndex) {
    // IndexList_ItemCheck returns true whenever a row changes, whether an item is added or
    // emptied, and false when nothing changes.
    EXPECT_TRUE(pt::IndexList_ItemCheck("Ratios"));
    EXPECT_TRUE(pt::IndexList_ItemCheck("Modes"));
    EXPECT_EQ(Texts()[0], "Ratios");
    EXPECT_EQ(Texts()[1], "Modes");
    // Checking an item already in a row empties that row; again puts it in the first empty row.
    EXPECT_TRUE(pt::IndexList_ItemCheck("Ratios"));
    EXPECT_EQ(Texts()[0], "");
    EXPECT_TRUE(pt::IndexList_ItemCheck("Ratios"));
    EXPECT_EQ(Texts()[0], "Ratios");
    // Clear empties the row only; the next check of the item adds it again.
    pt::Command4_Click(1);
    EXPECT_EQ(Texts()[1], "");
    EXPECT_TRUE(pt::IndexList_ItemCheck("Modes"));
    EXPECT_EQ(Texts()[1], "Modes");

    // The tree: a category adds nothing, arrow keys add nothing, Enter and a click add.
    EXPECT_FALSE(pt::TreeView1_Click("Fractions and Ratios", true));
    EXPECT_FALSE(pt::TreeView1_KeyDown(40, "Medians", false));
    EXPECT_FALSE(pt::TreeView1_NodeClick("Medians", false)) << "a highlight moved by an arrow key";
    EXPECT_TRUE(pt::TreeView1_KeyDown(13, "Medians", false));
    EXPECT_EQ(Texts()[2], "Medians");
    EXPECT_FALSE(pt::TreeView1_KeyDown(13, "Medians", false)) << "a topic already in a row";
    // A click on a topic fills the next empty row, which is row 3 after Ratios, Modes and Medians.
    EXPECT_TRUE(pt::TreeView1_Click("Factoring", false));
    EXPECT_EQ(Texts()[3], "Factoring");

    // With every row filled nothing more is added.
    for (const char* t : {"Multiples", "Prime/Composite", "Rounding", "Arithmetic", "Ranges", "Proportions"})
        EXPECT_TRUE(pt::IndexList_ItemCheck(t)) << t;
    EXPECT_FALSE(pt::IndexList_ItemCheck("Reciprocals"));
    EXPECT_FALSE(pt::TreeView1_Click("Reciprocals", false));
    EXPECT_EQ(Texts()[9], "Proportions");
}

// The workspace as the builder must leave it: the working problem whole and the values beside it.
struct Workspace {
    // A snapshot of everything the builder must restore, compared field by field with the
    // defaulted ==.
    WorkingProblem work;
    decltype(GraphTokens) graph;
    std::string topicName, hint, problemText;
    // Holds TopicId, InputMask, MaxDigits and VarLimit in the order that Now() fills them.
    int16_t topic[4];
    bool solve, accepted;
    bool operator==(const Workspace&) const = default;

    static std::unique_ptr<Workspace> Now() {
        return std::make_unique<Workspace>(Workspace{Work,
                                                     GraphTokens,
                                                     TopicName,
                                                     InputHint,
                                                     frmPaper::ProblemText,
                                                     {TopicId, InputMask, MaxDigits, VarLimit},
                                                     frmMain::SolveEnabled(),
                                                     frmPaper::KeyAccepted});
    }
};

// The sections of a test that resets the working problem in every kind of example.
void CreateTestOfEveryKind() {
    // Rows are emptied first so only these five make sections: 2+2+2+2+1 gives the 9 problems the
    // ASSERT checks.
    pt::Rows = {};
    pt::Rows[0] = {"Solving Equations", 2, false};
    pt::Rows[1] = {"Arithmetic", 2, true};
    pt::Rows[2] = {"Mixed To Fraction Notation", 2, false};
    pt::Rows[3] = {"Evaluating Polynomials", 2, false};
    pt::Rows[4] = {"Negative Exponents", 1, false};
    pt::Create();
    ASSERT_EQ(TestProblemNo, 9);
}

// The steps and explanations Solve recorded.
std::vector<std::string> StepLines() {
    std::vector<std::string> lines;
    // Starts from index 1 and pairs each recorded step with its explanation.
    for (int i = 1; i < StepCount; ++i) lines.push_back(Steps(i) + " / " + StepExplains(i));
    return lines;
}

TEST_F(PracticeTestTest, ClosingPutsTheWorkspaceBackAsItWas) {
    struct Case {
        const char* topic;
        const char* keys;
        bool solve;
    };
    const Case cases[] = {{"Arithmetic", "2+3", false},
                          {"Graphing A Linear Equation", "y=2x+3", true},
                          {"Mixed To Fraction Notation", "2+1/2", false}};
    // Each case solves twice. The first run records reference steps. The second reopens the topic,
    // stops before the final compute, takes a snapshot, runs the builder, and then the final
    // compute must give the same steps.
    for (const Case& c : cases) {
        // What Solve makes of the problem when no builder opened in between.
        Open(c.topic);
        Type(c.keys);
        // For the graphing topic an extra compute comes first; as the ASSERTs show, afterwards
        // Solve is off and the graph holds an equation.
        if (c.solve) frmPaper::compute_Click();
        frmPaper::compute_Click();
        const std::vector<std::string> steps = StepLines();
        ASSERT_FALSE(steps.empty()) << c.topic;

        Open(c.topic);
        Type(c.keys);
        if (c.solve) frmPaper::compute_Click();
        const auto before = Workspace::Now();
        ASSERT_EQ(before->solve, !c.solve) << c.topic;
        if (c.solve) {
            ASSERT_FALSE(before->graph == decltype(GraphTokens){}) << "the graph's equation";
        }

        pt::Form_Load("12/13/2026");
        CreateTestOfEveryKind();
        // If Create had left Work unchanged, restoring it would prove nothing.
        ASSERT_FALSE(Work == before->work) << "the examples reset the working problem";
        pt::Form_Unload();
        EXPECT_TRUE(*Workspace::Now() == *before) << c.topic;
        // The typed keys must come back along with the snapshot's fields.
        EXPECT_EQ(JoinInputChars(), c.keys) << c.topic;
        // The workspace works on as if the builder had never opened.
        frmPaper::compute_Click();
        EXPECT_EQ(StepLines(), steps) << c.topic;
    }
}

// Every member of the working problem comes back, whether or not a rule of the builder names it.
TEST_F(PracticeTestTest, ClosingPutsEveryMemberOfTheWorkingProblemBack) {
    Open("Solving Equations");
    // Each entry writes one member onto a freshly reset problem, so the restore is checked member
    // by member.
    for (const auto& [name, write] : kMemberWrites) {
        Work.Reset();
        write(Work);
        const auto before = std::make_unique<WorkingProblem>(Work);
        pt::Form_Load("12/13/2026");
        pt::Rows = {};
        pt::Rows[0] = {"Negative Exponents", 1, false};
        pt::Create();
        ASSERT_FALSE(Work == *before) << name << ": the example reset the working problem";
        pt::Form_Unload();
        EXPECT_TRUE(Work == *before) << name;
    }
}

// The key checker follows the section's own topic whatever the workspace's is, so every walk
// closes its line.
TEST_F(PracticeTestTest, EveryTopicGeneratesUnderAnyWorkspaceTopic) {
    // Collects every topic in the table that also appears in the catalogue.
    std::vector<std::string> topics;
    for (const TopicEntry& e : TopicTable())
        if (e.InCatalogue()) topics.push_back(e.text);
    // An empty name stands for no open workspace, given as TopicId 0.
    for (const char* workspace : {"", "Mixed To Fraction Notation", "Medians", "Rounding"}) {
        if (*workspace)
            Open(workspace);
        else
            TopicId = 0;
        for (bool complex : {false, true}) {
            // Topics go in batches of kRowCount with one problem each, so each Form_Load, Create
            // and Form_Unload round fills at most every row.
            for (size_t first = 0; first < topics.size(); first += pt::kRowCount) {
                pt::Form_Load("12/13/2026");
                for (size_t i = first; i < std::min(topics.size(), first + pt::kRowCount); ++i)
                    Row(static_cast<int>(i - first), topics[i], 1, complex);
                pt::Create();
                for (int i = 0; i < TestLineCount; i += 3) {
                    ASSERT_EQ(TestLines(i), "");
                    const std::string& topic = pt::Rows[static_cast<size_t>(i / 3)].Text4;
                    const std::string& line = TestLines(i + 2);
                    ASSERT_TRUE(Matches(line, std::to_string(i / 3 + 1) + R"(\) .+)"))
                        << workspace << " / " << topic << ": " << line;
                    // Problems for these three topics must contain '='.
                    if (topic == "Solving Equations" || topic == "Graphing A Linear Equation" ||
                        topic == "Arithmetic Principles") {
                        EXPECT_NE(line.find('='), std::string::npos)
                            << workspace << " / " << topic << ": " << line;
                    }
                }
                // Unloading restores the workspace before the next batch, so each batch starts
                // from the same workspace topic.
                pt::Form_Unload();
            }
        }
    }
}

}  // namespace
}  // namespace oz::test
