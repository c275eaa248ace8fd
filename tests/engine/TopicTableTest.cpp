#include <map>
#include <set>

#include "EngineTest.h"
#include "fakes/FakeChooser.h"
#include "shell/TopicTable.h"

namespace oz {
namespace {

using test::EngineTest;

// The input classes each topic's catalogue row lists, one symbol per class.
int ClassBits(const std::string& classes) {
    static const std::map<char, int> bit = {{'0', 0},  {'+', 1},  {'*', 2},  {'/', 3}, {'^', 4},
                                            {'(', 5},  {'=', 6},  {'a', 7},  {'~', 8}, {'|', 9},
                                            {'.', 10}, {',', 11}, {':', 12}, {'%', 13}};
    int bits = 0;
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
    std::set<int> ids;
    int leaves = 0;
    for (const TopicEntry& e : TopicTable()) {
        EXPECT_TRUE(texts.insert(e.text).second) << e.text;
        ids.insert(e.id);
        leaves += e.leaf;
        EXPECT_FALSE(TopicHint(e.id).empty()) << e.id;
        if (e.id <= 27) {
            EXPECT_TRUE(e.mask == nullptr || std::string(e.mask) == "00010000000001") << e.text;
            continue;
        }
        ASSERT_NE(e.mask, nullptr) << e.text;
        EXPECT_EQ(std::string(e.mask).size(), 14u);
        const auto listed = classes.find(e.id);
        const int expected = listed == classes.end() ? ClassBits("0.") : ClassBits(listed->second);
        EXPECT_EQ(BinStrToInt(e.mask), expected) << e.text;
    }
    EXPECT_EQ(texts.size(), 101u);
    EXPECT_EQ(leaves, 99);
    EXPECT_EQ(ids.size(), 98u);
    for (int i = 0; i < 50; ++i) {
        const std::string hint = TopicHint(49);
        const std::string prefix = "Enter a number.  Example: ";
        ASSERT_EQ(hint.substr(0, prefix.size()), prefix);
        const int example = std::stoi(hint.substr(prefix.size()));
        EXPECT_GE(example, 2);
        EXPECT_LE(example, 18);
    }
}

TEST_F(EngineTest, TreeViewSelectSetsTheTopicState) {
    frmSelect::ArrowNav = false;
    FakeChooser chooser;
    int& unloads = chooser.destroys;

    frmSelect::TreeViewSelect("Expanded Notation");
    EXPECT_EQ(TopicId, 99);
    EXPECT_EQ(MaxDigits, 10);
    EXPECT_EQ(InputMask, 1);
    EXPECT_EQ(TopicName, "Expanded Notation");
    EXPECT_EQ(InputHint, "Enter a number with less than ten digits.  Example: 76494");
    EXPECT_EQ(PrevTopicId, 99);
    EXPECT_EQ(unloads, 1);

    for (const char* text : {"Means", "Averages", "Means (Averages)"}) {
        frmSelect::TreeViewSelect(text);
        EXPECT_EQ(TopicId, 62);
        EXPECT_EQ(TopicName, std::string(text));
    }
    frmSelect::TreeViewSelect("Solving Equations");
    EXPECT_EQ(TopicId, 101);
    EXPECT_EQ(VarLimit, 1);
    EXPECT_EQ(InputMask, 195);

    // Not a topic: limits reset, name and hint kept, the chooser stays open.
    const std::string hint = InputHint;
    unloads = 0;
    for (const char* text : {"solving Equations", "Solving Equations ", "Basic Operations", ""}) {
        frmSelect::TreeViewSelect(text);
        EXPECT_EQ(TopicId, 0) << text;
        EXPECT_EQ(MaxDigits, 5);
        EXPECT_EQ(VarLimit, 0);
        EXPECT_EQ(TopicName, "Solving Equations");
        EXPECT_EQ(InputHint, hint);
        EXPECT_EQ(PrevTopicId, 0);
    }
    EXPECT_EQ(unloads, 0);

    // A box topic without a mask of its own keeps the last one.
    frmSelect::TreeViewSelect("Rounding");
    const int16_t roundingMask = InputMask;
    frmSelect::TreeViewSelect("Volume of a Cone");
    EXPECT_EQ(TopicId, 3);
    EXPECT_EQ(InputMask, roundingMask);

    // An arrow-key move in the open chooser sets the limits but neither hint nor name, and keeps
    // the chooser open.
    frmSelect::Load();
    frmSelect::ArrowNav = true;
    unloads = 0;
    frmSelect::TreeViewSelect("Evaluating Polynomials");
    EXPECT_EQ(TopicId, 103);
    EXPECT_EQ(VarLimit, 3);
    EXPECT_EQ(TopicName, "Volume of a Cone");
    EXPECT_EQ(unloads, 0);
    frmSelect::ArrowNav = false;
}

}  // namespace
}  // namespace oz
