#pragma once
// Triangles: the missing sides of a similar triangle, and the missing side of a right triangle.
#include <string>

namespace oz {

// The first triangle's sides, then the second's with the missing ones empty.
void SolveSimilarTriangles(const std::string& A1, const std::string& B1, const std::string& C1,
                           const std::string& A2, const std::string& B2, const std::string& C2);
// Legs A and B and hypotenuse C, the missing one empty. Works on copies, so the boxes the texts
// came from never see the "?" it marks the unknown with.
void SolvePythagorean(std::string A, std::string B, std::string C);

}  // namespace oz
