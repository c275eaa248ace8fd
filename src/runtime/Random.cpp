#include "runtime/Random.h"

#include <chrono>

#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// xoshiro256**: small, fast and well distributed; the state is only ever advanced, so stirring
// can mix into it without starting the sequence over.
class DefaultRandom final : public RandomSource {
  public:
    DefaultRandom() {
        Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    double Next() override { return static_cast<double>(Step() >> 11) * 0x1.0p-53; }

    void Seed(uint64_t seed) override {
        for (auto& word : s_) word = SplitMix(seed);
    }

    void Stir(uint64_t value) override {
        // Mix into one word, then advance: the step in between keeps two equal stirs in a row
        // from cancelling each other out.
        s_[0] ^= SplitMix(value);
        if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
        Step();
    }

  private:
    uint64_t Step() {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    uint64_t s_[4] = {};
};

std::unique_ptr<RandomSource>& Installed() {
    static std::unique_ptr<RandomSource> source = std::make_unique<DefaultRandom>();
    return source;
}

}  // namespace

RandomSource& Rng() {
    return *Installed();
}

void SetRng(std::unique_ptr<RandomSource> source) {
    Installed() = source ? std::move(source) : std::make_unique<DefaultRandom>();
}

void StirFromClock() {
    const std::tm now = LocalNow();
    Rng().Stir(static_cast<uint64_t>(now.tm_min * 100 + now.tm_sec));
}

long RandomBetween(long lo, long hi) {
    if (hi < lo) Raise(kInvalidArgument);
    const double span = static_cast<double>(hi) - static_cast<double>(lo) + 1;
    const long offset = static_cast<long>(Rng().Next() * span);
    return lo + (offset > hi - lo ? hi - lo : offset);
}

}  // namespace oz
