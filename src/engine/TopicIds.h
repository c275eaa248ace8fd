/*
 * Names the topic numbers that code branches on, so a test compares with a constant rather than a
 * bare number. The box topics fill 1 to 27 without a gap, and kLastBoxTopic marks their end. That
 * lets IsTypedTopic tell the two kinds apart with one comparison. The typed numbers leave gaps,
 * and a number in a gap still counts as typed.
 */
#pragma once
// The topic numbers that steer logic, named. A topic's number comes from the topic table; these
// are the ones the engine, the solvers and the windows test for.
#include <cstdint>

namespace oz {

// No topic chosen yet.
inline constexpr int16_t kNoTopic = 0;

// Box topics: the numbers are entered in boxes on a figure, never typed on the paper.
inline constexpr int16_t kTopicVolumeBox = 1;
// Every box topic must be numbered at most kLastBoxTopic. IsTypedTopic decides by comparison
// alone, so a box topic numbered 28 or above would be treated as typed, with its numbers expected
// on the paper.
inline constexpr int16_t kTopicVolumeCylinder = 2;
inline constexpr int16_t kTopicVolumeCone = 3;
inline constexpr int16_t kTopicVolumePyramid = 4;
inline constexpr int16_t kTopicVolumeSphere = 5;
inline constexpr int16_t kTopicAreaRectangle = 6;
inline constexpr int16_t kTopicAreaCircle = 7;
inline constexpr int16_t kTopicAreaTriangle = 8;
inline constexpr int16_t kTopicAreaParallelogram = 9;
inline constexpr int16_t kTopicAreaTrapezoid = 10;
inline constexpr int16_t kTopicSimilarTriangles = 11;
inline constexpr int16_t kTopicPythagorean = 12;
inline constexpr int16_t kTopicPerimeterRectangle = 13;
inline constexpr int16_t kTopicPercentOfBase = 14;
inline constexpr int16_t kTopicCircumferenceFromRadius = 15;
inline constexpr int16_t kTopicCircumferenceFromDiameter = 16;
inline constexpr int16_t kTopicDiameterFromRadius = 17;
inline constexpr int16_t kTopicRadiusFromDiameter = 18;
inline constexpr int16_t kTopicPerimeterTriangle = 19;
inline constexpr int16_t kTopicProportions = 20;
inline constexpr int16_t kTopicWorkRateTime = 21;
inline constexpr int16_t kTopicDistanceSpeedTime = 22;
inline constexpr int16_t kTopicMeterConversions = 23;
inline constexpr int16_t kTopicGramConversions = 24;
inline constexpr int16_t kTopicScientificToRegular = 25;
inline constexpr int16_t kTopicMultiplyScientific = 26;
inline constexpr int16_t kTopicDivideScientific = 27;
// The last box topic; every topic above it is typed on the paper.
inline constexpr int16_t kLastBoxTopic = kTopicDivideScientific;

// Typed topics. The unit conversions run from kTopicGramsToOunces to kTopicInchesToFeet.
inline constexpr int16_t kTopicGramsToOunces = 28;
// The conversions from 28 to 54 run without a gap, so a range test from kTopicGramsToOunces to
// kTopicInchesToFeet takes in all 27 of them and nothing else.
inline constexpr int16_t kTopicKilometersToMiles = 29;
inline constexpr int16_t kTopicMetersToFeet = 30;
inline constexpr int16_t kTopicMetersToInches = 31;
inline constexpr int16_t kTopicOuncesToGrams = 32;
inline constexpr int16_t kTopicPoundsToGrams = 33;
inline constexpr int16_t kTopicMilesToKilometers = 34;
inline constexpr int16_t kTopicFeetToMeters = 35;
inline constexpr int16_t kTopicInchesToMeters = 36;
inline constexpr int16_t kTopicTonsToPounds = 37;
inline constexpr int16_t kTopicTonsToOunces = 38;
inline constexpr int16_t kTopicPoundsToTons = 39;
inline constexpr int16_t kTopicPoundsToOunces = 40;
inline constexpr int16_t kTopicOuncesToTons = 41;
inline constexpr int16_t kTopicOuncesToPounds = 42;
inline constexpr int16_t kTopicMilesToYards = 43;
inline constexpr int16_t kTopicMilesToFeet = 44;
inline constexpr int16_t kTopicMilesToInches = 45;
inline constexpr int16_t kTopicYardsToMiles = 46;
inline constexpr int16_t kTopicYardsToFeet = 47;
inline constexpr int16_t kTopicYardsToInches = 48;
inline constexpr int16_t kTopicFeetToMiles = 49;
inline constexpr int16_t kTopicFeetToYards = 50;
inline constexpr int16_t kTopicFeetToInches = 51;
inline constexpr int16_t kTopicInchesToMiles = 52;
inline constexpr int16_t kTopicInchesToYards = 53;
inline constexpr int16_t kTopicInchesToFeet = 54;
// The numbers jump from 54 to 59 here, and no topic in this file is named by 55 to 58.
// IsTypedTopic would still call any of those typed.
inline constexpr int16_t kTopicRanges = 59;
inline constexpr int16_t kTopicModes = 60;
inline constexpr int16_t kTopicMedians = 61;
inline constexpr int16_t kTopicMeans = 62;
inline constexpr int16_t kTopicRegularToScientific = 65;
inline constexpr int16_t kTopicPercentToFraction = 68;
inline constexpr int16_t kTopicPercentToDecimal = 69;
inline constexpr int16_t kTopicDecimalToPercent = 70;
inline constexpr int16_t kTopicDecimalToFraction = 71;
inline constexpr int16_t kTopicFractionToPercent = 72;
inline constexpr int16_t kTopicFractionToDecimal = 73;
inline constexpr int16_t kTopicMixedToFraction = 74;
inline constexpr int16_t kTopicFractionToMixed = 75;
inline constexpr int16_t kTopicFractionArithmetic = 76;
inline constexpr int16_t kTopicRatios = 78;
inline constexpr int16_t kTopicReciprocals = 79;
inline constexpr int16_t kTopicSimplifyingFractions = 80;
inline constexpr int16_t kTopicExponents = 81;
inline constexpr int16_t kTopicRoots = 82;
inline constexpr int16_t kTopicExponentialNotation = 83;
inline constexpr int16_t kTopicPrimeFactorization = 84;
inline constexpr int16_t kTopicPrimeComposite = 85;
inline constexpr int16_t kTopicFactoring = 86;
inline constexpr int16_t kTopicGreatestCommonFactors = 87;
inline constexpr int16_t kTopicLeastCommonMultiples = 88;
inline constexpr int16_t kTopicMultiples = 89;
inline constexpr int16_t kTopicComparingValues = 90;
inline constexpr int16_t kTopicArithmetic = 91;
inline constexpr int16_t kTopicRounding = 98;
inline constexpr int16_t kTopicExpandedNotation = 99;
inline constexpr int16_t kTopicSolvingEquations = 101;
inline constexpr int16_t kTopicSimplifyingPolynomials = 102;
inline constexpr int16_t kTopicEvaluatingPolynomials = 103;
inline constexpr int16_t kTopicAngles = 104;
inline constexpr int16_t kTopicGraphLinearEquation = 105;
inline constexpr int16_t kTopicLineThroughTwoPoints = 106;
inline constexpr int16_t kTopicPointQuadrant = 107;
inline constexpr int16_t kTopicPlottingPoint = 108;
// The temperature conversions stand at 109 and 110, outside the 28 to 54 run, so the
// unit-conversion range test does not take them in.
inline constexpr int16_t kTopicCelsiusToFahrenheit = 109;
inline constexpr int16_t kTopicFahrenheitToCelsius = 110;
// Grams to pounds stands at 111, apart from the other weight conversions at 28 to 54. Code that
// finds a conversion by that range misses it and must name it on its own.
inline constexpr int16_t kTopicGramsToPounds = 111;
inline constexpr int16_t kTopicAbsoluteValues = 120;
inline constexpr int16_t kTopicComplexArithmetic = 121;
// The highest number named here, well past every other typed topic.
inline constexpr int16_t kTopicNegativeExponents = 150;

// A topic typed on the paper (every topic above the box topics).
inline constexpr bool IsTypedTopic(int16_t id) {
    // A strict comparison: kNoTopic and 27 give false, and 28 gives true, as does any higher
    // number, named or not, such as 56. A negative id gives false.
    return id > kLastBoxTopic;
}

}  // namespace oz
