#pragma once
// The one random source of the program. Tests seed it; the program stirs the clock into it
// before a draw, which never restarts the sequence, so two draws in one second differ.
#include <cstdint>
#include <memory>

namespace oz {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A value in [0, 1).
    virtual double Next() = 0;
    virtual void Seed(uint64_t seed) = 0;
    // Mixes a value (the clock as "mmss") into the state without restarting the sequence.
    virtual void Stir(uint64_t value) = 0;
};

RandomSource& Rng();
// Replaces the program's random source (tests install a scripted one); null restores the default.
void SetRng(std::unique_ptr<RandomSource> source);
// Stirs the current time ("mmss") into the program's random source.
void StirFromClock();
// A whole number from lo to hi inclusive, drawn from Rng().
long RandomBetween(long lo, long hi);

}  // namespace oz
