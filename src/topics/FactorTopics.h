#pragma once
// Whole numbers and their divisors: multiples, factors, primes, prime factorization,
// reciprocals, greatest common factors and least common multiples.
#include <string>

namespace oz {

void ListMultiples(const std::string& P);
// Replaces P by the whole-number text of its value and sets IsPrime when exactly one divisor up
// to the square root was found. Standalone as for SimplifyFraction.
void FindFactors(std::string& P, bool Standalone);
void PrimeOrComposite(const std::string& P);
void PrimeFactorization(const std::string& P);
void FindReciprocal(const std::string& P);
void FindGCF(const std::string& P);
void FindLCM(const std::string& P);

}  // namespace oz
