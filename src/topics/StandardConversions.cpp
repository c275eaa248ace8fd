/*
 * Converts lengths and weights step by step. Each single conversion is described by a
 * ConversionRow constant and carried out by one row interpreter, ConvertByRow. Two-stage
 * conversions chain two rows through a middle unit, feet for lengths and pounds for weights. The
 * first stage's value, turned back into number text, is the second stage's input, and only the
 * chain restates and draws. Converters that others reuse return their value and take a Standalone
 * flag; the rest are void wrappers that always restate and draw.
 */
#include "topics/StandardConversions.h"

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "topics/ConversionRows.h"
#include "topics/TopicFrame.h"

namespace oz {

// Writes the fact, instruction and result pairs for one row and returns the converted value. With
// Standalone true it also restates the input first and draws afterwards. With false it only
// appends pairs, so a caller can chain several rows into one solution. For kInchesToFeet and "24"
// the pairs read "To convert inches to feet, divide the number of inches (24) by 12:" and "24
// inches = 2 feet".
double ConvertByRow(const std::string& P, const ConversionRow& row, bool Standalone) {
    if (Standalone) Restate(P);
    AddStep(row.fact.line, row.fact.explain);
    AddStep(row.instructPrefix + P + row.instructSuffix, row.instructExplain);
    // A text that does not read as a number raises type mismatch here, after the fact and
    // instruction pairs are already written.
    const double value = NumberOf(P);
    // Every row's factor is a nonzero constant, so this plain division cannot divide by zero.
    double v = row.divide ? value / row.factor : value * row.factor;
    // places picks the rounding. kRoundSetting uses the rounding setting's places, a non-negative
    // count rounds to that many places, and any other value leaves the result unrounded.
    if (row.places == kRoundSetting)
        v = Round(v, RoundDigits);
    else if (row.places >= 0)
        v = Round(v, row.places);
    // The result line starts with the input text as typed, not its value, so "24" and "24.0" show
    // differently.
    AddStep(P + row.resultMiddle + NumText(v) + row.resultEnd, row.resultExplain);
    if (Standalone) DisplaySteps();
    // The returned value is the rounded one, the same number the result pair shows.
    return v;
}

namespace {

// Each fact is the pair written as a row's first step, and both directions of a conversion share
// it.
constexpr ConversionFact kIF{"There are 12 inches in a foot.", "12 inches = 1 foot"};
constexpr ConversionFact kFY{"There are 3 feet in a yard.", "3 feet = 1 yard"};
constexpr ConversionFact kFM{"There are 5280 feet in a mile.", "5280 feet = 1 mile"};
constexpr ConversionFact kYM{"There are 1760 yards in a mile.", "1760 yards = 1 mile"};
constexpr ConversionFact kOP{"There are 16 ounces (oz) in a pound (lb):", "16 ounces = 1 pound"};
constexpr ConversionFact kPT{"There are 2000 pounds (lb) in a ton (T):", "2000 pounds = 1 ton"};

// Row fields in order: the fact, divide or multiply, the factor and the rounding places. Then come
// the instruction's text before and after the input, its explanation, the result's text between
// input and value and after the value, and the result's explanation.
const ConversionRow kInchesToFeet{kIF,
                                  kDivide,
                                  12,
                                  kRoundSetting,
                                  "To convert inches to feet, divide the number of inches (",
                                  ") by 12:",
                                  "Dividing by 12 will convert inches to feet.",
                                  " inches = ",
                                  " feet",
                                  "Inches converted to feet."};
// Used both alone and as the second stage of yards to inches and miles to inches, where it
// multiplies the feet text from the first stage.
const ConversionRow kFeetToInches{kIF,
                                  kMultiply,
                                  12,
                                  kUnrounded,
                                  "To convert feet to inches, multiply the number of feet (",
                                  ") by 12:",
                                  "Multiplying by 12 will convert feet to inches.",
                                  " feet = ",
                                  " inches",
                                  "Feet converted to inches."};
const ConversionRow kFeetToYards{kFY,
                                 kDivide,
                                 3,
                                 kUnrounded,
                                 "To convert feet to yards, divide the number of feet (",
                                 ") by 3:",
                                 "Dividing by 3 will convert feet to yards.",
                                 " feet = ",
                                 " yards",
                                 "Feet converted to yards."};
// Rounded to 5 places whatever the setting: 1000 feet / 5280 = 0.1893939... becomes 0.18939.
const ConversionRow kFeetToMiles{kFM,
                                 kDivide,
                                 5280,
                                 5,
                                 "To convert feet to miles, divide the number of feet (",
                                 ") by 5280:",
                                 "Dividing by 5280 will convert feet to miles.",
                                 " feet = ",
                                 " miles",
                                 "Feet converted to miles."};
const ConversionRow kYardsToFeet{kFY,
                                 kMultiply,
                                 3,
                                 kUnrounded,
                                 "To convert yards to feet, multiply the number of yards (",
                                 ") by 3:",
                                 "Multiplying by 3 will convert yards to feet.",
                                 " yards = ",
                                 " feet",
                                 "Yards converted to feet."};
// Also 5 places: 1000 yards / 1760 = 0.5681818... becomes 0.56818.
const ConversionRow kYardsToMiles{kYM,
                                  kDivide,
                                  1760,
                                  5,
                                  "To convert yards to miles, divide the number of yards (",
                                  ") by 1760:",
                                  "Dividing by 1760 will convert yards to miles.",
                                  " yards = ",
                                  " miles",
                                  "Yards converted to miles."};
const ConversionRow kMilesToFeet{kFM,
                                 kMultiply,
                                 5280,
                                 kUnrounded,
                                 "To convert miles to feet, multiply the number of miles (",
                                 ") by 5280:",
                                 "Multiplying by 5280 will convert miles to feet.",
                                 " miles = ",
                                 " feet",
                                 "Miles converted to feet."};
const ConversionRow kMilesToYards{kYM,
                                  kMultiply,
                                  1760,
                                  kUnrounded,
                                  "To convert miles to yards, multiply the number of miles (",
                                  ") by 1760:",
                                  "Multiplying by 1760 will convert miles to yards.",
                                  " miles = ",
                                  " yards",
                                  "Miles converted to yards."};
// Also the first stage of ounces to tons; its rounded value is what the second stage divides.
const ConversionRow kOuncesToPounds{kOP,
                                    kDivide,
                                    16,
                                    kRoundSetting,
                                    "Divide the number of ounces (",
                                    ") by 16:",
                                    "Dividing by 16 converts ounces to pounds.",
                                    " oz = ",
                                    " lb",
                                    "Ounces converted to pounds."};
const ConversionRow kPoundsToOunces{kOP,
                                    kMultiply,
                                    16,
                                    kRoundSetting,
                                    "Multiply the number of pounds (",
                                    ") by 16:",
                                    "Multiplying by 16 converts pounds to ounces.",
                                    " lb = ",
                                    " oz",
                                    "Pounds converted to ounces."};
// "lb = " and "T = " have no leading blank: the unit follows the number directly (4000lb = 2 T).
const ConversionRow kPoundsToTons{kPT,
                                  kDivide,
                                  2000,
                                  5,
                                  "Divide the number of pounds (",
                                  ") by 2000:",
                                  "Dividing by 2000 converts pounds to tons.",
                                  "lb = ",
                                  " T",
                                  "Pounds converted to tons."};
// Also the first stage of tons to ounces, whose pounds text kPoundsToOunces then multiplies by 16.
const ConversionRow kTonsToPounds{kPT,
                                  kMultiply,
                                  2000,
                                  kRoundSetting,
                                  "Multiply the number of tons (",
                                  ") by 2000:",
                                  "Multiplying by 2000 converts tons to pounds.",
                                  "T = ",
                                  " lb",
                                  "Tons converted to pounds."};

// Second stages of the length chains; the feet always come first.
const ConversionRow kThenFeetToYards{kFY,
                                     kDivide,
                                     3,
                                     kRoundSetting,
                                     "To convert feet to yards, divide the number of feet (",
                                     ") by 3:",
                                     "Dividing by 3 will convert feet to yards.",
                                     " feet = ",
                                     " yards",
                                     "Convert feet to yards."};
// Differs from kFeetToMiles only in its wording and also rounds to 5 places. kThenFeetToYards, by
// contrast, rounds to the setting where kFeetToYards does not round.
const ConversionRow kThenFeetToMiles{kFM,
                                     kDivide,
                                     5280,
                                     5,
                                     "To convert from feet to miles, divide the number of feet (",
                                     ") by 5280:",
                                     "Dividing by 5280 will convert feet to miles.",
                                     " feet = ",
                                     " miles",
                                     "Convert feet to miles."};

// A length chain: one header pair, the two rows run in order, and a closing pair that sets the
// original input beside the final value.
struct LengthChain {
    const char* headerLine;
    const char* headerExplain;
    // These refer to the file's row constants, which outlive every call; the braced chains built
    // in the wrappers live only for their call.
    const ConversionRow& first;
    const ConversionRow& second;
    const char* closingMiddle;
    const char* closingExplain;
};

void ConvertInTwoStages(const std::string& P, const LengthChain& chain) {
    Restate(P);
    AddStep(chain.headerLine, chain.headerExplain);
    // The feet pass between stages as number text, so the second stage shows and converts the
    // first stage's rounded value. For example, 30 inches gives 2.5 feet, then 2.5 / 3 yards
    // rounded to the setting.
    const std::string feet = NumText(ConvertByRow(P, chain.first, false));
    const double v = ConvertByRow(feet, chain.second, false);
    // The closing pair restates the whole conversion from the typed input and borrows the second
    // row's unit ending, so 30 inches ends as "30 inches = ... yards".
    AddStep(P + chain.closingMiddle + NumText(v) + chain.second.resultEnd, chain.closingExplain);
    DisplaySteps();
}

// Unlike LengthChain, a weight chain writes two header pairs before the stages and takes the
// closing unit from its own field rather than from the second row.
struct WeightChain {
    const char* firstHeaderLine;
    const char* firstHeaderExplain;
    const char* secondHeaderLine;
    const char* secondHeaderExplain;
    const ConversionRow& first;
    const ConversionRow& second;
    const char* closingMiddle;
    const char* closingEnd;
    const char* closingExplain;
};

void ConvertInTwoStages(const std::string& P, const WeightChain& chain) {
    Restate(P);
    AddStep(chain.firstHeaderLine, chain.firstHeaderExplain);
    AddStep(chain.secondHeaderLine, chain.secondHeaderExplain);
    // Pounds pass between stages as number text: 32 oz gives 2 lb, then 2 / 2000 = 0.001 T at 5
    // places.
    const std::string pounds = NumText(ConvertByRow(P, chain.first, false));
    const double v = ConvertByRow(pounds, chain.second, false);
    AddStep(P + chain.closingMiddle + NumText(v) + chain.closingEnd, chain.closingExplain);
    DisplaySteps();
}

}  // namespace

// These converters pass Standalone through; with false the caller must restate and draw.
double InchesToFeet(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kInchesToFeet, Standalone);
}
double YardsToFeet(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kYardsToFeet, Standalone);
}
double MilesToFeet(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kMilesToFeet, Standalone);
}
double OuncesToPounds(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kOuncesToPounds, Standalone);
}
double PoundsToOunces(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kPoundsToOunces, Standalone);
}
double PoundsToTons(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kPoundsToTons, Standalone);
}
double TonsToPounds(const std::string& P, bool Standalone) {
    return ConvertByRow(P, kTonsToPounds, Standalone);
}

// These wrappers always pass Standalone true, so each call restates, draws and discards the
// returned value.
void FeetToInches(const std::string& P) {
    ConvertByRow(P, kFeetToInches, true);
}
void FeetToYards(const std::string& P) {
    ConvertByRow(P, kFeetToYards, true);
}
void FeetToMiles(const std::string& P) {
    ConvertByRow(P, kFeetToMiles, true);
}
void YardsToMiles(const std::string& P) {
    ConvertByRow(P, kYardsToMiles, true);
}
void MilesToYards(const std::string& P) {
    ConvertByRow(P, kMilesToYards, true);
}

// The first row rounds to the setting, so the yards come from the rounded feet.
void InchesToYards(const std::string& P) {
    ConvertInTwoStages(
        P, {"To convert inches to yards, first convert inches to feet:",
            "Convert inches to feet, then convert feet to yards.", kInchesToFeet, kThenFeetToYards,
            " inches = ", "Substitute the number of inches back into the equation."});
}

// 63360 inches give exactly 5280 feet in the first stage and then 1 mile in the second.
void InchesToMiles(const std::string& P) {
    ConvertInTwoStages(
        P, {"To convert inches to miles, first convert inches to feet:",
            "Convert inches to feet, then convert feet to miles.", kInchesToFeet, kThenFeetToMiles,
            " inches = ", "Substitute the number of inches back into the equation."});
}

// Both stages are unrounded, so 2 yards give 6 feet and then 72 inches.
void YardsToInches(const std::string& P) {
    ConvertInTwoStages(P, {"To convert yards to inches, first convert yards to feet:",
                           "Convert yards to feet, then convert feet to inches.", kYardsToFeet, kFeetToInches,
                           " yards = ", "Substitute the number of yards into the original equation."});
}

// Both stages multiply unrounded: 1 mile gives 5280 feet, then 63360 inches.
void MilesToInches(const std::string& P) {
    ConvertInTwoStages(P, {"To convert miles to inches, first convert miles to feet:",
                           "Convert miles to feet, then convert feet to inches.", kMilesToFeet, kFeetToInches,
                           " miles = ", "Substitute the number of miles into the original equation."});
}

void OuncesToTons(const std::string& P) {
    ConvertInTwoStages(P, {"To convert from ounces (oz) to tons (T):",
                           "First convert ounces to pounds, then convert pounds to tons.",
                           "First, convert from ounces (oz) to pounds (lb):", "Convert ounces to pounds.",
                           kOuncesToPounds, kPoundsToTons, " oz = ", " T", "Ounces converted to tons."});
}

// Both stages round to the setting; 1 T gives 2000 lb, then 32000 oz.
void TonsToOunces(const std::string& P) {
    ConvertInTwoStages(P, {"To convert from tons (T) to ounces (oz):",
                           "First convert tons to pounds, then convert pounds to ounces.",
                           "First, convert from tons (T) to pounds (lb):", "Convert tons to pounds.",
                           kTonsToPounds, kPoundsToOunces, " T = ", " oz", "Tons converted to ounces."});
}

}  // namespace oz
