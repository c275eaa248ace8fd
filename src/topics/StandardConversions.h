#pragma once
// Lengths between inches, feet, yards and miles, and weights between ounces, pounds and tons.
// The converters that others reuse return the value they show; called with Standalone false they
// write no restatement and leave the drawing to their caller.
#include <string>

namespace oz {

double InchesToFeet(const std::string& P, bool Standalone);
double YardsToFeet(const std::string& P, bool Standalone);
double MilesToFeet(const std::string& P, bool Standalone);
double OuncesToPounds(const std::string& P, bool Standalone);
double PoundsToOunces(const std::string& P, bool Standalone);
double PoundsToTons(const std::string& P, bool Standalone);
double TonsToPounds(const std::string& P, bool Standalone);

void FeetToInches(const std::string& P);
void FeetToYards(const std::string& P);
void FeetToMiles(const std::string& P);
void YardsToMiles(const std::string& P);
void MilesToYards(const std::string& P);

void InchesToYards(const std::string& P);
void InchesToMiles(const std::string& P);
void YardsToInches(const std::string& P);
void MilesToInches(const std::string& P);
void OuncesToTons(const std::string& P);
void TonsToOunces(const std::string& P);

}  // namespace oz
