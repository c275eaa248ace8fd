#pragma once
// A random source for tests: draws from a seeded generator and ignores the clock's stirring, so
// that a seed gives one run.
#include <cstdint>
#include <random>

#include "runtime/Random.h"

namespace oz::testing {

class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed) : gen_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0, 1)(gen_); }
    void Seed(uint64_t seed) override { gen_.seed(seed); }
    void Stir(uint64_t) override {}

  private:
    std::mt19937_64 gen_;
};

}  // namespace oz::testing
