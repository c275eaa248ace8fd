// The fraction-arithmetic topic worked whole: reducing, multiplying, dividing by the reciprocal and
// adding over the least common denominator.
#include "SolveFixture.h"

namespace oz::test {
namespace {

// Caption for the step that multiplies straight across. For example, 2/3*3/4 gives 6/12, and only
// a later step simplifies that to 1/2.
const char* const kMultiply = "Multiply the numerators and denominators to form the new fraction.";
// Caption for the division step. 1/2/3/4 is read as 1/2 divided by 3/4, so this step writes
// 1/2*4/3, then kMultiply gives 4/6 and simplifying gives 2/3.
const char* const kFlip =
    "To divide two fractions, flip the numerator and denominator of one of the fractions, then multiply the "
    "fractions.";
// Caption for joining numerators once every fraction shares a denominator, as when 3/6+2/6 becomes
// (3+2)/6. A leading minus moves inside here, giving (-3+2)/6.
const char* const kCombine = "Combine the numerators of each fraction and place over the common denominator.";
// Caption after the numerator is worked out. The result may still need "Simplify the fraction.",
// as when 3/6 becomes 1/2, or a zero rule, as when 0/6 becomes 0.
const char* const kSum = "Combine all the terms in the numerator using arithmetic.";

// Builds the least-common-denominator caption. The denominator appears twice in the text, so the
// argument is spliced into both places; 1/2+1/3 expects Lcd("6").
std::string Lcd(const std::string& lcd) {
    return "Find the least common denominator of all the fractions (" + lcd +
           "), then multiply all of the fractions by a number over itself (which will be equivalent to "
           "multiplying "
           "the fraction by 1 and will not affect the value of the fraction) that will produce the common "
           "denominator "
           "(" +
           lcd + ") in all the fractions.";
}

// Builds the caption for the rewritten line. The example passed in is the line's last fraction in
// its new form set equal to its old form, such as #2/6#=#1/3# for 1/2+1/3, or #1/6#=#1/6# when the
// last fraction is already over the common denominator.
std::string SameDenominator(const std::string& example) {
    return "Multiply to form the fractions that all have the same denominator. Remember that we haven't "
           "changed the "
           "value of the fractions, we've changed their form (ex. " +
           example + ").";
}

// A leading minus stays outside the bracketed multiplier and returns outside in the answer, -1/6.
// A whole number is written over 1: in 2+1/3 it becomes 2/1 times 3/3, giving 6/3.
TEST(FractionArithmetic, AddsOverTheLeastCommonDenominator) {
    ExpectSolves({
        {76,
         "1/2+1/3",
         {{"[#3/3#]*#1/2#+[#2/2#]*#1/3#", Lcd("6")},
          {"#3/6#+#2/6#", SameDenominator("#2/6#=#1/3#")},
          {"#(3+2)/6#", kCombine},
          {"#5/6#", kSum}}},
        {76,
         "1/6+1/3",
         {{"[#1/1#]*#1/6#+[#2/2#]*#1/3#", Lcd("6")},
          {"#1/6#+#2/6#", SameDenominator("#2/6#=#1/3#")},
          {"#(1+2)/6#", kCombine},
          {"#3/6#", kSum},
          {"#1/2#", "Simplify the fraction."}}},
        {76,
         "-1/2+1/3",
         {{"-[#3/3#]*#1/2#+[#2/2#]*#1/3#", Lcd("6")},
          {"-#3/6#+#2/6#", SameDenominator("#2/6#=#1/3#")},
          {"#(-3+2)/6#", kCombine},
          {"-#1/6#", kSum}}},
        {76,
         "-1/2-1/3-1/6",
         {{"-[#3/3#]*#1/2#-[#2/2#]*#1/3#-[#1/1#]*#1/6#", Lcd("6")},
          {"-#3/6#-#2/6#-#1/6#", SameDenominator("#1/6#=#1/6#")},
          {"#(-3-2-1)/6#", kCombine},
          {"-#6/6#", kSum},
          {"-1", "Simplify the fraction."}}},
        {76,
         "2+1/3",
         {{"[#3/3#]*#2/1#+[#1/1#]*#1/3#", Lcd("3")},
          {"#6/3#+#1/3#", SameDenominator("#1/3#=#1/3#")},
          {"#(6+1)/3#", kCombine},
          {"#7/3#", kSum}}},
        // A sum of 0 is already in lowest terms.
        {76,
         "1/2+1/3-5/6",
         {{"[#3/3#]*#1/2#+[#2/2#]*#1/3#-[#1/1#]*#5/6#", Lcd("6")},
          {"#3/6#+#2/6#-#5/6#", SameDenominator("#5/6#=#5/6#")},
          {"#(3+2-5)/6#", kCombine},
          {"#0/6#", kSum},
          {"0", "0 divided by any number equals 0."}}},
    });
}

// A fraction not in lowest terms is reduced before the least common denominator is sought, so
// 2/4+1/3 works over 6. A 0/5 term vanishes in its reduce step, leaving 1/2 with no denominator
// work.
TEST(FractionArithmetic, MultipliesDividesAndReduces) {
    ExpectSolves({
        {76, "1/2*3/4", {{"#3/8#", kMultiply}}},
        {76, "2/3*3/4", {{"#6/12#", kMultiply}, {"#1/2#", "Simplify the fraction."}}},
        {76, "1/2/3/4", {{"#1/2#*#4/3#", kFlip}, {"#4/6#", kMultiply}, {"#2/3#", "Simplify the fraction."}}},
        {76, "3/4*2", {{"#6/4#", kMultiply}, {"#3/2#", "Simplify the fraction."}}},
        {76,
         "1/2*3/4+1/5",
         {{"#3/8#+#1/5#", kMultiply},
          {"[#5/5#]*#3/8#+[#8/8#]*#1/5#", Lcd("40")},
          {"#15/40#+#8/40#", SameDenominator("#8/40#=#1/5#")},
          {"#(15+8)/40#", kCombine},
          {"#23/40#", kSum}}},
        {76,
         "2/4+1/3",
         {{"#1/2#+#1/3#", "Reduce fractions."},
          {"[#3/3#]*#1/2#+[#2/2#]*#1/3#", Lcd("6")},
          {"#3/6#+#2/6#", SameDenominator("#2/6#=#1/3#")},
          {"#(3+2)/6#", kCombine},
          {"#5/6#", kSum}}},
        {76, "0/5+1/2", {{"#1/2#", "Reduce fractions."}}},
    });
}

// The last fraction is reduced from the whole numbers it is written with: a tiny or a large
// result keeps its exact value.
TEST(FractionArithmetic, LastFractionKeepsItsExactValue) {
    // The products are checked for their exact values: 1/100*1/200 gives 1/20000, and
    // 9999/2*9999/2 gives 99980001/4 because 9999*9999 is 99980001. For 6/5*10/3, the product
    // 60/15 simplifies to the whole number 4.
    ExpectSolves({
        {76, "1/100*1/200", {{"#1/20000#", kMultiply}}},
        {76, "9999/2*9999/2", {{"#99980001/4#", kMultiply}}},
        {76, "6/5*10/3", {{"#60/15#", kMultiply}, {"4", "Simplify the fraction."}}},
    });
}

}  // namespace
}  // namespace oz::test
