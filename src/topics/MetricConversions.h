#pragma once
// Metric prefixes of the meter and the gram, Fahrenheit and Celsius, and conversions between
// metric and standard units.
#include <string>

namespace oz {

inline constexpr int kMeters = 1;
inline constexpr int kGrams = 2;

// Factors are unit sizes in base units: 0.001, 0.01, 0.1, 1, 10, 100 or 1000.
void ConvertMetricPrefix(const std::string& V, double FromFactor, double ToFactor, int Kind);
void FahrenheitToCelsius(const std::string& P);
void CelsiusToFahrenheit(const std::string& P);

void MetersToInches(const std::string& P);
void MetersToFeet(const std::string& P);
void InchesToMeters(const std::string& P);
void FeetToMeters(const std::string& P);
void KilometersToMiles(const std::string& P);
void MilesToKilometers(const std::string& P);
void GramsToPounds(const std::string& P);
void PoundsToGrams(const std::string& P);
void GramsToOunces(const std::string& P);
void OuncesToGrams(const std::string& P);

}  // namespace oz
