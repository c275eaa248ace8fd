#pragma once
// Measurement formulas worked from box values: circumference, diameter and radius of a circle,
// perimeters, areas and volumes.
#include <cstdint>
#include <string>

namespace oz {

// Mode 1 works from the radius, 2 from the diameter.
void CalcCircumference(const std::string& V, int16_t Mode);
void CalcDiameter(const std::string& V);
void CalcRadius(const std::string& V);
// Shape 5 is the triangle (sides A, C, B as a, b, c); any other the rectangle (base A, height B).
void CalcPerimeter(const std::string& A, const std::string& B, const std::string& C, int16_t Shape);
// Shape 1 rectangle, 2 circle (A is pi), 3 triangle, 4 parallelogram, 5 trapezoid (C is side b).
void CalcArea(const std::string& A, const std::string& B, int16_t Shape, const std::string& C);
// Shape 1 box, 2 cylinder, 3 cone, 4 pyramid, 5 sphere; the round solids get pi as A.
void CalcVolume(const std::string& A, const std::string& B, const std::string& C, int16_t Shape);

}  // namespace oz
