/*
 * Checks the factor topics (multiples, factors, prime tests, prime factorization, reciprocals, GCF
 * and LCM) by comparing each solver's step pairs with lists built by the small helpers here. Most
 * tests pass whole solutions to ExpectSolutions. The prime-mark test instead drives FindFactors
 * directly and reads the shared IsPrime value it leaves. Numbers that fall outside a topic (0, 1,
 * negatives, decimals, zero denominators) get their own short expected solutions.
 */
#include "topics/FactorTopics.h"
#include "topics/SolutionTable.h"
#include "topics/TopicFrame.h"

namespace oz {
namespace {

// Expected step for one factor pair i * q = n, naming both numbers as factors.
StepPair Factor(const std::string& n, const std::string& i, const std::string& q) {
    return {n + " = " + i + " * " + q, i + " and " + q + " are both factors of " + n +
                                           " because they both divide evenly into " + n + "."};
}
StepPair FactorList(const std::string& n, const std::string& list) {
    return {"Factors of " + n + ": " + list,
            "All the numbers that divide evenly into another number are the factors of that number."};
}
// Shared by every reciprocal case with a zero anywhere in it.
const StepPair kDivisionByZero{"Division by 0 is not allowed.",
                               "It is impossible to divide any number by 0."};

// Multiples run from 0 * n through 10 * n, eleven steps after the restatement.
TEST(Multiples, WholeSolution) {
    ExpectSolutions({
        {"multiples of 7",
         [] { ListMultiples("7"); },
         {{"7", ""},
          {"0 * 7 = 0", "Multiply 7 by 0."},
          {"1 * 7 = 7", "Multiply 7 by 1."},
          {"2 * 7 = 14", "Multiply 7 by 2."},
          {"3 * 7 = 21", "Multiply 7 by 3."},
          {"4 * 7 = 28", "Multiply 7 by 4."},
          {"5 * 7 = 35", "Multiply 7 by 5."},
          {"6 * 7 = 42", "Multiply 7 by 6."},
          {"7 * 7 = 49", "Multiply 7 by 7."},
          {"8 * 7 = 56", "Multiply 7 by 8."},
          {"9 * 7 = 63", "Multiply 7 by 9."},
          {"10 * 7 = 70", "Multiply 7 by 10."}}},
    });
}

// Pairs are listed only while the smaller factor does not pass the larger, so 16 shows 4 * 4 once
// and lists 4 once. "007" is restated as typed but worked as 7. A negative number gets one extra
// step and is then factored as its absolute value.
TEST(Factors, WholeSolutions) {
    ExpectSolutions({
        {"factors of 12",
         [] {
             std::string p = "12";
             FindFactors(p, true);
         },
         {{"12", ""},
          Factor("12", "1", "12"),
          Factor("12", "2", "6"),
          Factor("12", "3", "4"),
          FactorList("12", "1, 2, 3, 4, 6, 12")}},
        {"a square root factor stands once",
         [] {
             std::string p = "16";
             FindFactors(p, true);
         },
         {{"16", ""},
          Factor("16", "1", "16"),
          Factor("16", "2", "8"),
          Factor("16", "4", "4"),
          FactorList("16", "1, 2, 4, 8, 16")}},
        {"restated as typed, worked as its whole value",
         [] {
             std::string p = "007";
             FindFactors(p, true);
         },
         {{"007", ""}, Factor("7", "1", "7"), FactorList("7", "1, 7")}},
        {"0 draws nothing",
         [] {
             std::string p = "0";
             FindFactors(p, true);
         },
         {{"0", ""}},
         2,
         false},
        {"a negative number has the factors of its absolute value",
         [] {
             std::string p = "-6";
             FindFactors(p, true);
         },
         {{"-6", ""},
          {"The factors of -6 are the factors of 6.",
           "A negative number has the same factors as its absolute value."},
          Factor("6", "1", "6"),
          Factor("6", "2", "3"),
          FactorList("6", "1, 2, 3, 6")}},
    });
}

// With false as the second argument, FindFactors still rewrites p to its whole-number text. Its
// IsPrime mark is -1 for 7 and 1 and 0 for 12. IsPrime is cleared to 0 before each run so the mark
// shown comes from that run.
TEST(Factors, LeavesTheWholeNumberTextAndThePrimeMark) {
    struct Case {
        const char* p;
        const char* after;
        int16_t isPrime;
    };
    for (const Case& c : {Case{"007", "7", -1}, Case{"12", "12", 0}, Case{"1", "1", -1}}) {
        testing::RecordingPaper paper;
        StartSolve();
        IsPrime = 0;
        std::string p = c.p;
        FindFactors(p, false);
        EXPECT_EQ(p, c.after);
        EXPECT_EQ(IsPrime, c.isPrime) << c.p;
        // The step at index 1 must be the "1 * n" factor line.
        EXPECT_EQ(Steps(1), Factor(c.after, "1", c.after).line) << "no restatement when reused";
    }
}

// Expected final verdict pair, prime or composite.
StepPair Verdict(const std::string& n, bool prime) {
    if (prime)
        return {n + " is PRIME because " + n + " has exactly two different factors.",
                "A prime number has two factors, itself and 1."};
    return {n + " is COMPOSITE because " + n + " has more than two different factors.",
            "A composite number has more than two different factors."};
}
StepPair FirstFactors(const std::string& n) {
    return {"To tell whether " + n + " is prime or composite, first calculate the factors of " + n + ":",
            "The number of factors a number has determines whether it is prime or composite."};
}

// The factor listing comes before the verdict. 1 gets its single factor listed and then a neither
// verdict. A negative number stops at once with the neither explanation and no factors.
TEST(PrimeOrComposite, WholeSolutions) {
    std::vector<SolutionCase> cases = {
        {"7 is prime",
         [] { PrimeOrComposite("7"); },
         {{"7", ""}, FirstFactors("7"), Factor("7", "1", "7"), FactorList("7", "1, 7"), Verdict("7", true)}},
        {"1 is neither",
         [] { PrimeOrComposite("1"); },
         {{"1", ""},
          FirstFactors("1"),
          Factor("1", "1", "1"),
          FactorList("1", "1"),
          {"1 is not prime or composite because 1 does not have two different factors.",
           "The number 1 is unique because it has only one factor: 1.  Because it does not fit the "
           "description of "
           "prime or composite numbers, 1 is neither prime nor composite."}}},
        {"0 draws nothing", [] { PrimeOrComposite("0"); }, {{"0", ""}}, 2, false},
        {"a negative number is neither",
         [] { PrimeOrComposite("-5"); },
         {{"-5", ""},
          {"-5 is not prime or composite because it is less than 0.",
           "Prime and composite numbers are whole numbers greater than 1; 0, 1 and the negative numbers are "
           "neither prime nor composite."}}},
    };
    ExpectSolutions(cases);
    // The verdicts alone, for more numbers.
    for (const auto& [n, prime] : std::vector<std::pair<std::string, bool>>{
             {"2", true}, {"3", true}, {"4", false}, {"9", false}, {"12", false}}) {
        testing::RecordingPaper paper;
        StartSolve();
        IsPrime = -1;  // left over from an earlier run
        PrimeOrComposite(n);
        EXPECT_EQ(WrittenSteps().back(), Verdict(n, prime)) << n;
    }
}

// Each extract step splits the last factor by its smallest prime: 12 gives 2*6, then 2*2*3.
// 999999999 ends at 3*3*3*3*37*333667. A prime needs one step. Decimals, 0, 1 and negatives get
// the two-step not-whole message.
TEST(PrimeFactorization, WholeSolutions) {
    const auto heading = [](const std::string& n) -> StepPair {
        return {
            "The prime factorization of " + n + " is:",
            "The prime factorization of a number is that number written as all prime numbers multiplied by "
            "each other."};
    };
    const auto extract = [](const std::string& line, const std::string& n) -> StepPair {
        return {line, "Extract all the prime numbers from " + n + "."};
    };
    const auto prime = [](const std::string& n) -> StepPair {
        return {n + " is already a prime factor.", "No prime numbers can be factored out of " + n + "."};
    };
    const auto notWhole = [](const std::string& n) -> std::vector<StepPair> {
        return {
            {n, ""},
            {"Only a whole number greater than 1 has a prime factorization.",
             "A prime factorization writes a whole number greater than 1 as prime numbers multiplied by each "
             "other."}};
    };
    ExpectSolutions({
        {"12",
         [] { PrimeFactorization("12"); },
         {{"12", ""}, heading("12"), extract("2*6", "12"), extract("2*2*3", "12")}},
        {"8",
         [] { PrimeFactorization("8"); },
         {{"8", ""}, heading("8"), extract("2*4", "8"), extract("2*2*2", "8")}},
        {"7", [] { PrimeFactorization("7"); }, {{"7", ""}, heading("7"), prime("7")}},
        {"2", [] { PrimeFactorization("2"); }, {{"2", ""}, heading("2"), prime("2")}},
        {"the largest the box takes",
         [] { PrimeFactorization("999999999"); },
         {{"999999999", ""},
          heading("999999999"),
          extract("3*333333333", "999999999"),
          extract("3*3*111111111", "999999999"),
          extract("3*3*3*37037037", "999999999"),
          extract("3*3*3*3*12345679", "999999999"),
          extract("3*3*3*3*37*333667", "999999999")}},
        {"an eight-digit prime",
         [] { PrimeFactorization("99999989"); },
         {{"99999989", ""}, heading("99999989"), prime("99999989")}},
        {"a decimal", [] { PrimeFactorization("12.5"); }, notWhole("12.5")},
        {"0", [] { PrimeFactorization("0"); }, notWhole("0")},
        {"1", [] { PrimeFactorization("1"); }, notWhole("1")},
        {"a negative number", [] { PrimeFactorization("-12"); }, notWhole("-12")},
    });
}

// A whole number is shown over 1 before flipping. A unit fraction's flip is also given as the
// whole number: #8/1#, or 8. The explanation texts differ between the fraction and unit-fraction
// cases.
TEST(Reciprocal, WholeSolutions) {
    const StepPair interchange{
        "To find the reciprocal, interchange the numerator and the denominator.",
        "The numerator is the number on top in the fraction, the denominator is the number on the bottom."};
    const StepPair flip{"#4/3#", "Flip the numerator and the denominator."};
    ExpectSolutions({
        {"a fraction",
         [] { FindReciprocal("3/4"); },
         {{"#3/4#", ""},
          interchange,
          {"The reciprocal of #3/4# is:",
           "To find the reciprocal of #3/4#, flip the numerator and the denominator."},
          flip}},
        {"a whole number",
         [] { FindReciprocal("5"); },
         {{"5", ""},
          interchange,
          {"The reciprocal of 5, or #5/1#, is:", "The denominator of a whole number is understood as 1."},
          {"#1/5#", "Flip the numerator and the denominator."}}},
        {"a unit fraction",
         [] { FindReciprocal("1/8"); },
         {{"#1/8#", ""},
          interchange,
          {"The reciprocal of #1/8# is:", "To find the reciprocal, flip the numerator and the denominator."},
          {"#8/1#, or 8", "Any number divided by 1 equals that number."}}},
        {"0 has none", [] { FindReciprocal("0"); }, {{"0", ""}, kDivisionByZero}},
        {"a zero denominator", [] { FindReciprocal("5/0"); }, {{"#5/0#", ""}, kDivisionByZero}},
        {"a zero numerator", [] { FindReciprocal("0/5"); }, {{"#0/5#", ""}, kDivisionByZero}},
    });
}

// Negative entries count by magnitude (18,12,-6 gives 6), and any zero entry, including "00",
// makes the answer 0. A single number is its own GCF.
TEST(GreatestCommonFactor, WholeSolutions) {
    std::vector<SolutionCase> cases;
    for (const auto& [list, gcf] : std::vector<std::pair<std::string, std::string>>{{"12,18", "6"},
                                                                                    {"7", "7"},
                                                                                    {"18,12,-6", "6"},
                                                                                    {"5,0,10", "0"},
                                                                                    {"0,5", "0"},
                                                                                    {"5,0", "0"},
                                                                                    {"00,5", "0"}}) {
        cases.push_back(
            {list,
             [list] { FindGCF(list); },
             {{list, ""},
              {"The GCF of " + list + " is:",
               "The greatest number that divides evenly into a group of numbers is the greatest common "
               "factor (GCF)."},
              {gcf, gcf + " is the GCF of " + list + "."}}});
    }
    ExpectSolutions(cases);
}

// A zero entry makes the LCM 0, and negatives count by magnitude: -5 gives 5 and -4,6 gives 12.
TEST(LeastCommonMultiple, WholeSolutions) {
    std::vector<SolutionCase> cases;
    for (const auto& [list, lcm] : std::vector<std::pair<std::string, std::string>>{
             {"4,6", "12"}, {"3,0", "0"}, {"2,3,4", "12"}, {"-5", "5"}, {"-4,6", "12"}}) {
        cases.push_back(
            {list,
             [list] { FindLCM(list); },
             {{list, ""},
              {"The LCM of " + list + " is:",
               "The smallest number that a group of numbers divides into evenly is the least common "
               "multiple (LCM)."},
              {lcm, lcm + " is the LCM of " + list + "."}}});
    }
    ExpectSolutions(cases);
}

}  // namespace
}  // namespace oz
