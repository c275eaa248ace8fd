/*
 * Checks the percent solvers by running each one through SolveWith and comparing every step pair
 * it writes, restatement first, against a list built here. PercentOpening builds the four pairs
 * that open every amount, base and percent solution, and Then appends a case's remaining pairs, so
 * each table row holds only what differs. The conversion tests also check that a percent passed by
 * reference comes back without its % sign, and that a conversion run inside another solution draws
 * no check mark.
 */
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/PercentTopics.h"

namespace oz::test {
namespace {

// Explanation paired with the formula line in every opening, whichever of the three values is
// unknown.
const std::string kFormulaWhy =
    "This is the formula for calculating the amount, base, or percent of a number.";
const StepPair kProportion{"#N/100# = #amount/base#", "Written as a proportion."};
// Final pair whenever the solution would need a division by zero; the zero-base rows end with it
// alone after the opening.
const StepPair kZeroPair{"Division by 0 is not allowed.", "It is impossible to divide any number by 0."};

// The first pair is the restatement with an empty explanation, followed by the formula with the
// typed texts put in. For example, a = "amount", n = "25" and b = "80" give "amount = 25% of 80"
// and "#25/100# = #amount/80#", so the unknown appears as its own word.
StepList PercentOpening(const std::string& a, const std::string& n, const std::string& b,
                        const std::string& shown) {
    return {{shown, ""},
            {a + " = " + n + "% of " + b, kFormulaWhy},
            kProportion,
            {"#" + n + "/100# = #" + a + "/" + b + "#", "Substitute given values into the equation."}};
}

// Takes the first list by value so it can append and return the result without touching the
// caller's list; nested calls chain three or more lists.
StepList Then(StepList steps, const StepList& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

TEST(SolvePercentOfBase, SolvesForWhicheverValueIsUnknown) {
    // amount, n and base are passed exactly as typed, and the one holding a word is the unknown;
    // restated is the expected first line and labels a failing case.
    struct Case {
        const char* amount;
        const char* n;
        const char* base;
        const char* restated;
        StepList rest;
    };
    // Traces: 0.25 * 80 = 20; for base, 20 * 100 = 2000 and 2000 / 25 = 80; for N, 20 / 80 = 0.25
    // and 0.25 * 100 = 25; for 1 of 3, the ratio 0.3333 gives 33.33% at the default two digits.
    const Case cases[] = {
        {"amount",
         "25",
         "80",
         "amount = ?, N = 25, base = 80",
         {{"0.25 [* 80] = #amount / 80# [* 80]", "Multiply both sides by 80."},
          {"20 = amount", "Solve for amount."}}},
        {"20",
         "25",
         "base",
         "amount = 20, N = 25, base = ?",
         {{"#25 * base/[25]# = #2000/[25]#", "Divide both sides by 25."}, {"base = 80", "Solve for base."}}},
        {"20",
         "N",
         "80",
         "amount = 20, N = ?, base = 80",
         {{"#N/100# [* 100] = 0.25 [* 100]", "Multiply both sides by 100."}, {"N = 25%", "Solve for N."}}},
        // The ratio keeps two more places than the percent.
        {"1",
         "N",
         "3",
         "amount = 1, N = ?, base = 3",
         {{"#N/100# [* 100] = 0.3333 [* 100]", "Multiply both sides by 100."},
          {"N = 33.33%", "Solve for N."}}},
        {"20", "N", "0", "amount = 20, N = ?, base = 0", {kZeroPair}},
        {"amount", "25", "0", "amount = ?, N = 25, base = 0", {kZeroPair}},
        // With the base unknown the division is shown before the zero check.
        {"20",
         "0",
         "base",
         "amount = 20, N = 0, base = ?",
         {{"#0 * base/[0]# = #2000/[0]#", "Divide both sides by 0."}, kZeroPair}},
    };
    // SolveWith gives each case a fresh store and paper and also expects exactly one check mark.
    for (const Case& c : cases) {
        EXPECT_EQ(SolveWith([&] { SolvePercentOfBase(c.amount, c.n, c.base); }),
                  Then(PercentOpening(c.amount, c.n, c.base, c.restated), c.rest))
            << c.restated;
    }
}

// Ends in two spaces because a second sentence is always appended to it in the explanations.
const std::string kPercentMeans = "The percent symbol denotes that the number has been divided by 100.  ";

TEST(PercentToDecimal, MultipliesByAHundredthAndDropsThePercentSign) {
    // The "7" row has no % sign yet gives the same steps and 0.07, so the sign is optional.
    for (const auto& [typed, bare, decimal] :
         {std::tuple{"25%", "25", "0.25"}, std::tuple{"7", "7", "0.07"}}) {
        // Mutable copy, because PercentToDecimal takes the text by reference and strips the % from
        // it.
        std::string P = typed;
        EXPECT_EQ(SolveWith([&] { PercentToDecimal(P); }),
                  (StepList{{typed, ""},
                            {"Remove the % symbol and multiply by .01:",
                             kPercentMeans + "Multiplying by .01 is the same as dividing by 100."},
                            {decimal, std::string(bare) + "% in decimal format."}}));
        EXPECT_EQ(P, bare);
    }
}

// The last two pairs of every decimal-to-percent conversion; the decimal appears both in the
// explanation and in the result's explanation.
StepList ToPercent(const std::string& decimal, const std::string& percent) {
    return {{"Multiply by 100 and add a % symbol:",
             kPercentMeans + "To add a % to " + decimal + ", it must be multiplied by 100."},
            {percent, decimal + " in percent format."}};
}

// With true the input is restated and the solution drawn; with false only the two conversion pairs
// are written.
TEST(DecimalToPercent, RestatesOnlyWhenStandalone) {
    EXPECT_EQ(SolveWith([] { DecimalToPercent("0.25", true); }),
              Then({{"0.25", ""}}, ToPercent("0.25", "25%")));
    // At one round digit, 0.12345 * 100 = 12.345 shows as 12.3%.
    EXPECT_EQ(SolveWith([] { DecimalToPercent("0.12345", true); }, 1),
              Then({{"0.12345", ""}}, ToPercent("0.12345", "12.3%")));
    // The paper is kept here, because SolveOn does not count check marks itself.
    testing::RecordingPaper paper;
    EXPECT_EQ(SolveOn(paper, [] { DecimalToPercent("1.5", false); }), ToPercent("1.5", "150%"));
    // The nested form never draws, so no check mark appears.
    EXPECT_EQ(CheckMarks(paper), 0);
}

TEST(FractionToPercent, DividesThenConvertsTheRoundedQuotient) {
    const StepList divide{
        {"Divide the numerator by the denominator:",
         "The numerator is the number above the division symbol, the denominator is the number "
         "below."}};
    // The restatement is wrapped in # fraction markup, followed by the conversion instruction.
    const auto opening = [](const std::string& p) {
        return StepList{
            {"#" + p + "#", ""},
            {"To convert #" + p + "# to percent notation:",
             "To convert to percent notation, divide the numerator by the denominator, multiply by "
             "100 and add a % symbol."}};
    };
    // 1 / 4 = 0.25, which becomes 25%.
    EXPECT_EQ(SolveWith([] { FractionToPercent("1/4"); }),
              Then(Then(Then(opening("1/4"), divide), {{"0.25", "Divide."}}), ToPercent("0.25", "25%")));
    // Rounded twice on purpose: 1/3 shows as 0.33, and 33% follows from what is shown.
    EXPECT_EQ(SolveWith([] { FractionToPercent("1/3"); }),
              Then(Then(Then(opening("1/3"), divide), {{"0.33", "Divide."}}), ToPercent("0.33", "33%")));
    // A zero denominator stops right after the opening, with no divide step.
    EXPECT_EQ(
        SolveWith([] { FractionToPercent("3/0"); }),
        Then(opening("3/0"), {{"Division by 0 is illegal.", "It is impossible to divide any number by 0."}}));
    // A text with no slash ends the same way as a zero denominator.
    EXPECT_EQ(
        SolveWith([] { FractionToPercent("3"); }),
        Then(opening("3"), {{"Division by 0 is illegal.", "It is impossible to divide any number by 0."}}));
}

TEST(PercentToFraction, WritesTheDecimalThenItsFraction) {
    struct Case {
        const char* typed;
        const char* bare;
        const char* decimal;
        const char* fraction;
    };
    // Below a hundredth of a percent the decimal is still written out in full, so that its digits
    // can stand over a power of ten.
    const Case cases[] = {{"50%", "50", "0.5", "#5/10#"}, {"0.001%", "0.001", "0.00001", "#1/100000#"}};
    for (const Case& c : cases) {
        // Copied so that the stripped text can be checked after the call.
        std::string P = c.typed;
        const StepList steps = SolveWith([&] { PercentToFraction(P); });
        const std::string decimal = c.decimal;
        const StepList expected{
            {c.typed, ""},
            {"Remove the % symbol and multiply by .01:",
             "Multiplying by .01 is the same as dividing by 100."},
            {decimal, std::string(c.bare) + " multiplied by .01."},
            {"The fractional notation of " + decimal + " is:",
             "Fractional notation is shown as: #numerator/denominator#"},
            {"Move the decimal to the far right and divide by 10^number of times decimal moved^:",
             "For every position the place value moves to the right, divide by 10."},
            {c.fraction, decimal + " written as a fraction."},
        };
        // Stops this case if there are too few pairs, so that the slice below stays in range; only
        // the first six pairs are pinned here.
        ASSERT_GE(steps.size(), expected.size()) << c.typed;
        // The cast gives a signed offset for the iterator arithmetic.
        EXPECT_EQ(StepList(steps.begin(), steps.begin() + static_cast<long>(expected.size())), expected);
        EXPECT_EQ(P, c.bare);
    }
    // Separately checks that 50% ends in lowest terms: #5/10# is shown earlier, and the last line
    // is #1/2#.
    EXPECT_EQ(SolveWith([] {
                  std::string P = "50%";
                  PercentToFraction(P);
              })
                  .back()
                  .line,
              "#1/2#");
}

}  // namespace
}  // namespace oz::test
