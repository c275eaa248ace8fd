// The Solve of the expression and fraction topics, typed line to last step (without drawing):
// the time the student waits after pressing Solve.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "runtime/RuntimeError.h"
#include "solver/SolveProblem.h"
#include "topics/FactorTopics.h"
#include "workspace/NewProblem.h"

namespace {

void SolveTyped(benchmark::State& state, int16_t topic, const std::string& typed) {
    for (auto _ : state) {
        oz::StartNewProblem();
        oz::TopicId = topic;
        oz::UseFraction = true;
        oz::TypeProblem(typed);
        try {
            oz::SolveTypedProblem(topic, false, false);
        } catch (const oz::RuntimeError&) {
            // Some end in the overflow message: the time to reach it is what the student waits.
        }
        benchmark::DoNotOptimize(oz::StepCount);
    }
}

BENCHMARK_CAPTURE(SolveTyped, fractions_add, 76, "1/2+1/3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, fractions_divide, 76, "1/2/3/4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, fractions_mixed, 76, "1/2*3/4+1/5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, exponents, 81, "2^3-5^0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, roots, 82, "3~50+~18")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, arithmetic, 91, "4+2*3-5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, distribute, 102, "2+3(x+4)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, binomials, 102, "(x+2)(x-3)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, square_of_group, 102, "3(x+1)^2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, complex_arithmetic, 121, "(4-2)+3^2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, power_of_difference, 121, "7-2(4-1)^2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, negative_exponents, 150, "2x^-1+3x^-1")->Unit(benchmark::kMicrosecond);

// Equations: every move is a recorded step, so these are the longest step lists a student types.
BENCHMARK_CAPTURE(SolveTyped, equation_3x, 101, "3x=12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, equation_2x_plus_5, 101, "2x+5=11")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, equation_both_sides, 101, "2x+1=x+4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, equation_minus_x, 101, "2-x=-4+x")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, equation_collect, 101, "9x+4-3=2x")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, equation_letter_a, 101, "8-2a=a+3-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, equation_quadratic, 101, "x^2-5x+6=0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, line_equation, 105, "y=2x+3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveTyped, product_of_8_term_polynomials, 102,
                  "(x^7+x^6+x^5+x^4+x^3+x^2+x+1)(x^7-x^6+x^5-x^4+x^3-x^2+x-1)")
    ->Unit(benchmark::kMicrosecond);

// Problems a student can type that once took far longer than the rest.
BENCHMARK_CAPTURE(SolveTyped, five_prime_denominators, 76, "1/97+1/89+1/83+1/79+1/73")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTyped, nine_prime_denominators, 76, "1/2+1/3+1/5+1/7+1/11+1/13+1/17+1/19+1/23")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTyped, fraction_of_letter, 102, "b*1/9828+6*3-b")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTyped, fraction_over_fraction, 76, "9749/4194/40-6762/5779")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTyped, fraction_products, 91, "8668/8717+745/915*644/950")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTyped, letter_over_number, 102, "899x/6748-99")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTyped, two_letter_line, 105, "52-6655y=-x")->Unit(benchmark::kMillisecond);

// The box topic's prime factorization of the largest number its box takes.
void PrimeFactorizationBox(benchmark::State& state, const std::string& value) {
    for (auto _ : state) {
        oz::StartNewProblem();
        oz::TopicId = 84;
        try {
            oz::PrimeFactorization(value);
        } catch (const oz::RuntimeError&) {
        }
        benchmark::DoNotOptimize(oz::StepCount);
    }
}
BENCHMARK_CAPTURE(PrimeFactorizationBox, nine_digits, "999999999")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrimeFactorizationBox, eight_digits, "99999999")->Unit(benchmark::kMillisecond);

}  // namespace
