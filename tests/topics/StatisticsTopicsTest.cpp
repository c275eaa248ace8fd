/*
 * Checks the statistics solvers: the quadrant of a point, and the mean, median, range and mode of
 * a comma-separated list. Each test builds the whole expected step list, restatement first, and
 * runs the solver through SolveWith on a fresh store and paper. Heading and rule pairs that recur
 * across cases are kept as constants. The last test checks that an item which can't be read as a
 * number raises kTypeMismatch, whereas CalcMode compares items as text and so accepts empty ones.
 */
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/StatisticsTopics.h"

namespace oz::test {
namespace {

// The sign of each coordinate chooses the verdict. The nine cases cover the four quadrants, the
// four half-axes and the origin.
TEST(FindQuadrant, NamesTheQuadrantOrAxisOfEveryPoint) {
    struct Case {
        const char* x;
        const char* y;
        StepPair verdict;
    };
    const Case cases[] = {
        {"3", "4", {"Both coordinates are positive - Quadrant I", "Both coordinates are greater than 0."}},
        {"-3",
         "4",
         {"The first coordinate is negative, the second is positive - Quadrant II.",
          "The first coordinate is less than 0, and the second is greater than 0."}},
        {"-3", "-4", {"Both coordinates are negative - Quadrant III", "Both coordinates are less than 0."}},
        {"3",
         "-4",
         {"The first coordinate is positive, the second is negative - Quadrant IV.",
          "The first coordinate is greater than 0, and the second is less than 0."}},
        {"2.5",
         "0",
         {"The point is located along the axis between Quadrant I and IV",
          "The first coordinate is greater than 0, and the second is 0."}},
        {"-1",
         "0",
         {"The point is located along the axis between Quadrant II and III",
          "The first coordinate is less than 0, and the second is 0."}},
        {"0",
         "7",
         {"The point is located along the axis between Quadrant I and II",
          "The first coordinate is 0, and the second is greater than 0."}},
        {"0",
         "-2",
         {"The point is located along the axis between Quadrant III and IV",
          "The first coordinate is 0, and the second is less than 0."}},
        {"0",
         "0",
         {"The point is located at the origin.", "The origin of the graph is located at point (0,0)."}},
    };
    for (const Case& c : cases) {
        // std::string copies, so that the expected texts can be joined with +.
        const std::string x = c.x, y = c.y;
        // The restatement puts a space on each side of the comma, and the heading repeats it.
        const StepList expected{
            {"(" + x + " , " + y + ")", ""},
            {"Point (" + x + " , " + y + ") is located:",
             "The location of the point is detemined by the coordinates and whether each is positive or "
             "negative."},
            c.verdict,
        };
        EXPECT_EQ(SolveWith([&] { FindQuadrant(x, y); }), expected) << x << "," << y;
    }
}

const StepPair kMeanHeading{"Add all the numbers then divide by the amount of numbers:",
                            "The mean of a group of numbers is the average of that group."};

TEST(CalcMean, AddsThenDividesAndRoundsTheAverage) {
    struct Case {
        const char* list;
        StepList expected;
    };
    // Traces: 1 + 2 + 4 = 7 and 7 / 3 = 2.333, which shows as 2.33; 3 - 2 + 4 = 5 and 5 / 3 shows
    // as 1.67; 3 - 2 = 1 and 1 / 2 = 0.5. The divisor is always the item count.
    const Case cases[] = {
        {"1,2,4",
         {{"1,2,4", ""},
          kMeanHeading,
          {"Average = #1+2+4 / 3#", "There are 3 numbers, so add all the numbers and divide by 3"},
          {"Average = #7 / 3#", "Add all the numbers in the numerator."},
          {"Average = 2.33", "Divide to find the average."}}},
        // Typed plus signs go, and a negative item reads as a subtraction.
        {"3,-2,+4",
         {{"3,-2,+4", ""},
          kMeanHeading,
          {"Average = #3-2+4 / 3#", "There are 3 numbers, so add all the numbers and divide by 3"},
          {"Average = #5 / 3#", "Add all the numbers in the numerator."},
          {"Average = 1.67", "Divide to find the average."}}},
        {"3,-2",
         {{"3,-2", ""},
          kMeanHeading,
          {"Average = #3-2 / 2#", "There are 2 numbers, so add all the numbers and divide by 2"},
          {"Average = #1 / 2#", "Add all the numbers in the numerator."},
          {"Average = 0.5", "Divide to find the average."}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SolveWith([&] { CalcMean(c.list); }), c.expected) << c.list;
}

const StepPair kMedianHeading{
    "To determine the median, arrange the numbers from smallest to largest:",
    "The median of a group of numbers is the number in the middle of that group after it is arranged from "
    "smallest to largest."};
// Both the odd and the even rule are written for every list, before its count is judged.
const StepPair kOddRule{
    "If the amount of numbers is odd, the median is the number in the middle.",
    "If there are an odd amount of numbers, an equal amount of numbers fall on both sides of the median."};
const StepPair kEvenRule{"If the amount is even, the median is the average of the two middle numbers.",
                         "The average of two numbers is the sum divided by 2."};

// n is the item count and median is the middle item, written as it appears after sorting.
StepList OddMedian(const std::string& list, const std::string& sorted, int n, const std::string& median) {
    return {{list, ""},
            kMedianHeading,
            {sorted, "Arranged from smallest to largest."},
            kOddRule,
            kEvenRule,
            {"There is an odd amount of numbers: " + std::to_string(n),
             "The sum of the numbers does not divide evenly."},
            {"The median is " + median, "Determine the median."}};
}

TEST(CalcMedian, SortsAndTakesTheMiddle) {
    // 1 2 3 4 is even, so the two middle items 2 and 3 are averaged to give 2.5.
    EXPECT_EQ(
        SolveWith([] { CalcMedian("4,1,3,2"); }),
        (StepList{{"4,1,3,2", ""},
                  kMedianHeading,
                  {"1 2 3 4", "Arranged from smallest to largest."},
                  kOddRule,
                  kEvenRule,
                  {"There is an even amount of numbers: 4", "The sum of the numbers divides evenly by 2."},
                  {"Take the average of the two middle numbers: 2 and 3",
                   "The average is the sum of the two middle numbers divided by 2."},
                  {"The median is 2.5", "Determine the median."}}));
    // 5,1,3 sorts to 1 3 5, and the middle item 3 is the median.
    EXPECT_EQ(SolveWith([] { CalcMedian("5,1,3"); }), OddMedian("5,1,3", "1 3 5", 3, "3"));
    // A single item is its own sorted list and its own median, with a count of 1.
    EXPECT_EQ(SolveWith([] { CalcMedian("7"); }), OddMedian("7", "7", 1, "7"));
    // Equal values keep the order the exchange sort gives them, which is not the typed order.
    EXPECT_EQ(SolveWith([] { CalcMedian("2,2.0,1"); }), OddMedian("2,2.0,1", "1 2.0 2", 3, "2.0"));
}

// The definition spans two pairs that share one explanation, followed by the subtraction and the
// result.
StepList Range(const std::string& list, const std::string& difference, const std::string& range) {
    const std::string why =
        "To find the range, determine the largest and smallest numbers in the group and subtract.";
    return {{list, ""},
            {"The range of a group of numbers is the difference between the largest", why},
            {"and smallest numbers in that group.", why},
            {difference, "Subtract the smallest number from the largest."},
            {"The range is " + range + ".", "Calculate the range."}};
}

// Negative items are parenthesized in the subtraction. Traces: 5 - (-3) = 8; for -5 and -3 the
// largest is -3, so (-3) - (-5) = 2; 1.5 - 0.25 = 1.25.
TEST(CalcRange, SubtractsTheSmallestFromTheLargestWithNegativesInParentheses) {
    EXPECT_EQ(SolveWith([] { CalcRange("5,-3,2"); }), Range("5,-3,2", "5 - (-3)", "8"));
    EXPECT_EQ(SolveWith([] { CalcRange("-5,-3"); }), Range("-5,-3", "(-3) - (-5)", "2"));
    EXPECT_EQ(SolveWith([] { CalcRange("1.5,0.25"); }), Range("1.5,0.25", "1.5 - 0.25", "1.25"));
}

const StepPair kModeHeading{"The mode is the number (or numbers) that occurs most often in a group.",
                            "Count the occurrence of each number in the group:"};

TEST(CalcMode, FindsOneModeSeveralOrNone) {
    struct Case {
        const char* list;
        StepPair first;
        StepPair second;
    };
    // Only its explanation is used; each no-mode case writes its own line with the shared count.
    const StepPair noModeYet{
        "", "To find a mode, one or more of the numbers have to occur more than at least one number."};
    const StepPair noMode{"There is no mode.", "A mode could not be calculate from the given numbers."};
    // Traces: in 1,2,2,3 only 2 occurs twice. In 1,1,2,2,3 both 1 and 2 occur twice. When every
    // item occurs equally often, once in 1,2,3 or three times in 4,4,4, there is no mode. In
    // 5,,,5,1 both "5" and the empty item occur twice, which gives "5, ".
    const Case cases[] = {
        {"1,2,2,3",
         {"2 occurs the most (2 times):", "One mode has been found."},
         {"Mode: 2", "The mode of the given group of numbers."}},
        {"1,1,2,2,3",
         {"There are 2 modes, each occuring 2 times:", "Mulitple modes have been calculated."},
         {"1, 2", "Modes of the given group of numbers."}},
        {"1,2,3", {"Each number occurs the same number of times (1).", noModeYet.explain}, noMode},
        {"4,4,4", {"Each number occurs the same number of times (3).", noModeYet.explain}, noMode},
        // Texts are compared as typed: 2.0 is not another 2.
        {"2,2.0,2",
         {"2 occurs the most (2 times):", "One mode has been found."},
         {"Mode: 2", "The mode of the given group of numbers."}},
        // Items are never read as numbers, so an empty one counts like any other.
        {"5,,,5,1",
         {"There are 2 modes, each occuring 2 times:", "Mulitple modes have been calculated."},
         {"5, ", "Modes of the given group of numbers."}},
    };
    for (const Case& c : cases) {
        // The four pairs are always the restatement, the heading, then the case's count pair and
        // verdict pair.
        EXPECT_EQ(SolveWith([&] { CalcMode(c.list); }),
                  (StepList{{c.list, ""}, kModeHeading, c.first, c.second}))
            << c.list;
    }
}

TEST(Statistics, AnItemThatIsNotANumberIsATypeMismatch) {
    // Unlike CalcMode, CalcMean reads each item as a number, so the empty middle item fails.
    EXPECT_EQ(ErrorOf([] { CalcMean("1,,2"); }), kTypeMismatch);
    // A lone minus sign is not a number.
    EXPECT_EQ(ErrorOf([] { CalcMedian("3,-"); }), kTypeMismatch);
    // A trailing comma leaves an empty last item.
    EXPECT_EQ(ErrorOf([] { CalcRange("4,2,"); }), kTypeMismatch);
    // An empty coordinate also fails, even though the other one is valid.
    EXPECT_EQ(ErrorOf([] { FindQuadrant("", "2"); }), kTypeMismatch);
}

}  // namespace
}  // namespace oz::test
