/*
 * Tests three line drawers against recording surfaces: FPrintLine2 for the explanation window,
 * FPrintLine3 for printed pages and FPrintLine4 for the preview's page pictures. Each test first
 * builds a LogFixture, which captures error dialogs and resets the EndsWithFraction flag. Without
 * that reset, one line's state would move the next line's row. Page gives an 800 x 600 surface at
 * a chosen row, size and font, and Find picks drawn texts out of the recorded operations. The
 * tests pin the row offsets for fractions, raised parts and roots, and the colours of highlights.
 * They also check font switching for radical signs, paging past 560, wrapping past 765 and the
 * preview's last picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Support.h"

namespace oz::testing {
namespace {

// Installs a MessageLog as the dialogs so each test can read the messages a line reports, and
// uninstalls it on destruction so no test sees another's log.
struct LogFixture {
    MessageLog* log;
    LogFixture() {
        auto owned = std::make_unique<MessageLog>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards; it
        // stays valid while the dialogs own the log.
        log = owned.get();
        SetDialogs(std::move(owned));
        // EndsWithFraction is shared state that a line ending in a fraction sets (ConstructOffsets
        // expects it true), and it changes where the following line starts.
        EndsWithFraction = false;
    }
    ~LogFixture() { SetDialogs(nullptr); }
};

// The 800 x 600 scale is the logical page the paging and wrapping limits (560, 765) are measured
// against; y becomes the current row before drawing.
RecordingSurface Page(double y, double size = 12, const std::string& font = "CorvanthFont") {
    RecordingSurface s;
    s.Scale(0, 0, 800, 600);
    s.CurrentY = y;
    s.FontSize = size;
    s.FontName = font;
    return s;
}

// Returns the first drawn text equal to text. On a miss it records a non-fatal failure and returns
// a static default DrawOp, so the caller's field checks still run without a dangling reference.
const DrawOp& Find(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const auto& op : ops) {
        if (op.text == text) return op;
    }
    static DrawOp none;
    ADD_FAILURE() << "no " << text;
    return none;
}

TEST(ExplainLine, StartsOneFontSizeDownWhenTheTextHoldsASlash) {
    struct Case {
        std::string line;
        double firstY;
    };
    // From y 100 at 12 points, a line holding "/" (in a fraction or bare) starts at 100 + 12 =
    // 112; one without starts at 100 + 3 = 103.
    for (const Case& c : std::vector<Case>{{"Add #1/2#", 112}, {"Divide 6/3", 112}, {"Add the terms", 103}}) {
        LogFixture l;
        RecordingSurface w = Page(100, 12, "Book Antiqua");
        FPrintLine2(c.line, w);
        auto t = w.Texts();
        ASSERT_FALSE(t.empty());
        EXPECT_DOUBLE_EQ(t[0].y, c.firstY) << c.line;
        EXPECT_EQ(t[0].color, kBlue);
        EXPECT_DOUBLE_EQ(t[0].x, 0) << "no margin";
        EXPECT_TRUE(w.ops.back().lineBreak);
    }
}

// The row after a fraction line is taken below that line's denominators, one text line lower,
// then the usual 3 or one font size; a line without a fraction moves one text line only.
TEST(ExplainLine, TheLineAfterAFractionStartsBelowItsDenominator) {
    struct Case {
        std::string first, second;
        double secondY;
    };
    // Rows: the first line at 12 (it holds "/"); a denominator at 12 + 1.1 x 12 = 25.2; a text line
    // is 18 high.
    for (const Case& c : std::vector<Case>{{"Add #1/2#", "Then 5", 25.2 + 18 + 3},
                                           {"Add #1/2#", "and #1/3#", 25.2 + 18 + 12},
                                           {"Take ~#1/4#~", "Then 5", 25.2 + 18 + 3},
                                           {"Divide 6/3", "Then 5", 12 + 18 + 3},
                                           {"Add the terms", "Then 5", 3 + 18 + 3}}) {
        LogFixture l;
        RecordingSurface w = Page(0, 12, "Book Antiqua");
        FPrintLine2(c.first, w);
        // The count after the first line marks where the second line's texts begin, so t[before]
        // is the second line's first text.
        size_t before = w.Texts().size();
        FPrintLine2(c.second, w);
        auto t = w.Texts();
        ASSERT_GT(t.size(), before);
        EXPECT_DOUBLE_EQ(t[before].y, c.secondY) << c.first << " / " << c.second;
    }
}

TEST(ExplainLine, HighlightsReturnToBlueAlsoInsideFractions) {
    LogFixture l;
    RecordingSurface w = Page(0, 12, "Book Antiqua");
    // The highlight opens and closes inside the numerator, so "1", still inside the fraction, must
    // already be back in blue.
    FPrintLine2("#[3]+1/4#a[b]c", w);
    auto t = w.Texts();
    EXPECT_EQ(Find(t, "3").color, kRed);
    EXPECT_EQ(Find(t, "1").color, kBlue);
    EXPECT_EQ(Find(t, "b").color, kRed);
    EXPECT_EQ(Find(t, "c").color, kBlue);
}

TEST(ExplainLine, RadicalSignsAreDrawnInTheMathFontOnly) {
    // A one-row root and a tall root over a fraction; only "~" and "&" (which the tall form draws)
    // may switch to the math font, and the surface's font must be restored afterwards.
    for (std::string root : {"~2~", "~#1/2#~"}) {
        LogFixture l;
        RecordingSurface w = Page(0, 12, "Book Antiqua");
        FPrintLine2("x" + root + "y", w);
        for (const auto& op : w.Texts()) {
            bool sign = op.text == "~" || op.text == "&";
            EXPECT_EQ(op.font, sign ? "CorvanthFont" : "Book Antiqua") << root << " " << op.text;
        }
        EXPECT_EQ(w.FontName, "Book Antiqua");
        if (root == "~2~") {
            // "x" is 6 wide, so the sign sits 2 left of the root's start at 4, on the row 0 + 3.
            EXPECT_DOUBLE_EQ(Find(w.Texts(), "~").x, 6 - 2);
            EXPECT_DOUBLE_EQ(Find(w.Texts(), "~").y, 3) << "the sign stays on the row";
        }
    }
}

TEST(ExplainLine, NeverWraps) {
    LogFixture l;
    RecordingSurface w = Page(0, 12, "Book Antiqua");
    // 300 letters 6 wide each put the last one at 299 x 6 = 1794, far past the 800-unit width, yet
    // still on the first row 3.
    FPrintLine2(std::string(300, 'a'), w);
    auto t = w.Texts();
    EXPECT_DOUBLE_EQ(t.back().y, 3);
    EXPECT_DOUBLE_EQ(t.back().x, 299 * 6);
}

TEST(PrinterLine, IndentsAndPagesAt560) {
    // 548 + 12 = 560 still fits on the page; 548.5 gives 560.5, so the line moves to page 1 and
    // starts at 12 + 12 = 24, indented 12.
    for (double y : {548.0, 548.5}) {
        LogFixture l;
        RecordingSurface p = Page(y);
        FPrintLine3("x", p, kFalse);
        auto t = p.Texts();
        ASSERT_EQ(t.size(), 1u);
        bool next = y > 548;
        EXPECT_EQ(t[0].page, next ? 1 : 0) << y;
        EXPECT_DOUBLE_EQ(t[0].x, 12);
        EXPECT_DOUBLE_EQ(t[0].y, next ? 24 : 560);
    }
}

TEST(PrinterLine, AFractionBelow560StaysOnTheOldPage) {
    LogFixture l;
    RecordingSurface p = Page(553);  // the row is 565
    // The fraction's parts at 560 and 574 (565 - 5 and 565 + 9) stay on page 0 although the row is
    // past 560; only the text after it goes to page 1.
    FPrintLine3("#1/2#x", p, kFalse);
    EXPECT_EQ(Find(p.Texts(), "1").page, 0);
    EXPECT_DOUBLE_EQ(Find(p.Texts(), "1").y, 560);
    EXPECT_DOUBLE_EQ(Find(p.Texts(), "2").y, 574);
    EXPECT_EQ(Find(p.Texts(), "x").page, 1);
    EXPECT_DOUBLE_EQ(Find(p.Texts(), "x").y, 24);
}

TEST(PrinterLine, WrapsPast765AtX15TwelveLower) {
    LogFixture l;
    RecordingSurface p = Page(0);
    // Digits 6 wide from x 12: the 126th lands at 12 + 125 x 6 = 762. The next would start at 768,
    // past 765, so "..." is drawn there and the 127th digit starts the new row at x 15, y 24.
    FPrintLine3(std::string(127, '1') + "#1/2#", p, kFalse);
    auto t = p.Texts();
    ASSERT_GE(t.size(), 129u);
    EXPECT_EQ(t[126].text, "...");
    EXPECT_DOUBLE_EQ(t[126].x, 768);
    EXPECT_DOUBLE_EQ(t[127].x, 15);
    EXPECT_DOUBLE_EQ(t[127].y, 24);
    EXPECT_DOUBLE_EQ(t[128].y, 24 - 5) << "a construct after the wrap is on the new row";
}

// Rows of 150 characters at 10 points (each 5 wide from 12 to 765, rows 12 apart from 12). A word
// that would cross the edge starts the next row at 15 instead; only a word wider than a whole row
// is cut.
TEST(PrinterLine, WrapsBetweenWords) {
    const std::string word(20, 'w');  // 100 wide
    struct Case {
        std::string text;
        int rows;
        int cuts;                    // "..." printed
        std::string secondRowFirst;  // the first text of the second row
    };
    // Seven words, each followed by one blank.
    std::string seven;
    for (int k = 0; k < 7; ++k) seven += word + " ";
    const std::vector<Case> cases = {
        // Seven words and their blanks end at 12 + 7 * 105 - 5 = 742; the eighth does not fit.
        {seven + "x" + word, 2, 0, "x"},
        {std::string(149, 'a') + " b", 2, 0, "b"},
        // A fraction is as wide as its wider part.
        {std::string(140, 'a') + " #12/1#", 1, 0, ""},
        {std::string(140, 'a') + " #1234567890/1# z", 2, 0, "z"},
        {"a " + std::string(160, 'l'), 2, 1, "l"},
    };
    for (const Case& c : cases) {
        LogFixture l;
        RecordingSurface p = Page(0, 10, "Book Antiqua");
        FPrintLine3(c.text, p, kTrue);
        int cuts = 0;
        std::set<double> rows;
        std::string second;
        for (const auto& t : p.Texts()) {
            cuts += t.text == "..." ? 1 : 0;
            // Rows fall on multiples of 12 (12, 24, ...), while numerators at row - 5 and
            // denominators at row + 9 do not, so only rows are counted.
            if (std::fmod(t.y, 12) != 0) continue;  // a fraction's parts and bar
            rows.insert(t.y);
            if (t.y == 24 && second.empty()) second = t.text;
        }
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.text;
        EXPECT_EQ(cuts, c.cuts) << c.text;
        EXPECT_EQ(second, c.secondRowFirst) << c.text;
        EXPECT_TRUE(l.log->messages.empty());
    }
}

TEST(PrinterLine, ColoursFollowBlueText) {
    LogFixture l;
    RecordingSurface p = Page(0);
    // In a math-font line, text after "]" returns to black, inside the fraction as well as after
    // it.
    FPrintLine3("#[1]+x/2#+3", p, kFalse);
    EXPECT_EQ(Find(p.Texts(), "1").color, kRed);
    EXPECT_EQ(Find(p.Texts(), "x").color, kBlack);
    EXPECT_EQ(Find(p.Texts(), "3").color, kBlack);
    RecordingSurface q = Page(0, 10, "Book Antiqua");
    // An explanation line (kTrue) is drawn in blue, and after a highlight it returns to blue, not
    // black.
    FPrintLine3("a[b]c", q, kTrue);
    EXPECT_EQ(Find(q.Texts(), "a").color, kBlue);
    EXPECT_EQ(Find(q.Texts(), "b").color, kRed);
    EXPECT_EQ(Find(q.Texts(), "c").color, kBlue);
}

TEST(PrinterLine, ConstructOffsets) {
    LogFixture l;
    RecordingSurface p = Page(0, 10);
    // At 10 points the raised "2" is 8 points at 12 - 1 = 11 and the size returns to 10. The
    // numerator "1" sits at 12 - 5, and the denominator, found by index because Find would return
    // the raised "2", at 12 + 9.
    FPrintLine3("x^2^#1/2#~#3/4#~", p, kFalse);
    auto t = p.Texts();
    EXPECT_EQ(Find(t, "2").size, 8);
    EXPECT_DOUBLE_EQ(Find(t, "2").y, 11);
    EXPECT_EQ(p.FontSize, 10);
    EXPECT_DOUBLE_EQ(Find(t, "1").y, 7);
    const auto& den = t[3];
    EXPECT_EQ(den.text, "2");
    EXPECT_DOUBLE_EQ(den.y, 21);
    // The tall root starts after the fraction bar and the room before a root: 12 + 5 (x) + 4
    // (raised 2) + 5 (bar) + 5.
    const double x0 = 31;
    EXPECT_DOUBLE_EQ(Find(t, "&").x, x0 + 1);
    EXPECT_DOUBLE_EQ(Find(t, "&").y, 12 - 7);
    EXPECT_DOUBLE_EQ(Find(t, "~").x, x0 + 1 + 5 - 14);
    EXPECT_DOUBLE_EQ(Find(t, "~").y, 12 + 3);
    EXPECT_TRUE(EndsWithFraction);
}

// Mend: printed explanations in a text font still get the radical glyphs of the math font.
TEST(PrinterLine, ExplanationRootsUseTheMathFont) {
    LogFixture l;
    RecordingSurface p = Page(0, 10, "Book Antiqua");
    // Only the sign switches to the math font; "." keeps the surface's text font, which is
    // restored after the line.
    FPrintLine3("Take ~4~.", p, kTrue);
    EXPECT_EQ(Find(p.Texts(), "~").font, "CorvanthFont");
    EXPECT_EQ(Find(p.Texts(), ".").font, "Book Antiqua");
    EXPECT_EQ(p.FontName, "Book Antiqua");
}

TEST(PrinterLine, ErrorLeavesNoLineBreak) {
    LogFixture l;
    RecordingSurface p = Page(0);
    // "^c" never closes, so the line reports one message, keeps the "ab" already drawn and ends
    // without a line break.
    FPrintLine3("ab^c", p, kFalse);
    EXPECT_EQ(l.log->messages.size(), 1u);
    EXPECT_EQ(p.AllText().find('\n'), std::string::npos);
    EXPECT_EQ(p.AllText().find("ab"), 0u);
}

// 21 recorded pictures, numbered 0 to 20, with a pointer to each for FPrintLine4. The pointers
// stay valid because the vector is never resized after construction. The constructor also resets
// the shared picture counters.
struct Preview {
    std::vector<RecordingSurface> pages = std::vector<RecordingSurface>(21);
    std::vector<Surface*> ptrs;
    Preview() {
        for (auto& p : pages) {
            p.Scale(0, 0, 800, 600);
            p.FontSize = 8;
            ptrs.push_back(&p);
        }
        PreviewPage = PreviewLastPage = 0;
    }
};

TEST(PreviewLine, MovesToTheNextPictureAfter560) {
    LogFixture l;
    Preview v;
    v.pages[0].CurrentY = 548;
    FPrintLine4("a", v.ptrs, kFalse);
    EXPECT_EQ(PreviewPage, 0);
    EXPECT_EQ(v.pages[0].Texts().size(), 1u);
    // 548.5 + 12 passes 560, so the line goes to picture 1 at 24. Its raised part is 8 - 2 = 6
    // points at 24 - 1 = 23.
    v.pages[0].CurrentY = 548.5;
    FPrintLine4("b^2^", v.ptrs, kFalse);
    EXPECT_EQ(PreviewPage, 1);
    EXPECT_EQ(PreviewLastPage, 1);
    auto t = v.pages[1].Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].x, 12);
    EXPECT_DOUBLE_EQ(t[0].y, 24);
    EXPECT_EQ(t[1].size, 6) << "raised parts two points smaller";
    EXPECT_DOUBLE_EQ(t[1].y, 23);
}

TEST(PreviewLine, AHighlightGoesOnOntoTheNextPicture) {
    LogFixture l;
    Preview v;
    v.pages[0].CurrentY = 548.5;
    // The whole line moves to picture 1, and the colour state begun by "[" must come along with
    // it, returning to black after "]".
    FPrintLine4("[ab]c", v.ptrs, kFalse);
    ASSERT_EQ(PreviewPage, 1);
    EXPECT_EQ(Find(v.pages[1].Texts(), "a").color, kRed);
    EXPECT_EQ(Find(v.pages[1].Texts(), "c").color, kBlack);
}

TEST(PreviewLine, EmptyLineMovesTwelveDownAndBreaks) {
    LogFixture l;
    Preview v;
    v.pages[0].CurrentY = 100;
    // At 8 points the row is 100 + 12 = 112, and the break adds a text line of 12, giving 124 with
    // x back at 0.
    FPrintLine4("", v.ptrs, kFalse);
    EXPECT_DOUBLE_EQ(v.pages[0].CurrentY, 112 + 12);  // a text line at 8 points is 12
    EXPECT_DOUBLE_EQ(v.pages[0].CurrentX, 0);
}

// Mend: the preview never goes past its last picture; the overflow is reported once.
TEST(PreviewLine, NoTwentySecondPage) {
    LogFixture l;
    Preview v;
    // Picture 20 is the last one; at 580 each of the next two lines would need a new picture. Both
    // stay on 20, and only one message is logged for the two.
    PreviewPage = PreviewLastPage = 20;
    v.pages[20].CurrentY = 580;
    FPrintLine4("a", v.ptrs, kFalse);
    FPrintLine4("b", v.ptrs, kFalse);
    EXPECT_EQ(PreviewPage, 20);
    EXPECT_EQ(PreviewLastPage, 20);
    EXPECT_EQ(l.log->messages.size(), 1u);
    PreviewPage = PreviewLastPage = 0;
    // After the counters are reset by hand, a line draws normally on picture 0.
    FPrintLine4("c", v.ptrs, kFalse);
    EXPECT_EQ(v.pages[0].Texts().size(), 1u);
}

}  // namespace
}  // namespace oz::testing
