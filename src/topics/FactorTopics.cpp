/*
 * Works divisor topics as lists of line and explanation pairs. Each function restates the input,
 * adds pairs with AddStep and shows them with DisplaySteps, or ends early through StopWith. Input
 * text is read with NumberOf or WholeValue, and values are written back with WholeText or NumText.
 * FindFactors also serves as a helper: PrimeOrComposite runs it with Standalone false, so its
 * pairs join the same list without being displayed, and then reads the IsPrime state that
 * FindFactors sets.
 */
#include "topics/FactorTopics.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/Conversions.h"
#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "topics/TopicFrame.h"

namespace oz {

// Writes eleven pairs, for 0 through 10 times the value; for "3" the first is "0 * 3 = 0" and the
// last "10 * 3 = 30".
void ListMultiples(const std::string& P) {
    Restate(P);
    const double value = NumberOf(P);
    for (int i = 0; i <= 10; ++i) {
        AddStep(WholeText(i) + " * " + P + " = " + NumText(value * i),
                "Multiply " + P + " by " + WholeText(i) + ".");
    }
    DisplaySteps();
}

void FindFactors(std::string& P, bool Standalone) {
    if (Standalone) Restate(P);
    // Only a standalone call turns a negative into its absolute value. With Standalone false a
    // negative N stays negative, P is rewritten with it, and the N <= 0 test below returns without
    // adding pairs.
    int32_t N = WholeValue(P);
    // A negative number has the factors of its absolute value.
    if (N < 0 && Standalone) {
        N = -N;
        AddStep("The factors of " + WholeText(-N) + " are the factors of " + WholeText(N) + ".",
                "A negative number has the same factors as its absolute value.");
    }
    P = WholeText(N);
    if (N <= 0) return;
    const int32_t r = WholeValue(SquareRoot(N));
    std::string small, large;
    int found = 0;
    // Divisors are tried only up to the square root, each paired with its cofactor q. For N = 12
    // the loop finds 1, 2 and 3, so small is "1, 2, 3, " and large, built by prepending, is "4, 6,
    // 12, ". Joined, they give ascending order.
    for (int32_t i = 1; i <= r; ++i) {
        if (N % i != 0) continue;
        const int32_t q = N / i;
        small += WholeText(i) + ", ";
        // The q != i test keeps the root of a perfect square from being listed twice: for 16, 4
        // appears once.
        if (q != i) large = WholeText(q) + ", " + large;
        AddStep(P + " = " + WholeText(i) + " * " + WholeText(q),
                WholeText(i) + " and " + WholeText(q) + " are both factors of " + P +
                    " because they both divide evenly into " + P + ".");
        ++found;
    }
    // A single divisor up to the root means only 1 divided evenly, so N is prime or is 1.
    // PrimeOrComposite tests for 1 first.
    if (found == 1) IsPrime = -1;
    const std::string list = small + large;
    // Dropping two characters strips the trailing comma and blank; 1 divides every N that gets
    // here, so the list is never empty.
    AddStep("Factors of " + P + ": " + Left(list, Len(list) - 2),
            "All the numbers that divide evenly into another number are the factors of that number.");
    if (Standalone) DisplaySteps();
}

void PrimeOrComposite(const std::string& P) {
    Restate(P);
    // Only whole numbers greater than 1 are prime or composite: a negative number is neither.
    if (WholeValue(P) < 0)
        return StopWith(P + " is not prime or composite because it is less than 0.",
                        "Prime and composite numbers are whole numbers greater than 1; 0, 1 and the negative "
                        "numbers are neither prime nor composite.");
    // A value of 0 passes the test above and ends here with only the restatement written.
    if (WholeValue(P) < 1) return;
    // FindFactors only ever sets IsPrime to -1. Clearing it first keeps a value left by an earlier
    // call from marking a composite as prime.
    IsPrime = 0;
    AddStep("To tell whether " + P + " is prime or composite, first calculate the factors of " + P + ":",
            "The number of factors a number has determines whether it is prime or composite.");
    std::string N = P;
    FindFactors(N, false);
    // The number 1 also yields a single divisor and so sets IsPrime, which is why it is tested
    // before IsPrime.
    if (NumberOf(N) == 1) {
        AddStep(N + " is not prime or composite because " + N + " does not have two different factors.",
                "The number 1 is unique because it has only one factor: 1.  Because it does not fit the "
                "description of prime or composite numbers, 1 is neither prime nor composite.");
    } else if (IsPrime) {
        AddStep(N + " is PRIME because " + N + " has exactly two different factors.",
                "A prime number has two factors, itself and 1.");
    } else {
        AddStep(N + " is COMPOSITE because " + N + " has more than two different factors.",
                "A composite number has more than two different factors.");
    }
    DisplaySteps();
}

void PrimeFactorization(const std::string& P) {
    Restate(P);
    const double value = NumberOf(P);
    // Only whole numbers from 2 up have a prime factorization; anything else would be "factored"
    // into nonsense such as 2*6.25.
    if (value < 2 || value != std::floor(value)) {
        StopWith(
            "Only a whole number greater than 1 has a prime factorization.",
            "A prime factorization writes a whole number greater than 1 as prime numbers multiplied by each "
            "other.");
        return;
    }
    std::string Q = P;
    AddStep(
        "The prime factorization of " + Q + " is:",
        "The prime factorization of a number is that number written as all prime numbers multiplied by each "
        "other.");
    const int32_t limit = std::abs(WholeValue(NumberOf(Q) / 2));
    std::string extracted;
    bool any = false;
    for (int32_t p = 2; p <= limit; ++p) {
        // Past the square root of what is left, what is left is 1 or a prime, whose extraction
        // would end in 1 and add no line.
        if (int64_t{p} * p > std::abs(int64_t{WholeValue(Q)})) break;
        // For 12 (limit 6), p = 2 writes "2*6" and then "2*2*3". At p = 3, 9 exceeds the 3 that is
        // left, so the loop ends with the last prime still in Q.
        while (WholeValue(Q) % p == 0) {
            Q = NumText(NumberOf(Q) / p);
            extracted += WholeText(p) + "*";
            any = true;
            const double rest = NumberOf(Q);
            // A quotient of 1 adds no line, so 4 shows "2*2" and not "2*2*1".
            if (rest != 1 && rest != -1)
                AddStep(extracted + Q, "Extract all the prime numbers from " + P + ".");
        }
    }
    // For a prime such as 7, no p divides before the square-root test stops the loop.
    if (!any)
        AddStep(Q + " is already a prime factor.", "No prime numbers can be factored out of " + P + ".");
    DisplaySteps();
}

void FindReciprocal(const std::string& P) {
    Restate(FractionMarkup(P));
    // InStrRev gives the 1-based place of the last slash, or 0 when there is none. No slash, or a
    // slash at place 1, makes the input a whole number. For "3/4" it is 2, giving Num "3" and Den
    // "4".
    const long bar = InStrRev(P, "/");
    const bool whole = bar <= 1;
    const std::string Num = whole ? P : Left(P, bar - 1);
    const std::string Den = whole ? "" : Mid(P, bar + 1);
    // 0 has no reciprocal, and a zero denominator is no number at all.
    const auto isZero = [](const std::string& s) { return ReadsAsNumber(s) && NumberOf(s) == 0; };
    if (isZero(Num) || (!whole && isZero(Den))) {
        StopWithDivisionByZero();
        return;
    }
    AddStep(
        "To find the reciprocal, interchange the numerator and the denominator.",
        "The numerator is the number on top in the fraction, the denominator is the number on the bottom.");
    if (whole) {
        AddStep("The reciprocal of " + P + ", or #" + P + "/1#, is:",
                "The denominator of a whole number is understood as 1.");
        AddStep("#1/" + P + "#", "Flip the numerator and the denominator.");
    } else if (Num == "1") {
        AddStep("The reciprocal of #" + P + "# is:",
                "To find the reciprocal, flip the numerator and the denominator.");
        AddStep("#" + Den + "/" + Num + "#, or " + Den, "Any number divided by 1 equals that number.");
    } else {
        AddStep("The reciprocal of #" + P + "# is:",
                "To find the reciprocal of #" + P + "#, flip the numerator and the denominator.");
        AddStep("#" + Den + "/" + Num + "#", "Flip the numerator and the denominator.");
    }
    DisplaySteps();
}

void FindGCF(const std::string& P) {
    Restate(P);
    AddStep("The GCF of " + P + " is:",
            "The greatest number that divides evenly into a group of numbers is the greatest common factor "
            "(GCF).");
    std::vector<std::string> items = Split(P, ",");
    if (items.empty()) items.push_back(P);
    std::vector<int32_t> whole;
    double smallest = NumberOf(items.front());
    bool hasZero = false;
    for (const std::string& item : items) {
        const double value = NumberOf(item);
        if (value < smallest) smallest = value;
        // A zero item, however it is typed ("0", "00"), makes the GCF 0.
        if (value == 0) hasZero = true;
        whole.push_back(WholeValue(value));
    }
    std::string G;
    // Every d from 1 to the 16-bit whole magnitude of the smallest item is tried, and G keeps the
    // last d that divides all items. For "12,18", d = 1, 2, 3 and 6 divide both, so G is 6. A
    // smallest magnitude below 1 runs no d and leaves G empty.
    const int16_t top = WholeValue16(std::fabs(smallest));
    for (int32_t d = 1; d <= top; ++d) {
        bool divides = true;
        for (int32_t w : whole) divides = divides && w % d == 0;
        if (divides) G = WholeText(d);
    }
    if (hasZero) G = "0";
    AddStep(G, G + " is the GCF of " + P + ".");
    DisplaySteps();
}

void FindLCM(const std::string& P) {
    Restate(P);
    AddStep("The LCM of " + P + " is:",
            "The smallest number that a group of numbers divides into evenly is the least common multiple "
            "(LCM).");
    // The least common multiple is positive: the multiples of -5 are those of 5.
    const std::string L = CalcLCM(Replace(P, "-", ""));
    // CalcLCM's result is shown as the answer when it reads as a number; any other text it returns
    // is shown with the can't-be-calculated explanation.
    if (ReadsAsNumber(L)) {
        AddStep(L, L + " is the LCM of " + P + ".");
    } else {
        AddStep(L, "The LCM can't be calculated.");
    }
    DisplaySteps();
}

}  // namespace oz
