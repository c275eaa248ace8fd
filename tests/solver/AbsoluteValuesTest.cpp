// The absolute-value pass: each value between bars replaced by its magnitude, with the reason.
#include "SolveFixture.h"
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

}  // namespace
}  // namespace oz::test
