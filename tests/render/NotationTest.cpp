// The notation on the four real surfaces (sheets, explanation window, printed page, preview page)
// with the installed fonts: a contact sheet of the same lines on each for a look, and the pixel
// checks a teacher's eye makes: roots joined and clear of their radicands, fraction bars between
// their parts, explanation lines clear of the fractions above them, lines on the paper's rules.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <functional>

#include "QtSupport.h"

namespace oz::testing {
namespace {

using qt::ImageSurface;

struct Drawn {
    QImage image;
    double em;  // the line font's size in device pixels
};

// Draws the lines one below the other as the surface's own window or document would: the sheet
// from its first line, the explanation window in "Book Antiqua" 12 bold, the printer at 12 points
// with `explanation` in "Book Antiqua" 10 and blue, the preview at 8 points with an empty line
// after each line. `explanation` is the index of the explanation sentence, -1 for none.
Drawn Draw(Kind kind, const std::vector<std::string>& lines, int explanation = -1, bool ruled = false) {
    auto dialogs = std::make_unique<MessageLog>();
    MessageLog* log = dialogs.get();
    SetDialogs(std::move(dialogs));
    Drawn out;
    switch (kind) {
        case Kind::Paper: {
            ImagePaper paper(ruled ? "paper" : "");
            for (const auto& l : lines) FPrintLine(l, kFalse);
            EXPECT_EQ(PaperPage, 0);
            out = {paper.Image(0), 16};
            break;
        }
        case Kind::Window: {
            ImageSurface w(440, 40 + 40 * static_cast<int>(lines.size()));
            w.UseExplanationUnits();
            w.FontName = "Book Antiqua";
            w.FontSize = 12;
            w.FontBold = true;
            w.CurrentY = 16;
            for (const auto& l : lines) FPrintLine2(l, w);
            out = {w.Image(), 16};
            break;
        }
        case Kind::Printer:
        case Kind::PrintedExplanation: {
            PageImages p;
            p.Scale(0, 0, 800, 600);
            p.CurrentY = 16;
            for (size_t i = 0; i < lines.size(); ++i) {
                bool explain = kind == Kind::PrintedExplanation || static_cast<int>(i) == explanation;
                p.FontName = explain ? "Book Antiqua" : "CorvanthFont";
                p.FontSize = explain ? 10 : 12;
                FPrintLine3(lines[i], p, explain ? kTrue : kFalse);
            }
            EXPECT_EQ(p.pages.size(), 1u);
            out = {p.Image(), (kind == Kind::Printer ? 12 : 10) * 100 / 72.0};
            break;
        }
        case Kind::Preview: {
            PreviewPages preview(1);
            preview.pages[0]->CurrentY = 16;
            for (const auto& l : lines) {
                FPrintLine4(l, preview.ptrs, kFalse);
                FPrintLine4("", preview.ptrs, kFalse);
            }
            EXPECT_EQ(PreviewLastPage, 0);
            PreviewPage = PreviewLastPage = 0;
            out = {preview.pages[0]->Image(), 8 * 96 / 72.0};
            break;
        }
    }
    EXPECT_TRUE(log->messages.empty()) << Name(kind);
    SetDialogs(nullptr);
    return out;
}

const std::vector<Kind> kKinds = {Kind::Paper, Kind::Window, Kind::Printer, Kind::Preview};

// The lines a teacher judges the notation by.
const std::vector<std::string> kNotation = {
    "3~8~",
    "~72~=~36*2~=6~2~",
    "~#3x^2^/(4+y)#~",
    "#3/4#-#1/6#",
    "#1/2#+#1/3#=#5/6#",
    "#7/4#{#5/6#+2*#3/4#",
    "x=#-b\\~b^2^-4ac~/2a#",
    "~18~-|-3|+2x^-1^",
    "[#3x/3#]=#15/3#",
    "9E-05(#1/2#)=#9E-05/2#-1.5E+08",
    "Convert #-7/3000# to decimal, as ~49~=7 and #-1/8# of 9E-05.",
};

TEST(Notation, ContactSheetOfTheFourSurfaces) {
    const int explanation = static_cast<int>(kNotation.size()) - 1;
    std::vector<QImage> columns;
    for (Kind kind : kKinds) {
        QImage img = Draw(kind, kNotation, explanation, kind == Kind::Paper).image;
        InkBox ink = BoxOf(img, img.rect());
        ASSERT_FALSE(ink.Empty()) << Name(kind);
        int top = kind == Kind::Paper ? 81 : 0;
        columns.push_back(img.copy(0, top, std::min(img.width(), ink.right + 24), ink.bottom + 16 - top));
    }
    const int caption = 28, gap = 16;
    int width = gap, height = 0;
    for (const auto& c : columns) width += c.width() + gap, height = std::max(height, c.height());
    QImage sheet(width, caption + height + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter p(&sheet);
    p.setFont(QFont("TeX Gyre Heros", 11));
    int x = gap;
    for (size_t k = 0; k < columns.size(); ++k) {
        p.setPen(Qt::black);
        p.drawText(QPointF(x, 19), Name(kKinds[k]));
        p.drawImage(x, caption, columns[k]);
        x += columns[k].width() + gap;
    }
    p.end();
    std::string path = OutputDir() + "/notation.png";
    EXPECT_TRUE(sheet.save(QString::fromStdString(path))) << path;
}

// The overline is the topmost long run of ink; the radicand is the ink below it and right of its
// start; the sign is what the overline's left end reaches, over gaps of at most one pixel.
InkBox CheckRoot(const Drawn& d, const std::string& label) {
    const QImage& img = d.image;
    InkBox all = BoxOf(img, img.rect());
    InkBox overline;
    if (all.Empty()) {
        ADD_FAILURE() << label << ": nothing drawn";
        return overline;
    }
    int left = 0, right = -1, row = all.top;
    const InkReader read(img);
    for (int y = all.top; y <= std::min(all.top + 2, img.height() - 1); ++y) {
        const QRgb* pixels = read.Row(y);
        for (int x = 0, run = 0; x < img.width(); ++x) {
            run = read.Ink(pixels, x) ? run + 1 : 0;
            if (run > right - left + 1) left = x - run + 1, right = x, row = y;
        }
    }
    int top = row, bottom = row;
    while (top > all.top && Ink(img, (left + right) / 2, top - 1)) --top;
    while (bottom - top < 4 && Ink(img, (left + right) / 2, bottom + 1)) ++bottom;
    overline.Add(left, top);
    overline.Add(right, bottom);
    EXPECT_GE(right - left, d.em / 3) << label << ": an overline";
    InkBox radicand =
        BoxOf(img, QRect(QPoint(left + 2, bottom + 1), QPoint(img.width() - 1, img.height() - 1)));
    if (radicand.Empty()) {
        ADD_FAILURE() << label << ": no radicand";
        return overline;
    }
    EXPECT_GE(radicand.top, bottom + 2) << label << ": a clear row between the radicand and its overline";
    EXPECT_LE(left, radicand.left) << label << ": the overline starts before the first glyph";
    EXPECT_GE(right, radicand.right - 1) << label << ": and reaches past the last";
    InkBox sign = Connected(img, QPoint(left, top), 2);
    EXPECT_LE(sign.left, left - d.em / 5) << label << ": the overline meets its radical sign";
    EXPECT_GE(sign.bottom, bottom + 0.6 * (radicand.bottom - bottom))
        << label << ": which comes down by the radicand";
    return overline;
}

// The bar is the longest run of ink in `area`; the numerator is the ink above it, the denominator
// the ink below it.
void CheckFraction(const Drawn& d, const std::string& label, QRect area) {
    const QImage& img = d.image;
    area = area.intersected(img.rect());
    int left = 0, right = -1, row = -1;
    const InkReader read(img);
    const int areaRight = area.right();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* pixels = read.Row(y);
        for (int x = area.left(), run = 0; x <= areaRight; ++x) {
            run = read.Ink(pixels, x) ? run + 1 : 0;
            if (run > right - left + 1) left = x - run + 1, right = x, row = y;
        }
    }
    ASSERT_GE(row, 0) << label;
    int top = row, bottom = row;
    while (Ink(img, (left + right) / 2, top - 1) && row - top < 4) --top;
    while (Ink(img, (left + right) / 2, bottom + 1) && bottom - row < 4) ++bottom;
    InkBox num = BoxOf(img, QRect(QPoint(area.left(), area.top()), QPoint(area.right(), top - 1)));
    InkBox den = BoxOf(img, QRect(QPoint(area.left(), bottom + 1), QPoint(area.right(), area.bottom())));
    ASSERT_FALSE(num.Empty()) << label;
    ASSERT_FALSE(den.Empty()) << label;
    EXPECT_LE(num.bottom, top - 2) << label << ": the numerator stands clear above the bar";
    EXPECT_GE(den.top, bottom + 2) << label << ": the denominator clear below it";
    EXPECT_LE(left, std::min(num.left, den.left) + 1) << label << ": the bar spans the longer part";
    EXPECT_GE(right, std::max(num.right, den.right) - 1) << label << ": to its end";
}

TEST(Notation, RootsAndFractionsOnEverySurface) {
    const std::vector<std::string> roots = {"~8~",        "~72~", "~36*2~",  "~25x^2^~",  "~#3x^2^/(4+y)#~",
                                            "~b^2^-4ac~", "~49~", "~#1/4#~", "~(x+1)^2^~"};
    const std::vector<std::string> fractions = {"#1/2#",         "#1/3#",        "#-b\\~b^2^-4ac~/2a#",
                                                "#3x^2^/(4+y)#", "#x^2^/(x+1)#", "#12345/7#",
                                                "#-7/3000#",     "#-22/7#",      "#-1/30#"};
    std::vector<Kind> kinds = kKinds;
    kinds.push_back(Kind::PrintedExplanation);
    for (Kind kind : kinds) {
        for (const auto& r : roots) {
            Drawn d = Draw(kind, {r});
            std::string label = std::string(Name(kind)) + " " + r;
            InkBox overline = CheckRoot(d, label);
            if (r.find('#') != std::string::npos && !overline.Empty()) {
                // The fraction inside the root: below the overline, right of the radical's rise.
                CheckFraction(d, label,
                              QRect(QPoint(overline.left + 2, overline.bottom + 2),
                                    QPoint(d.image.width() - 1, d.image.height() - 1)));
            }
        }
        for (const auto& f : fractions) {
            Drawn d = Draw(kind, {f});
            CheckFraction(d, std::string(Name(kind)) + " " + f, d.image.rect());
        }
    }
}

// What follows a fraction starts after both its parts: a sign does not count in the blanks that centre
// the shorter part, and -7 blanked over 3000 would run onto the next word.
TEST(Notation, TextAfterAFractionStartsPastBothItsParts) {
    for (Kind kind : {Kind::Paper, Kind::Window, Kind::Printer, Kind::PrintedExplanation, Kind::Preview}) {
        for (const std::string f : {"#-7/3000#", "#-1/30#", "#1/2000#", "#-22/7#"}) {
            const QImage alone = Draw(kind, {f}).image;
            const QImage followed = Draw(kind, {f + "to"}).image;
            const InkBox fraction = BoxOf(alone, alone.rect());
            InkBox after;
            for (int y = 0; y < followed.height(); ++y)
                for (int x = 0; x < followed.width(); ++x)
                    if (Ink(followed, x, y) && !Ink(alone, x, y)) after.Add(x, y);
            ASSERT_FALSE(after.Empty()) << Name(kind) << " " << f;
            EXPECT_GT(after.left, fraction.right) << Name(kind) << " " << f;
        }
    }
}

// The lines of ink: runs of inked rows, joined over gaps of a few rows (an overline's).
std::vector<InkBox> InkRows(const QImage& img) {
    std::vector<InkBox> rows;
    int last = -100;
    for (int y = 0; y < img.height(); ++y) {
        InkBox line = BoxOf(img, QRect(0, y, img.width(), 1));
        if (line.Empty()) continue;
        if (y - last > 6) rows.emplace_back();
        last = y;
        rows.back().Add(line.left, y);
        rows.back().Add(line.right, y);
    }
    return rows;
}

TEST(Notation, ExplanationLinesStartBelowTheFractionAbove) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Add #1/2# to the sum.", "Then the total is 5."},
        {"Add #1/2# to the sum.", "and #1/3# makes #5/6#."},
        {"Take ~#1/4#~ first.", "Then the root is 3."},
    };
    for (const auto& [first, second] : pairs) {
        QImage one = Draw(Kind::Window, {first}).image;
        QImage both = Draw(Kind::Window, {first, second}).image;
        InkBox above = BoxOf(one, one.rect());
        InkBox next;
        for (int y = 0; y < both.height(); ++y) {
            for (int x = 0; x < both.width(); ++x) {
                if (Ink(both, x, y) && !Ink(one, x, y)) next.Add(x, y);
            }
        }
        ASSERT_FALSE(next.Empty()) << second;
        EXPECT_GE(next.top, above.bottom + 2) << first << " / " << second;
    }
}

TEST(Notation, PaperLinesWithoutFractionsSitOnTheirRules) {
    // Letters with descenders (y, g, p) reach down to the rule, as handwriting does on ruled paper.
    const std::vector<std::string> lines = {"|x-3|",    "2x^-1^", "[2x]+3=7",  "~72~=~36*2~=6~2~",
                                            "~25x^2^~", "3~8~",   "(x-1)(x+1)"};
    QImage glyphs = Draw(Kind::Paper, lines).image;
    QImage bases = Draw(Kind::Paper, std::vector<std::string>(lines.size(), "x")).image;
    ImageSurface blank(800, 657, "paper");
    QImage paper = blank.Image();
    paper.save(QString::fromStdString(OutputDir() + "/paper.png"));
    std::vector<int> rules;
    for (int y = 0; y < paper.height(); ++y) {
        QColor c = paper.pixelColor(700, y);
        if (c.blue() - c.red() > 30) rules.push_back(y);
    }
    ASSERT_GE(rules.size(), lines.size());
    std::vector<InkBox> rows = InkRows(glyphs), xs = InkRows(bases);
    ASSERT_EQ(rows.size(), lines.size());
    ASSERT_EQ(xs.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        int baseline = xs[i].bottom + 1;  // an "x" stands on the baseline
        auto rule = std::find_if(rules.begin(), rules.end(), [&](int r) { return r >= baseline; });
        ASSERT_NE(rule, rules.end()) << lines[i];
        EXPECT_LE(*rule - baseline, 3) << lines[i] << ": the baseline sits just above its rule";
        for (int r : rules) {
            EXPECT_FALSE(r >= rows[i].top && r <= rows[i].bottom) << lines[i] << ": the rule at " << r;
        }
    }
}

}  // namespace
}  // namespace oz::testing
