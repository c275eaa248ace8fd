/*
 * Checks the work-rate-time and distance-speed-time solvers, which take three texts and solve for
 * whichever one is the quantity's own word. Each row names the solver, the three inputs, the
 * rounding setting and the whole expected step list, and SolveWith runs it on a fresh store and
 * paper. A last test checks through ErrorOf that an empty input raises kTypeMismatch.
 */
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/RateFormulas.h"

namespace oz::test {
namespace {

const StepPair kWorkFormula{"work = rate * time",
                            "This is the formula for calculating work, rate, and time."};
const StepPair kDistanceFormula{"distance = speed * time",
                                "This is the formula for calculating distance, speed, and time."};
// Replaces the result pair when the unknown would need a division by a zero factor.
const StepPair kIllegal{"Division by 0 is illegal.", "It is impossible to divide any number by 0."};

TEST(RateFormulas, SolveForTheQuantityGivenAsItsWord) {
    struct Case {
        // A plain function pointer, so both solvers, which share one signature, fit in one table.
        void (*solve)(const std::string&, const std::string&, const std::string&);
        // p, f and t go to the solver in that order; the restated first line shows them under the
        // formula's three names.
        const char* p;
        const char* f;
        const char* t;
        int roundDigits;
        StepList expected;
    };
    // Traces: 20 / 5 = 4; 12 / 5 = 2.4; 10 / 3 = 3.333 shows as 3.33 at two digits; 7 / -2 = -3.5
    // at one digit. When the divisor is 0 the division line is still written and kIllegal follows
    // it.
    const Case cases[] = {
        {SolveWorkRateTime,
         "20",
         "5",
         "time",
         2,
         {{"work = 20, rate = 5, time = ?", ""},
          kWorkFormula,
          {"20 = 5 * time", "Substitute the given values."},
          {"#20/5# = time", "Divide both sides by rate."},
          {"4 = time", "Solve for time."}}},
        {SolveWorkRateTime,
         "12",
         "rate",
         "5",
         2,
         {{"work = 12, rate = ?, time = 5", ""},
          kWorkFormula,
          {"12 = rate * 5", "Substitute the given values."},
          {"#12/5# = rate", "Divide both sides by time."},
          {"2.4 = rate", "Solve for rate."}}},
        // The product needs no division, so a time of 0 is fine.
        {SolveWorkRateTime,
         "work",
         "5",
         "0",
         2,
         {{"work = ?, rate = 5, time = 0", ""},
          kWorkFormula,
          {"work = 5 * 0", "Substitute the given values."},
          {"work = 0", "Solve for work by multiplying."}}},
        {SolveWorkRateTime,
         "work",
         "2.5",
         "4",
         2,
         {{"work = ?, rate = 2.5, time = 4", ""},
          kWorkFormula,
          {"work = 2.5 * 4", "Substitute the given values."},
          {"work = 10", "Solve for work by multiplying."}}},
        {CalcDistanceSpeedTime,
         "100",
         "speed",
         "0",
         2,
         {{"distance = 100, speed = ?, time = 0", ""},
          kDistanceFormula,
          {"100 = speed * 0", "Substitute the given values."},
          {"#100/0# = speed", "Divide both sides by time."},
          kIllegal}},
        {CalcDistanceSpeedTime,
         "10",
         "speed",
         "3",
         2,
         {{"distance = 10, speed = ?, time = 3", ""},
          kDistanceFormula,
          {"10 = speed * 3", "Substitute the given values."},
          {"#10/3# = speed", "Divide both sides by time."},
          {"3.33 = speed", "Solve for speed."}}},
        {CalcDistanceSpeedTime,
         "7",
         "0",
         "time",
         2,
         {{"distance = 7, speed = 0, time = ?", ""},
          kDistanceFormula,
          {"7 = 0 * time", "Substitute the given values."},
          {"#7/0# = time", "Divide both sides by speed."},
          kIllegal}},
        {CalcDistanceSpeedTime,
         "7",
         "-2",
         "time",
         1,
         {{"distance = 7, speed = -2, time = ?", ""},
          kDistanceFormula,
          {"7 = -2 * time", "Substitute the given values."},
          {"#7/-2# = time", "Divide both sides by speed."},
          {"-3.5 = time", "Solve for time."}}},
    };
    for (const Case& c : cases) {
        // The restated first line labels a failing case.
        EXPECT_EQ(SolveWith([&] { c.solve(c.p, c.f, c.t); }, c.roundDigits), c.expected)
            << c.expected[0].line;
    }
}

TEST(RateFormulas, AnEmptyQuantityIsATypeMismatch) {
    // ErrorOf returns the number of the RuntimeError thrown; an empty text is not read as zero.
    EXPECT_EQ(ErrorOf([] { SolveWorkRateTime("", "5", "time"); }), kTypeMismatch);
    EXPECT_EQ(ErrorOf([] { CalcDistanceSpeedTime("distance", "", "3"); }), kTypeMismatch);
}

}  // namespace
}  // namespace oz::test
