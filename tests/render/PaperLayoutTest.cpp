#include <gtest/gtest.h>

#include "Support.h"

namespace oz::testing {
namespace {

constexpr double kMargin = 102;  // 17 spaces of 6

std::string Ones(int n) {
    return std::string(static_cast<size_t>(n), '1');
}

// Fractions drawn from (100, 200) on a 12-point sheet: the numerator row is 7.2 up, the
// denominator row 20.4 below it; the longer part is centred against by two spaces a character. A
// part that those spaces would take past the other one's end (here a space is as wide as a digit,
// and a sign does not count) is centred over it instead, and the bar spans the wider part as drawn.
TEST(PaperFraction, CentresTheShorterPartAndRunsTheBarToTheLongerOne) {
    struct Case {
        std::string text;
        double numX, denX;  // where the first visible character of each part starts
        int bars;           // "_" glyphs in the bar
        int fracEnd;
    };
    const std::vector<Case> cases = {
        {"1/2", 100, 100, 1, 106},     {"1/12", 100, 100, 2, 112},    {"1/123", 112, 100, 3, 118},
        {"123/1", 100, 112, 3, 118},   {"1.5/15", 100, 100, 3, 112},  {"x^2^/4", 100, 100, 2, 106},
        {"12345/1", 100, 112, 5, 118}, {"-7/3000", 106, 100, 4, 124}, {"3000/-7", 100, 106, 4, 118},
        {"-1/8", 100, 100, 2, 106},
    };
    for (const auto& c : cases) {
        PaperFixture f;
        auto& s = f.Sheet();
        s.CurrentX = 100, s.CurrentY = 200;
        FPrintFraction(c.text);
        auto texts = s.Texts();
        ASSERT_FALSE(texts.empty()) << c.text;
        EXPECT_DOUBLE_EQ(texts.front().x, c.numX) << c.text;
        EXPECT_DOUBLE_EQ(texts.front().y, 192.8) << c.text;
        size_t den = 0;
        while (den < texts.size() && texts[den].y < 200) ++den;
        ASSERT_LT(den, texts.size()) << c.text;
        EXPECT_DOUBLE_EQ(texts[den].x, c.denX) << c.text;
        EXPECT_NEAR(texts[den].y, 213.2, 1e-9) << c.text;
        int bars = 0;
        for (size_t k = 0; k < texts.size(); ++k) {
            if (texts[k].text != "_") continue;
            ++bars;
            EXPECT_GT(k, den) << "the bar comes after both parts";
            EXPECT_DOUBLE_EQ(texts[k].y, 192.8);
        }
        EXPECT_EQ(bars, c.bars) << c.text;
        EXPECT_EQ(FracEndX, c.fracEnd) << c.text;
        EXPECT_DOUBLE_EQ(s.CurrentY, 192.8) << "ends on the numerator row";
    }
}

TEST(PaperFraction, WithoutSlashDrawsNothingAndEndsAtItsStart) {
    PaperFixture f;
    f.Sheet().CurrentX = 100.5, f.Sheet().CurrentY = 200;
    FPrintFraction("(1/2)");
    EXPECT_TRUE(f.Sheet().Texts().empty());
    EXPECT_EQ(FracEndX, 100);  // half to even
    EXPECT_DOUBLE_EQ(f.Sheet().CurrentX, 100.5);
}

TEST(PaperRoot, PlainAndTallRadicalsSitWhereTheOverlineStarts) {
    PaperFixture f;
    auto& s = f.Sheet();
    s.CurrentX = 100, s.CurrentY = 200;
    FPrintRoot("2");
    auto t = s.Texts();
    ASSERT_EQ(t.size(), 4u) << s.AllText();
    EXPECT_EQ(t[0].text, "2");
    EXPECT_DOUBLE_EQ(t[0].x, 112);
    // Overline from x0 + 6, 18 above the row, covering the 2.
    EXPECT_EQ(t[1].text, "_");
    EXPECT_DOUBLE_EQ(t[1].x, 106);
    EXPECT_DOUBLE_EQ(t[1].y, 182);
    EXPECT_DOUBLE_EQ(t[2].x, 112);
    EXPECT_EQ(t[3].text, "~");
    EXPECT_DOUBLE_EQ(t[3].x, 98);
    EXPECT_DOUBLE_EQ(t[3].y, 198);
    EXPECT_TRUE(t[3].lineBreak);
    EXPECT_EQ(t[3].font, "CorvanthFont");
    EXPECT_DOUBLE_EQ(s.CurrentX, 118);
    EXPECT_DOUBLE_EQ(s.CurrentY, 200);

    PaperFixture g;
    auto& u = g.Sheet();
    u.CurrentX = 100, u.CurrentY = 200;
    EndsWithFraction = false;
    FPrintRoot("#1/2#");
    EXPECT_TRUE(EndsWithFraction);
    std::vector<DrawOp> signs;
    for (const auto& op : u.Texts()) {
        if (op.text == "&" || op.text == "~") signs.push_back(op);
    }
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_DOUBLE_EQ(signs[0].x, 102);
    EXPECT_DOUBLE_EQ(signs[0].y, 191);
    EXPECT_DOUBLE_EQ(signs[1].x, 102 + 6 - 14);
    EXPECT_DOUBLE_EQ(signs[1].y, 207);
    EXPECT_DOUBLE_EQ(u.CurrentY, 200);
}

TEST(PaperExponent, DrawsAtEightPointsAndRestoresTheSheet) {
    PaperFixture f;
    auto& s = f.Sheet();
    s.CurrentX = 10, s.CurrentY = 50;
    FPrintExponent("2[x]");
    auto t = s.Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "2[x]");
    EXPECT_EQ(t[0].size, 8);
    EXPECT_DOUBLE_EQ(t[0].y, 48.4);
    EXPECT_EQ(s.FontSize, 12);
    EXPECT_DOUBLE_EQ(s.CurrentY, 50);
    EXPECT_DOUBLE_EQ(s.CurrentX, 26);
}

TEST(PaperLine, NewSheetWhenTheLineStartsBelow589) {
    for (double y : {589.0, 589.5}) {
        PaperFixture f;
        f.paper.placements[0].left = 40, f.paper.placements[0].top = 30;
        f.Sheet().CurrentY = y;
        FPrintLine("x", kFalse);
        bool moved = y > 589;
        EXPECT_EQ(PaperPage, moved ? 1 : 0) << y;
        auto& sheet = f.paper.Rec(PaperPage);
        ASSERT_EQ(sheet.Texts().size(), 1u);
        EXPECT_DOUBLE_EQ(sheet.Texts()[0].y, (moved ? 81 : y) + 28.8);
        if (moved) {
            const auto& p = f.paper.placements[1];
            EXPECT_EQ(p.left, 65);
            EXPECT_EQ(p.top, 55);
            EXPECT_EQ(p.width, 800);
            EXPECT_EQ(p.height, 657);
            EXPECT_TRUE(p.visible);
            EXPECT_EQ(f.paper.lightRaised, 1);
            EXPECT_EQ(f.paper.calls.front(), "HideNextStep");
        }
    }
}

TEST(PaperLine, WrapsPast750WithDotsAndContinuesAt67) {
    // With 6-unit characters after the margin of 102, character 108 ends at 750 exactly.
    PaperFixture f;
    FPrintLine(Ones(108), kFalse);
    EXPECT_EQ(f.Sheet().AllText().find("..."), std::string::npos);

    PaperFixture g;
    FPrintLine(Ones(110), kFalse);
    auto t = g.Sheet().Texts();
    ASSERT_EQ(t.size(), 111u);
    EXPECT_EQ(t[109].text, "...");
    EXPECT_DOUBLE_EQ(t[109].x, 756);
    EXPECT_DOUBLE_EQ(t[110].x, 67);
    EXPECT_DOUBLE_EQ(t[110].y, 109.8 + 46);
    EXPECT_DOUBLE_EQ(LineEndX, 69);
    EXPECT_DOUBLE_EQ(LineEndY, 155.8);
}

TEST(PaperLine, WrapBelow589ContinuesOnANewSheetAt88) {
    PaperFixture f;
    f.Sheet().CurrentY = 570;  // the row is 598.8
    FPrintLine(Ones(110) + "#1/2#", kFalse);
    ASSERT_EQ(PaperPage, 1);
    auto t = f.paper.Rec(1).Texts();
    ASSERT_GE(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].x, 67);
    EXPECT_DOUBLE_EQ(t[0].y, 88);
    EXPECT_DOUBLE_EQ(t[1].y, 88 - 7.2) << "the fraction sits on the new row";
    EXPECT_EQ(f.paper.placements[1].left, 25);
}

// The line's colour goes on after a wrap onto a new sheet, whatever that sheet last drew in.
TEST(PaperLine, WrapOntoANewSheetKeepsTheLinesColour) {
    struct Case {
        std::string line;
        Color leftOnSheet1, expected;
    };
    const std::vector<Case> cases = {{"[" + Ones(112) + "]2", kBlack, kRed}, {Ones(112), kRed, kBlack}};
    for (const auto& c : cases) {
        PaperFixture f;
        f.Sheet().CurrentY = 570;
        f.paper.sheets[1].ForeColor = c.leftOnSheet1;
        FPrintLine(c.line, kFalse);
        ASSERT_EQ(PaperPage, 1);
        auto t = f.paper.Rec(1).Texts();
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front().color, c.expected) << c.line;
        EXPECT_EQ(t.back().color, kBlack) << c.line;
    }
}

// Mends: a construct right after a wrap stays on the new row; a wrap on the last character onto
// a new sheet still sets that sheet's row.
TEST(PaperLine, ConstructAfterAWrapIsDrawnOnTheNewRow) {
    for (std::string mark : {"#1/2#", "^2^", "~2~"}) {
        PaperFixture f;
        FPrintLine(Ones(109) + mark, kFalse);
        auto t = f.Sheet().Texts();
        ASSERT_GT(t.size(), 110u) << mark;
        EXPECT_EQ(t[109].text, "...");
        EXPECT_GT(t[110].y, 109.8 + 20) << mark << " drawn on the row below, not the wrapped one";
    }
}

TEST(PaperLine, WrapOnTheLastCharacterOntoANewSheetSetsItsRow) {
    PaperFixture f;
    f.paper.sheets[1].CurrentY = 0;
    f.Sheet().CurrentY = 570;
    FPrintLine(Ones(109), kFalse);
    ASSERT_EQ(PaperPage, 1);
    EXPECT_DOUBLE_EQ(LineEndX, 63);
    EXPECT_DOUBLE_EQ(LineEndY, 88);
    EXPECT_DOUBLE_EQ(f.paper.sheets[1].CurrentY, 88 + 18) << "the next line goes below the row";
}

TEST(PaperLine, EndsWithFractionFollowsTheLastThingDrawn) {
    struct Case {
        std::string line;
        bool ends;
    };
    const std::vector<Case> cases = {{"x+#1/2#", true}, {"#1/2#+1", false}, {"#1/2#[", false},
                                     {"~#1/2#~", true}, {"~2~", false},     {"", false}};
    PaperFixture f;
    for (const auto& c : cases) {
        EndsWithFraction = true;  // an empty line must not keep a stale value
        FPrintLine(c.line, kFalse);
        EXPECT_EQ(EndsWithFraction, c.ends) << c.line;
    }
}

TEST(PaperLine, OnlyMinusOneShowsTheNextStepButton) {
    for (int16_t more : {int16_t{0}, int16_t{1}, int16_t{-1}}) {
        PaperFixture f;
        FPrintLine("2x", more);
        EXPECT_EQ(f.paper.buttons[0].visible, more == -1) << more;
        if (more == -1) {
            EXPECT_DOUBLE_EQ(f.paper.buttons[0].left, LineEndX + 10);
            EXPECT_DOUBLE_EQ(f.paper.buttons[0].top, LineEndY - 13);
        }
    }
}

// Mend: past the tenth sheet nothing is drawn, the sheet index stays at 9 and the message comes
// once.
TEST(PaperLine, NoEleventhSheet) {
    PaperFixture f;
    PaperPage = 9;
    f.paper.sheets[9].CurrentY = 600;
    FPrintLine("x", kFalse);
    FPrintLine("y", kFalse);
    EXPECT_EQ(PaperPage, 9);
    EXPECT_TRUE(f.paper.Rec(9).Texts().empty());
    EXPECT_EQ(f.log->messages.size(), 1u);
}

}  // namespace
}  // namespace oz::testing
