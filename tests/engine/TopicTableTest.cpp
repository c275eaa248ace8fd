/*
 * Checks the topic table's invariants: every row text is unique; typed topics carry a 14-character
 * mask whose value matches the input classes listed for their id; other topics carry no mask or
 * one fixed mask; the counts of texts, catalogue rows and ids hold; and rows sharing an id agree
 * with the row FindTopic returns for that id.
 */
#include <map>
#include <set>

#include "EngineTest.h"
#include "engine/TopicTable.h"

namespace oz {
namespace {

using test::EngineTest;

// The input classes each topic's catalogue row lists, one symbol per class.
int ClassBits(const std::string& classes) {
    // Each class symbol names a bit position. at() throws std::out_of_range on a symbol the map
    // lacks, so a mistyped class fails the test instead of adding nothing.
    static const std::map<char, int> bit = {{'0', 0},  {'+', 1},  {'*', 2},  {'/', 3}, {'^', 4},
                                            {'(', 5},  {'=', 6},  {'a', 7},  {'~', 8}, {'|', 9},
                                            {'.', 10}, {',', 11}, {':', 12}, {'%', 13}};
    int bits = 0;
    // For example, "0+" gives 1<<0 | 1<<1 = 3, the value BinStrToInt reads from a mask ending in
    // "11".
    for (char c : classes) bits |= 1 << bit.at(c);
    return bits;
}

TEST_F(EngineTest, TopicTableInvariants) {
    const std::map<int, std::string> classes = {
        {59, "0+.,"},  {60, "0+.,"},     {61, "0+.,"},    {62, "0+.,"},    {65, "0+."},    {68, "0.%"},
        {69, "0.%"},   {70, "0."},       {71, "0/."},     {72, "0/."},     {73, "0/"},     {74, "0+/"},
        {75, "0+/"},   {76, "0+*/"},     {78, "0.:"},     {79, "0/"},      {80, "0/"},     {81, "0+*/^"},
        {82, "0+*~"},  {83, "0*^"},      {84, "0."},      {85, "0"},       {86, "0"},      {87, "0,"},
        {88, "0,"},    {89, "0"},        {90, "0+,"},     {91, "0+*/."},   {98, "0|."},    {99, "0"},
        {101, "0+=a"}, {102, "0+*/^(a"}, {103, "0+*^(a"}, {104, "0"},      {105, "0+=a"},  {106, "0+(,"},
        {107, "0+(,"}, {108, "0+(,"},    {120, "0+*/|."}, {121, "0+*/^("}, {150, "0+*/^a"}};
    std::set<std::string> texts;
    std::set<int> ids, chosen;
    int leaves = 0;
    for (const TopicEntry& e : TopicTable()) {
        EXPECT_TRUE(texts.insert(e.text).second) << e.text;
        ids.insert(e.id);
        leaves += e.InCatalogue();
        if (e.InCatalogue()) chosen.insert(e.id);
        EXPECT_TRUE(e.hint == nullptr || *e.hint != '\0') << e.id;
        if (!IsTypedTopic(e.id)) {
            EXPECT_TRUE(e.mask == nullptr || std::string(e.mask) == "00010000000001") << e.text;
            continue;
        }
        ASSERT_NE(e.mask, nullptr) << e.text;
        EXPECT_EQ(std::string(e.mask).size(), 14u);
        const auto listed = classes.find(e.id);
        // An id missing from the list must allow only digits and the point: ClassBits("0.") = 1 |
        // 1<<10 = 1025.
        const int expected = listed == classes.end() ? ClassBits("0.") : ClassBits(listed->second);
        EXPECT_EQ(BinStrToInt(e.mask), expected) << e.text;
    }
    // There are 101 rows, each with a unique text. Only 99 of them are in the catalogue, and 98
    // ids mean three rows reuse an id.
    EXPECT_EQ(texts.size(), 101u);
    EXPECT_EQ(leaves, 99);
    EXPECT_EQ(ids.size(), 98u);
    // Every topic can be chosen: a row without a folder is only another text of a shown topic.
    EXPECT_EQ(chosen, ids);
    // Rows sharing a number are one topic under several texts: they agree on everything the
    // number stands for.
    for (const TopicEntry& e : TopicTable()) {
        const TopicEntry* first = FindTopic(e.id);
        ASSERT_NE(first, nullptr);
        // Texts are unique, so a lookup by text must return this very row, compared by address.
        EXPECT_EQ(FindTopic(e.text), &e) << e.text;
        EXPECT_EQ(first->mask, e.mask) << e.text;
        EXPECT_EQ(first->maxDigits, e.maxDigits) << e.text;
        EXPECT_EQ(first->varLimit, e.varLimit) << e.text;
        EXPECT_EQ(first->hint, e.hint) << e.text;
    }
    EXPECT_EQ(FindTopic("No Such Topic"), nullptr);
    EXPECT_EQ(FindTopic(int16_t{kNoTopic}), nullptr);
}

}  // namespace
}  // namespace oz
