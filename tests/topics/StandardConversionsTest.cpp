/*
 * Checks the standard unit converters. Each one writes a fact pair, an instruction pair and a
 * result pair; the two-stage ones chain two conversions and end with a pair that relates the
 * original input to the final unit. The bool argument seen here chooses between a standalone run,
 * which restates the input and draws, and a reuse inside another solution, which appends after the
 * caller's pairs without drawing and returns the value it shows. Results follow the RoundDigits
 * passed to SolveWith, except where a row notes otherwise.
 */
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/StandardConversions.h"

namespace oz::test {
namespace {

const StepPair kInchesInFoot{"There are 12 inches in a foot.", "12 inches = 1 foot"};
const StepPair kFeetInYard{"There are 3 feet in a yard.", "3 feet = 1 yard"};

// The value returned is the one shown, so 18 / 12 = 1.5 comes back as 1.5.
TEST(InchesToFeet, DividesByTwelveRoundedAndReturnsWhatItShows) {
    // Captured by reference so that the value returned from inside the solver can be checked after
    // SolveWith.
    double v = 0;
    EXPECT_EQ(SolveWith([&] { v = InchesToFeet("18", true); }),
              (StepList{{"18", ""},
                        kInchesInFoot,
                        {"To convert inches to feet, divide the number of inches (18) by 12:",
                         "Dividing by 12 will convert inches to feet."},
                        {"18 inches = 1.5 feet", "Inches converted to feet."}}));
    EXPECT_EQ(v, 1.5);

    // Reused inside another solution: no restatement, no drawing, pairs follow the caller's.
    testing::RecordingPaper paper;
    // Three round digits; setting StepCount to 5 makes it look as though the caller has already
    // written pairs 1 to 4.
    StartSolve(3);
    StepCount = 5;
    // 5 / 12 = 0.41666 shows and returns as 0.417 at three digits.
    EXPECT_EQ(InchesToFeet("5", false), 0.417);
    // The fact, instruction and result pairs land at 5, 6 and 7, and StepCount points past them.
    EXPECT_EQ(StepCount, 8);
    EXPECT_EQ(Steps(7), "5 inches = 0.417 feet");
    // The reused form draws nothing; the calling solution does the drawing.
    EXPECT_EQ(CheckMarks(paper), 0);
}

// 5 / 12 shows as 0.42 feet, and the second stage divides that shown 0.42 by 3, which gives 0.14.
TEST(InchesToYards, ConvertsInTwoStagesFromTheRoundedFeet) {
    EXPECT_EQ(
        SolveWith([] { InchesToYards("5"); }),
        (StepList{{"5", ""},
                  {"To convert inches to yards, first convert inches to feet:",
                   "Convert inches to feet, then convert feet to yards."},
                  kInchesInFoot,
                  {"To convert inches to feet, divide the number of inches (5) by 12:",
                   "Dividing by 12 will convert inches to feet."},
                  {"5 inches = 0.42 feet", "Inches converted to feet."},
                  kFeetInYard,
                  {"To convert feet to yards, divide the number of feet (0.42) by 3:",
                   "Dividing by 3 will convert feet to yards."},
                  {"0.42 feet = 0.14 yards", "Convert feet to yards."},
                  {"5 inches = 0.14 yards", "Substitute the number of inches back into the equation."}}));
}

// 2 * 3 = 6 feet, then 6 * 12 = 72 inches; the chain ends by relating yards directly to inches.
TEST(YardsToInches, GoesThroughFeet) {
    EXPECT_EQ(
        SolveWith([] { YardsToInches("2"); }),
        (StepList{{"2", ""},
                  {"To convert yards to inches, first convert yards to feet:",
                   "Convert yards to feet, then convert feet to inches."},
                  kFeetInYard,
                  {"To convert yards to feet, multiply the number of yards (2) by 3:",
                   "Multiplying by 3 will convert yards to feet."},
                  {"2 yards = 6 feet", "Yards converted to feet."},
                  kInchesInFoot,
                  {"To convert feet to inches, multiply the number of feet (6) by 12:",
                   "Multiplying by 12 will convert feet to inches."},
                  {"6 feet = 72 inches", "Feet converted to inches."},
                  {"2 yards = 72 inches", "Substitute the number of yards into the original equation."}}));
}

// 32 / 16 = 2 lb, then 2 / 2000 = 0.001 T. The second stage starts straight at its fact pair, and
// the spacing in each result line is pinned exactly as written.
TEST(OuncesToTons, ChainsTwoConvertersWithoutAnIntroductionForTheSecond) {
    const StepPair ouncesInPound{"There are 16 ounces (oz) in a pound (lb):", "16 ounces = 1 pound"};
    const StepPair poundsInTon{"There are 2000 pounds (lb) in a ton (T):", "2000 pounds = 1 ton"};
    EXPECT_EQ(
        SolveWith([] { OuncesToTons("32"); }),
        (StepList{{"32", ""},
                  {"To convert from ounces (oz) to tons (T):",
                   "First convert ounces to pounds, then convert pounds to tons."},
                  {"First, convert from ounces (oz) to pounds (lb):", "Convert ounces to pounds."},
                  ouncesInPound,
                  {"Divide the number of ounces (32) by 16:", "Dividing by 16 converts ounces to pounds."},
                  {"32 oz = 2 lb", "Ounces converted to pounds."},
                  poundsInTon,
                  {"Divide the number of pounds (2) by 2000:", "Dividing by 2000 converts pounds to tons."},
                  {"2lb = 0.001 T", "Pounds converted to tons."},
                  {"32 oz = 0.001 T", "Ounces converted to tons."}}));
    // The reverse chain: 3 * 2000 = 6000 lb, then 6000 * 16 = 96000 oz.
    EXPECT_EQ(
        SolveWith([] { TonsToOunces("3"); }),
        (StepList{
            {"3", ""},
            {"To convert from tons (T) to ounces (oz):",
             "First convert tons to pounds, then convert pounds to ounces."},
            {"First, convert from tons (T) to pounds (lb):", "Convert tons to pounds."},
            poundsInTon,
            {"Multiply the number of tons (3) by 2000:", "Multiplying by 2000 converts tons to pounds."},
            {"3T = 6000 lb", "Tons converted to pounds."},
            ouncesInPound,
            {"Multiply the number of pounds (6000) by 16:", "Multiplying by 16 converts pounds to ounces."},
            {"6000 lb = 96000 oz", "Pounds converted to ounces."},
            {"3 T = 96000 oz", "Tons converted to ounces."}}));
}

// Each converter's fact, instruction and result, which carry its factor and its rounding.
TEST(StandardConverters, ResultOfEveryConverter) {
    // convert takes one text. The one-argument converters fit directly, and those taking a bool
    // are adapted by reused.
    struct Case {
        std::function<void(const std::string&)> convert;
        const char* input;
        int roundDigits;
        StepPair fact;
        StepPair instruction;
        StepPair result;
    };
    // Adapts a converter taking (text, bool) into a one-argument call that passes true, the
    // standalone form that restates and draws.
    const auto reused = [](double (*f)(const std::string&, bool)) {
        return [f](const std::string& p) { f(p, true); };
    };
    const StepPair feetInMile{"There are 5280 feet in a mile.", "5280 feet = 1 mile"};
    const StepPair yardsInMile{"There are 1760 yards in a mile.", "1760 yards = 1 mile"};
    const StepPair ouncesInPound{"There are 16 ounces (oz) in a pound (lb):", "16 ounces = 1 pound"};
    const StepPair poundsInTon{"There are 2000 pounds (lb) in a ton (T):", "2000 pounds = 1 ton"};
    // Traces: 1.5 * 12 = 18. 1 / 3 is written to fifteen digits even at a setting of 4. 100 / 5280
    // = 0.018939 and 100 / 1760 = 0.056818 show five decimals even at a setting of 2. 10 / 16 =
    // 0.625 shows as 0.6 at one digit. 0.33 * 16 = 5.28. 0.0001 * 2000 = 0.2.
    const Case cases[] = {
        {FeetToInches,
         "1.5",
         2,
         kInchesInFoot,
         {"To convert feet to inches, multiply the number of feet (1.5) by 12:",
          "Multiplying by 12 will convert feet to inches."},
         {"1.5 feet = 18 inches", "Feet converted to inches."}},
        // Unrounded whatever the setting.
        {FeetToYards,
         "1",
         4,
         kFeetInYard,
         {"To convert feet to yards, divide the number of feet (1) by 3:",
          "Dividing by 3 will convert feet to yards."},
         {"1 feet = 0.333333333333333 yards", "Feet converted to yards."}},
        {FeetToMiles,
         "100",
         2,
         feetInMile,
         {"To convert feet to miles, divide the number of feet (100) by 5280:",
          "Dividing by 5280 will convert feet to miles."},
         {"100 feet = 0.01894 miles", "Feet converted to miles."}},
        {reused(YardsToFeet),
         "2.5",
         2,
         kFeetInYard,
         {"To convert yards to feet, multiply the number of yards (2.5) by 3:",
          "Multiplying by 3 will convert yards to feet."},
         {"2.5 yards = 7.5 feet", "Yards converted to feet."}},
        {YardsToMiles,
         "100",
         2,
         yardsInMile,
         {"To convert yards to miles, divide the number of yards (100) by 1760:",
          "Dividing by 1760 will convert yards to miles."},
         {"100 yards = 0.05682 miles", "Yards converted to miles."}},
        {reused(MilesToFeet),
         "2",
         2,
         feetInMile,
         {"To convert miles to feet, multiply the number of miles (2) by 5280:",
          "Multiplying by 5280 will convert miles to feet."},
         {"2 miles = 10560 feet", "Miles converted to feet."}},
        {MilesToYards,
         "0.5",
         2,
         yardsInMile,
         {"To convert miles to yards, multiply the number of miles (0.5) by 1760:",
          "Multiplying by 1760 will convert miles to yards."},
         {"0.5 miles = 880 yards", "Miles converted to yards."}},
        {reused(OuncesToPounds),
         "10",
         1,
         ouncesInPound,
         {"Divide the number of ounces (10) by 16:", "Dividing by 16 converts ounces to pounds."},
         {"10 oz = 0.6 lb", "Ounces converted to pounds."}},
        {reused(PoundsToOunces),
         "0.33",
         2,
         ouncesInPound,
         {"Multiply the number of pounds (0.33) by 16:", "Multiplying by 16 converts pounds to ounces."},
         {"0.33 lb = 5.28 oz", "Pounds converted to ounces."}},
        {reused(PoundsToTons),
         "4000",
         2,
         poundsInTon,
         {"Divide the number of pounds (4000) by 2000:", "Dividing by 2000 converts pounds to tons."},
         {"4000lb = 2 T", "Pounds converted to tons."}},
        {reused(TonsToPounds),
         "0.0001",
         1,
         poundsInTon,
         {"Multiply the number of tons (0.0001) by 2000:", "Multiplying by 2000 converts tons to pounds."},
         {"0.0001T = 0.2 lb", "Tons converted to pounds."}},
    };
    // Every row expects exactly four pairs: the restatement, then the row's fact, instruction and
    // result.
    for (const Case& c : cases) {
        EXPECT_EQ(SolveWith([&] { c.convert(c.input); }, c.roundDigits),
                  (StepList{{c.input, ""}, c.fact, c.instruction, c.result}))
            << c.result.line;
    }
}

// 100000 / 12 = 8333.333 shows as 8333.33 at two digits, and 8333.33 / 5280 = 1.578282 then
// finishes at five places as 1.57828.
TEST(InchesToMiles, FinishesWithFiveDecimalPlaces) {
    const StepList steps = SolveWith([] { InchesToMiles("100000"); });
    // Nine pairs in all; only the feet-to-miles stage and the closing pair are pinned.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[6],
              (StepPair{"To convert from feet to miles, divide the number of feet (8333.33) by 5280:",
                        "Dividing by 5280 will convert feet to miles."}));
    EXPECT_EQ(steps[7], (StepPair{"8333.33 feet = 1.57828 miles", "Convert feet to miles."}));
    EXPECT_EQ(steps[8], (StepPair{"100000 inches = 1.57828 miles",
                                  "Substitute the number of inches back into the equation."}));
    // 2 * 5280 = 10560 feet, and 10560 * 12 = 126720 inches.
    EXPECT_EQ(
        SolveWith([] { MilesToInches("2"); }).back(),
        (StepPair{"2 miles = 126720 inches", "Substitute the number of miles into the original equation."}));
}

// Both an empty text and one with two decimal points fail to read as a number.
TEST(StandardConverters, ATextThatIsNotANumberIsATypeMismatch) {
    EXPECT_EQ(ErrorOf([] { FeetToInches(""); }), kTypeMismatch);
    EXPECT_EQ(ErrorOf([] { InchesToYards("1.2.3"); }), kTypeMismatch);
}

}  // namespace
}  // namespace oz::test
