// The absolute-value pass: each value between bars replaced by its magnitude, with the reason.
#include "SolveFixture.h"
#include "engine/TopicIds.h"
#include "runtime/ErrorOf.h"
#include "solver/AbsoluteValues.h"

namespace oz::test {
namespace {

TEST(AbsoluteValues, ValuesReplaceTheirBarsWithTheReason) {
    struct Case {
        std::string typed;
        std::vector<Step> expected;
    };
    const std::vector<Case> cases = {
        {"|-3/4|", {{"#3/4#", "Since -#3/4# < 0, the absolute value of -#3/4# is #3/4#."}}},
        {"|5|", {{"5", "Since 5 > 0, the absolute value of 5 is 5."}}},
        {"|0|", {{"0", "The absolute value of 0 is 0."}}},
        {"|-5|+3",
         {{"5+3", "Since -5 < 0, the absolute value of -5 is 5."},
          {"8", "Add 3 and 5 to form the new term (8)."}}},
        {"-|2-7|",
         {{"-|-5|", "Subtract 7 from 2 to form the new term (-5)."},
          {"-5", "Since -5 < 0, the absolute value of -5 is 5."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordTypedProblem(120, c.typed);
        ReduceAbsoluteValues();
        EXPECT_EQ(RecordedSteps(), c.expected);
    }
}

// The absolute-value topic worked whole; a product with a value between bars waits for the bars
// to be replaced.
TEST(AbsoluteValues, WholeSolves) {
    ExpectSolves({
        {120, "|-3/4|", {{"#3/4#", "Since -#3/4# < 0, the absolute value of -#3/4# is #3/4#."}}},
        {120,
         "|2-7|*3",
         {{"|-5|*3", "Subtract 7 from 2 to form the new term (-5)."},
          {"5*3", "Since -5 < 0, the absolute value of -5 is 5."},
          {"15", "Multiply 5 by 3 using the order of operations."}}},
        {120,
         "-|4-9|*2+1",
         {{"-|-5|*2+1", "Subtract 9 from 4 to form the new term (-5)."},
          {"-5*2+1", "Since -5 < 0, the absolute value of -5 is 5."},
          {"-10+1", "Multiply 5 by 2 using the order of operations."},
          {"-9", "Add 1 and -10 to form the new term (-9)."}}},
    });
}

// A fraction left without its denominator (a line the key filter keeps Solve off for) is no
// factor of a product between bars: it ends in the format error, not in a step the paper cannot
// draw.
TEST(AbsoluteValues, AFractionWithoutItsDenominatorIsNoFactor) {
    for (const char* typed : {"|7/8888.8*788/", "|7/8*3/"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(ErrorOf([&] { Solve(kTopicAbsoluteValues, typed); }), kTypeMismatch);
    }
}

}  // namespace
}  // namespace oz::test
