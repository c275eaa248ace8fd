#pragma once
// Classifying (and drawing) an angle, and moving between regular and scientific notation.
#include <string>

namespace oz {

void ClassifyAngle(const std::string& P);
void ScientificToRegular(std::string& B, const std::string& E);  // B becomes the regular number
void RegularToScientific(std::string& P);                        // P becomes the shifted base
void MultiplyScientific(const std::string& B1, const std::string& E1, const std::string& B2,
                        const std::string& E2);
void DivideScientific(const std::string& B1, const std::string& E1, const std::string& B2,
                      const std::string& E2);

}  // namespace oz
