// The absolute-value pass: each value between bars replaced by its magnitude, with the reason.
#include "SolveFixture.h"
#include "StepTexts.h"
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
        // Every pair of a product in a later pair of bars is multiplied there, not added to what
        // the bars before it hold.
        {120,
         "|1*1|-|0*1*1|",
         {{"|1|-|0*1*1|", "Multiply 1 by 1 using the order of operations."},
          {"|1|-|0*1|", "Multiply 0 by 1 using the order of operations."},
          {"|1|-|0|", "Multiply 0 by 1 using the order of operations."},
          {"1-|0|", "Since 1 > 0, the absolute value of 1 is 1."},
          {"1-0", "The absolute value of 0 is 0."},
          {"1", "Add 0 and 1 to form the new term (1)."}}},
        {120,
         "|1*1|-|2*1*3|",
         {{"|1|-|2*1*3|", "Multiply 1 by 1 using the order of operations."},
          {"|1|-|2*3|", "Multiply 2 by 1 using the order of operations."},
          {"|1|-|6|", "Multiply 2 by 3 using the order of operations."},
          {"1-|6|", "Since 1 > 0, the absolute value of 1 is 1."},
          {"1-6", "Since 6 > 0, the absolute value of 6 is 6."},
          {"-5", "Subtract 6 from 1 to form the new term (-5)."}}},
    });
}

// A factor written against an absolute value multiplies it: 2|-3| is 6, not the number 23.
TEST(AbsoluteValues, FactorBeforeTheBarsMultipliesTheValue) {
    const char* const threeIsThree = "Since -3 < 0, the absolute value of -3 is 3.";
    const char* const twoByThree = "Multiply 2 by 3 using the order of operations.";
    ExpectSolves({
        {81, "2|-3|", {{"2*3", threeIsThree}, {"6", twoByThree}}},
        {81, "-2|-3|", {{"-2*3", threeIsThree}, {"-6", twoByThree}}},
        {121,
         "4-2|-3|",
         {{"4-2*3", threeIsThree},
          {"4-6", twoByThree},
          {"-2", "Subtract 6 from 4 to form the new term (-2)."}}},
        {121,
         "1/2|-3|",
         {{"#1/2#*3", threeIsThree}, {"#3/2#", "Multiply #1/2# by 3 using the order of operations."}}},
        {120,
         "2|x-5|",
         {{"2|-4|", "Combine 1 and -5 to form the new term (-4)."},
          {"2*4", "Since -4 < 0, the absolute value of -4 is 4."},
          {"8", "Multiply 2 by 4 using the order of operations."}}},
        {120, "x|-3|", {{"x*3", threeIsThree}, {"3x", "Multiply x by 3 using the order of operations."}}},
        // A group of several terms before the bars is worked out first, not opened into a sum.
        {121,
         "(1+1)|-3|",
         {{"(1+1)*3", threeIsThree},
          {"(2)(3)", "Add 1 and 1 to form the new term (2)."},
          {"(6)", "Multiply the 2 by 3 to form the new term (6)."},
          {"6", "Remove the parenthesis."}}},
        {121, "(2)|-3|", {{"2|-3|", "Remove the parenthesis."}, {"2*3", threeIsThree}, {"6", twoByThree}}},
    });
}

// What follows the closing bar is a factor or the power of the value, never a term added on.
TEST(AbsoluteValues, FactorOrPowerAfterTheBarsActsOnTheValue) {
    const char* const threeIsThree = "Since -3 < 0, the absolute value of -3 is 3.";
    ExpectSolves({
        {81, "|-3|2", {{"3*2", threeIsThree}, {"6", "Multiply 3 by 2 using the order of operations."}}},
        {120,
         "|x-5|3",
         {{"|-4|*3", "Combine 1 and -5 to form the new term (-4)."},
          {"4*3", "Since -4 < 0, the absolute value of -4 is 4."},
          {"12", "Multiply 4 by 3 using the order of operations."}}},
        {120, "|-3|x", {{"3*x", threeIsThree}, {"3x", "Multiply 3 by x using the order of operations."}}},
        {81,
         "|-3||-2|",
         {{"3*|-2|", threeIsThree},
          {"3*2", "Since -2 < 0, the absolute value of -2 is 2."},
          {"6", "Multiply 3 by 2 using the order of operations."}}},
        {81, "(|-3|)", {{"(3)", threeIsThree}, {"3", "Remove the parenthesis."}}},
        {81,
         "2|-3|^2",
         {{"2*3^2^", threeIsThree},
          {"2*3*3", kRemoveExponents},
          {"6*3", "Multiply 2 by 3 using the order of operations."},
          {"18", "Multiply 6 by 3 using the order of operations."}}},
        {81,
         "-|-3|^2",
         {{"-3^2^", threeIsThree},
          {"-3*3", kRemoveExponents},
          {"-9", "Multiply 3 by 3 using the order of operations."}}},
        {81,
         "|-2|^3",
         {{"2^3^", "Since -2 < 0, the absolute value of -2 is 2."},
          {"2*2*2", kRemoveExponents},
          {"4*2", "Multiply 2 by 2 using the order of operations."},
          {"8", "Multiply 4 by 2 using the order of operations."}}},
        // The power raises the whole fraction.
        {81,
         "|-1/2|^2",
         {{"(#1/2#)^2^", "Since -#1/2# < 0, the absolute value of -#1/2# is #1/2#."},
          {"(#1/2#)(#1/2#)",
           "Expand the term out by replacing it with the same number of factors as the power it is raised "
           "to."},
          {"(#1/4#)", "Multiply the #1/2# by #1/2# to form the new term (#1/4#)."},
          {"#1/4#", "Remove the parenthesis."}}},
        // A group after the bars is worked once the bars have given their value.
        {121,
         "|-3|(1+1)",
         {{"3(1+1)", threeIsThree},
          {"3(2)", "Add 1 and 1 to form the new term (2)."},
          {"(6)", "Multiply the 3 by the term inside the parenthesis."},
          {"6", "Remove the parenthesis."}}},
    });
}

TEST(AbsoluteValues, AbsoluteValueReplacesItsOwnBars) {
    RecordTypedProblem(120, "|-2|+|-3|");
    ReduceAbsoluteValue(1);
    EXPECT_EQ(JoinTokens(), "+|-2|+3");
    EXPECT_EQ(StepExplains(StepCount - 1), "Since -3 < 0, the absolute value of -3 is 3.");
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
