#pragma once
// The quadrant of a point and the statistics of a typed list: mean, median, range and mode.
#include <string>

namespace oz {

void FindQuadrant(const std::string& X, const std::string& Y);
void CalcMean(const std::string& P);
void CalcMedian(const std::string& P);
void CalcRange(const std::string& P);
void CalcMode(const std::string& P);

}  // namespace oz
