/*
 * Tests how topics are chosen. Each topic has an input hint. Choosing a topic's tree text sets the
 * shared topic state: the topic id, digit and variable limits, input mask, name, hint and previous
 * topic. The chooser is unloaded only when a topic is really chosen.
 */
#include <string>

#include "engine/EngineTest.h"
#include "fakes/FakeChooser.h"
#include "shell/TopicChoice.h"

namespace oz {
namespace {

using test::EngineTest;

// The feet-to-miles hint ends in a random example, so fifty draws sample the 2 to 18 range it must
// stay in.
TEST_F(EngineTest, TopicHintIsTheRowsOrANumberExample) {
    EXPECT_EQ(TopicHint(kTopicRatios), "Enter two numbers seperated by a colon.  Example: 1:2");
    for (int i = 0; i < 50; ++i) {
        const std::string hint = TopicHint(kTopicFeetToMiles);
        const std::string prefix = "Enter a number.  Example: ";
        ASSERT_EQ(hint.substr(0, prefix.size()), prefix);
        const int example = std::stoi(hint.substr(prefix.size()));
        EXPECT_GE(example, 2);
        EXPECT_LE(example, 18);
    }
}

TEST_F(EngineTest, TreeViewSelectSetsTheTopicState) {
    FakeChooser chooser;
    // A reference, so each chooser unload the selection causes shows up here and can be reset to
    // zero.
    int& unloads = chooser.destroys;

    frmSelect::TreeViewSelect("Expanded Notation");
    EXPECT_EQ(TopicId, kTopicExpandedNotation);
    EXPECT_EQ(MaxDigits, 10);
    EXPECT_EQ(InputMask, 1);
    EXPECT_EQ(TopicName, "Expanded Notation");
    EXPECT_EQ(InputHint, "Enter a number with less than ten digits.  Example: 76494");
    // A real choice also records the topic as the previous one.
    EXPECT_EQ(PrevTopicId, kTopicExpandedNotation);
    EXPECT_EQ(unloads, 1);

    for (const char* text : {"Means", "Averages", "Means (Averages)"}) {
        frmSelect::TreeViewSelect(text);
        EXPECT_EQ(TopicId, kTopicMeans);
        EXPECT_EQ(TopicName, std::string(text));
    }
    frmSelect::TreeViewSelect("Solving Equations");
    EXPECT_EQ(TopicId, kTopicSolvingEquations);
    EXPECT_EQ(VarLimit, 1);
    EXPECT_EQ(InputMask, 195);

    // Not a topic: limits reset, name and hint kept, the chooser stays open.
    const std::string hint = InputHint;
    // Reset so the loop below counts only unloads caused by text that names no topic.
    unloads = 0;
    // Matching is exact: case and a trailing space matter, and a folder name or empty text picks
    // nothing.
    for (const char* text : {"solving Equations", "Solving Equations ", "Basic Operations", ""}) {
        frmSelect::TreeViewSelect(text);
        EXPECT_EQ(TopicId, kNoTopic) << text;
        EXPECT_EQ(MaxDigits, 5);
        EXPECT_EQ(VarLimit, 0);
        EXPECT_EQ(TopicName, "Solving Equations");
        EXPECT_EQ(InputHint, hint);
        EXPECT_EQ(PrevTopicId, kNoTopic);
    }
    EXPECT_EQ(unloads, 0);

    // A box topic without a mask of its own keeps the last one.
    frmSelect::TreeViewSelect("Rounding");
    const int16_t roundingMask = InputMask;
    frmSelect::TreeViewSelect("Volume of a Cone");
    EXPECT_EQ(TopicId, kTopicVolumeCone);
    EXPECT_EQ(InputMask, roundingMask);

    // An arrow-key move in the open chooser sets the limits but neither hint nor name, and keeps
    // the chooser open.
    frmSelect::Load();
    // Marks the next selection as an arrow-key move.
    frmSelect::ArrowNav = true;
    unloads = 0;
    frmSelect::TreeViewSelect("Evaluating Polynomials");
    EXPECT_EQ(TopicId, kTopicEvaluatingPolynomials);
    EXPECT_EQ(VarLimit, 3);
    EXPECT_EQ(TopicName, "Volume of a Cone");
    EXPECT_EQ(unloads, 0);
}

}  // namespace
}  // namespace oz
