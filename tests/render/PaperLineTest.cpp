#include <gtest/gtest.h>

#include "Support.h"
#include "render/MarkupEngine.h"

namespace oz::testing {
namespace {

struct Drawn {
    std::string text;
    double x, y;
    Color color = kBlack;
    double size = 12;
};

// Position of the first row of a line begun at y 81: 81 + 2.4 x 12; text starts after a
// margin of 17 spaces (102 with the fake's metrics).
constexpr double kRow = 81 + 28.8;
constexpr double kMargin = 102;

void ExpectDrawn(const RecordingSurface& sheet, const std::vector<Drawn>& expected, const std::string& line) {
    auto texts = sheet.Texts();
    ASSERT_EQ(texts.size(), expected.size()) << line << "\n" << sheet.AllText();
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(line + " item " + std::to_string(k));
        EXPECT_EQ(texts[k].text, expected[k].text);
        EXPECT_NEAR(texts[k].x, expected[k].x, 1e-9);
        EXPECT_NEAR(texts[k].y, expected[k].y, 1e-9);
        EXPECT_EQ(texts[k].color, expected[k].color);
        EXPECT_EQ(texts[k].size, expected[k].size);
    }
}

TEST(MarkupScan, DrawsEachLineAsItsConstructs) {
    const double m = kMargin, r = kRow, num = kRow - 7.2, den = num + 20.4;
    struct Case {
        std::string line;
        std::vector<Drawn> drawn;
    };
    const std::vector<Case> cases = {
        // Two fractions with a plus between, each bar a run of "_" on the numerator row.
        {"#1/2#+#3/4#",
         {{"1", m, num},
          {"2", m, den},
          {"_", m, num},
          {"+", m + 6, r},
          {"3", m + 12, num},
          {"4", m + 12, den},
          {"_", m + 12, num}}},
        // The split is at the last "/" outside parentheses; that "/" counts when centring.
        {"#1/2/3#",
         {{"1", m, num},
          {"/", m + 6, num},
          {"2", m + 12, num},
          {"3", m + 12, den},
          {"_", m, num},
          {"_", m + 6, num},
          {"_", m + 12, num}}},
        {"#(1/2)#", {}},
        // A root in the numerator: its overline 18 above the numerator row, the sign 2 left and up.
        {"#~2~/2#",
         {{"2", m + 12, num},
          {"_", m + 6, num - 18},
          {"_", m + 12, num - 18},
          {"~", m - 2, num - 2},
          {"2", m, den},
          {"_", m, num},
          {"_", m + 6, num},
          {"_", m + 12, num}}},
        // Raised text at 8 points, 1.6 up; the line goes on at its row.
        {"x^2^y", {{"x", m, r}, {"2", m + 6, r - 1.6, kBlack, 8}, {"y", m + 10, r}}},
        {"x^#1/2#^", {{"x", m, r}, {"#1/2#", m + 6, r - 1.6, kBlack, 8}}},
        {"90^o^", {{"9", m, r}, {"0", m + 6, r}, {"o", m + 12, r - 1.6, kBlack, 8}}},
        {"2[x]+3", {{"2", m, r}, {"x", m + 6, r, kRed}, {"+", m + 12, r}, {"3", m + 18, r}}},
        {"[2+3", {{"2", m, r, kRed}, {"+", m + 6, r, kRed}, {"3", m + 12, r, kRed}}},
    };
    for (const auto& c : cases) {
        PaperFixture f;
        FPrintLine(c.line, kFalse);
        ExpectDrawn(f.Sheet(), c.drawn, c.line);
        EXPECT_TRUE(f.log->messages.empty()) << c.line;
    }
}

TEST(MarkupScan, BrokenLinesEndWithTheMessageAndKeepWhatWasDrawn) {
    struct Case {
        std::string line;
        std::string drawn;  // visible text drawn before the error
    };
    const std::vector<Case> cases = {
        {"2+#1/2", "2+"},
        {"x^2", "x"},
        {"~3", ""},
        {std::string(3001, '1'), ""},
        {"#" + std::string(51, '1') + "/2#", ""},
        {"~" + std::string(51, '1') + "~", ""},
        {"#1^2/2#", "1"},  // an unclosed raised part inside a fraction
    };
    for (const auto& c : cases) {
        PaperFixture f;
        LineEndX = 5;
        FPrintLine(c.line, kTrue);
        std::string drawn;
        for (const auto& op : f.Sheet().Texts()) drawn += op.text;
        EXPECT_EQ(drawn, c.drawn) << c.line;
        EXPECT_EQ(f.log->messages,
                  std::vector<std::string>{"An error occurred while displaying information."});
        EXPECT_EQ(LineEndX, 5) << c.line;
        EXPECT_EQ(f.Sheet().AllText().find('\n'), std::string::npos) << "no line break after an error";
    }
    PaperFixture f;
    FPrintLine(std::string(3000, '1'), kFalse);
    EXPECT_TRUE(f.log->messages.empty());
}

TEST(PaperLine, EmptyLineRecordsItsEndAndMovesDown) {
    PaperFixture f;
    FPrintLine("", kFalse);
    EXPECT_DOUBLE_EQ(LineEndX, kMargin - 4);
    EXPECT_DOUBLE_EQ(LineEndY, kRow);
    EXPECT_DOUBLE_EQ(f.Sheet().CurrentY, kRow + 18);
    EXPECT_DOUBLE_EQ(f.Sheet().CurrentX, 0);
}

}  // namespace
}  // namespace oz::testing
