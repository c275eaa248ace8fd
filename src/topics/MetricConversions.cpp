/*
 * Builds worked solutions for three kinds of conversion: between metric prefixes of the meter or
 * gram, between Fahrenheit and Celsius, and between metric and standard units. Each public
 * function restates the problem, appends explained steps with AddStep, then shows them with
 * DisplaySteps. Prefix conversions compute value × from-factor ÷ to-factor. The two temperature
 * directions share ConvertTemperature, which takes a TemperatureFormula of wording and a
 * conversion function. The ten unit conversions each hand a fixed ConversionRow of factor,
 * operation, rounding and wording to ConvertByRow.
 */
#include "topics/MetricConversions.h"

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "topics/ConversionRows.h"
#include "topics/TopicFrame.h"

namespace oz {

namespace {

// Finds the prefix by exact equality with the table's factors, so a factor produced by arithmetic
// rather than written as one of these literals may miss its entry. An unmatched factor such as
// 0.002 returns "", the same as the base unit 1, and the unit then reads as plain "m" or "g".
std::string Prefix(double factor) {
    struct Entry {
        double factor;
        const char* prefix;
    };
    static constexpr Entry kPrefixes[] = {{0.001, "m"}, {0.01, "c"}, {0.1, "d"}, {1, ""},
                                          {10, "da"},   {100, "h"},  {1000, "k"}};
    for (const Entry& e : kPrefixes)
        if (e.factor == factor) return e.prefix;
    return "";
}

}  // namespace

// Example: V "3", FromFactor 0.1, ToFactor 1, Kind kMeters gives the units "dm" and "m", and the
// final line "3 dm = 0.3 m".
void ConvertMetricPrefix(const std::string& V, double FromFactor, double ToFactor, int Kind) {
    SetBoxTopicTop(kBoxTopicTop);
    // Any Kind other than kGrams, including kMeters, is treated as meters.
    const std::string base = Kind == kGrams ? "g" : "m";
    const std::string word = Kind == kGrams ? "grams" : "meters";
    const std::string FU = Prefix(FromFactor) + base;
    const std::string TU = Prefix(ToFactor) + base;
    const std::string F = NumText(FromFactor);
    const std::string T = NumText(ToFactor);

    Restate(V + " " + FU + " = ? " + TU);
    AddStep("To convert " + V + " " + FU + " to " + TU + ":", "Convert " + V + " " + FU + " to " + TU + ".");
    AddStep("Multiply " + V + " by the number of " + word + " in a " + FU + " (" + F + ")",
            "Multiply " + V + " by " + F + ".");
    AddStep("Then divide by the number of " + word + " in a " + TU + " (" + T + ") ", "Divide by " + T + ".");
    AddStep("#" + V + " * " + F + "/" + T + "#",
            "Multiply the values in the numerator then divide by the denominator.");
    // Rounding to 7 decimals keeps floating-point error out of the answer: 3 × 0.1 is
    // 0.30000000000000004 before rounding and 0.3 after.
    const double R = Round(NumberOf(V) * FromFactor / ToFactor, 7);
    AddStep(V + " " + FU + " = " + NumText(R) + " " + TU, V + " " + FU + " converted to " + TU + ".");
    DisplaySteps();
}

namespace {

// The two temperature conversions are twins that differ in their scale names and their formula.
struct TemperatureFormula {
    // The four names fill the opening and closing sentences, such as "212^o^ Fahrenheit (F)".
    const char* from;  // scale names and their letters
    const char* fromLetter;
    const char* to;
    const char* toLetter;
    const char* formula;
    // The typed temperature is pasted between these two fragments as text. For example, "-40"
    // gives "C = #5/9# * (-40 - 32)".
    const char* substitutedBefore;  // the formula with the temperature between these two
    const char* substitutedAfter;
    // Maps a value on the from scale to the to scale and is applied to NumberOf(P).
    double (*convert)(double);
};

// Emits five steps in a fixed order: heading, formula, substitution, solved value, and final
// equation. Only the value is computed; the other steps are assembled from the wording in t.
void ConvertTemperature(const std::string& P, const TemperatureFormula& t) {
    const std::string from = t.from, to = t.to, fromLetter = t.fromLetter, toLetter = t.toLetter;
    Restate(P);
    AddStep("To convert " + P + "^o^ " + from + " (" + fromLetter + ") to " + to + " (" + toLetter + "):",
            to + " can be converted to " + from + " using a formula.");
    AddStep(std::string("Use the formula: ") + t.formula,
            "This formula converts " + from + " temperatures to " + to + " temperatures.");
    AddStep(t.substitutedBefore + P + t.substitutedAfter,
            "Substitute the " + from + " temperature into the equation.");
    // Example for Fahrenheit to Celsius: 212 gives (212 − 32) × 5/9 = 100.
    const std::string result = RoundedText(t.convert(NumberOf(P)));
    AddStep(toLetter + " = " + result, "Solve for " + toLetter + ".");
    AddStep(P + "^o^ " + fromLetter + " = " + result + "^o^ " + toLetter, from + " converted to " + to + ".");
    DisplaySteps();
}

}  // namespace

void FahrenheitToCelsius(const std::string& P) {
    // The parentheses in the two substitution fragments close around the typed value, matching (f
    // − 32) in the lambda.
    ConvertTemperature(P, {"Fahrenheit", "F", "Celsius", "C", "C = #5/9# * (F - 32)", "C = #5/9# * (",
                           " - 32)", [](double f) { return (f - 32) * (5.0 / 9.0); }});
}

void CelsiusToFahrenheit(const std::string& P) {
    // Example: 100 gives 100 × 9/5 + 32 = 212.
    ConvertTemperature(P, {"Celsius", "C", "Fahrenheit", "F", "F = #9/5# * C + 32", "F = #9/5# * ", " + 32",
                           [](double c) { return c * (9.0 / 5.0) + 32; }});
}

namespace {

// Each fact is a sentence naming the unit relationship, paired with its equation. Every length and
// distance fact, and the pound fact, is shared by the two rows of its pair.
constexpr ConversionFact kInchesInMeter{"There are 39.37 inches (in) in a meter (m):",
                                        "39.37 inches = 1 meter"};
constexpr ConversionFact kFeetInMeter{"There are 3.3 feet (ft) in a meter (m):", "3.3 feet = 1 meter"};
constexpr ConversionFact kMilesInKilometer{"There are 0.621 miles in a kilometer (km):",
                                           "0.621 miles = 1 kilometer"};
constexpr ConversionFact kGramsInPound{"There are 454 grams (g) in a pound (lb):", "454 grams = 1 pound"};
// The two ounce directions use separate facts because each direction multiplies by its own factor
// instead of one direction dividing.
constexpr ConversionFact kOuncesInGram{"There are 0.035 ounces (oz) in a gram (g):", "0.035 ounces = 1 gram"};
constexpr ConversionFact kGramsInOunce{"There are 28.375 grams (g) in an ounce (oz):",
                                       "28.375 grams = 1 ounce"};

// A row holds the fact, whether to multiply or divide, the factor, a rounding choice, and then
// wording fragments. Fragments that begin or end with a space, such as ") by 39.37:" and " m = ",
// are meant to join onto a number. Example: 2 m × 39.37 = 78.74 in.
const ConversionRow kMetersToInches{kInchesInMeter,
                                    kMultiply,
                                    39.37,
                                    kUnrounded,
                                    "Multiply the number of meters (",
                                    ") by 39.37:",
                                    "Multiplying by 39.37 approximately convert meters to inches.",
                                    " m = ",
                                    " in",
                                    "Meters converted to inches."};
const ConversionRow kMetersToFeet{kFeetInMeter,
                                  kMultiply,
                                  3.3,
                                  kUnrounded,
                                  "Multiply the number of meters (",
                                  ") by 3.3:",
                                  "Multiplying by 3.3 approximately convert meters to feet.",
                                  " m = ",
                                  " ft",
                                  "Meters converted to feet."};
// This row reuses the meters-to-inches fact and factor but divides, so 78.74 in ÷ 39.37 gives 2 m.
// Each length and distance row that multiplies is kUnrounded, and each one that divides uses
// kRoundSetting.
const ConversionRow kInchesToMeters{kInchesInMeter,
                                    kDivide,
                                    39.37,
                                    kRoundSetting,
                                    "Divide the number of inches (",
                                    ") by 39.37:",
                                    "Dividing by 39.37 approximately convert inches to meters.",
                                    " in = ",
                                    " m",
                                    "Inches converted to meters."};
const ConversionRow kFeetToMeters{kFeetInMeter,
                                  kDivide,
                                  3.3,
                                  kRoundSetting,
                                  "Divide the number of feet (",
                                  ") by 3.3:",
                                  "Dividing by 3.3 approximately convert feet to meters.",
                                  " ft = ",
                                  " m",
                                  "Feet converted to meters."};
const ConversionRow kKilometersToMiles{kMilesInKilometer,
                                       kMultiply,
                                       0.621,
                                       kUnrounded,
                                       "Multiply the number of kilometers (",
                                       ") by 0.621:",
                                       "Multiplying by 0.621 approximately convert kilometers to miles.",
                                       " km = ",
                                       " mile(s)",
                                       "Kilometers converted to miles."};
const ConversionRow kMilesToKilometers{kMilesInKilometer,
                                       kDivide,
                                       0.621,
                                       kRoundSetting,
                                       "Divide the number of miles (",
                                       ") by 0.621:",
                                       "Dividing by 0.621 approximately convert miles to kilometers.",
                                       " mile(s) = ",
                                       " km",
                                       "Miles converted to kilometers."};
// This is the only row that gives its rounding as a literal (3) rather than a named constant. For
// example, 1000 g ÷ 454 = 2.2026….
const ConversionRow kGramsToPounds{kGramsInPound,
                                   kDivide,
                                   454,
                                   3,
                                   "Divide the number of grams (",
                                   ") by 454:",
                                   "Dividing by 454 converts grams to pounds.",
                                   " g = ",
                                   " lb",
                                   "Grams converted to pounds."};
const ConversionRow kPoundsToGrams{kGramsInPound,
                                   kMultiply,
                                   454,
                                   kRoundSetting,
                                   "Multiply the number of pounds (",
                                   ") by 454:",
                                   "Multiplying by 454 converts pounds to grams.",
                                   " lb = ",
                                   " g",
                                   "Pounds converted to grams."};
// Because the two ounce factors are not exact reciprocals, a round trip drifts: 1 g × 0.035 ×
// 28.375 = 0.993125 g.
const ConversionRow kGramsToOunces{kOuncesInGram,
                                   kMultiply,
                                   0.035,
                                   kRoundSetting,
                                   "Multiply the number of grams (",
                                   ") by 0.035:",
                                   "Multiplying by 0.035 approximately converts grams to ounces.",
                                   " g = ",
                                   " oz",
                                   "Grams converted to ounces."};
const ConversionRow kOuncesToGrams{kGramsInOunce,
                                   kMultiply,
                                   28.375,
                                   kRoundSetting,
                                   "Multiply the number of ounces (",
                                   ") by 28.375:",
                                   "Multiplying by 28.375 approximately converts ounces to grams.",
                                   " oz = ",
                                   " g",
                                   "Ounces converted to grams."};

}  // namespace

// Each of the ten wrappers passes its own row and true. They differ only in the row they pass.
void MetersToInches(const std::string& P) {
    ConvertByRow(P, kMetersToInches, true);
}
void MetersToFeet(const std::string& P) {
    ConvertByRow(P, kMetersToFeet, true);
}
void InchesToMeters(const std::string& P) {
    ConvertByRow(P, kInchesToMeters, true);
}
void FeetToMeters(const std::string& P) {
    ConvertByRow(P, kFeetToMeters, true);
}
void KilometersToMiles(const std::string& P) {
    ConvertByRow(P, kKilometersToMiles, true);
}
void MilesToKilometers(const std::string& P) {
    ConvertByRow(P, kMilesToKilometers, true);
}
void GramsToPounds(const std::string& P) {
    ConvertByRow(P, kGramsToPounds, true);
}
void PoundsToGrams(const std::string& P) {
    ConvertByRow(P, kPoundsToGrams, true);
}
void GramsToOunces(const std::string& P) {
    ConvertByRow(P, kGramsToOunces, true);
}
void OuncesToGrams(const std::string& P) {
    ConvertByRow(P, kOuncesToGrams, true);
}

}  // namespace oz
