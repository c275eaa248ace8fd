// Every topic a student can choose has its workspace row: when its boxes are ready, how Solve
// works it and how its examples are made, so that a topic missing its row fails here rather than in front of
// a student.
#include <gtest/gtest.h>

#include <set>

#include "engine/TopicTable.h"
#include "solver/SolveProblem.h"
#include "workspace/Boxes.h"
#include "workspace/TopicWork.h"

namespace oz::test {
namespace {

using frmPaper::FindTopicWork;
using frmPaper::TopicWork;
using frmPaper::TopicWorks;
using frmPaper::WalkKind;

TEST(TopicWorkTest, EveryCatalogueTopicIsSolvedAndHasExamples) {
    for (const TopicEntry& e : TopicTable()) {
        if (!e.InCatalogue()) continue;
        const TopicWork* work = FindTopicWork(e.id);
        ASSERT_NE(work, nullptr) << e.text << " has no workspace row";
        // Worked by its own solve or by the engine's chain: exactly one of them.
        EXPECT_NE(work->solve != nullptr, HasEngineChain(e.id)) << e.text;
        // Examples from a rule or from a walk of keys: exactly one of them.
        EXPECT_NE(work->example != nullptr, work->walk != WalkKind::None) << e.text;
        // Only a typed topic can be walked: a box topic has no line to type on.
        EXPECT_TRUE(work->walk == WalkKind::None || IsTypedTopic(e.id)) << e.text;
        // A box topic has its figure and says when its boxes are ready; a typed line has neither
        // test (Rounding's list is the one layout of a typed topic).
        if (IsTypedTopic(e.id)) {
            EXPECT_EQ(work->ready, nullptr) << e.text;
        } else {
            EXPECT_NE(work->ready, nullptr) << e.text;
            EXPECT_NE(frmPaper::LayoutOf(e.id), nullptr) << e.text;
        }
    }
}

TEST(TopicWorkTest, EveryRowIsOneTopicOfTheTable) {
    std::set<int16_t> seen;
    for (const TopicWork& row : TopicWorks()) {
        EXPECT_NE(FindTopic(row.id), nullptr) << "row for unknown topic " << row.id;
        EXPECT_TRUE(seen.insert(row.id).second) << "two rows for topic " << row.id;
        EXPECT_EQ(FindTopicWork(row.id), &row);
    }
    EXPECT_EQ(FindTopicWork(kNoTopic), nullptr);
}

}  // namespace
}  // namespace oz::test
