#pragma once
// Products and quotients of the letter parts of monomials (x^2y, a^-1b), as the term model keeps
// them: letters in the order written, each with an optional "^" and exponent.
#include <string>

namespace oz {

// The product of two letter texts, every letter with its exponent ("x^3y^4"), in the order of the
// problem's variables. Two square roots multiply under one root.
std::string MultiplyMonomialVars(const std::string& A, const std::string& B);

// Whether a variable stands in both letter texts, as in x^5 over x^6: a quotient of the two has
// letters to cancel. Roots are not letters here.
bool SharesVariable(const std::string& A, const std::string& B);

// NumText*Num over DenText*Den as one reduced quotient, letters with negative exponents moved
// below the bar ("3x^2/2", "1/x^2", "3^1").
std::string DivideMonomials(const std::string& NumText, float Num, const std::string& DenText, float Den);

}  // namespace oz
