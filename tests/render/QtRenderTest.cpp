// Renders markup with the real fonts onto sheet images and a PDF, writes the images under the build
// tree for a look, and checks the pixels that show whether a construct is drawn right.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <array>
#include <memory>
#include <queue>

#include "QtSupport.h"
#include "fakes/TempFolder.h"
#include "platform/qt/QtPrinterSurface.h"
#include "platform/qt/QtSurface.h"

namespace oz::testing {
namespace {

using qt::ImageSurface;

TEST(MathFont, WidgetTextShowsTheSymbolsAndNamesMapToInstalledFaces) {
    // Characters of the math font's encoding show as Unicode symbols in widgets, while "_" and "&"
    // pass through unchanged.
    EXPECT_EQ(qt::MathFontText("3{4 \\5 $ `r ~"), QString::fromUtf8("3÷4 ±5 ≠ πr √"));
    EXPECT_EQ(qt::MathFontText("a_b&c"), QString("a_b&c"));
    EXPECT_EQ(qt::FontFamily("Book Antiqua"), "TeX Gyre Pagella");
    EXPECT_EQ(qt::FontFamily("Courier"), "TeX Gyre Cursor");
    // QFontInfo reports the family actually matched, so a name mapped to a face that is not
    // installed would differ from the requested family.
    for (const char* name :
         {"CorvanthFont", "Book Antiqua", "Bookman Old Style", "Courier", "MS Sans Serif"}) {
        QFont font = qt::MapFont(name, 12, false);
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << name << " is installed";
    }
}

TEST(RealFont, MetricsFitTheSheetOffsets) {
    ImageSurface s(100, 100);
    s.FontName = "CorvanthFont";
    s.FontSize = 12;
    // 17 spaces at 12 points come to 67 (within 3), the left margin the pixel tests use as x0.
    EXPECT_NEAR(s.TextWidth(std::string(17, ' ')), 67, 3) << "the left margin";
    EXPECT_NEAR(s.TextWidth("0"), 2 * s.TextWidth(" "), 0.5);
    // Bars are built from repeated "_", so "_" widths must add exactly for a bar's length to
    // follow from its character count.
    EXPECT_DOUBLE_EQ(s.TextWidth("__"), 2 * s.TextWidth("_"));
}

// A sheet shows the same picture however often it is shown while lines are drawn, and a clear
// shows the bare paper again.
TEST(RealFont, ASheetShowsAllItsInkHoweverOftenItIsShown) {
    auto draw = [](ImageSurface& s, const std::string& text, double y) {
        s.FontName = "CorvanthFont";
        s.FontSize = 12;
        s.CurrentX = 67;
        s.CurrentY = y;
        s.Print(text, true);
    };
    ImageSurface shownOften(800, 657, "paper"), shownOnce(800, 657, "paper");
    // The blank sheet is copied before any drawing, as the picture that Cls must bring back.
    const QImage blank = shownOnce.Image().copy();
    draw(shownOften, "3x+1=7", 81);
    const QImage first = shownOften.Image().copy();
    EXPECT_NE(first, blank);
    // shownOften's image was read between its two lines, while shownOnce draws both before any
    // read; the two must end up equal.
    draw(shownOften, "3x=6", 131);
    draw(shownOnce, "3x+1=7", 81);
    draw(shownOnce, "3x=6", 131);
    EXPECT_EQ(shownOften.Image(), shownOnce.Image());
    EXPECT_NE(shownOften.Image(), first);
    shownOften.Cls();
    EXPECT_EQ(shownOften.Image(), blank);
    draw(shownOften, "3x+1=7", 81);
    EXPECT_EQ(shownOften.Image(), first) << "no ink of before the clear is left";
}

// The bar of #1/123# lies between the numerator and the denominator and spans the longer one.
TEST(RealFont, FractionBarSeparatesAndSpansTheLongerPart) {
    // A longer denominator, a longer numerator, and a raised part over a parenthesised
    // denominator.
    for (std::string frac : {"#1/123#", "#12345/7#", "#x^2^/(x+1)#"}) {
        ImagePaper paper("");
        FPrintLine(frac, kFalse);
        QImage img = paper.Image(0);
        const int x0 = 67, row = static_cast<int>(81 + 28.8);
        // The bar is the longest horizontal run of ink.
        int barY = -1, barLeft = 0, barRight = 0;
        // For each row from 20 above to 40 below the line, the longest horizontal run of ink is
        // found. A strictly longer run replaces the current bar, so among equal runs the topmost
        // row wins. The starting width 1 means a bar needs at least 2 pixels.
        for (int y = row - 20; y < row + 40; ++y) {
            int run = 0, best = 0, bestEnd = 0;
            for (int x = x0 - 5; x < 300; ++x) {
                run = Ink(img, x, y) ? run + 1 : 0;
                if (run > best) best = run, bestEnd = x;
            }
            if (best > barRight - barLeft + 1) barY = y, barRight = bestEnd, barLeft = bestEnd - best + 1;
        }
        ASSERT_GE(barY, 0) << frac;
        // Ink strictly above and below the bar's row band.
        InkBox above = BoxOf(img, QRect(x0 - 5, row - 25, 300, barY - 1 - (row - 25)));
        InkBox below = BoxOf(img, QRect(x0 - 5, barY + 3, 300, 40));
        ASSERT_GE(above.right, 0) << frac;
        ASSERT_GE(below.right, 0) << frac;
        EXPECT_LT(above.bottom, barY - 1) << frac << ": numerator clear of the bar";
        EXPECT_GT(below.top, barY + 1) << frac << ": denominator clear of the bar";
        // The 1-pixel slack allows for antialiasing at the bar's ends.
        EXPECT_LE(barLeft, std::min(above.left, below.left) + 1) << frac;
        EXPECT_GE(barRight, std::max(above.right, below.right) - 1) << frac << ": bar spans the longer part";
    }
}

// The overline of a root is joined to its radical sign, for one row and for a tall radicand.
TEST(RealFont, RadicalSignMeetsTheOverline) {
    // A one-row root, a raised part inside, a fraction radicand and a fraction with raised and
    // bracketed parts; the file names use the string lengths 3, 8, 7 and 15, so none overwrites
    // another.
    for (std::string root : {"~2~", "~25x^2^~", "~#1/2#~", "~#3x^2^/(4+y)#~"}) {
        ImagePaper paper("");
        FPrintLine("x=" + root, kFalse);
        QImage img = paper.Image(0);
        img.save(QString::fromStdString(OutputDir() + "/root" + std::to_string(root.size()) + ".png"));
        const int row = static_cast<int>(81 + 28.8);
        const double x0 = 67 + paper.sheets[0]->TextWidth("x=");
        // From the right end of the topmost ink (the overline) follow the ink down to the sign.
        InkBox all = BoxOf(img, QRect(60, row - 40, 400, 100));
        ASSERT_GE(all.right, 0) << root;
        QPoint end(-1, all.top);
        // Scans leftwards along the topmost ink row, keeping the rightmost ink pixel as the
        // overline's end.
        for (int x = 400; x > 60 && end.x() < 0; --x) {
            if (Ink(img, x, all.top)) end.setX(x);
        }
        // Flood fill through touching pixels: the overline and the sign must form one connected
        // piece.
        InkBox joined = Connected(img, end);
        EXPECT_LE(joined.left, x0 + 1) << root << ": the overline reaches the radical sign";
        EXPECT_GE(joined.bottom, row + 16) << root << ": and the sign comes down to the row's baseline";
        EXPECT_GE(end.x(), all.right - 2) << root << ": the overline covers the radicand";
    }
}

TEST(RealFont, SolutionsOnTwoSheetsAsPng) {
    ImagePaper paper("paper");
    // Steps 0 to 200 are cleared so earlier tests leave no lines. The twelve lines then fill steps
    // 2 to 13, leaving StepCount at 14.
    for (int i = 0; i <= 200; ++i) Steps(i).clear();
    const std::vector<std::string> lines = {
        "#3/4#+#5/6#",
        "=#9/12#+#10/12#",
        "=#19/12#",
        "=1#7/12#",
        "x^2^+2x^3^y-[5x^2^]",
        "~72~=~36*2~=6~2~",
        "x=#-b\\~b^2^-4ac~/2a#",
        "~#49/64#~=#7/8#",
        "90^o^+`r^2^ $ 3{4",
        "[2x]+3=7 and a line long enough to run past the right edge of the sheet so that it wraps "
        "onto a second row with three dots",
        "#(x+1)/(x-1)#",
        "y=-#3/4#x+2",
    };
    StepCount = 2;
    for (const auto& l : lines) Steps(StepCount++) = l;
    CurStep = 0;
    // 81 + 250 = 331 puts the sheet five lines of 50 down, so the lines drawn run onto a second
    // sheet.
    paper.sheets[0]->CurrentY = 81 + 5 * 50;  // as after five lines
    DisplaySteps();
    EXPECT_EQ(PaperPage, 1) << "the last lines go on to a second sheet";
    for (int p = 0; p <= PaperPage; ++p) {
        std::string path = OutputDir() + "/sheet" + std::to_string(p) + ".png";
        EXPECT_TRUE(paper.Image(p).save(QString::fromStdString(path))) << path;
    }
    // The check mark is drawn in green at the end of the last line.
    QImage last = paper.Image(PaperPage);
    InkBox green;
    for (int y = 0; y < last.height(); ++y) {
        for (int x = 0; x < last.width(); ++x) {
            QColor c = last.pixelColor(x, y);
            // A pixel counts as the check mark's green when its green is high and its red and blue
            // are low.
            if (c.green() > 100 && c.red() < 80 && c.blue() < 120) green.Add(x, y);
        }
    }
    // The mark is expected about 5 right of where the last line ended and about 15 above its row.
    EXPECT_NEAR(green.left, LineEndX + 5, 6);
    EXPECT_NEAR(green.top, LineEndY - 15, 8);
}

TEST(RealFont, ExplanationInPointsAndPreviewPagesAsPng) {
    ImageSurface window(440, 120);
    window.UseExplanationUnits();
    window.FontName = "Book Antiqua";
    window.FontSize = 12;
    window.FontBold = true;
    // In explanation units a bold 12-point line measures 20 in height.
    EXPECT_NEAR(window.TextHeight("A"), 16 * 1.25, 0.01) << "a text line is measured in pixels";
    FPrintLine2("Take the square root: [~49~=7].", window);
    FPrintLine2("Add #1/2# and ~#1/4#~ to get 1.", window);
    EXPECT_EQ(window.FontName, "Book Antiqua");
    EXPECT_TRUE(window.Image().save(QString::fromStdString(OutputDir() + "/explain.png")));

    PreviewPages preview;
    auto& pages = preview.pages;
    auto& ptrs = preview.ptrs;
    // Forty numbered lines, each followed by an empty line, are enough to fill at least one
    // preview picture. The counters are reset at the end because they are shared state.
    for (int k = 1; k <= 40; ++k) {
        FPrintLine4(
            std::to_string(k) + ")  #" + std::to_string(k) + "/12#+x^2^-~" + std::to_string(4 * k) + "~=",
            ptrs, kFalse);
        FPrintLine4("", ptrs, kFalse);
    }
    EXPECT_GE(PreviewLastPage, 1);
    for (int p = 0; p <= PreviewLastPage; ++p) {
        pages[static_cast<size_t>(p)]->SavePng(OutputDir() + "/preview" + std::to_string(p) + ".png");
    }
    PreviewPage = PreviewLastPage = 0;
}

// Prints twelve copies of four step lines, each followed by its explanation and a blank line, then
// ends the document. The font is set before each FPrintLine3 so lines use the math font at 12 and
// explanations "Book Antiqua" at 10.
void PrintSolution(PrinterSurface& printer) {
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"x^2^-4x-1=0", "Use the quadratic formula with a=1, b=-4 and c=-1."},
        {"x=#-b\\~b^2^-4ac~/2a#", "Put the values into the formula: [#4/2#] and ~20~."},
        {"x=#4\\~20~/2#", "Take the square factor out of ~20~: ~4*5~=2~5~."},
        {"x=2\\~5~", "Check: ~#1/4#~=#1/2#."},
    };
    printer.Scale(0, 0, 800, 600);
    for (int copy = 0; copy < 12; ++copy) {
        for (const auto& [line, explain] : steps) {
            printer.FontName = "CorvanthFont";
            printer.FontSize = 12;
            FPrintLine3(line, printer, kFalse);
            printer.FontName = "Book Antiqua";
            printer.FontSize = 10;
            FPrintLine3(explain, printer, kTrue);
            printer.FontSize = 12;
            printer.Print("");
        }
    }
    printer.EndDoc();
}

TEST(RealFont, PrintedPagesAsPng) {
    PageImages pages;
    PrintSolution(pages);
    ASSERT_GE(pages.pages.size(), 2u);
    for (size_t p = 0; p < pages.pages.size(); ++p) {
        pages.pages[p].save(QString::fromStdString(OutputDir() + "/printed" + std::to_string(p) + ".png"));
    }
    // Nothing is printed below the logical page's 600 units.
    for (const auto& page : pages.pages) {
        InkBox box = BoxOf(page, QRect(0, 0, page.width(), page.height()));
        // 585 of the 600 logical units sets the limit a little above the page bottom. A blank
        // page, whose box bottom is -1, also passes.
        EXPECT_LT(box.bottom, page.height() * 585 / 600);
    }
}

TEST(RealFont, EachPrintJobIsANewPdf) {
    const TempFolder folder("oz-render-pdf");
    auto dialogs = std::make_unique<MessageLog>();
    MessageLog* log = dialogs.get();
    SetDialogs(std::move(dialogs));
    // Both jobs go through one printer surface writing into a temporary folder. The log installed
    // above catches any message either job reports, and it is uninstalled before the file checks.
    qt::QtPrinterSurface printer(folder.path.string(), true);
    std::vector<std::string> files;
    QByteArray first;
    for (int job = 0; job < 2; ++job) {
        PrintSolution(printer);
        files.push_back(printer.LastPdf());
        QFile file(QString::fromStdString(files.back()));
        // If the first file cannot be opened, first stays empty and the later comparison fails.
        if (job == 0 && file.open(QIODevice::ReadOnly)) first = file.readAll();
    }
    QFile again(QString::fromStdString(files[0]));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), first) << "the second job leaves the first document alone";
    EXPECT_TRUE(log->messages.empty());
    SetDialogs(nullptr);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0], files[1]);
    for (const auto& f : files) {
        QFile file(QString::fromStdString(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f;
        // Every PDF file starts with "%PDF-", and the 1000-byte floor rules out an empty document.
        EXPECT_TRUE(file.read(5) == "%PDF-") << f;
        EXPECT_GT(file.size(), 1000) << f;
    }
}

}  // namespace
}  // namespace oz::testing
