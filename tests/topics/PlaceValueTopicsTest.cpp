/*
 * Checks the place value solvers as whole solutions through ExpectSolutions, which starts each
 * case on a fresh store and paper, compares the full step list and expects one check mark. The
 * expanded notation cases cover line splits, zeros, singular names, leading zeros and signs. The
 * two rounding tests build their three expected pairs from a table, so each row gives only the
 * input, the place and the result.
 */
#include "topics/PlaceValueTopics.h"
#include "topics/SolutionTable.h"

namespace oz {
namespace {

// Every expanded-notation line shares this explanation, which quotes the number exactly as typed,
// so "007" stays "007".
std::string Expanded(const std::string& p) {
    return p + " in expanded notation.";
}

// A nine-digit expansion splits after the fourth place into two pairs with the same explanation. A
// negative number wraps the whole expansion in -( ), and the parenthesis closes on the last line.
TEST(ExpandedNotation, WholeSolutions) {
    ExpectSolutions({
        {"nine places take two lines",
         [] { SolveExpandedNotation("123456789"); },
         {{"123456789", ""},
          {"1 hundred million, 2 ten millions, 3 millions, 4 hundred thousands, ", Expanded("123456789")},
          {"5 ten thousands, 6 thousands, 7 hundreds, 8 tens, 9 ones", Expanded("123456789")}}},
        {"zeros are named too",
         [] { SolveExpandedNotation("70605"); },
         {{"70605", ""}, {"7 ten thousands, 0 thousands, 6 hundreds, 0 tens, 5 ones", Expanded("70605")}}},
        {"a digit 1 takes the singular",
         [] { SolveExpandedNotation("11111"); },
         {{"11111", ""}, {"1 ten thousand, 1 thousand, 1 hundred, 1 ten, 1 one", Expanded("11111")}}},
        {"zero", [] { SolveExpandedNotation("0"); }, {{"0", ""}, {"0 ones", Expanded("0")}}},
        {"leading zeros do not count but stay as typed",
         [] { SolveExpandedNotation("007"); },
         {{"007", ""}, {"7 ones", Expanded("007")}}},
        {"a negative number is the opposite of its places",
         [] { SolveExpandedNotation("-5"); },
         {{"-5", ""}, {"-(5 ones)", Expanded("-5")}}},
        {"the closing parenthesis ends the second line",
         [] { SolveExpandedNotation("-123456789"); },
         {{"-123456789", ""},
          {"-(1 hundred million, 2 ten millions, 3 millions, 4 hundred thousands, ", Expanded("-123456789")},
          {"5 ten thousands, 6 thousands, 7 hundreds, 8 tens, 9 ones)", Expanded("-123456789")}}},
    });
}

// Explanation used when the number is below the place (byDigits false), and for every
// RoundToDecimals case.
const char* const kRule = "If a number is 5 or greater, it rounds up.  If it is less than 5, it rounds down.";

TEST(RoundToPlace, WholeSolutions) {
    struct Case {
        const char* p;
        const char* place;
        const char* word;
        bool byDigits;  // the number is above the place, so its digits are rounded
        const char* result;
    };
    // Traces: 1250 rounds up to 1300 because its tens digit is 5, and 1249 drops to 1200. 95 and
    // 49 are below 100 and go to 100 and 0. 149.6 gives 100 because only the tens digit 4 is
    // looked at; it is not carried to 150 first.
    const Case cases[] = {
        {"1250", "100", "hundred", true, "1300"},
        {"1249", "100", "hundred", true, "1200"},
        {"95", "100", "hundred", false, "100"},
        {"49", "100", "hundred", false, "0"},
        {"50", "100", "hundred", false, "100"},
        {"995", "10", "ten", true, "1000"},
        {"1234.5", "10", "ten", true, "1230"},
        {"4500", "1000", "thousand", true, "5000"},
        // Rounded once: the fraction must not first carry the number to 150.
        {"149.6", "100", "hundred", true, "100"},
        {"1249.5", "100", "hundred", true, "1200"},
    };
    // All cases are collected first and then checked in one call.
    std::vector<SolutionCase> solutions;
    for (const Case& c : cases) {
        // std::string copies are made so that the expected texts can be joined with +.
        const std::string p = c.p, w = c.word, r = c.result;
        const std::string heading = p + " rounded to the nearest " + w + ":";
        // The lambda copies c, whose texts are string literals, so it can still run after this
        // loop has moved on.
        solutions.push_back(
            {p + " to the " + w,
             [=] { RoundToPlace(c.p, c.place); },
             {{p, ""},
              {heading, c.byDigits ? "Find the " + w + " position in the number and round." : kRule},
              {r, p + " rounded to the nearest " + w + " is " + r + "."}}});
    }
    ExpectSolutions(solutions);
}

TEST(RoundToDecimals, WholeSolutions) {
    struct Case {
        const char* p;
        const char* word;
        const char* digits;
        const char* result;
        const char* explain;
    };
    // Each explanation names the place and its count of digits after the point.
    const char* const whole = "Round to the nearest whole number (no decimal places).";
    const char* const tenth = "Round to the nearest tenth (one digit after the decimal point).";
    const char* const hundredth = "Round to the nearest hundredth (two digits after the decimal point).";
    const char* const thousandth = "Round to the nearest thousandth (three digits after the decimal point).";
    // Traces: 2.5 and 3.5 go up to 3 and 4. 0.25 to a tenth shows ".3" with no leading zero. "3"
    // and "7" are padded with zeros to the requested digits, as are 2.50 and 7.000.
    const Case cases[] = {
        {"2.5", "whole number", "0", "3", whole},
        {"3.5", "whole number", "0", "4", whole},
        {"2.25", "tenth", "1", "2.3", tenth},
        {"0.25", "tenth", "1", ".3", tenth},
        {"3", "tenth", "1", "3.0", tenth},
        {"2.5", "hundredth", "2", "2.50", hundredth},
        {"7", "thousandth", "3", "7.000", thousandth},
        {"1.2344", "thousandth", "3", "1.234", thousandth},
    };
    std::vector<SolutionCase> solutions;
    for (const Case& c : cases) {
        const std::string p = c.p;
        // The word serves both as the case label and as an argument, and the digit count is passed
        // as text.
        solutions.push_back(
            {p + " to the " + c.word,
             [=] { RoundToDecimals(c.p, c.word, c.digits); },
             {{p, ""}, {p + " rounded to the nearest " + c.word + ":", kRule}, {c.result, c.explain}}});
    }
    ExpectSolutions(solutions);
}

}  // namespace
}  // namespace oz
