/*
 * Checks how the engine turns cells into step markup, in which "#" brackets a fraction, "^" closes
 * an exponent and "~" marks a root. Refresh feeds display cells, as typed, through
 * RefreshLayoutString, and FromTokens feeds grouped tokens through TokensToLayout. Several tests
 * also read the Solve hook that the EngineTest fixture records, along with LayoutCount and the
 * LayoutIn and LayoutOut work cells, after a pass. A pass must not depend on what earlier passes
 * left behind, and lines that are too long or too deeply nested must raise a RuntimeError.
 */
#include <algorithm>

#include "EngineTest.h"
#include "engine/Layout.h"
#include "engine/TopicIds.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;
using test::SetTokens;
using Cells = std::vector<std::string>;

// Lays the given display cells out from Layout(1), as the typed line has them, and formats them.
std::string Refresh(const Cells& cells) {
    // Every cell from 0 to 2000 is cleared first, so a longer earlier line leaves no cells past
    // the new one.
    for (int i = 0; i <= 2000; ++i) Layout(i).clear();
    long k = 1;
    for (const auto& c : cells) Layout(k++) = c;
    // Cells start at index 1, so the index of the last cell filled equals the number of cells
    // given.
    LayoutCount = static_cast<int16_t>(k - 1);
    InputCharCount = static_cast<int16_t>(cells.size());
    return RefreshLayoutString();
}

// Lays out grouped, normalised tokens given from cell 1.
std::string FromTokens(const Cells& cells) {
    // Tokens start at cell 1; SetTokens clears the rest and sets TokenCount one past the last cell
    // written.
    SetTokens(cells, 1);
    InputCharCount = 1;
    return TokensToLayout();
}

TEST_F(EngineTest, TokensLayOutAsStepMarkup) {
    // A leading "+" is dropped, and so are a coefficient of 1 and a power of 1: "+1x^1" gives "x".
    // Each exponent ends with its own "^", and each fraction sits between two "#".
    const std::vector<std::pair<Cells, std::string>> cases = {
        {{"+", "3", "x", "^", "2"}, "3x^2^"},
        {{"+", "1", "x", "^", "1"}, "x"},
        {{"-", "2~3", "+", "~5"}, "-2~3~+~5~"},
        {{"+", "3/4", "-", "1/2"}, "#3/4#-#1/2#"},
        {{"+", "x", "=", "+", "3"}, "x=3"},
        {{"+", "(", "+", "x", "+", "1", ")"}, "(x+1)"},
        {{"+", "|", "-", "5", "|", "+", "|", "+", "2", "|"}, "|-5|+|2|"},
        {{"+", "x", "/", "2"}, "#x/2#"},
        {{"+", "x", "^", "-", "2"}, "x^-2^"},
        // Letters after a numeric fraction belong to its denominator.
        {{"+", "3/45", "x", "+", "1"}, "#3/45x#+1"},
        {{"+", "3/45", "x", "^", "2", "-", "1"}, "#3/45x^2^#-1"},
    };
    for (const auto& [cells, markup] : cases) {
        EXPECT_EQ(FromTokens(cells), markup) << markup;
    }
}

TEST_F(EngineTest, TypedCellsLayOutAsMarkup) {
    // A bar typed as its own cell joins its neighbours into one fraction, the same as a single
    // "3/4" cell; an exponent not yet typed is shown as "?".
    const std::vector<std::pair<Cells, std::string>> cases = {
        {{"3/4"}, "#3/4#"},
        {{"3", "/", "4"}, "#3/4#"},
        {{"x", "^"}, "x^?^"},
        {{"~", "2"}, "~2~"},
        {{"x", "^", "2", "+", "1"}, "x^2^+1"},
        {{"2", "x", "^", "2", "/", "3"}, "#2x^2^/3#"},
        {{"(", "1", "+", "2", ")", "/", "3"}, "#(1+2)/3#"},
        {{"12.5", "+", "3/4"}, "12.5+#3/4#"},
    };
    for (const auto& [cells, markup] : cases) {
        EXPECT_EQ(Refresh(cells), markup) << markup;
    }
    // The opening "#" of a fraction typed as 3, /, 4 stands in cell 2.
    Refresh({"3", "/", "4"});
    EXPECT_EQ(Layout(2), "#");
}

TEST_F(EngineTest, FractionArithmeticWritesTheDivisionSign) {
    // Under topic 76, a "/" between two whole fractions is written as "{" instead of opening a
    // third fraction.
    TopicId = 76;
    EXPECT_EQ(Refresh({"1/2", "/", "3/4"}), "#1/2#{#3/4#");
}

TEST_F(EngineTest, LayoutPassSwitchesSolve) {
    // Each case sets the topic, sets HasEquals when the cells contain "=", and checks the last
    // value the Solve hook received; a line that ends on an operator or an open bracket leaves
    // Solve off.
    struct Case {
        int topic;
        Cells cells;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {91, {"4", "+", "2"}, true},
        {91, {"4", "+"}, false},
        {91, {"4", ","}, false},
        {81, {"2", "^"}, false},
        {103, {"a", "b", "^"}, false},
        {81, {"2", "^", "3"}, true},
        {121, {"(", "4"}, false},
        {101, {"x", "+", "3"}, false},
        {101, {"x", "="}, false},
        {108, {"(", "4", ")"}, false},
        {90, {"3", ",", "4"}, true},
        {106, {"(", "1", ",", "2", ")", "-", "(", "5", ")"}, false},
        {106, {"(", "1", ",", "2", ")", "-", "(", "5", ",", "6", ")"}, true},
        {78, {"1", ":"}, false},
        {78, {"1", ":", "2"}, true},
        {74, {"2", "+", "1/3"}, true},
        {74, {"2", "+", "1"}, false},
        // The division sign that a "/" after a fraction becomes divides by nothing yet.
        {kTopicFractionArithmetic, {"1/2", "/"}, false},
        {kTopicFractionArithmetic, {"1/2", "/", "3/4", "/"}, false},
        {kTopicFractionArithmetic, {"1/2", "/", "3/4"}, true},
    };
    for (const Case& c : cases) {
        TopicId = static_cast<int16_t>(c.topic);
        HasEquals = std::find(c.cells.begin(), c.cells.end(), "=") != c.cells.end();
        Refresh(c.cells);
        EXPECT_EQ(SolveEnabled(), c.enabled) << c.topic << " " << JoinLayout();
    }
    // The same line "x=3" that lays out under topic 101 turns Solve on, while "x+3" and "x=" in
    // the table left it off.
    TopicId = 101;
    HasEquals = true;
    Refresh({"x", "=", "3"});
    EXPECT_TRUE(SolveEnabled());
    TopicId = 120;
    AbsCount = 1;
    Refresh({"|", "5"});
    EXPECT_FALSE(SolveEnabled());
}

// A line lays out alike again with its work cells left empty, whatever they held before, a "+" after
// a root's empty tail or a dropped power of 1 included; a line too long for the work cells raises.
TEST_F(EngineTest, TokensLayOutAlikeAgainAndLeaveTheWorkCellsEmpty) {
    const std::vector<Cells> lines = {
        {"+", "2~", "+", "x"},
        {"+", "3~", "^", "1", "+", "x"},
        {"+", "x", "^", "1", "+", "2"},
        {"+", "(", "+", "x", ")", "=", "+", "1"},
        {"+", "|", "+", "2", "|", "+", "x", "^", "2"},
        {"-", "2~3~", "x", "/", "4"},
    };
    for (const auto& line : lines) {
        // Each line is laid out twice in a row: the second pass must give the same markup and
        // LayoutCount as the first, and must leave every LayoutIn cell empty.
        const std::string straight = FromTokens(line);
        const int16_t count = LayoutCount;
        EXPECT_EQ(FromTokens(line), straight);
        EXPECT_EQ(LayoutCount, count) << straight;
        EXPECT_TRUE(std::all_of(LayoutIn.begin(), LayoutIn.end(), [](const std::string& c) {
            return c.empty();
        })) << straight;
    }
    Cells tooLong;
    // 300 "+x" pairs make 600 cells, more than the work cells hold, so the pass must raise
    // kSubscriptOutOfRange; FAIL catches a pass that returns instead.
    for (int i = 0; i < 300; ++i) tooLong.insert(tooLong.end(), {"+", "x"});
    try {
        FromTokens(tooLong);
        FAIL() << "a line of 599 cells laid out";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kSubscriptOutOfRange);
    }
}

TEST_F(EngineTest, EmptyLineLeavesLayoutCountFourAndSolveOff) {
    // On a line with nothing typed, the pass returns true, sets LayoutCount to 4 and calls the
    // Solve hook exactly once, with false.
    EXPECT_TRUE(FormatLayoutPass());
    EXPECT_EQ(LayoutCount, 4);
    ASSERT_EQ(solveEnabled.size(), 1u);
    EXPECT_FALSE(solveEnabled[0]);
}

TEST_F(EngineTest, LayoutPassLeavesItsWorkCellsEmpty) {
    // A typed fraction followed by more cells must still leave both sets of work cells empty
    // across the whole range 0 to 2000.
    Refresh({"3", "/", "4", "+", "x"});
    for (int i = 0; i <= 2000; ++i) {
        EXPECT_EQ(LayoutIn(i), "");
        EXPECT_EQ(LayoutOut(i), "");
    }
}

TEST_F(EngineTest, MoreThanTenOpenParenthesesRaise) {
    // Eleven opening brackets, one more than ten, must raise.
    Cells cells;
    for (int i = 0; i < 11; ++i) cells.push_back("(");
    EXPECT_THROW(Refresh(cells), RuntimeError);
}

}  // namespace
}  // namespace oz
