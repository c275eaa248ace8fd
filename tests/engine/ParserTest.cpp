#include "EngineTest.h"
#include "engine/Parser.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;
using test::SetTokens;
using Cells = std::vector<std::string>;

// Parses the given grouped tokens, which the parser's normalisation moves to cell 1 on (side 0
// unless told).
void Parse(const Cells& cells, int side = 0) {
    SetTokens(cells);
    CurSide = static_cast<int16_t>(side);
    BreakdownExpression();
}

TermRec& T0(int level, int group, int term) {
    return Terms(0, level, group, term);
}
GroupRec& G(int level, int group) {
    return Levels(level).Groups(group);
}

TEST_F(EngineTest, ParsesTermsWithCoefficientsLettersAndExponents) {
    Parse({"+", "3", "x", "^", "2", "-", "5", "x", "+", "6"});
    EXPECT_EQ(TermCount(0, 0), 3);
    EXPECT_EQ(T0(0, 0, 1).Op, "+");
    EXPECT_EQ(T0(0, 0, 1).Num, 3.0f);
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "x^2");
    EXPECT_EQ(T0(0, 0, 1).VarText, "x^2");
    EXPECT_EQ(T0(0, 0, 1).Exps(1), 1.0f);
    EXPECT_EQ(T0(0, 0, 1).Exps(2), 2.0f);
    EXPECT_EQ(T0(0, 0, 1).VarSlot, 2);
    EXPECT_EQ(T0(0, 0, 2).Op, "-");
    EXPECT_EQ(T0(0, 0, 2).Num, -5.0f);
    EXPECT_EQ(T0(0, 0, 2).NumVarText, "x");
    EXPECT_EQ(T0(0, 0, 3).Num, 6.0f);
    EXPECT_EQ(T0(0, 0, 3).NumVarText, "");
    EXPECT_EQ(T0(0, 0, 3).VarText, "");
    EXPECT_EQ(T0(0, 0, 3).VarSlot, 1);
}

TEST_F(EngineTest, TermsOpenedPastTheResetRangeStartFromTheDefaults) {
    // Sixteen terms on a fresh run: the reset reaches term 4 only, the rest were never touched.
    Cells cells;
    for (int i = 0; i < 16; ++i) {
        cells.insert(cells.end(), {"+", "x"});
    }
    Parse(cells);
    ASSERT_EQ(TermCount(0, 0), 16);
    for (int t = 1; t <= 16; ++t) {
        EXPECT_EQ(T0(0, 0, t).Num, 1.0f) << t;
        EXPECT_EQ(T0(0, 0, t).Den, 1.0f) << t;
        EXPECT_EQ(T0(0, 0, t).Exps(2), 1.0f) << t;
    }
    // The slot the coefficient 2 used is opened again by "+x": it must not read as 2x.
    Parse({"+", "2", "(", "+", "x", "+", "1", ")", "+", "x"});
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(T0(0, 0, 1).Num, 1.0f);
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "x");
}

TEST_F(EngineTest, ParsesParenthesisedGroups) {
    Parse({"+", "2", "(", "+", "x", "+", "1", ")"});
    EXPECT_EQ(CurLevel, 1);
    EXPECT_EQ(G(1, 0).Coef, 2.0f);
    EXPECT_EQ(G(1, 0).CoefStart, 1);
    EXPECT_EQ(G(1, 0).StartTok, 3);
    EXPECT_EQ(G(1, 0).EndTok, 8);
    EXPECT_EQ(TermCount(1, 0), 2);
    EXPECT_EQ(TermCount(0, 0), 0);

    Parse({"+", "x", "+", "2", "(", "+", "x", "+", "1", ")"});
    EXPECT_EQ(G(1, 0).CoefStart, 3);
    EXPECT_EQ(TermCount(0, 0), 1);

    Parse({"+", "(", "+", "x", "+", "1", ")", "(", "+", "x", "-", "1", ")"});
    EXPECT_EQ(Levels(1).GroupCount, 1);
    EXPECT_EQ(G(1, 0).NextGroup, 1);
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(T0(0, 0, 1).Num, 1.0f);

    Parse({"+", "(", "+", "x", "-", "1", ")", "(", "+", "x", "+", "1", ")"});
    EXPECT_EQ(G(1, 1).Coef, -1.0f);
}

TEST_F(EngineTest, ParsesAbsoluteValueBars) {
    Parse({"+", "|", "+", "x", "-", "3", "|"});
    EXPECT_TRUE(G(1, 0).IsAbs);
    EXPECT_EQ(G(1, 0).Coef, 1.0f);
    EXPECT_EQ(G(1, 0).StartTok, 2);
    EXPECT_EQ(G(1, 0).EndTok, 7);
    EXPECT_EQ(TermCount(0, 0), 1);

    Parse({"-", "3", "|", "+", "x", "|"});
    EXPECT_EQ(G(1, 0).Coef, 3.0f);
    EXPECT_EQ(TermCount(0, 0), 0);
}

TEST_F(EngineTest, ParsesFractions) {
    Parse({"+", "x", "/", "2"});
    EXPECT_EQ(T0(0, 0, 1).Num, 1.0f);
    EXPECT_EQ(T0(0, 0, 1).Den, 2.0f);
    EXPECT_EQ(T0(0, 0, 1).Value, 0.5f);
    EXPECT_EQ(T0(0, 0, 1).VarText, "x/");
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "x");
    EXPECT_FALSE(T0(0, 0, 1).ParseFlagA || T0(0, 0, 1).ParseFlagB);

    // A second bar divides the denominator again; the letters stay in the numerator: y/2/2.
    Parse({"+", "y", "/", "2", "/", "2"});
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "y");
    EXPECT_EQ(T0(0, 0, 1).Den, 4.0f);

    Parse({"+", "3", "/", "x"});
    EXPECT_EQ(T0(0, 0, 1).Num, 3.0f);
    EXPECT_EQ(T0(0, 0, 1).DenVarText, "x");
    EXPECT_EQ(T0(0, 0, 1).VarText, "/x");
    EXPECT_TRUE(T0(0, 0, 1).ParseFlagA && T0(0, 0, 1).ParseFlagB);

    Parse({"+", "3/4", "x"});
    EXPECT_EQ(T0(0, 0, 1).Num, 3.0f);
    EXPECT_EQ(T0(0, 0, 1).Den, 4.0f);
    EXPECT_EQ(T0(0, 0, 1).SourceText, "3/4");
    EXPECT_EQ(T0(0, 0, 1).DenVarText, "x");
    EXPECT_TRUE(T0(0, 0, 1).ParseFlagA);

    // A power after the denominator's number is the denominator's; the fraction goes on only
    // when letters follow that power.
    struct PowerCase {
        Cells cells;
        const char* numVarText;
        const char* denVarText;
        bool stillBelow;
    };
    for (const auto& [cells, numVarText, denVarText, stillBelow] : std::vector<PowerCase>{
             {{"+", "x", "/", "2", "^", "2"}, "x", "^2", false},
             {{"+", "3", "^", "3", "/", "2", "^", "2"}, "^3", "^2", false},
             {{"+", "x", "/", "2", "^", "-", "2", "+", "1"}, "x", "^-2", false},
             {{"+", "x", "/", "2", "^", "2", "y"}, "x", "^2y", true},
         }) {
        Parse(cells);
        const TermRec& t = T0(0, 0, 1);
        EXPECT_EQ(t.NumVarText, numVarText) << denVarText;
        EXPECT_EQ(t.DenVarText, denVarText);
        EXPECT_EQ(t.Den, 2.0f) << denVarText;
        EXPECT_EQ(t.ParseFlagA && t.ParseFlagB, stillBelow) << denVarText;
    }
}

TEST_F(EngineTest, ParsesPowersOfGroupsAndNegativeExponents) {
    Parse({"+", "(", "+", "x", "+", "1", ")", "^", "2"});
    EXPECT_EQ(G(1, 0).Power, 2.0f);
    EXPECT_EQ(G(1, 0).AfterTok, 10);

    Parse({"+", "(", "+", "x", "+", "1", ")", "^", "-", "2", "+", "3"});
    EXPECT_EQ(G(1, 0).Power, -2.0f);
    EXPECT_EQ(G(1, 0).AfterTok, 11);
    EXPECT_EQ(TermCount(0, 0), 2);
    EXPECT_EQ(T0(0, 0, 2).Num, 3.0f);

    Parse({"+", "x", "^", "-", "2"});
    EXPECT_EQ(T0(0, 0, 1).Exps(2), -2.0f);
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "x^-2");

    // A group after a group's power is the product of the two, as after ")", and takes no term of
    // the level before it for its factor: 2(3)^2(4).
    Parse({"+", "2", "(", "+", "3", ")", "^", "2", "(", "+", "4", ")", "+", "5"});
    EXPECT_EQ(G(1, 0).Power, 2.0f);
    EXPECT_EQ(G(1, 0).NextGroup, 1);
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(T0(0, 0, 1).Num, 5.0f);

    // A power after a group's highlight is the group's: 2[(3)]^2.
    Parse({"+", "2", "[", "(", "+", "3", ")", "]", "^", "2"});
    EXPECT_EQ(G(1, 0).Power, 2.0f);
    EXPECT_EQ(T0(0, 0, 1).Exps(1), 1.0f);
}

// A group over a number, 2(4)/3: the factor before the group left the enclosing group for it, and the
// number below the bar divides that factor, not the term before it; a group after the number takes
// that factor, which does not leave the count a second time: two such terms in a row parse.
TEST_F(EngineTest, TheNumberBelowAGroupDividesTheGroupsFactor) {
    Parse({"+", "5", "+", "2", "(", "+", "4", ")", "/", "3"});
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(T0(0, 0, 1).Num, 5.0f);
    EXPECT_EQ(T0(0, 0, 1).Den, 1.0f);

    Parse({"+", "5", "-", "2", "(", "+", "4", ")", "/", "3", "(", "+", "1", ")"});
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(T0(0, 0, 1).Den, 1.0f);
    EXPECT_EQ(G(1, 0).Coef, -2.0f);
    EXPECT_EQ(G(1, 1).Coef, ToSingle(1.0 / 3));
    EXPECT_EQ(G(1, 1).CoefNum, -2.0f);
    EXPECT_EQ(G(1, 1).CoefDen, 3.0f);

    Parse({"+", "1", "(", "+", "1", ")", "/", "2", "(", "+", "1", ")",
           "+", "1", "(", "+", "1", ")", "/", "2", "(", "+", "1", ")"});
    EXPECT_EQ(TermCount(0, 0), 0);
    EXPECT_EQ(Levels(1).GroupCount, 3);
}

// Only a substitution writes a letter right after a group: it is a factor of its own, so that the
// group after it takes the letter, not a term before, for its factor: 6(0)[(3)]y(0)y.
TEST_F(EngineTest, ALetterAfterAGroupIsAFactorOfItsOwn) {
    Parse({"+", "6", "(", "+", "0", ")", "[", "(", "+", "3", ")", "]", "y", "(", "+", "0", ")", "y"});
    EXPECT_TRUE(GroupHasProduct(0, 0));
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(T0(0, 0, 1).Op, "*");
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "y");
    EXPECT_EQ(G(1, 2).CoefText, "y");
}

TEST_F(EngineTest, ParsesRootsAndLetterSlots) {
    Parse({"+", "2~3"});
    EXPECT_EQ(T0(0, 0, 1).Num, 2.0f);
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "~3");
    EXPECT_EQ(TryRadicalText, 1);

    Parse({"+", "x", "^", "2", "y", "z"});
    EXPECT_EQ(T0(0, 0, 1).Exps(1), 2.0f);
    EXPECT_EQ(T0(0, 0, 1).Exps(2), 2.0f);
    EXPECT_EQ(T0(0, 0, 1).Exps(3), 1.0f);
    EXPECT_EQ(T0(0, 0, 1).VarSlot, 4);
    EXPECT_EQ(T0(0, 0, 1).NumVarText, "x^2yz");
}

TEST_F(EngineTest, FractionCoefficientFollowsTheFractionSetting) {
    UseFraction = false;
    Parse({"+", "3/4", "(", "+", "x", ")"});
    EXPECT_EQ(G(1, 0).Coef, 3.0f);
    UseFraction = true;
    Parse({"+", "3/4", "(", "+", "x", ")"});
    EXPECT_EQ(G(1, 0).Coef, 0.75f);
    // A quotient without an end is the float of its 15-digit text, as the line writes it.
    const std::pair<const char*, double> fractions[] = {{"1/3", 1.0 / 3},
                                                        {"2/7", 2.0 / 7},
                                                        {"22/7", 22.0 / 7},
                                                        {"2.5/0.3", 2.5 / 0.3},
                                                        {"9749/4194", 9749.0 / 4194}};
    for (const auto& [text, quotient] : fractions) {
        Parse({"+", text, "(", "+", "x", ")"});
        EXPECT_EQ(G(1, 0).Coef, ToSingle(PlainText(quotient))) << text;
    }
}

TEST_F(EngineTest, ParsesTheRightSideOfAnEquation) {
    // Side 1 of an equation without brackets keeps the bounds the reset saw before the
    // normalisation moved the tokens up a cell.
    Parse({"+", "x", "=", "+", "3"}, 1);
    EXPECT_EQ(TermCount(0, 0), 1);
    EXPECT_EQ(Terms(1, 0, 0, 1).Num, 3.0f);
    EXPECT_EQ(G(0, 0).StartTok, 2);
    EXPECT_EQ(G(0, 0).EndTok, 5);
    Parse({"+", "x", "=", "+", "3"}, 0);
    EXPECT_EQ(G(0, 0).EndTok, 3);
    EXPECT_EQ(Terms(1, 0, 0, 1).Value, 0.0f);
}

TEST_F(EngineTest, ParserErrors) {
    EXPECT_THROW(Parse({")"}), RuntimeError);
    try {
        Parse({"+", "3", "/", "0"});
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kDivisionByZero);
    }
    Cells deep = {"+"};
    for (int i = 0; i < 21; ++i) deep.insert(deep.end(), {"(", "+", "x"});
    EXPECT_THROW(Parse(deep), RuntimeError);
}

TEST_F(EngineTest, EquationToSignedStringWritesEveryTermSigned) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2x+3=7", "+2/1x+3/1=+7/1"},
        {"y=-2x+1", "+1/1y=-2/1x+1/1"},
        {"x^2=4", "+1/1x^+2=+4/1"},
        {"0x=.5", "+0/1x=+.5/1"},
    };
    for (const auto& [equation, signedText] : cases) {
        test::ResetEngineState();
        SplitToTokens(equation);
        StepCount = 1;
        EXPECT_EQ(EquationToSignedString(), signedText) << equation;
        EXPECT_EQ(CurSide, 1);
        EXPECT_EQ(StepCount, 1);
    }
}

}  // namespace
}  // namespace oz
