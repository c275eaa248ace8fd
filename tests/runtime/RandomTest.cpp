#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "ErrorOf.h"
#include "runtime/Random.h"

namespace oz {
namespace {

std::vector<double> Draw(int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Rng().Next());
    return draws;
}

class RandomTest : public ::testing::Test {
  protected:
    void TearDown() override { SetRng(nullptr); }
};

TEST_F(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Rng().Seed(42);
    const auto first = Draw(1000);
    Rng().Seed(42);
    EXPECT_EQ(Draw(1000), first);
    Rng().Seed(43);
    EXPECT_NE(Draw(1000), first);
    for (double d : first) {
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 990u);
}

TEST_F(RandomTest, StirringMixesWithoutRestarting) {
    Rng().Seed(7);
    const auto plain = Draw(3);

    // The same clock value stirred before every draw must not make the draws repeat.
    Rng().Seed(7);
    std::vector<double> stirred;
    for (int i = 0; i < 20; ++i) {
        Rng().Stir(745);
        stirred.push_back(Rng().Next());
    }
    EXPECT_EQ(std::set<double>(stirred.begin(), stirred.end()).size(), stirred.size());
    EXPECT_NE(stirred[0], plain[0]);

    // Two stirs in a row with one value do not cancel out.
    Rng().Seed(7);
    Rng().Stir(5);
    Rng().Stir(5);
    EXPECT_NE(Rng().Next(), plain[0]);

    // Stirring is not seeding: a stir at a different point of the sequence gives a different draw.
    Rng().Seed(1);
    Rng().Stir(745);
    const double early = Rng().Next();
    Rng().Seed(7);
    Rng().Stir(745);
    EXPECT_NE(Rng().Next(), early);

    // Stirred runs repeat after the same seed, so tests can follow them.
    Rng().Seed(9);
    Rng().Stir(100);
    const double a = Rng().Next();
    Rng().Seed(9);
    Rng().Stir(100);
    EXPECT_EQ(Rng().Next(), a);
}

TEST_F(RandomTest, ClockStirAndInstalledSources) {
    Rng().Seed(3);
    Draw(1);
    const double next = Rng().Next();
    Rng().Seed(3);
    Draw(1);
    StirFromClock();
    EXPECT_NE(Rng().Next(), next);

    class Scripted : public RandomSource {
      public:
        double Next() override { return values[at++ % values.size()]; }
        void Seed(uint64_t) override {}
        void Stir(uint64_t value) override { stirs.push_back(value); }
        std::vector<double> values{0.0, 0.5, 0.999999};
        std::vector<uint64_t> stirs;
        std::size_t at = 0;
    };
    auto scripted = std::make_unique<Scripted>();
    Scripted* view = scripted.get();
    SetRng(std::move(scripted));
    EXPECT_EQ(RandomBetween(1, 4), 1);
    EXPECT_EQ(RandomBetween(1, 4), 3);
    EXPECT_EQ(RandomBetween(1, 4), 4);
    EXPECT_EQ(RandomBetween(-2, -2), -2);
    StirFromClock();
    ASSERT_EQ(view->stirs.size(), 1u);
    EXPECT_LT(view->stirs[0], 6000u);
    EXPECT_EQ(ErrorOf([] { RandomBetween(2, 1); }), kInvalidArgument);

    SetRng(nullptr);
    for (int i = 0; i < 200; ++i) {
        const long r = RandomBetween(0, 9);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 9);
    }
}

}  // namespace
}  // namespace oz
