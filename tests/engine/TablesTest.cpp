#include <iterator>
#include <memory>

#include "EngineTest.h"
#include "WorkingProblemWrites.h"
#include "engine/Parser.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;
using test::kMemberWrites;
using test::MemberCount;
using test::SetTokens;
using test::TokenList;

TEST_F(EngineTest, ClearProblemKeepsOrEmptiesTheStepStore) {
    Steps(2) = "x";
    StepExplains(2) = "why";
    StepCount = 3;
    InputChars(0) = "3";
    InputCharCount = 1;
    VarCount = 2;
    VarNames(1) = "x";
    HasEquals = RootOpen = true;
    AbsCount = 2;
    DenomParenDepth = 1;
    ClearProblem(false);
    EXPECT_EQ(Steps(2), "x");
    EXPECT_EQ(StepCount, 3);
    EXPECT_EQ(InputChars(0), "");
    EXPECT_EQ(InputCharCount, 0);
    EXPECT_EQ(VarCount, 0);  // not 1: CollectVariables sets that
    EXPECT_EQ(VarNames(1), "");
    EXPECT_FALSE(HasEquals || RootOpen);
    EXPECT_EQ(AbsCount, 0);
    EXPECT_EQ(DenomParenDepth, 0);

    ClearProblem(true);
    EXPECT_EQ(StepCount, 1);
    for (int i = 0; i <= 200; ++i) {
        EXPECT_EQ(Steps(i), "");
        EXPECT_EQ(StepExplains(i), "");
        EXPECT_EQ(StepTags(i), 99);
    }
}

// A member added to the working problem needs a write in WorkingProblemWrites.h, and then fails here
// until Reset resets it.
TEST(WorkingProblemTest, AResetProblemEqualsAFreshOneMemberByMember) {
    ASSERT_EQ(std::size(kMemberWrites), oz::testing::MemberCount<WorkingProblem>())
        << "a member has no write in the test";
    const auto fresh = std::make_unique<WorkingProblem>();
    const auto work = std::make_unique<WorkingProblem>();
    for (const auto& [name, write] : kMemberWrites) {
        write(*work);
        EXPECT_FALSE(*work == *fresh) << name << ": the comparison does not see the write";
        work->Reset();
        EXPECT_TRUE(*work == *fresh) << name << " is not reset";
    }
}

// What a worked equation leaves in every table goes with the reset too.
TEST_F(EngineTest, AResetAfterWorkEqualsAFreshProblem) {
    SplitToTokens("+2(x+3)^2-|x-1|*4/5=+x^2/7");
    for (int16_t side : {1, 0}) {
        CurSide = side;
        RecordStep(false, 0, false);
    }
    const auto fresh = std::make_unique<WorkingProblem>();
    ASSERT_FALSE(Work == *fresh);
    Work.Reset();
    EXPECT_TRUE(Work == *fresh);
}

TEST_F(EngineTest, StepStoreEndsAtIndex200) {
    Steps(200) = "last";
    EXPECT_THROW(Steps(201) = "past", RuntimeError);
}

TEST_F(EngineTest, ClearTermModelResetsOnlyTheRangeLastInUse) {
    // A record never reached holds what a reset writes, and no text.
    EXPECT_EQ(Terms(0, 3, 40, 90), TermRec{});
    EXPECT_EQ(Terms(0, 3, 40, 90).Den, 1.0f);
    EXPECT_EQ(Terms(0, 3, 40, 90).VarSlot, 1);
    EXPECT_EQ(Terms(0, 3, 40, 90).Exps(2), 1.0f);
    EXPECT_EQ(Terms(0, 3, 40, 90).Op, "");
    TermRec reset;
    ResetTerm(reset);
    EXPECT_EQ(reset, TermRec{});

    for (int t = 1; t <= 8; ++t) Terms(0, 0, 0, t).NumVarText = "old";
    TermCount(0, 0) = 3;
    ClearTermModel(false);
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(Terms(0, 0, 0, t).NumVarText, "") << t;
        EXPECT_EQ(Terms(0, 0, 0, t).Den, 1.0f);
        EXPECT_EQ(Terms(0, 0, 0, t).VarSlot, 1);
    }
    EXPECT_EQ(Terms(0, 0, 0, 8).NumVarText, "old");
    EXPECT_EQ(TermCount(0, 0), 0);
    EXPECT_EQ(Levels(0).Groups(0).NextGroup, -1);
}

// A group index handed on by reference can set the level's count back after the parse (a product's
// group set to 0): the next parse still starts from groups without terms, or "(1)" after a product
// would be read with a term left by the parse before.
TEST_F(EngineTest, ClearTermModelResetsEveryGroupAParseMadeWhateverTheCountSays) {
    const std::vector<std::string> line = {"+", "(", "+", "2", ")", "(", "+", "1", ")", "(",
                                           "+", "2", ")", "-", "(", "+", "2", ")", "(", "+",
                                           "2", ")", "(", "+", "2", ")", "(", "+", "1", ")"};
    SetTokens(line);
    BreakdownExpression();
    ASSERT_EQ(Levels(1).GroupCount, 6);
    Levels(1).GroupCount = 0;
    SetTokens(line);
    BreakdownExpression();
    EXPECT_EQ(TermCount(1, 6), 1);
}

// A caller may keep a record's reference across steps, and a group grows while it is kept:
// whatever it writes there is reset again.
TEST_F(EngineTest, ClearTermModelResetsARecordChangedThroughAKeptReference) {
    ClearTermModel(false);
    TermRec& kept = Terms(0, 0, 0, 3);
    Terms(0, 0, 0, 100).Num = 2;
    ClearTermModel(false);
    kept.Num = 5;
    kept.NumVarText = "x";
    ClearTermModel(false);
    EXPECT_EQ(Terms(0, 0, 0, 3).Num, 1.0f);
    EXPECT_EQ(Terms(0, 0, 0, 3).NumVarText, "");
}

// A wider reset reaches past a narrow one, and no further than its own range.
TEST_F(EngineTest, AWideResetReachesRecordsANarrowOneLeft) {
    for (int t : {4, 5, 14, 15}) {
        Terms(0, 3, 2, t).Den = 9;
        Terms(0, 3, 2, t).VarText = "y";
    }
    ClearTermModel(false);  // level 3, group 2: records 1 to 4
    EXPECT_EQ(Terms(0, 3, 2, 4).Den, 1.0f);
    EXPECT_EQ(Terms(0, 3, 2, 5).Den, 9.0f);
    ClearTermModel(true);  // records 1 to 14
    for (int t : {5, 14}) {
        EXPECT_EQ(Terms(0, 3, 2, t).Den, 1.0f) << t;
        EXPECT_EQ(Terms(0, 3, 2, t).VarText, "") << t;
    }
    EXPECT_EQ(Terms(0, 3, 2, 15).Den, 9.0f);
    EXPECT_EQ(Terms(0, 3, 2, 15).VarText, "y");
}

// A record written after a wide reset, or one past its range written before it, is reached by the
// next reset that covers it.
TEST_F(EngineTest, ANewProblemsResetStillReachesWhatWasWrittenAroundIt) {
    TermCount(0, 0) = 16;
    ClearTermModel(false);  // group 0: records 1 to 20
    Terms(0, 0, 0, 18).Num = 7;
    Terms(0, 0, 1, 2).Num = 5;
    ClearTermModel(true);  // both groups: records 1 to 14 only
    Terms(0, 0, 1, 2).Num = 6;
    TermCount(0, 0) = 16;
    ClearTermModel(false);
    EXPECT_EQ(Terms(0, 0, 0, 18).Num, 1.0f);
    EXPECT_EQ(Terms(0, 0, 1, 2).Num, 1.0f);
}

TEST_F(EngineTest, ClearTermModelSetsGroupBoundsBySide) {
    SetTokens({"+", "x", "=", "+", "3"});
    CurSide = 1;
    ClearTermModel(false);
    EXPECT_EQ(Levels(0).Groups(0).StartTok, 2);
    EXPECT_EQ(Levels(0).Groups(0).EndTok, 5);
    CurSide = 0;
    ClearTermModel(false);
    EXPECT_EQ(Levels(0).Groups(0).StartTok, 0);
    EXPECT_EQ(Levels(0).Groups(0).EndTok, 2);
}

TEST_F(EngineTest, TermModelBoundsRaiseSubscriptErrors) {
    EXPECT_THROW(Terms(2, 0, 0, 0), RuntimeError);
    EXPECT_THROW(Terms(0, 21, 0, 0), RuntimeError);
    EXPECT_THROW(Terms(0, 0, 51, 0), RuntimeError);
    EXPECT_THROW(Terms(0, 0, 0, 101), RuntimeError);
    EXPECT_THROW(Terms(0, 0, 0, 0).Exps(11), RuntimeError);
}

// Counts left past the tables by a parse that failed: the reset stays inside them and clears them.
TEST_F(EngineTest, TermModelResetStaysInsideTheTables) {
    Levels(0).GroupCount = 46;  // its reach of five more groups would pass group 50
    TermCount(1, 0) = 101;      // one past the last term, as a failed parse leaves it
    Terms(0, 1, 0, 100).Num = 7;
    EXPECT_NO_THROW(ClearTermModel(false));
    EXPECT_EQ(Levels(0).GroupCount, 0);
    EXPECT_EQ(TermCount(1, 0), 0);
    EXPECT_EQ(Terms(0, 1, 0, 100).Num, 1.0F);
}

TEST_F(EngineTest, CountTokensStopsAtTheFirstGap) {
    SetTokens({"+", "3", "", "x"});
    TokenCount = 5;
    CountTokens();
    EXPECT_EQ(TokenCount, 2);
    SetTokens({"", "+", "3"});
    CountTokens();
    EXPECT_EQ(TokenCount, 3);
}

// The "=" the count finds on its way is the first one before the gap; past the gap there is none.
TEST_F(EngineTest, CountTokensFindsTheFirstEqualsBeforeTheGap) {
    struct Case {
        std::vector<std::string> cells;
        int16_t equals;
        int16_t count;
    };
    const Case cases[] = {
        {{"", "+", "x", "=", "+", "3", "=", "4"}, 3, 8},
        {{"", "+", "x", "", "=", "3"}, 3, 3},
        {{"=", "+", "3"}, 0, 3},
        {{"", "+", "x"}, 3, 3},
    };
    for (const Case& c : cases) {
        SetTokens(c.cells);
        EXPECT_EQ(CountTokens(), c.equals) << c.cells.size();
        EXPECT_EQ(TokenCount, c.count) << c.cells.size();
    }
}

}  // namespace
}  // namespace oz
