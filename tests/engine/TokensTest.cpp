#include <algorithm>
#include <utility>

#include "EngineTest.h"
#include "engine/Tokens.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;
using test::SetTokens;
using test::TokenList;
using Cells = std::vector<std::string>;

TEST_F(EngineTest, SplitToTokensStoresOneCharacterPerCell) {
    SplitToTokens("3x+ 1");
    EXPECT_EQ(TokenList(), (Cells{"3", "x", "+", " ", "1"}));
    EXPECT_EQ(TokenCount, 6);
    SplitToTokens("");
    EXPECT_EQ(TokenCount, 1);
    for (int i = 0; i <= 56; ++i) EXPECT_EQ(Tokens(i), "") << i;
}

TEST_F(EngineTest, SplitToTokensStoresLongTextsWholeAndRefusesPastTheTable) {
    // A text of hundreds of characters is stored whole, and nothing of a longer earlier line follows it.
    Tokens(302) = "stale";
    const std::string text(300, '7');
    SplitToTokens(text);
    EXPECT_EQ(TokenCount, 301);
    EXPECT_EQ(JoinTokens(), text);
    EXPECT_EQ(Tokens(302), "");
    SplitToTokens(std::string(2001, '1'));
    EXPECT_EQ(Tokens(2000), "1");
    EXPECT_THROW(SplitToTokens(std::string(2002, '1')), RuntimeError);
}

TEST_F(EngineTest, GroupNumberTokensMergesNumbers) {
    const std::vector<std::pair<std::string, Cells>> cases = {
        {"12.5", {"12.5"}},
        {"1.5E-3", {"1.5E-3"}},
        {"2.5E+7", {"2.5E+7"}},
        {"2~3", {"2~3"}},
        {"~3~", {"~3~"}},
        {"3/45x", {"3/45", "x"}},
        {"3/4x", {"3", "/", "4", "x"}},
        {"x^2/3", {"x", "^", "2", "/", "3"}},
        {"3/4/5", {"3/4", "/", "5"}},
        {"E-2", {"E", "-", "2"}},
        {"+3x^2-5x", {"+", "3", "x", "^", "2", "-", "5", "x"}},
        {"(1)/2", {"(", "1", ")", "/", "2"}},
    };
    for (const auto& [text, cells] : cases) {
        SplitToTokens(text);
        GroupNumberTokens();
        EXPECT_EQ(TokenList(), cells) << text;
        EXPECT_EQ(TokenCount, static_cast<int16_t>(cells.size() + 3)) << text;
    }
    SplitToTokens("");
    GroupNumberTokens();
    EXPECT_EQ(TokenCount, 3);
}

// What the token walks left of the line, read without any writing accessor: the cells up to the
// count + 5 (all of them, empty ones too), the count, the first "=" and the line joined.
struct LineLeft {
    Cells cells;
    int16_t count = 0;
    int16_t equals = 0;
    std::string joined;
    bool operator==(const LineLeft&) const = default;
};
LineLeft ReadLineLeft() {
    LineLeft line;
    for (long i = 0; i <= std::min(TokenCount + 5L, 2000L); ++i) line.cells.push_back(Tokens(i));
    line.count = TokenCount;
    line.equals = FindEquals();
    line.joined = JoinTokens();
    return line;
}

// A line split from a text is grouped, normalised, grouped and normalised again as the same
// characters written cell by cell are; a cell written after the split is read.
TEST_F(EngineTest, TokenWalksTreatASplitLineAsItsCells) {
    const std::string texts[] = {"+12x^14-305x^2=7 8",
                                 "x=10=2",
                                 "((2x+31)(40-x))",
                                 "1.5x+20",
                                 "9/12-3",
                                 "",
                                 "+x=-3",
                                 "+x=3",
                                 "-|x|+2*(3)",
                                 "+2*(x)+(-4)",
                                 "+3(2x)",
                                 "-x(",
                                 "+x=",
                                 "+10x-20=+3"};
    // Each walk in turn; the count returned by the normalisation is kept with the line.
    const auto walk = [](std::vector<std::pair<LineLeft, int16_t>>& lines) {
        GroupNumberTokens();
        lines.emplace_back(ReadLineLeft(), 0);
        const int16_t equals = NormalizeAndCountTokens();
        lines.emplace_back(ReadLineLeft(), equals);
        GroupNumberTokens();
        lines.emplace_back(ReadLineLeft(), 0);
        const int16_t again = NormalizeAndCountTokens();
        lines.emplace_back(ReadLineLeft(), again);
    };
    for (const std::string& text : texts) {
        Cells chars;
        for (const char c : text) chars.emplace_back(1, c);
        SetTokens(chars);
        std::vector<std::pair<LineLeft, int16_t>> byCells;
        walk(byCells);
        SplitToTokens(text);
        std::vector<std::pair<LineLeft, int16_t>> bySplit;
        walk(bySplit);
        ASSERT_EQ(bySplit.size(), byCells.size());
        for (std::size_t k = 0; k < byCells.size(); ++k) {
            EXPECT_TRUE(bySplit[k] == byCells[k])
                << text << " after walk " << k << ": " << bySplit[k].first.joined;
        }
        for (int i = byCells.back().first.count; i <= 60; ++i) EXPECT_EQ(Tokens(i), "") << text << " " << i;
    }
    SplitToTokens("12+3");
    Tokens(1) = "x";
    GroupNumberTokens();
    EXPECT_EQ(TokenList(), (Cells{"1", "x", "+", "3"}));
}

// The typed line reaches the grouping with whole numbers in one cell each; every one of them
// joins its root sign, whatever digit it starts with.
TEST_F(EngineTest, GroupNumberTokensJoinsWholeNumberCellsToTheirRoot) {
    const std::vector<std::pair<Cells, Cells>> cases = {
        {{"+", "~", "199"}, {"+", "~199"}},     {{"+", "~", "999"}, {"+", "~999"}},
        {{"+", "2", "~", "98"}, {"+", "2~98"}}, {{"+", "~", "9"}, {"+", "~9"}},
        {{"-", "~", "9.5"}, {"-", "~9.5"}},
    };
    for (const auto& [cells, grouped] : cases) {
        SetTokens(cells);
        GroupNumberTokens();
        EXPECT_EQ(TokenList(), grouped) << grouped.back();
    }
}

// A line grouped once is grouped again by every step that records it: the second grouping keeps
// its cells, a divisor written without its 0 too.
TEST_F(EngineTest, GroupNumberTokensKeepsAGroupedLine) {
    const std::vector<std::pair<std::string, Cells>> cases = {
        {"-3/.5", {"-", "3", "/", ".5"}},
        {"+1-3/.5*2", {"+", "1", "-", "3", "/", ".5", "*", "2"}},
        {"3/0.5", {"3/0.5"}},
        {"3/4/5", {"3/4", "/", "5"}},
    };
    for (const auto& [text, cells] : cases) {
        SplitToTokens(text);
        GroupNumberTokens();
        EXPECT_EQ(TokenList(), cells) << text;
        GroupNumberTokens();
        EXPECT_EQ(TokenList(), cells) << text << " grouped again";
    }
}

TEST_F(EngineTest, NormalizeTokensGivesCanonicalSigns) {
    const std::vector<std::pair<Cells, Cells>> cases = {
        {{"3", "*", "(", "x", "+", "2", ")"}, {"+", "3", "(", "+", "x", "+", "2", ")"}},
        {{"-", "5"}, {"-", "5"}},
        {{"x", "=", "3"}, {"+", "x", "=", "+", "3"}},
        {{"x", "=", "-", "3"}, {"+", "x", "=", "-", "3"}},
        {{"|", "-", "5", "|"}, {"+", "|", "-", "5", "|"}},
        {{"|", "x", "|"}, {"+", "|", "+", "x", "|"}},
        {{"2", "^", "3", "*", "(", "x", ")"}, {"+", "2", "^", "3", "*", "(", "+", "x", ")"}},
        {{"3/4", "*", "(", "x", ")"}, {"+", "3/4", "*", "(", "+", "x", ")"}},
        {{"x", "/", "2", "*", "(", "x", ")"}, {"+", "x", "/", "2", "*", "(", "+", "x", ")"}},
        // A numerator written out over its number keeps the "*" after a fraction or a group before
        // it, and only there: a plain group after the fraction takes it as its factor.
        {{"3", "^", "2", "/", "5", "*", "(", "2", "*", "2", ")", "/", "6", "*", "(", "2", ")"},
         {"+", "3", "^", "2", "/", "5", "*", "(", "+", "2", "*", "2", ")", "/", "6", "(", "+", "2", ")"}},
        {{"8", "*", "(", "6", "*", "6", ")", "/", "9"}, {"+", "8", "(", "+", "6", "*", "6", ")", "/", "9"}},
        {{"3", "^", "2", "/", "5", "*", "(", "2", ")"}, {"+", "3", "^", "2", "/", "5", "(", "+", "2", ")"}},
        {{"(", "3", ")", "*", "(", "2", ")", "/", "2", "*", "(", "1", ")"},
         {"+", "(", "+", "3", ")", "*", "(", "+", "2", ")", "/", "2", "(", "+", "1", ")"}},
        {{"(", "3", ")", "*", "(", "2", ")"}, {"+", "(", "+", "3", ")", "(", "+", "2", ")"}},
        // No sign is put between a closing bar and "*".
        {{"|", "x", "|", "*", "2"}, {"+", "|", "+", "x", "|", "*", "2"}},
    };
    for (const auto& [in, out] : cases) {
        SetTokens(in);
        NormalizeTokens();
        EXPECT_EQ(Tokens(0), "");
        EXPECT_EQ(TokenList(), out) << JoinTokens();
    }
}

// Nothing follows the normalised line: not a cell left far out, nor the end of an old line longer
// than the new one; and so for a line rebuilt and one whose cells only move on.
TEST_F(EngineTest, NormalizeTokensLeavesNothingAfterTheExpression) {
    const struct {
        Cells line, normalised;
    } cases[] = {
        {{"3", "*", "(", "x", ")"}, {"+", "3", "(", "+", "x", ")"}},
        {{"+", "3", "*", "(", "-", "x", ")", "*", "(", "-", "y",
          ")", "*", "(", "-", "z", ")", "*", "(", "-", "w", ")"},
         {"+", "3", "(", "-", "x", ")", "(", "-", "y", ")", "(", "-", "z", ")", "(", "-", "w", ")"}},
        {{"x", "+", "1"}, {"+", "x", "+", "1"}},
    };
    for (const auto& c : cases) {
        SetTokens(c.line);
        Tokens(30) = "left over";
        Tokens(2000) = "left over";
        NormalizeTokens();
        EXPECT_EQ(TokenList(), c.normalised);
        for (int i = TokenCount; i <= 2000; ++i) EXPECT_EQ(Tokens(i), "") << i;
    }
}

// The count taken with the normalisation is the one a count after it takes: lines whose cells only
// move on (with and without an "=", with a gap before or after it) and lines that are rebuilt.
TEST_F(EngineTest, NormalizeAndCountTokensCountsAsACountAfterTheNormalisation) {
    const std::vector<Cells> cases = {
        {"+", "3", "x", "+", "1"},
        {"+", "x", "=", "+", "3"},
        {"+", "x", "=", "+", "3", "=", "+", "4"},
        {"+", "x", "", "=", "+", "3"},
        {"+", "x", "=", "+", "3", "", "+", "y"},
        {"+", "", "x"},
        {"=", "+", "3"},
        {"3", "x", "=", "4"},
        {"x", "=", "3"},
        {"+", "(", "x", ")"},
    };
    for (const Cells& line : cases) {
        SetTokens(line);
        NormalizeTokens();
        const int16_t equals = CountTokens();
        const Cells cells = TokenList();
        const int16_t count = TokenCount;
        SetTokens(line);
        EXPECT_EQ(NormalizeAndCountTokens(), equals) << JoinTokens();
        EXPECT_EQ(TokenCount, count) << JoinTokens();
        EXPECT_EQ(TokenList(), cells) << JoinTokens();
    }
    // The normalisation alone leaves the count past the cells it moved, where the count would stop
    // before it.
    SetTokens({"+", "x"});
    NormalizeTokens();
    EXPECT_EQ(TokenCount, 5);
}

// Right after the grouping the "=" is the one its walk found; a cell or count written since is read.
TEST_F(EngineTest, FindEqualsReadsTheLineWrittenAfterTheGrouping) {
    SplitToTokens("12x=34");
    GroupNumberTokens();
    EXPECT_EQ(FindEquals(), 2);
    Tokens(1) = "=";
    EXPECT_EQ(FindEquals(), 1);
    SplitToTokens("12x=34");
    GroupNumberTokens();
    TokenCount = 1;
    EXPECT_EQ(FindEquals(), 1);
    SplitToTokens("12x+34");
    GroupNumberTokens();
    EXPECT_EQ(FindEquals(), TokenCount);
}

// A split line grouped and normalised joins as the cells it stands in do, before and after a cell
// is written.
TEST_F(EngineTest, JoinTokensJoinsANormalisedSplitLine) {
    for (const std::string text : {"+12x^2-3x=40", "+x+1", "-(x+1)", "2x"}) {
        SplitToTokens(text);
        GroupNumberTokens();
        NormalizeAndCountTokens();
        const std::string joined = JoinCells(Tokens.CellsTo(TokenCount + 5));
        EXPECT_EQ(JoinTokens(), joined) << text;
        Tokens(2) = "y";
        EXPECT_EQ(JoinTokens(), JoinCells(Tokens.CellsTo(TokenCount + 5))) << text;
        EXPECT_NE(JoinTokens(), joined) << text;
    }
}

TEST_F(EngineTest, JoinsReadTheirTables) {
    SetTokens({"+", "", "3"});
    EXPECT_EQ(JoinTokens(), "+3");
    // Cells longer than all the cells after them: the text still comes whole and in order.
    SetTokens({"12345678901234567890", "x", "", "1.25E+3", "y"});
    EXPECT_EQ(JoinTokens(), "12345678901234567890x1.25E+3y");
    Layout(1) = "#";
    Layout(4) = "3/4";
    LayoutCount = 4;
    EXPECT_EQ(JoinLayout(), "#3/4");
    InputChars(0) = "1";
    InputChars(1500) = "2";
    EXPECT_EQ(JoinInputChars(), "12");
    for (std::string& c : InputChars.CellsTo(InputChars.Upper())) c = "3";  // a line that fills the table
    EXPECT_EQ(JoinInputChars(), std::string(2001, '3'));
    TokenCount = 1996;
    EXPECT_THROW(JoinTokens(), RuntimeError);
}

TEST_F(EngineTest, VariablesAreCollectedInOrderOfFirstAppearance) {
    const std::string typed = "3y+x-2y=x";
    for (std::size_t k = 0; k < typed.size(); ++k) InputChars(k) = typed.substr(k, 1);
    InputCharCount = static_cast<int16_t>(typed.size());
    CollectVariables();
    EXPECT_EQ(VarCount, 3);
    EXPECT_EQ(VarNames(1), "y");
    EXPECT_EQ(VarNames(2), "x");
    EXPECT_EQ(FindVariable("x"), 2);
    EXPECT_EQ(FindVariable("z"), 0);
    EXPECT_EQ(FindVariable(""), 0);
    EXPECT_EQ(FindVariable("X"), 0);
}

TEST_F(EngineTest, FindEqualsGivesTheIndexOrTheCount) {
    SetTokens({"+", "x", "=", "+", "3"});
    EXPECT_EQ(FindEquals(), 2);
    SetTokens({"+", "x"});
    EXPECT_EQ(FindEquals(), 2);
}

TEST_F(EngineTest, CharacterPredicates) {
    struct Case {
        std::string s;
        bool letter, op, sign, fraction;
    };
    for (const Case& c : std::vector<Case>{{"x", true, false, false, false},
                                           {"ab", true, false, false, false},
                                           {"Z", true, false, false, false},
                                           {"", false, false, false, false},
                                           {"[", false, false, false, false},
                                           {"+", false, true, true, false},
                                           {"-", false, true, true, false},
                                           {"*", false, true, false, false},
                                           {"/", false, true, false, false},
                                           {"x/2", true, false, false, false},
                                           {"12/5", false, false, false, true},
                                           {"1.5/2", false, false, false, true},
                                           {"3/", false, false, false, true},
                                           {"/5", false, false, false, false}}) {
        EXPECT_EQ(IsLetter(c.s), c.letter) << c.s;
        EXPECT_EQ(IsOperator(c.s), c.op) << c.s;
        EXPECT_EQ(IsSign(c.s), c.sign) << c.s;
        EXPECT_EQ(IsNumericFraction(c.s), c.fraction) << c.s;
    }
}

TEST_F(EngineTest, BinStrToIntReadsMasks) {
    for (const auto& [s, value] : std::vector<std::pair<std::string, int>>{
             {"1", 1}, {"10", 2}, {"2", 0}, {"", 0}, {"00000011000011", 195}, {"10010000000001", 9217}}) {
        EXPECT_EQ(BinStrToInt(s), value) << s;
    }
    EXPECT_THROW(BinStrToInt("1000000000000000"), RuntimeError);
}

}  // namespace
}  // namespace oz
