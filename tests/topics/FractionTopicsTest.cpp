/*
 * Checks the fraction topics in two ways: whole solutions through ExpectSolutions, where each call
 * must write exactly the listed step pairs in order, and direct checks of the text helpers, which
 * return strings and set LastGCF. Small builders assemble the parts that repeat across expected
 * lists. MixedSteps gives the eight pairs of a mixed-to-improper conversion, Simplified and
 * Divisor give the simplification header and the common-factor pair, and Proportion gives the
 * seven pairs of a cross-multiplication. DecimalStart gives the four pairs of a decimal
 * conversion, and Then appends further pairs. Fractions in step text are wrapped as
 * #numerator/denominator#.
 */
#include "topics/FractionTopics.h"
#include "topics/SolutionTable.h"
#include "topics/TopicFrame.h"

namespace oz {
namespace {

// Explanation shared by several invalid-fraction lines; its wording differs from kDivisionByZero,
// which is the pair the proportion topic writes.
const char* const kImpossible = "It is mathematically impossible to divide any number by 0.";
const StepPair kDivisionByZero{"Division by 0 is not allowed.",
                               "It is impossible to divide any number by 0."};

// w is the whole number, f the fraction text, d its denominator, product is w * d, n the
// numerator, sum is product + n, and improper is sum over d. For 2 and 3/4 that is 2 * 4 = 8, 8 +
// 3 = 11 and 11/4. The first pair restates the input with an empty explanation.
std::vector<StepPair> MixedSteps(const std::string& w, const std::string& f, const std::string& d,
                                 const std::string& product, const std::string& n, const std::string& sum,
                                 const std::string& improper) {
    return {
        {w + "#" + f + "#", ""},
        {"To convert " + w + "#" + f + "# from a mixed number to fractional notation:",
         w + "#" + f + "# is the same as writing " + w + " + #" + f + "#."},
        {"Multiply the whole number by the denominator of the fraction:",
         "The whole number is the number on the left (without a denominator), and the fraction portion is on "
         "the right."},
        {w + " * " + d + " = " + product, "Multiply."},
        {"Add the numerator of the fraction to the result:",
         "The numerator is the number on top in a fraction."},
        {product + " + " + n + " = " + sum, "Add."},
        {"Keep the denominator of the original fraction:",
         "The original fraction is the fraction in the original mixed number."},
        {"#" + improper + "#", "This is mixed notation."}};
}

// p must already carry the fraction marks, so callers pass "#6/4#" rather than "6/4"; the unmarked
// "4" case passes plain text.
StepPair Simplified(const std::string& p) {
    return {p + " simplified:",
            "To simplify a fraction, divide the numerator and denominator by the largest number that divides "
            "evenly "
            "into both."};
}
// g is the common factor as text. Cases whose reduction uses no factor above one, such as 6/3 and
// 03/5, have no Divisor pair.
StepPair Divisor(const std::string& g) {
    return {g + " can be divided evenly into the numerator and denominator:",
            g + " is the largest whole number that divides evenly into both the numerator and denominator."};
}
// steps is taken by value, so a builder's list is extended in place and returned without touching
// any other list.
std::vector<StepPair> Then(std::vector<StepPair> steps, std::initializer_list<StepPair> more) {
    steps.insert(steps.end(), more);
    return steps;
}

// A reducible result goes straight on to the simplify pairs without restating #6/4#: 1 * 4 = 4, 4
// + 2 = 6, then 6/4 divided by 2 gives 3/2. A zero denominator is rejected only after all eight
// pairs are written, including 2 * 0 = 0 and 0 + 3 = 3.
TEST(MixedToFraction, WholeSolutions) {
    ExpectSolutions({
        {"2+3/4 cannot be reduced", [] { MixedToFraction("2", "3/4"); },
         MixedSteps("2", "3/4", "4", "8", "3", "11", "11/4")},
        {"1+2/4 is simplified without a restatement", [] { MixedToFraction("1", "2/4"); },
         Then(MixedSteps("1", "2/4", "4", "4", "2", "6", "6/4"),
              {Simplified("#6/4#"), Divisor("2"), {"#3/2#", "#6/4# simplified: #3/2#"}})},
        {"2+3/0 writes all eight pairs first", [] { MixedToFraction("2", "3/0"); },
         Then(MixedSteps("2", "3/0", "0", "0", "3", "3", "3/0"),
              {{"This is not valid because division by 0 is not allowed.", kImpossible}})},
    });
}

// FractionToMixed divides, writes the quotient as the whole number and writes the remainder over a
// ? placeholder. It then fills in the original denominator: 7 / 2 = 3 remainder 1 gives 3 #1/2#. A
// remainder of 0 drops the fraction, so 8/4 gives 2. Equal parts stop early at 1, and a proper or
// zero-denominator fraction ends after the opening explanation.
TEST(FractionToMixed, WholeSolutions) {
    const StepPair start72{"To convert #7/2# from fractional notation to a mixed number:",
                           "A mixed number is a whole number, followed by a fraction."};
    const std::string remainder72 = "#7/2# = 3 with a remainder of 1.";
    const std::string remainder84 = "#8/4# = 2 with a remainder of 0.";
    ExpectSolutions({
        {"7/2",
         [] { FractionToMixed("7/2"); },
         {{"#7/2#", ""},
          start72,
          {"The denominator divides into the numerator 3 times.", remainder72},
          {"3 becomes the whole number.",
           "The remainder of the division will become the numerator of the fraction portion of the mixed "
           "number."},
          {"The remainder of that division becomes the numerator of the fraction:", remainder72},
          {"3 #1/?#", "Mixed number format."},
          {"Keep the denominator of the original fraction:",
           "The denominator is the number on the bottom of a fraction."},
          {"3 #1/2#", "Mixed number format."}}},
        {"8/4 is a whole number",
         [] { FractionToMixed("8/4"); },
         {{"#8/4#", ""},
          {"To convert #8/4# from fractional notation to a mixed number:",
           "A mixed number is a whole number, followed by a fraction."},
          {"The denominator divides into the numerator 2 times.", remainder84},
          {"2 becomes the whole number.",
           "The remainder of the division will become the numerator of the fraction portion of the mixed "
           "number."},
          {"The remainder of that division becomes the numerator of the fraction:", remainder84},
          {"2 #0/?#", "Mixed number format."},
          {"Since the numerator is 0, the fraction portion is not necessary.",
           "The fraction portion equals 0, since 0 divided by any number (other than 0) equals 0."},
          {"2", "Whole number format."}}},
        {"7/7: the sentence is the line, the fraction its explanation",
         [] { FractionToMixed("7/7"); },
         {{"#7/7#", ""},
          {"To convert #7/7# from fractional notation to a mixed number:",
           "A mixed number is a whole number, followed by a fraction."},
          {"A number other than 0 divided by itself equals 1.", "#7/7# = 1"}}},
        {"a proper fraction",
         [] { FractionToMixed("3/5"); },
         {{"#3/5#", ""},
          {"To convert #3/5# from fractional notation to a mixed number:",
           "A mixed number is a whole number, followed by a fraction."},
          {"The numerator must be greater than the denominator to convert to mixed notation.",
           "If the numerator is not greater than the denominator, then the denominator can't divide into the "
           "numerator to form a whole number."}}},
        {"a zero denominator",
         [] { FractionToMixed("3/0"); },
         {{"#3/0#", ""},
          {"To convert #3/0# from fractional notation to a mixed number:",
           "A mixed number is a whole number, followed by a fraction."},
          {"This fraction isn't valid because division by zero is illegal.", kImpossible}}},
    });
}

// SimplifyFraction restates the input and writes the Simplified header before judging it. 12/18
// shares the factor 6 and gives 2/3, and 6/3 becomes the whole number 2 with no divisor pair. 3/5
// is already simplified, and 03/5 only loses its leading zero. Text without a slash, such as 4, is
// treated as having a zero denominator.
TEST(SimplifyFraction, WholeSolutions) {
    ExpectSolutions({
        {"12/18",
         [] { SimplifyFraction("12/18", true); },
         {{"#12/18#", ""}, Simplified("#12/18#"), Divisor("6"), {"#2/3#", "#12/18# simplified: #2/3#"}}},
        {"6/3 has no divisor pair",
         [] { SimplifyFraction("6/3", true); },
         {{"#6/3#", ""}, Simplified("#6/3#"), {"2", "The numerator divided evenly into the denominator."}}},
        {"3/5",
         [] { SimplifyFraction("3/5", true); },
         {{"#3/5#", ""},
          Simplified("#3/5#"),
          {"Already simplified.",
           "There is no whole number that divides evenly into the numerator and denominator."}}},
        {"a typed zero is written out",
         [] { SimplifyFraction("03/5", true); },
         {{"#03/5#", ""}, Simplified("#03/5#"), {"#3/5#", "#03/5# simplified: #3/5#"}}},
        {"no bar reads as a zero denominator",
         [] { SimplifyFraction("4", true); },
         {{"4", ""},
          Simplified("4"),
          {"This is not valid because division by 0 is illegal.",
           "It is impossible to divide any number by 0."}}},
    });
}

// LastGCF holds the factor from the latest ReduceFractionStr call. The expected values are the
// divisor used when one above one applies, and 0 when the result needed none or became a whole
// number. They are -1, with an empty result, when the text has no denominator or a zero one. The
// sign stays on the numerator: -4/6 divided by 2 is -2/3.
TEST(ReduceFractionStr, ResultsAndLastGCF) {
    struct Case {
        const char* p;
        const char* reduced;
        int32_t gcf;
    };
    for (const Case& c :
         {Case{"12/18", "2/3", 6}, Case{"6/3", "2", 0}, Case{"3/5", "3/5", 0}, Case{"03/5", "3/5", 0},
          Case{"4", "", -1}, Case{"5/0", "", -1}, Case{"-4/6", "-2/3", 2}, Case{"25/100", "1/4", 25}}) {
        EXPECT_EQ(ReduceFractionStr(c.p), c.reduced) << c.p;
        EXPECT_EQ(LastGCF, c.gcf) << c.p;
    }
}

// MixedToImproper gives 2 * 4 + 3 = 11 over 4. ImproperToMixed leaves a proper fraction unchanged,
// returns an empty string for a zero denominator and gives 1 for equal parts. It keeps a zero
// remainder as 3 #0/3#, where FractionToMixed drops it.
TEST(FractionTexts, Conversions) {
    EXPECT_EQ(MixedToImproper("2", "3/4"), "11/4");
    for (const auto& [p, mixed] : std::vector<std::pair<std::string, std::string>>{
             {"7/2", "3 #1/2#"}, {"7/7", "1"}, {"3/5", "3/5"}, {"3/0", ""}, {"9/3", "3 #0/3#"}}) {
        EXPECT_EQ(ImproperToMixed(p), mixed) << p;
    }
    // DecimalToFractionStr puts all digits over 10 to the power of the digit count after the
    // point, keeping trailing zeros and the sign and never reducing. 2.125 has three places, so it
    // gives 2125/1000, and 1.0 gives 10/10. A number with no point goes over 1.
    for (const auto& [s, fraction] :
         std::vector<std::pair<std::string, std::string>>{{"0.25", "25/100"},
                                                          {".5", "5/10"},
                                                          {"-.5", "-5/10"},
                                                          {"1.0", "10/10"},
                                                          {"3", "3/1"},
                                                          {"2.125", "2125/1000"}}) {
        EXPECT_EQ(DecimalToFractionStr(s), fraction) << s;
    }
}

// The ratio's left number becomes the numerator and its right number the denominator, each in its
// own step, before the fraction is shown.
TEST(RatioToFraction, WholeSolution) {
    ExpectSolutions({
        {"3:4",
         [] { RatioToFraction("3:4"); },
         {{"3:4", ""},
          {"The proper notation for ratios:", "A ratio is written as a fraction."},
          {"The first number (3) becomes the numerator:",
           "The number to the left of the ':' becomes the top number in the fraction."},
          {"The second number (4) becomes the denominator:",
           "The number to the right of the ':' becomes the bottom number in the fraction."},
          {"#3/4#", "#3/4# is a 3 to 4 ratio."}}},
    });
}

// restated is both the opening pair, with an empty explanation, and the substitution pair, so it
// appears twice. cross is the equal cross products and division the step that divides both sides
// by the known factor beside x, written in square brackets. divisor names that factor, solution
// the value of x, and result the proportion with x replaced.
std::vector<StepPair> Proportion(const std::string& restated, const std::string& cross,
                                 const std::string& division, const std::string& divisor,
                                 const std::string& solution, const std::string& result) {
    return {
        {restated, ""},
        {"Two fractions (ratios) are proportional if the cross products are equal.",
         "To find out if the cross products are equal, multiply the numerator of the first fraction by the "
         "denominator of the second fraction and determine if that amount is equal to multiplying the "
         "denominator of the first fraction by the numerator of the second fraction."},
        {restated, "Substitute known values."},
        {cross, "Cross multiply."},
        {division, "Divide both sides by " + divisor + "."},
        {solution, "Solve for x."},
        {result, "Replace the value of x into the fraction to show the correct proportion."}};
}

// SolveProportion reads its texts as a/b = c/d with one of them x. For 3/4 = x/8 it gives 3 * 8 =
// 4 * x and 24 / 4 = 6. The first-position case rounds 3 / 7 = 0.4286 to 0.43 and carries that
// into the result. A zero denominator ends the solution right after the restatement. So does a
// zero factor that x would be divided by, as in 0 * x = 4 * 3 or 3 * 8 = x * 0.
TEST(SolveProportion, WholeSolutions) {
    ExpectSolutions({
        {"x third", [] { SolveProportion("3", "4", "x", "8"); },
         Proportion("#3/4# = #x/8#", "3 * 8 = 4 * x", "#24/[4]# = #4 * x/[4]#", "4", "6 = x",
                    "#3/4# = #6/8#")},
        {"x last", [] { SolveProportion("3", "4", "6", "x"); },
         Proportion("#3/4# = #6/x#", "3 * x = 4 * 6", "#3 * x/[3]# = #24/[3]#", "3", "x = 8",
                    "#3/4# = #6/8#")},
        {"x second", [] { SolveProportion("3", "x", "6", "8"); },
         Proportion("#3/x# = #6/8#", "3 * 8 = x * 6", "#24/[6]# = #x * 6/[6]#", "6", "4 = x",
                    "#3/4# = #6/8#")},
        {"x first, rounded", [] { SolveProportion("x", "3", "1", "7"); },
         Proportion("#x/3# = #1/7#", "x * 7 = 3 * 1", "#x * 7/[7]# = #3/[7]#", "7", "x = 0.43",
                    "#0.43/3# = #1/7#")},
        {"a zero denominator",
         [] { SolveProportion("3", "0", "x", "8"); },
         {{"#3/0# = #x/8#", ""}, kDivisionByZero}},
        {"a zero second denominator",
         [] { SolveProportion("x", "4", "3", "0"); },
         {{"#x/4# = #3/0#", ""}, kDivisionByZero}},
        {"0 to divide by when x is last",
         [] { SolveProportion("0", "4", "3", "x"); },
         {{"#0/4# = #3/x#", ""}, kDivisionByZero}},
        {"0 to divide by when x is second",
         [] { SolveProportion("3", "x", "0", "8"); },
         {{"#3/x# = #0/8#", ""}, kDivisionByZero}},
    });
}

// Moving the point to the far right turns 0.25 into 25 over 10^2 = 100. fraction is the unreduced
// text, and a plain integer such as 3 goes over 1.
std::vector<StepPair> DecimalStart(const std::string& p, const std::string& fraction) {
    return {{p, ""},
            {"The fractional notation of " + p + " is:",
             "Fractional notation is shown as: #numerator/denominator#"},
            {"Move the decimal to the far right and divide by 10^number of times decimal moved^:",
             "For every position the place value moves to the right, divide by 10."},
            {"#" + fraction + "#", p + " written as a fraction."}};
}

// With true the solution opens with the restatement. 25/100 reduces by 25 to 1/4, and 3/1 becomes
// the whole number 3 with no divisor pair. 3/10 has no common factor and, unlike SimplifyFraction
// on 3/5, gets no simplification pairs at all.
TEST(DecimalToFraction, WholeSolutions) {
    ExpectSolutions({
        {"0.25", [] { DecimalToFraction("0.25", true); },
         Then(DecimalStart("0.25", "25/100"),
              {Simplified("#25/100#"), Divisor("25"), {"#1/4#", "#25/100# simplified: #1/4#"}})},
        {".5", [] { DecimalToFraction(".5", true); },
         Then(DecimalStart(".5", "5/10"),
              {Simplified("#5/10#"), Divisor("5"), {"#1/2#", "#5/10# simplified: #1/2#"}})},
        {"3", [] { DecimalToFraction("3", true); },
         Then(DecimalStart("3", "3/1"),
              {Simplified("#3/1#"), {"3", "The numerator divided evenly into the denominator."}})},
        {"0.3 needs no simplifying", [] { DecimalToFraction("0.3", true); }, DecimalStart("0.3", "3/10")},
    });
}

// Runs outside ExpectSolutions, so StartSolve is called before the conversion. With false the
// restatement pair is left out, which the expected list mirrors by erasing its first element, and
// sheet 0 of the recording paper gets no drawing operations.
TEST(DecimalToFraction, ReusedWithoutRestatementOrDrawing) {
    testing::RecordingPaper paper;
    StartSolve();
    DecimalToFraction("0.5", false);
    std::vector<StepPair> expected = DecimalStart("0.5", "5/10");
    expected.erase(expected.begin());
    expected.push_back(Simplified("#5/10#"));
    expected.push_back(Divisor("5"));
    expected.push_back({"#1/2#", "#5/10# simplified: #1/2#"});
    EXPECT_EQ(WrittenSteps(), expected);
    EXPECT_TRUE(paper.sheets[0].ops.empty());
}

// FractionToDecimal divides the numerator by the denominator and rounds, so 1 / 3 gives 0.33 at
// two places. Text without a slash counts as already decimal, whereas SimplifyFraction treats such
// text as a zero denominator.
TEST(FractionToDecimal, WholeSolutions) {
    ExpectSolutions({
        {"1/3",
         [] { FractionToDecimal("1/3"); },
         {{"#1/3#", ""},
          {"#1/3# converted to decimal:",
           "To convert to decimal notation, the division symbol must be eliminated."},
          {"Divide the numerator by the denominator:",
           "Divide the number above the division symbol by the number below the division symbol."},
          {"0.33", "#1/3# in decimal form."}}},
        {"a whole number is shown without fraction marks",
         [] { FractionToDecimal("5"); },
         {{"5", ""},
          {"5 converted to decimal:",
           "To convert to decimal notation, the division symbol must be eliminated."},
          {"5 is already in decimal form.", "No division symbol was in the original fraction."}}},
        {"3/0",
         [] { FractionToDecimal("3/0"); },
         {{"#3/0#", ""},
          {"#3/0# converted to decimal:",
           "To convert to decimal notation, the division symbol must be eliminated."},
          {"This fraction isn't valid because division by zero is illegal.", kImpossible}}},
    });
}

}  // namespace
}  // namespace oz
