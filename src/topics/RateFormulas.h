#pragma once
// The product formulas work = rate * time and distance = speed * time, solved for the quantity
// that arrives as its own word ("work", "rate", "time"; "distance", "speed", "time").
#include <string>

namespace oz {

void SolveWorkRateTime(const std::string& P, const std::string& F, const std::string& T);
void CalcDistanceSpeedTime(const std::string& P, const std::string& F, const std::string& T);

}  // namespace oz
