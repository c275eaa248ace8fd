/*
 * Checks the topic catalogue. BuildTopicTree sends its nodes to a TopicTreeSink, and RecordingTree
 * keeps them in call order so the tests can check the node count, that parents come before
 * children, each node's image, and where topics are placed. The tests also check that
 * BuildTopicTree resets TopicId only when asked, that IndexItems is sorted, and that SearchIndex
 * finds an item by a prefix typed in any case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "shell/Catalogue.h"
#include "shell/TopicChoice.h"

namespace oz {
namespace {

// Keeps every Add as a Node in call order and counts the Clear calls, so a test can read the tree
// exactly as it was built.
struct RecordingTree : TopicTreeSink {
    struct Node {
        std::string relative, key, text, image;
    };
    std::vector<Node> nodes;
    int clears = 0;
    // Dropping the earlier nodes is what lets the count after a build cover that build alone.
    void Clear() override {
        nodes.clear();
        ++clears;
    }
    void Add(const std::string& r, const std::string& k, const std::string& t,
             const std::string& i) override {
        nodes.push_back({r, k, t, i});
    }
};

TEST(Catalogue, TreeHoldsCategoriesFoldersAndEveryTopicOnce) {
    RecordingTree tree;
    // This stray node is added before the build, so the 125 below holds only if the build calls
    // Clear first.
    tree.Add("", "", "left over", "book2");
    BuildTopicTree(tree, false);
    EXPECT_EQ(tree.clears, 1);
    // 125 rows are the 14 categories and 12 folders listed below, plus 99 topic rows.
    ASSERT_EQ(tree.nodes.size(), 125u);

    std::vector<std::string> categories, folders;
    std::multiset<std::string> topics;
    std::set<std::string> keysSoFar;
    for (const auto& n : tree.nodes) {
        // A parent is always added before its children.
        if (!n.relative.empty()) {
            EXPECT_TRUE(keysSoFar.count(n.relative)) << n.text;
        }
        // An empty key marks a topic row, which must have a parent and the book2 picture. Keyed
        // rows are categories when they have no parent and folders when they do, and both use
        // book1.
        if (n.key.empty()) {
            EXPECT_FALSE(n.relative.empty()) << n.text;
            EXPECT_EQ(n.image, "book2") << n.text;
            topics.insert(n.text);
        } else {
            EXPECT_EQ(n.image, "book1") << n.text;
            keysSoFar.insert(n.key);
            (n.relative.empty() ? categories : folders).push_back(n.key);
        }
    }
    // Keys such as "Tree3.1" count as categories because they have no parent. The list must match
    // the order in which they were added.
    EXPECT_EQ(categories, (std::vector<std::string>{"Tree1", "Tree2", "Tree2.1", "Tree3", "Tree3.1",
                                                    "Tree3.2", "Tree4", "Tree5", "Tree5.1", "Tree6", "Tree7",
                                                    "Tree7.1", "Tree7.2", "Tree8"}));
    EXPECT_EQ(folders,
              (std::vector<std::string>{"Tree3Child", "Tree5Child1", "Tree5Child2", "Tree6Child",
                                        "Tree6Child2", "Tree7Child", "Tree7Child.1", "Tree7Child.2",
                                        "Tree7Child.3", "Tree7Child2", "Tree7Child.4", "Tree7Child3"}));

    // The topics are exactly the catalogue texts of the topic table, each once.
    std::multiset<std::string> table;
    // Both sides are multisets, so a topic that appears twice on either side makes them unequal.
    for (const TopicEntry& e : TopicTable()) {
        if (e.InCatalogue()) table.insert(e.text);
    }
    EXPECT_EQ(topics, table);

    // Spot checks of placement and order.
    EXPECT_EQ(tree.nodes[0].text, "Basic Operations");
    EXPECT_EQ(tree.nodes[1].text, "Arithmetic");
    EXPECT_EQ(tree.nodes.back().text, "Evaluating Polynomials");
    // Finds the first node whose text matches.
    auto at = [&](const std::string& text) {
        return std::find_if(tree.nodes.begin(), tree.nodes.end(), [&](auto& n) { return n.text == text; });
    };
    EXPECT_EQ(at("Converting Grams To Pounds")->relative, "Tree7Child.4");
    EXPECT_EQ(at("Lengths")->relative, "Tree7Child");
    EXPECT_EQ(at("Converting Celsius To Fahrenheit")->relative, "Tree7Child3");
}

TEST(Catalogue, ResetTopicClearsTheSelectedTopicOnlyWhenAsked) {
    RecordingTree tree;
    // TopicId is global state, so this test sets it itself before checking what the build does to
    // it.
    TopicId = kTopicArithmetic;
    BuildTopicTree(tree, false);
    EXPECT_EQ(TopicId, kTopicArithmetic);
    // Passing true clears the selection and sets TopicId to 0.
    BuildTopicTree(tree, true);
    EXPECT_EQ(TopicId, 0);
    // The count is still 125 and not 250, because each build clears the sink before it adds nodes.
    EXPECT_EQ(tree.nodes.size(), 125u);
}

TEST(Catalogue, IndexIsSortedByCharacterCode) {
    const auto& items = IndexItems();
    ASSERT_EQ(items.size(), 99u);
    EXPECT_EQ(items.front(), "Absolute Values");
    EXPECT_EQ(items.back(), "Work = Rate * Time");
    // std::is_sorted on std::string compares character codes, so the order is by byte value and
    // not alphabetical regardless of case.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

TEST(Catalogue, IncrementalSearchFindsTheFirstItemStartingWithTheTextInAnyCase) {
    struct Row {
        const char* typed;
        const char* found;  // null: no item matches
    };
    // An empty prefix matches the first item. A text longer than every item, like the last row,
    // matches nothing.
    const Row rows[] = {
        {"con", "Converting Celsius To Fahrenheit"},
        {"CONVERTING F", "Converting Fahrenheit To Celsius"},
        {"com", "Comparing Values"},
        {"arith", "Arithmetic"},
        {"Arithmetic P", "Arithmetic Principles"},
        {"", "Absolute Values"},
        {"x", nullptr},
        {"Work = Rate * Time and more", nullptr},
    };
    for (const Row& row : rows) {
        // Returns an index into IndexItems, or -1 when no item starts with the text.
        const int16_t i = SearchIndex(row.typed);
        if (row.found) {
            ASSERT_GE(i, 0) << row.typed;
            EXPECT_EQ(IndexItems()[i], row.found) << row.typed;
        } else {
            EXPECT_EQ(i, -1) << row.typed;
        }
    }
}

}  // namespace
}  // namespace oz
