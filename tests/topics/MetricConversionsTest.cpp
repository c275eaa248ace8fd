/*
 * Checks the metric topics through SolveWith, which runs a conversion and returns its written step
 * pairs, optionally under a rounding setting. ErrorOf returns the error a call raises. Prefix
 * conversion is checked for its full solution, its prefix names and its number format. The two
 * temperature formulas and ten fixed-factor converters are checked pair by pair, and text that is
 * not a number must raise a type mismatch.
 */
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/MetricConversions.h"

namespace oz::test {
namespace {

TEST(ConvertMetricPrefix, MultipliesByOneFactorAndDividesByTheOther) {
    EXPECT_EQ(
        SolveWith([] { ConvertMetricPrefix("5", 1000, 1, kMeters); }),
        (StepList{{"5 km = ? m", ""},
                  {"To convert 5 km to m:", "Convert 5 km to m."},
                  {"Multiply 5 by the number of meters in a km (1000)", "Multiply 5 by 1000."},
                  {"Then divide by the number of meters in a m (1) ", "Divide by 1."},
                  {"#5 * 1000/1#", "Multiply the values in the numerator then divide by the denominator."},
                  {"5 km = 5000 m", "5 km converted to m."}}));
    EXPECT_EQ(
        SolveWith([] { ConvertMetricPrefix("250", 0.001, 1, kGrams); }),
        (StepList{{"250 mg = ? g", ""},
                  {"To convert 250 mg to g:", "Convert 250 mg to g."},
                  {"Multiply 250 by the number of grams in a mg (0.001)", "Multiply 250 by 0.001."},
                  {"Then divide by the number of grams in a g (1) ", "Divide by 1."},
                  {"#250 * 0.001/1#", "Multiply the values in the numerator then divide by the denominator."},
                  {"250 mg = 0.25 g", "250 mg converted to g."}}));
}

// The prefix name comes from the factor: 10 is da, 0.1 is d, 100 is h and 0.01 is c. 1 / 3 shows
// rounding to seven places, 0.3333333. 0.001 / 1000 shows a very small result in exponent form,
// 1E-06.
TEST(ConvertMetricPrefix, NamesEveryPrefixAndRoundsToSevenPlaces) {
    struct Case {
        const char* value;
        double from;
        double to;
        int kind;
        const char* result;
    };
    const Case cases[] = {
        {"3", 10, 0.1, kMeters, "3 dam = 300 dm"},
        {"2", 100, 0.01, kGrams, "2 hg = 20000 cg"},
        {"1", 1, 3, kMeters, "1 m = 0.3333333 m"},       // an unlisted factor has no prefix
        {"1", 0.001, 1000, kMeters, "1 mm = 1E-06 km"},  // number text, as every shown number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SolveWith([&] { ConvertMetricPrefix(c.value, c.from, c.to, c.kind); }).back().line,
                  c.result);
    }
}

// Fahrenheit to Celsius is 5/9 * (F - 32), so 212 gives 180 * 5 / 9 = 100; the reverse is 9/5 * C
// + 32. The last check uses one place: 0 gives -32 * 5 / 9 = -17.78, shown as -17.8.
TEST(Temperature, ConvertsByTheFormulaRounded) {
    EXPECT_EQ(
        SolveWith([] { FahrenheitToCelsius("212"); }),
        (StepList{{"212", ""},
                  {"To convert 212^o^ Fahrenheit (F) to Celsius (C):",
                   "Celsius can be converted to Fahrenheit using a formula."},
                  {"Use the formula: C = #5/9# * (F - 32)",
                   "This formula converts Fahrenheit temperatures to Celsius temperatures."},
                  {"C = #5/9# * (212 - 32)", "Substitute the Fahrenheit temperature into the equation."},
                  {"C = 100", "Solve for C."},
                  {"212^o^ F = 100^o^ C", "Fahrenheit converted to Celsius."}}));
    EXPECT_EQ(SolveWith([] { CelsiusToFahrenheit("100"); }),
              (StepList{{"100", ""},
                        {"To convert 100^o^ Celsius (C) to Fahrenheit (F):",
                         "Fahrenheit can be converted to Celsius using a formula."},
                        {"Use the formula: F = #9/5# * C + 32",
                         "This formula converts Celsius temperatures to Fahrenheit temperatures."},
                        {"F = #9/5# * 100 + 32", "Substitute the Celsius temperature into the equation."},
                        {"F = 212", "Solve for F."},
                        {"100^o^ C = 212^o^ F", "Celsius converted to Fahrenheit."}}));
    EXPECT_EQ(SolveWith([] { FahrenheitToCelsius("0"); }, 1)[4], (StepPair{"C = -17.8", "Solve for C."}));
}

// Each fixed-factor converter writes four pairs: the restated input, the factor fact, the multiply
// or divide instruction and the result. Quotients are expected rounded to the setting, as 100 /
// 39.37 = 2.54 and 1 / 0.621 = 1.61. Products are expected in full even past the setting, as 2.5 *
// 3.3 = 8.25 at one place and 5 * 0.621 = 3.105 at two.
TEST(StandardMetricConverters, ResultOfEveryConverter) {
    struct Case {
        void (*convert)(const std::string&);
        const char* input;
        int roundDigits;
        StepPair fact;
        StepPair instruction;
        StepPair result;
    };
    // Each fact pair is shared by both directions of its converter pair, so both write the same
    // wording.
    const StepPair inchesInMeter{"There are 39.37 inches (in) in a meter (m):", "39.37 inches = 1 meter"};
    const StepPair feetInMeter{"There are 3.3 feet (ft) in a meter (m):", "3.3 feet = 1 meter"};
    const StepPair milesInKm{"There are 0.621 miles in a kilometer (km):", "0.621 miles = 1 kilometer"};
    const StepPair gramsInPound{"There are 454 grams (g) in a pound (lb):", "454 grams = 1 pound"};
    const Case cases[] = {
        {MetersToInches,
         "2",
         2,
         inchesInMeter,
         {"Multiply the number of meters (2) by 39.37:",
          "Multiplying by 39.37 approximately convert meters to inches."},
         {"2 m = 78.74 in", "Meters converted to inches."}},
        {MetersToFeet,
         "2.5",
         1,
         feetInMeter,
         {"Multiply the number of meters (2.5) by 3.3:",
          "Multiplying by 3.3 approximately convert meters to feet."},
         {"2.5 m = 8.25 ft", "Meters converted to feet."}},
        {InchesToMeters,
         "100",
         2,
         inchesInMeter,
         {"Divide the number of inches (100) by 39.37:",
          "Dividing by 39.37 approximately convert inches to meters."},
         {"100 in = 2.54 m", "Inches converted to meters."}},
        {FeetToMeters,
         "10",
         3,
         feetInMeter,
         {"Divide the number of feet (10) by 3.3:", "Dividing by 3.3 approximately convert feet to meters."},
         {"10 ft = 3.03 m", "Feet converted to meters."}},
        {KilometersToMiles,
         "5",
         2,
         milesInKm,
         {"Multiply the number of kilometers (5) by 0.621:",
          "Multiplying by 0.621 approximately convert kilometers to miles."},
         {"5 km = 3.105 mile(s)", "Kilometers converted to miles."}},
        {MilesToKilometers,
         "1",
         2,
         milesInKm,
         {"Divide the number of miles (1) by 0.621:",
          "Dividing by 0.621 approximately convert miles to kilometers."},
         {"1 mile(s) = 1.61 km", "Miles converted to kilometers."}},
        // Three places whatever the setting.
        {GramsToPounds,
         "1000",
         5,
         gramsInPound,
         {"Divide the number of grams (1000) by 454:", "Dividing by 454 converts grams to pounds."},
         {"1000 g = 2.203 lb", "Grams converted to pounds."}},
        {PoundsToGrams,
         "1.5",
         2,
         gramsInPound,
         {"Multiply the number of pounds (1.5) by 454:", "Multiplying by 454 converts pounds to grams."},
         {"1.5 lb = 681 g", "Pounds converted to grams."}},
        {GramsToOunces,
         "100",
         2,
         {"There are 0.035 ounces (oz) in a gram (g):", "0.035 ounces = 1 gram"},
         {"Multiply the number of grams (100) by 0.035:",
          "Multiplying by 0.035 approximately converts grams to ounces."},
         {"100 g = 3.5 oz", "Grams converted to ounces."}},
        {OuncesToGrams,
         "2",
         2,
         {"There are 28.375 grams (g) in an ounce (oz):", "28.375 grams = 1 ounce"},
         {"Multiply the number of ounces (2) by 28.375:",
          "Multiplying by 28.375 approximately converts ounces to grams."},
         {"2 oz = 56.75 g", "Ounces converted to grams."}},
    };
    // The result line is streamed on failure to show which converter's case broke.
    for (const Case& c : cases) {
        EXPECT_EQ(SolveWith([&] { c.convert(c.input); }, c.roundDigits),
                  (StepList{{c.input, ""}, c.fact, c.instruction, c.result}))
            << c.result.line;
    }
}

// An empty string and a lone minus sign are not numbers, so both conversions stop with
// kTypeMismatch instead of writing steps.
TEST(MetricConversions, ATextThatIsNotANumberIsATypeMismatch) {
    EXPECT_EQ(ErrorOf([] { ConvertMetricPrefix("", 1, 10, kMeters); }), kTypeMismatch);
    EXPECT_EQ(ErrorOf([] { CelsiusToFahrenheit("-"); }), kTypeMismatch);
}

}  // namespace
}  // namespace oz::test
