/*
 * Checks whole step-by-step solutions of SolveSimilarTriangles and SolvePythagorean with
 * ExpectSolutions. Each case gives a label, a call, and the full list of (line, explanation)
 * StepPairs the solver must leave. Every list opens with a restatement of the inputs that has an
 * empty explanation. The helpers build the pairs that repeat across cases, so each case shows only
 * its numbers and where it stops. The last test checks that the solver does not write into the
 * caller's strings.
 */
#include "topics/SolutionTable.h"
#include "topics/TriangleTopics.h"

namespace oz {
namespace {

// This is the second pair of every similar-triangle solution that gets past the first triangle's
// sides.
const StepPair kProportioned{"The sides of a similar triangle are equally proportioned:",
                             "In other words, #a1/a2# = #b1/b2# = #c1/c2#"};
// Names the side pair that sets the proportion; s is the letter of the one given side on the
// second triangle.
const StepPair kProportionOf(const std::string& s) {
    return {
        "#" + s + "1/" + s + "2# = proportion",
        "Use the side of the triangle given on both triangles to determine the other side's proportions."};
}
// Builds two pairs: the first triangle's side divided by the given second side, then the statement
// that every ratio equals p. The caller passes p as the solver rounds it to two decimals, so 10/3
// is written "3.33".
std::vector<StepPair> Ratio(const std::string& s1, const std::string& s2, const std::string& p) {
    return {{"#" + s1 + "/" + s2 + "# = " + p, "Divide " + s1 + " by " + s2 + "."},
            {"The ratio of every side must equal " + p, "#a1/a2# = #b1/b2# = #c1/c2# = " + p}};
}
// Builds three pairs that find x2 from x1 and the rounded proportion p. For example, x1 = 20 and p
// = 3.33 give 20/3.33 = 6.006, shown as "6.01" and not 6.
std::vector<StepPair> OtherSide(const std::string& x, const std::string& x1, const std::string& p,
                                const std::string& x2) {
    return {{"#" + x + "1/" + x + "2# = " + p, "Use " + p + " to calculate " + x + "2."},
            {"#" + x1 + "/" + x + "2# = " + p,
             "Substitute the value of " + x + "1 (" + x1 + ") into the equation."},
            {x + "2 = " + x2, "Solve for " + x + "2."}};
}
// Concatenates the step lists in the order given, so one case can be built from the restatement,
// the proportion, the ratio and then each other side.
std::vector<StepPair> Join(std::initializer_list<std::vector<StepPair>> parts) {
    std::vector<StepPair> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The first three cases show that the given second side picks the proportion's letter and that the
// other two sides are found in letter order. In the zero cases, a zero on the first triangle stops
// the solve right after the restatement, while a zero on the second triangle stops it after
// kProportioned. A proportion of 1/1000 = 0.001 rounds to "0", so the solve ends with the
// division-by-zero pair.
TEST(SimilarTriangles, WholeSolutions) {
    ExpectSolutions({
        {"a2 given", [] { SolveSimilarTriangles("3", "4", "5", "6", "", ""); },
         Join({{{"a1 = 3, b1 = 4, c1 = 5, a2 = 6, b2 = , c2 = ", ""}, kProportioned, kProportionOf("a")},
               Ratio("3", "6", "0.5"),
               OtherSide("b", "4", "0.5", "8"),
               OtherSide("c", "5", "0.5", "10")})},
        {"sides come from the rounded proportion",
         [] { SolveSimilarTriangles("10", "20", "30", "3", "", ""); },
         Join({{{"a1 = 10, b1 = 20, c1 = 30, a2 = 3, b2 = , c2 = ", ""}, kProportioned, kProportionOf("a")},
               Ratio("10", "3", "3.33"),
               OtherSide("b", "20", "3.33", "6.01"),
               OtherSide("c", "30", "3.33", "9.01")})},
        {"b2 given: a2 then c2", [] { SolveSimilarTriangles("3", "4", "5", "", "8", ""); },
         Join({{{"a1 = 3, b1 = 4, c1 = 5, a2 = , b2 = 8, c2 = ", ""}, kProportioned, kProportionOf("b")},
               Ratio("4", "8", "0.5"),
               OtherSide("a", "3", "0.5", "6"),
               OtherSide("c", "5", "0.5", "10")})},
        {"c2 given: a2 then b2", [] { SolveSimilarTriangles("3", "4", "5", "", "", "10"); },
         Join({{{"a1 = 3, b1 = 4, c1 = 5, a2 = , b2 = , c2 = 10", ""}, kProportioned, kProportionOf("c")},
               Ratio("5", "10", "0.5"),
               OtherSide("a", "3", "0.5", "6"),
               OtherSide("b", "4", "0.5", "8")})},
        {"a first side of 0",
         [] { SolveSimilarTriangles("3", "0", "5", "6", "", ""); },
         {{"a1 = 3, b1 = 0, c1 = 5, a2 = 6, b2 = , c2 = ", ""},
          {"All sides of a triangle must have a length greater than zero.",
           "A triangle must have three sides."}}},
        {"a second side of 0",
         [] { SolveSimilarTriangles("3", "4", "5", "0", "", ""); },
         {{"a1 = 3, b1 = 4, c1 = 5, a2 = 0, b2 = , c2 = ", ""},
          kProportioned,
          {"All sides of a triangle must have a length greater than zero.",
           "It is impossible for a triangle to have a side less than or equal to 0."}}},
        {"a proportion that rounds to 0 ends in the division-by-0 pair",
         [] { SolveSimilarTriangles("1", "1", "1", "1000", "", ""); },
         Join({{{"a1 = 1, b1 = 1, c1 = 1, a2 = 1000, b2 = , c2 = ", ""}, kProportioned, kProportionOf("a")},
               Ratio("1", "1000", "0"),
               {{"Division by 0 is not allowed.", "It is impossible to divide any number by 0."}}})},
    });
}

// The theorem pair comes right after the restatement in every Pythagorean solution.
const StepPair kTheorem{
    "a^2^ + b^2^ = c^2^",
    "This is the Pythagorean Theorem, used to calculate the lengths of the sides of right triangles."};
// The substitution pair comes after kTheorem; its line shows the given sides squared and ? sides
// as letters.
StepPair Substituted(const std::string& line) {
    return {line, "Substitute the given values."};
}
// The square-root pair is the last pair of every solution that reaches an answer.
StepPair Root(const std::string& line) {
    return {line, "Take the square root of both sides."};
}
// Ends a solution right after the substitution pair when a given side is 0. Its wording differs
// from the zero-side pair of the similar-triangle topic.
const StepPair kNotPositive{"All sides of a triangle must be greater than zero.",
                            "It is impossible for a triangle to have a side less than or equal to 0."};
// Ends a solution right after the substitution pair when the given c is not longer than the given
// leg.
const StepPair kNotLongest{
    "Side c must be the longest side in a right triangle.",
    "If side c is not longer than side a and b in a right triangle, it would not be able to "
    "connect to side a and b."};

// In the rounded-root case, sqrt(2) is shown as "1.41". When all three sides are given, 9 appears
// only in the substitution line, and c is then worked out from a and b as 5. A c equal to or
// shorter than the given leg, or a given side of 0, stops the solution after the substitution
// pair.
TEST(Pythagorean, WholeSolutions) {
    ExpectSolutions({
        {"hypotenuse",
         [] { SolvePythagorean("3", "4", ""); },
         {{"a = 3, b = 4, c = ?", ""},
          kTheorem,
          Substituted("3^2^ + 4^2^ = c^2^"),
          {"9 + 16 = c^2^", "Calculate 3^2^ and 4^2^."},
          {"25 = c^2^", "Add 9 and 16"},
          Root("5 = c")}},
        {"leg a",
         [] { SolvePythagorean("", "4", "5"); },
         {{"a = ?, b = 4, c = 5", ""},
          kTheorem,
          Substituted("a^2^ + 4^2^ = 5^2^"),
          {"a^2^ + 16 = 25", "Calculate 4^2^ and 5^2^."},
          {"a^2^ = 9", "Subtract 16 from both sides."},
          Root("a = 3")}},
        {"leg b",
         [] { SolvePythagorean("3", "", "5"); },
         {{"a = 3, b = ?, c = 5", ""},
          kTheorem,
          Substituted("3^2^ + b^2^ = 5^2^"),
          {"9 + b^2^ = 25", "Calculate 3^2^ and 5^2^."},
          {"b^2^ = 16", "Subtract 9 from both sides."},
          Root("b = 4")}},
        {"a rounded root",
         [] { SolvePythagorean("1", "1", ""); },
         {{"a = 1, b = 1, c = ?", ""},
          kTheorem,
          Substituted("1^2^ + 1^2^ = c^2^"),
          {"1 + 1 = c^2^", "Calculate 1^2^ and 1^2^."},
          {"2 = c^2^", "Add 1 and 1"},
          Root("1.41 = c")}},
        {"all three given: c is worked from a and b",
         [] { SolvePythagorean("3", "4", "9"); },
         {{"a = 3, b = 4, c = 9", ""},
          kTheorem,
          Substituted("3^2^ + 4^2^ = 9^2^"),
          {"9 + 16 = c^2^", "Calculate 3^2^ and 4^2^."},
          {"25 = c^2^", "Add 9 and 16"},
          Root("5 = c")}},
        {"hypotenuse equal to the leg",
         [] { SolvePythagorean("", "5", "5"); },
         {{"a = ?, b = 5, c = 5", ""}, kTheorem, Substituted("a^2^ + 5^2^ = 5^2^"), kNotLongest}},
        {"hypotenuse shorter than the leg",
         [] { SolvePythagorean("6", "", "5"); },
         {{"a = 6, b = ?, c = 5", ""}, kTheorem, Substituted("6^2^ + b^2^ = 5^2^"), kNotLongest}},
        {"a given side of 0",
         [] { SolvePythagorean("0", "4", ""); },
         {{"a = 0, b = 4, c = ?", ""}, kTheorem, Substituted("0^2^ + 4^2^ = c^2^"), kNotPositive}},
    });
}

// The caller's empty c must stay empty after the solve, even though the solution finds c = 5.
TEST(Pythagorean, LeavesTheCallersTextsAlone) {
    std::string a = "3", b = "4", c;
    StartSolve();
    SolvePythagorean(a, b, c);
    EXPECT_EQ(c, "");
}

}  // namespace
}  // namespace oz
