/*
 * Tests the angle and scientific-notation topics by comparing each solver's recorded step pairs,
 * draw operations and error codes against fixed expectations. SolveWith runs a solver and returns
 * the steps it wrote. SolveOn runs it against a RecordingPaper whose first sheet logs every line
 * and text. ErrorOf captures the runtime error a solver raises. Some solvers take a string by
 * reference and overwrite it, so those tests also check the text left behind.
 */
#include <gtest/gtest.h>

#include "SolutionSteps.h"
#include "topics/AngleScientificTopics.h"

namespace oz::test {
namespace {

// Each solution is the typed degrees restated with an empty explanation, then one verdict pair.
// "045" is restated as typed, but the verdict uses its numeric value, 45.
TEST(ClassifyAngle, NamesTheKindOfAngle) {
    struct Case {
        const char* degrees;
        StepPair verdict;
    };
    const Case cases[] = {
        {"180", {"180^o^ (degrees) forms a STRAIGHT angle.", "A straight angle = 180^o^"}},
        {"90", {"90^o^ (degrees) forms a RIGHT angle.", "A right angle = 90^o^"}},
        {"135",
         {"135^o^ (degrees) forms an OBTUSE angle because it is between 90^o^ and 180^o^.",
          "90^o^ < obtuse < 180^o^"}},
        {"1",
         {"1^o^ (degrees) forms an ACUTE angle because it is between 0^o^ and 90^o^.",
          "0^o^ < acute < 90^o^"}},
        {"045",
         {"45^o^ (degrees) forms an ACUTE angle because it is between 0^o^ and 90^o^.",
          "0^o^ < acute < 90^o^"}},
    };
    // The braces build the whole StepList, so a missing, extra or reordered step fails the
    // comparison.
    for (const Case& c : cases)
        EXPECT_EQ(SolveWith([&] { ClassifyAngle(c.degrees); }), (StepList{{c.degrees, ""}, c.verdict}));

    // Both ends of the range are checked: 0 is rejected even though it is the lower bound, and
    // 180.5 is rejected for going past 180. Each gets the same two-line range message after the
    // restatement.
    for (const char* outside : {"0", "200", "180.5"}) {
        EXPECT_EQ(SolveWith([&] { ClassifyAngle(outside); }),
                  (StepList{{outside, ""},
                            {"An angle must have a measurement greater than 0^o^ and no more than 180^o^.",
                             "Enter an angle ranging from 1^o^ to 180^o^."}}));
    }
}

using testing::DrawOp;
using testing::RecordingPaper;

// Keeps only the line operations from sheet 0, in drawing order, so that text output does not
// shift the indexes the tests read.
std::vector<DrawOp> LinesOn(RecordingPaper& paper) {
    std::vector<DrawOp> lines;
    for (const DrawOp& op : paper.Rec(0).ops)
        if (op.kind == DrawOp::LineOp) lines.push_back(op);
    return lines;
}

// The turning ray goes from the vertex to a point 100 pixels away by |dx|+|dy|. For example, 45
// gives (250, 125), which is 50 right and 50 up, since y grows downward. The base ray always runs
// 100 pixels right, to (300, 175).
TEST(ClassifyAngle, DrawsTheTurningRayThenTheBaseRayAndWritesBelowThem) {
    struct Case {
        const char* degrees;
        double endX;
        double endY;
    };
    // The turning ray ends on the diamond around the vertex (200, 175).
    const Case cases[] = {{"45", 250, 125}, {"90", 200, 75}, {"135", 150, 125}, {"180", 100, 175}};
    for (const Case& c : cases) {
        RecordingPaper paper;
        // The ray colour is expected to come from whatever ForeColor the sheet already has, so
        // blue is set before solving.
        paper.Rec(0).ForeColor = kBlue;
        SolveOn(paper, [&] { ClassifyAngle(c.degrees); });
        const auto lines = LinesOn(paper);
        ASSERT_EQ(lines.size(), 2u) << c.degrees;
        EXPECT_EQ((std::vector<double>{lines[0].x, lines[0].y, lines[0].x2, lines[0].y2}),
                  (std::vector<double>{200, 175, c.endX, c.endY}))
            << c.degrees;
        EXPECT_EQ((std::vector<double>{lines[1].x, lines[1].y, lines[1].x2, lines[1].y2}),
                  (std::vector<double>{200, 175, 300, 175}));
        EXPECT_EQ(lines[0].color, kBlue);
        EXPECT_EQ(paper.Rec(0).DrawWidth, 2);
        // The verdict is drawn below the figure.
        const auto texts = paper.Rec(0).Texts();
        ASSERT_FALSE(texts.empty());
        // A larger y than the vertex row 175 means the first text lies below the vertex.
        EXPECT_GT(texts.front().y, 175);
    }
}

// An out-of-range angle still sets the pen width to 2 but draws no rays.
TEST(ClassifyAngle, AnAngleOutOfRangeIsNotDrawnButThePenIsSetAllTheSame) {
    RecordingPaper paper;
    SolveOn(paper, [] { ClassifyAngle("200"); });
    EXPECT_TRUE(LinesOn(paper).empty());
    EXPECT_EQ(paper.Rec(0).DrawWidth, 2);
}

// The heading step shared by every ScientificToRegular case.
const StepPair kToRegular{"To convert from scientific notation to regular notation:",
                          "Regular notation is simply a number with or without decimals."};
const std::string kPointMoves =
    "The decimal point moves to the right if the exponent is positive, or left if the exponent is negative.";

// The exponent text fixes the direction: negative moves left, zero or positive moves right. A zero
// move keeps "3.50" unchanged, trailing zero included. Large moves pad with zeros: 1.5 shifted 20
// places gives 15 followed by 20 zeros.
TEST(ScientificToRegular, MovesThePointByTheExponent) {
    struct Case {
        const char* base;
        const char* exponent;
        const char* move;
        const char* regular;
    };
    const Case cases[] = {
        {"3.5", "-2", "Move the decimal point to the left 2 place(s):", "0.035"},
        {"3.50", "0", "Move the decimal point to the right 0 place(s):", "3.50"},
        {"2.5", "3", "Move the decimal point to the right 3 place(s):", "2500"},
        {"-4.2", "1", "Move the decimal point to the right 1 place(s):", "-42"},
        // Far-out exponents still answer in regular notation, never in exponent form.
        {"3.5", "-6", "Move the decimal point to the left 6 place(s):", "0.0000035"},
        {"1.5", "20", "Move the decimal point to the right 20 place(s):", "150000000000000000000"},
    };
    for (const Case& c : cases) {
        std::string B = c.base;
        EXPECT_EQ(SolveWith([&] { ScientificToRegular(B, c.exponent); }),
                  (StepList{{std::string(c.base) + " * 10^" + c.exponent + "^", ""},
                            kToRegular,
                            {c.move, kPointMoves},
                            {c.regular, "Scientific notation converted to regular notation."}}));
        EXPECT_EQ(B, c.regular);
    }
}

// Heading and explanation texts shared by the expected lists that LeftShift and RightShift build.
const StepPair kToScientific{"To convert from regular notation to scientific notation:",
                             "Scientific notation is written: number * 10^power^"};
const std::string kPointFollows =
    "To convert to scientific form, the decimal point should follow the first number.";
const std::string kBalance = "Balance the moving of the decimal by multiplying.";

// Builds the expected six steps for a number whose point moves left. The exponent equals count and
// is positive. Count 0 still produces every step, with "10^0^".
StepList LeftShift(const std::string& typed, int count, const std::string& base) {
    const std::string c = std::to_string(count);
    return {{typed, ""},
            kToScientific,
            {"Move the decimal place to the left " + c + " time(s):", kPointFollows},
            {base, "Shift the decimal point."},
            {"Then multiply by 10^number of places the decimal moved^", kBalance},
            {base + " * 10^" + c + "^", "Regular notation converted to scientific notation."}};
}

// Builds the expected steps for a right move, where the exponent is "-" plus count. Two
// explanation texts differ in wording from LeftShift ("Shifted", "converted to scientific."), and
// the comparison is exact.
StepList RightShift(const std::string& typed, int count, const std::string& base) {
    return {{typed, ""},
            kToScientific,
            {"Move the decimal place to the right " + std::to_string(count) + " time(s):", kPointFollows},
            {base, "Shifted the decimal point."},
            {"Then multiply by 10^number of places the decimal moved preceded by a minus sign:^", kBalance},
            {base + " * 10^-" + std::to_string(count) + "^", "Regular notation converted to scientific."}};
}

// Trailing zeros disappear once the point moves: "100" becomes 1 after two left moves. A leading
// point counts as a zero whole part: ".25" moves right once to 2.5. "0" stays 0 with no move.
TEST(RegularToScientific, ShiftsThePointBehindTheFirstDigit) {
    struct Case {
        const char* typed;
        StepList expected;
        const char* base;
    };
    const Case cases[] = {
        {"12345", LeftShift("12345", 4, "1.2345"), "1.2345"},
        {"100", LeftShift("100", 2, "1"), "1"},
        {"10", LeftShift("10", 1, "1"), "1"},
        {"7", LeftShift("7", 0, "7"), "7"},
        {"0", LeftShift("0", 0, "0"), "0"},
        {"0.005", RightShift("0.005", 3, "5"), "5"},
        {".25", RightShift(".25", 1, "2.5"), "2.5"},
        // A negative number shifts like its magnitude and keeps its sign.
        {"-12345", LeftShift("-12345", 4, "-1.2345"), "-1.2345"},
        {"-7", LeftShift("-7", 0, "-7"), "-7"},
        {"-0.005", RightShift("-0.005", 3, "-5"), "-5"},
    };
    for (const Case& c : cases) {
        // P is replaced by the shifted base, without the power of ten.
        std::string P = c.typed;
        EXPECT_EQ(SolveWith([&] { RegularToScientific(P); }), c.expected) << c.typed;
        EXPECT_EQ(P, c.base);
    }
}

const std::string kExponentsAre = "Exponents are the numbers in the power (written after the the 10).";

// Both the bases and the exponents are combined numerically. The exponent text keeps its leading
// space in the step (" 3" gives "add the exponents:  3 + -1"). For example, 2.5 * 4 = 10 and 3 +
// -1 = 2.
TEST(MultiplyScientific, MultipliesBasesAndAddsExponents) {
    EXPECT_EQ(
        SolveWith([] { MultiplyScientific("2.5", " 3", "4", "-1"); }),
        (StepList{{"2.5 * 10^3^ * 4 * 10^-1^", ""},
                  {"To multiply numbers in scientific notation:",
                   "Scientific notation is written: number * 10^power^"},
                  {"First, multiply the bases: 2.5 * 4", "The bases are the numbers being multiplied by 10."},
                  {"Next, add the exponents:  3 + -1", kExponentsAre},
                  {"10 * 10^2^", "Multiplied scientific numbers."}}));
    // The base is not brought back below 10.
    EXPECT_EQ(SolveWith([] { MultiplyScientific("5", "2", "4", "3"); }).back().line, "20 * 10^5^");
    // The product 1.234 * 1.1 = 1.3574 is shown rounded to 1.36. Fractional exponents are
    // accepted: 2 + 0.5 = 2.5.
    EXPECT_EQ(SolveWith([] { MultiplyScientific("1.234", "2", "1.1", "0.5"); }).back().line,
              "1.36 * 10^2.5^");
}

// The restatement joins the two numbers with "{" and the base quotient is written as "#9/3#". The
// exponent subtraction shows its result: 5 - 7 = -2.
TEST(DivideScientific, DividesBasesAndSubtractsExponents) {
    const StepPair heading{"To divide numbers in scientific notation:",
                           "Scientific notation is written as a number * 10^power^."};
    EXPECT_EQ(SolveWith([] { DivideScientific("9", "5", "3", "7"); }),
              (StepList{{"9 * 10^5^ { 3 * 10^7^", ""},
                        heading,
                        {"First, divide the bases: #9/3# = 3",
                         "The bases are the numbers to the left of the multiplication (*) symbol."},
                        {"Next, subtract the exponents: 5 - 7 = -2", kExponentsAre},
                        {"3 * 10^-2^", "Divided scientific numbers."}}));
    // 1/3 is shown as 0.33, and 0 - (-4) gives exponent 4.
    EXPECT_EQ(SolveWith([] { DivideScientific("1", "0", "3", "-4"); }).back().line, "0.33 * 10^4^");
    // A zero divisor base stops the solution after the heading with a single illegal-division
    // step. No exponent step is written.
    EXPECT_EQ(SolveWith([] { DivideScientific("9", "5", "0", "7"); }),
              (StepList{{"9 * 10^5^ { 0 * 10^7^", ""},
                        heading,
                        {"Division by 0 is illegal.", "It is impossible to divide any number by 0."}}));
}

// Non-numeric or empty text raises kTypeMismatch, and exponents of 400 or more raise kOverflow.
TEST(ScientificNotation, BadTextsAndHugeCountsAreRuntimeErrors) {
    std::string B = "2";
    EXPECT_EQ(ErrorOf([&] { ScientificToRegular(B, "x"); }), kTypeMismatch);
    EXPECT_EQ(ErrorOf([&] { ScientificToRegular(B, "40000"); }), kOverflow);
    // B is set back to "2" so the second overflow case starts from the same base, whatever the
    // failed call left in it.
    B = "2";
    EXPECT_EQ(ErrorOf([&] { ScientificToRegular(B, "400"); }), kOverflow);
    std::string P = "";
    EXPECT_EQ(ErrorOf([&] { RegularToScientific(P); }), kTypeMismatch);
    EXPECT_EQ(ErrorOf([] { MultiplyScientific("2", "", "3", "1"); }), kTypeMismatch);
}

}  // namespace
}  // namespace oz::test
