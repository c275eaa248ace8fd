#pragma once
// The random pieces examples are made of, shared by the topics' example rules (TopicWork.cpp)
// and the random walks (Examples.cpp).
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/Random.h"
#include "workspace/Examples.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper::examples {

// A whole number from 0 to k - 1.
inline int R(int k) {
    return static_cast<int>(std::floor(k * Rng().Next()));
}

inline std::string Digit() {
    return std::to_string(RandInt());
}

// n digits from 1 to 9.
inline std::string D(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Digit();
    return s;
}

// 1 or 2 digits, 3 or 4 when complex.
inline int L(int16_t complex) {
    return RandInt() % 2 + complex + 1;
}

inline std::string Sign() {
    return R(2) == 0 ? "-" : "";
}

// One digit, two when complex.
inline std::string Part(int16_t complex) {
    return D(complex == kComplexExample ? 2 : 1);
}

}  // namespace oz::frmPaper::examples
