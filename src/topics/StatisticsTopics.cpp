/*
 * Answers five small topics, and each writes its step pairs and then draws them. The first finds
 * the quadrant of a point from its two coordinates; the others find the mean, median, range and
 * mode of a comma-separated list. The list topics split the typed text at commas and keep each
 * item as typed. Values are read with NumberOf where arithmetic or ordering needs them, while mode
 * compares the texts themselves. Median and range order the items with one shared exchange sort
 * and reach them through ItemAt, so a position outside the list raises a subscript error.
 */
#include "topics/StatisticsTopics.h"

#include <string>
#include <vector>

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "topics/TopicFrame.h"

namespace oz {

namespace {

using Items = std::vector<std::string>;

// Items are addressed the way a split list is: a position outside it is a subscript error.
const std::string& ItemAt(const Items& items, long i) {
    // An empty list makes every index fail, including the 0 and -1 that median and range compute.
    if (i < 0 || i >= static_cast<long>(items.size())) Raise(kSubscriptOutOfRange);
    return items[static_cast<size_t>(i)];
}

// The exchange sort whose outcome fixes the order of equal values (2 and 2.0): the running item
// swaps with every item that should stand after it.
void ExchangeSort(Items& items, bool descending) {
    // Trace for 3,1,2 ascending: after the first pass the list is still 3,1,2, after the second
    // 1,3,2, and after the third 1,2,3. After each pass the items up to the current slot are in
    // order.
    for (auto& slot : items) {
        std::string cur = slot;
        for (auto& other : items) {
            // Values are read again for every comparison, so a non-numeric item raises type
            // mismatch during the sort.
            const double a = NumberOf(cur);
            const double b = NumberOf(other);
            if (descending ? a > b : a < b) std::swap(cur, other);
        }
        slot = cur;
    }
}

std::string Count(size_t n) {
    return std::to_string(n);
}

}  // namespace

void FindQuadrant(const std::string& X, const std::string& Y) {
    const double x = NumberOf(X);
    const double y = NumberOf(Y);
    AddStep("(" + X + " , " + Y + ")", "");
    AddStep("Point (" + X + " , " + Y + ") is located:",
            "The location of the point is detemined by the coordinates and whether each is positive or "
            "negative.");

    struct Row {
        bool holds;
        const char* line;
        const char* explain;
    };
    // The conditions do not overlap, so at most one row holds and the loop draws only that one.
    // The first four rows are the quadrants, the next four the half-axes, and the last the origin.
    const Row rows[] = {
        {x > 0 && y > 0, "Both coordinates are positive - Quadrant I",
         "Both coordinates are greater than 0."},
        {x < 0 && y > 0, "The first coordinate is negative, the second is positive - Quadrant II.",
         "The first coordinate is less than 0, and the second is greater than 0."},
        {x < 0 && y < 0, "Both coordinates are negative - Quadrant III", "Both coordinates are less than 0."},
        {x > 0 && y < 0, "The first coordinate is positive, the second is negative - Quadrant IV.",
         "The first coordinate is greater than 0, and the second is less than 0."},
        {x > 0 && y == 0, "The point is located along the axis between Quadrant I and IV",
         "The first coordinate is greater than 0, and the second is 0."},
        {x < 0 && y == 0, "The point is located along the axis between Quadrant II and III",
         "The first coordinate is less than 0, and the second is 0."},
        {x == 0 && y > 0, "The point is located along the axis between Quadrant I and II",
         "The first coordinate is 0, and the second is greater than 0."},
        {x == 0 && y < 0, "The point is located along the axis between Quadrant III and IV",
         "The first coordinate is 0, and the second is less than 0."},
        {x == 0 && y == 0, "The point is located at the origin.",
         "The origin of the graph is located at point (0,0)."},
    };
    for (const Row& row : rows) {
        if (!row.holds) continue;
        AddStep(row.line, row.explain);
        break;
    }
    DisplaySteps();
}

void CalcMean(const std::string& P) {
    Restate(P);
    // Plus signs are removed before splitting, so "3,+4" sums as 3 and 4.
    const Items items = Split(Replace(P, "+", ""), ",");
    std::string sumText;
    for (size_t i = 0; i < items.size(); ++i) sumText += (i ? "+" : "") + items[i];
    // Joining with + and then folding "+-" into "-" shows 3,-1,4 as 3-1+4.
    sumText = Replace(sumText, "+-", "-");
    const std::string n = Count(items.size());

    AddStep("Add all the numbers then divide by the amount of numbers:",
            "The mean of a group of numbers is the average of that group.");
    AddStep("Average = #" + sumText + " / " + n + "#",
            "There are " + n + " numbers, so add all the numbers and divide by " + n);
    double sum = 0;
    for (const auto& item : items) sum += NumberOf(item);
    AddStep("Average = #" + NumText(sum) + " / " + n + "#", "Add all the numbers in the numerator.");
    // For 3,-1,4 the sum is 6 and the average 6 / 3 = 2, shown rounded to the setting.
    const double mean = Divide(sum, static_cast<double>(items.size()));
    AddStep("Average = " + RoundedText(mean), "Divide to find the average.");
    DisplaySteps();
}

void CalcMedian(const std::string& P) {
    Restate(P);
    Items items = Split(P, ",");
    AddStep("To determine the median, arrange the numbers from smallest to largest:",
            "The median of a group of numbers is the number in the middle of that group after it is arranged "
            "from smallest to largest.");
    ExchangeSort(items, false);
    std::string sorted;
    for (size_t i = 0; i < items.size(); ++i) sorted += (i ? " " : "") + items[i];
    AddStep(sorted, "Arranged from smallest to largest.");
    AddStep("If the amount of numbers is odd, the median is the number in the middle.",
            "If there are an odd amount of numbers, an equal amount of numbers fall on both sides of the "
            "median.");
    AddStep("If the amount is even, the median is the average of the two middle numbers.",
            "The average of two numbers is the sum divided by 2.");

    // An even count averages the two middle items h - 1 and h. For 1,2,3,4, h is 2 and the median
    // is (3 + 2) / 2 = 2.5.
    const long n = static_cast<long>(items.size());
    std::string median;
    if (n % 2 == 0) {
        const long h = n / 2;
        AddStep("There is an even amount of numbers: " + Count(items.size()),
                "The sum of the numbers divides evenly by 2.");
        AddStep("Take the average of the two middle numbers: " + ItemAt(items, h - 1) + " and " +
                    ItemAt(items, h),
                "The average is the sum of the two middle numbers divided by 2.");
        median = NumText((NumberOf(ItemAt(items, h)) + NumberOf(ItemAt(items, h - 1))) / 2);
    } else {
        AddStep("There is an odd amount of numbers: " + Count(items.size()),
                "The sum of the numbers does not divide evenly.");
        // An odd count takes the middle item as typed, e.g. index 2 of five items.
        median = ItemAt(items, (n - 1) / 2);
    }
    AddStep("The median is " + median, "Determine the median.");
    DisplaySteps();
}

void CalcRange(const std::string& P) {
    Restate(P);
    Items items = Split(P, ",");
    const std::string why =
        "To find the range, determine the largest and smallest numbers in the group and subtract.";
    AddStep("The range of a group of numbers is the difference between the largest", why);
    AddStep("and smallest numbers in that group.", why);
    // Sorted descending, item 0 is the largest and the last item the smallest.
    ExchangeSort(items, true);
    const long last = static_cast<long>(items.size()) - 1;
    // The values come from the items as typed; the parentheses are for display only.
    const double range = NumberOf(ItemAt(items, 0)) - NumberOf(ItemAt(items, last));
    // Every "-" in an item becomes "(-", so 5,-3,2 is shown as 5 - (-3), with range 8.
    for (auto& item : items)
        if (item.find('-') != std::string::npos) item = Replace(item, "-", "(-") + ")";
    AddStep(ItemAt(items, 0) + " - " + ItemAt(items, last), "Subtract the smallest number from the largest.");
    AddStep("The range is " + NumText(range) + ".", "Calculate the range.");
    DisplaySteps();
}

void CalcMode(const std::string& P) {
    const Items items = Split(P, ",");
    const size_t n = items.size();
    Restate(P);

    // Texts are compared as typed, so 2 and 2.0 are different numbers here.
    std::vector<int> counts(n, 0);
    int maxCount = 0;
    // counts[i] is how often items[i]'s text occurs anywhere in the list, so equal texts share one
    // count; maxCount is the largest of these counts.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j)
            if (items[j] == items[i]) ++counts[i];
        if (counts[i] > maxCount) maxCount = counts[i];
    }
    AddStep("The mode is the number (or numbers) that occurs most often in a group.",
            "Count the occurrence of each number in the group:");

    // Only the first occurrence of each text stays in the running.
    std::vector<bool> used(n, false);
    // For 1,2,2,3,3 the later 2 and the later 3 are marked used, leaving 1, 2 and 3 with counts 1,
    // 2 and 2.
    for (size_t i = 0; i < n; ++i) {
        if (used[i]) continue;
        for (size_t j = i + 1; j < n; ++j)
            if (items[j] == items[i]) used[j] = true;
    }

    // The check comes after the restatement and the first pair have been written.
    if (n == 0) Raise(kSubscriptOutOfRange);  // no first item to compare with
    const int firstCount = counts[0];
    // There is no mode only when every distinct text occurs as often as the first item, as in
    // 1,2,3 or 1,1,2,2.
    bool allSame = true;
    for (size_t i = 1; i < n; ++i)
        if (!used[i] && counts[i] != firstCount) allSame = false;

    const std::string most = std::to_string(maxCount);
    if (allSame) {
        AddStep("Each number occurs the same number of times (" + most + ").",
                "To find a mode, one or more of the numbers have to occur more than at least one number.");
        AddStep("There is no mode.", "A mode could not be calculate from the given numbers.");
    } else {
        std::string modes;
        int modeCount = 0;
        // Modes are listed in order of first occurrence: 1,2,2,3,3 gives "2, 3", two modes each
        // occurring 2 times.
        for (size_t i = 0; i < n; ++i) {
            if (used[i] || counts[i] != maxCount) continue;
            modes += (modeCount ? ", " : "") + items[i];
            ++modeCount;
        }
        if (modeCount == 1) {
            AddStep(modes + " occurs the most (" + most + " times):", "One mode has been found.");
            AddStep("Mode: " + modes, "The mode of the given group of numbers.");
        } else {
            AddStep("There are " + std::to_string(modeCount) + " modes, each occuring " + most + " times:",
                    "Mulitple modes have been calculated.");
            AddStep(modes, "Modes of the given group of numbers.");
        }
    }
    DisplaySteps();
}

}  // namespace oz
