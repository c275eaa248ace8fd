// The room a reader needs around the math, measured from what each real surface draws (sheets,
// explanation window, printed page, preview page, with the installed fonts): every text a surface
// prints is boxed by the ink it adds, then operators, bars and fractions are checked against their
// neighbours. And the lined paper: no rule runs through the ink.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <sstream>

#include "QtSupport.h"

namespace oz::testing {
namespace {

// One text a surface printed and the box of the ink it added (device pixels).
struct Piece {
    std::string text;
    QRect ink;
};

// A surface that boxes the ink of every text it prints: it compares the pixels around the text
// before and after.
template <class Base>
class Boxing : public Base {
  public:
    using Base::Base;
    std::vector<Piece> pieces;

  protected:
    void DrawText(double x, double y, const std::string& text) override {
        const double em = this->FontSize * this->Device().logicalDpiY() / 72.0;
        const QPointF at = this->Map(x, y);
        const QRect area = QRectF(at.x() - 2 * em, at.y() - 2 * em, (text.size() + 5) * em, 5 * em)
                               .toAlignedRect()
                               .intersected(this->Image().rect());
        const QImage before = this->Image().copy(area);
        Base::DrawText(x, y, text);
        const QImage after = this->Image().copy(area);
        QRect ink;
        for (int py = 0; py < area.height(); ++py) {
            for (int px = 0; px < area.width(); ++px) {
                // Ink: a pixel the text made clearly darker.
                if (qGray(after.pixel(px, py)) < qGray(before.pixel(px, py)) - 96) {
                    ink |= QRect(area.left() + px, area.top() + py, 1, 1);
                }
            }
        }
        if (!ink.isEmpty()) pieces.push_back({text, ink});
    }
};

using BoxedImage = Boxing<qt::ImageSurface>;
using BoxedPage = Boxing<PageImages>;

struct Drawn {
    std::vector<Piece> pieces;
    double em;  // the line font's size in device pixels
};

// One line drawn by the surface's own renderer, set up as its window or document sets it up.
Drawn Draw(Kind kind, const std::string& line) {
    auto dialogs = std::make_unique<MessageLog>();
    MessageLog* log = dialogs.get();
    SetDialogs(std::move(dialogs));
    Drawn out;
    switch (kind) {
        case Kind::Paper: {
            ImagePaper paper("");
            auto sheet = std::make_unique<BoxedImage>(800, 657);
            BoxedImage* boxed = sheet.get();
            sheet->FontName = "CorvanthFont";
            sheet->FontSize = 12;
            sheet->CurrentY = 81;
            paper.sheets[0] = std::move(sheet);
            FPrintLine(line, kFalse);
            out = {boxed->pieces, 16};
            break;
        }
        case Kind::Window: {
            BoxedImage w(600, 120);
            w.UseExplanationUnits();
            w.FontName = "Book Antiqua";
            w.FontSize = 12;
            w.FontBold = true;
            w.CurrentY = 16;
            FPrintLine2(line, w);
            out = {w.pieces, 16};
            break;
        }
        case Kind::Printer: {
            BoxedPage p;
            p.Scale(0, 0, 800, 600);
            p.FontName = "CorvanthFont";
            p.FontSize = 12;
            p.CurrentY = 16;
            FPrintLine3(line, p, kFalse);
            out = {p.pieces, 12 * 100 / 72.0};
            break;
        }
        default: {
            auto page = std::make_unique<BoxedImage>(800, 600);
            page->Scale(0, 0, 800, 600);
            page->FontSize = 8;
            page->CurrentY = 16;
            std::vector<Surface*> pages = {page.get()};
            PreviewPage = PreviewLastPage = 0;
            FPrintLine4(line, pages, kFalse);
            out = {page->pieces, 8 * 96 / 72.0};
            break;
        }
    }
    EXPECT_TRUE(log->messages.empty()) << Name(kind) << " " << line;
    SetDialogs(nullptr);
    return out;
}

bool IsOperatorText(const std::string& t) {
    return t.size() == 1 && std::string("+-*={<>$\\").find(t[0]) != std::string::npos;
}
bool IsBar(const std::string& t) {
    return t == "_";
}
bool IsRadical(const std::string& t) {
    return t == "~" || t == "&";
}

// Blank pixels between two boxes, the straight way when they overlap across, else corner to corner.
double Gap(const QRect& a, const QRect& b) {
    const int dx = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int dy = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    if (dx >= 0 && dy >= 0) return std::hypot(dx + 1, dy + 1) - 1;
    return std::max(dx, dy);
}

std::string Show(const QRect& r) {
    std::ostringstream s;
    s << "(" << r.left() << "," << r.top() << ")-(" << r.right() << "," << r.bottom() << ")";
    return s.str();
}

// The bars: runs of touching "_" pieces on one row.
std::vector<QRect> Bars(const std::vector<Piece>& pieces) {
    std::vector<QRect> bars;
    for (const Piece& p : pieces) {
        if (!IsBar(p.text)) continue;
        if (!bars.empty() && std::abs(bars.back().top() - p.ink.top()) <= 1 &&
            p.ink.left() <= bars.back().right() + 1 && p.ink.right() >= bars.back().left() - 1) {
            bars.back() |= p.ink;
        } else {
            bars.push_back(p.ink);
        }
    }
    return bars;
}

const std::vector<std::string> kLines = {
    "#3/4#-#1/6#", "#1/2#+#1/3#=#5/6#", "#3x/3#=#15/3#", "#7/4#{#5/6#",
    "2*#3/4#",     "#x^6^/2x^2^#",      "~18~-|-3|",     "x=#-b\\~b^2^-4ac~/2a#",
};

TEST(MathGeometry, OperatorsBarsAndFractionsKeepTheirRoomOnEverySurface) {
    for (Kind kind : {Kind::Paper, Kind::Window, Kind::Printer, Kind::Preview}) {
        for (const std::string& line : kLines) {
            const std::string label = std::string(Name(kind)) + " " + line;
            Drawn d = Draw(kind, line);
            const double room = 0.15 * d.em;
            for (const Piece& op : d.pieces) {
                if (!IsOperatorText(op.text)) continue;
                for (const Piece& other : d.pieces) {
                    if (&other == &op) continue;
                    EXPECT_GE(Gap(op.ink, other.ink), room)
                        << label << ": \"" << op.text << "\" " << Show(op.ink) << " and \"" << other.text
                        << "\" " << Show(other.ink);
                }
            }
            // A bar's parts: what stands just above and below it, across it.
            std::vector<QRect> fractions;
            for (const QRect& bar : Bars(d.pieces)) {
                QRect above, below;
                for (const Piece& p : d.pieces) {
                    if (IsBar(p.text) || IsRadical(p.text)) continue;
                    if (p.ink.right() < bar.left() || p.ink.left() > bar.right()) continue;
                    if (p.ink.bottom() < bar.top() && p.ink.bottom() >= bar.top() - d.em / 2) above |= p.ink;
                    if (p.ink.top() > bar.bottom() && p.ink.top() <= bar.bottom() + d.em / 2) below |= p.ink;
                }
                for (const QRect& part : {above, below}) {
                    if (part.isEmpty()) continue;
                    EXPECT_LE(bar.left(), part.left())
                        << label << ": bar " << Show(bar) << " part " << Show(part);
                    EXPECT_GE(bar.right(), part.right())
                        << label << ": bar " << Show(bar) << " part " << Show(part);
                }
                if (!above.isEmpty() && !below.isEmpty()) fractions.push_back(bar | above | below);
            }
            EXPECT_EQ(fractions.size(), static_cast<size_t>(std::count(line.begin(), line.end(), '#') / 2))
                << label;
            for (size_t a = 0; a < fractions.size(); ++a) {
                for (size_t b = a + 1; b < fractions.size(); ++b) {
                    EXPECT_GE(Gap(fractions[a], fractions[b]), 1)
                        << label << ": fractions " << Show(fractions[a]) << " and " << Show(fractions[b]);
                }
            }
        }
    }
}

// A root stands off what comes before it as an operator does: on the printed and the preview
// pages the radical sign keeps the room from its coefficient that the minus of "8-5" keeps from
// the 8. After an operator it stands where a number would, in the operator's own room.
TEST(MathGeometry, PrintedRootsStandOffTheirCoefficientAsTheOperatorsDo) {
    const auto sign = [](const Drawn& d) {
        QRect ink;
        for (const Piece& p : d.pieces)
            if (IsRadical(p.text)) ink |= p.ink;
        return ink;
    };
    for (Kind kind : {Kind::Printer, Kind::Preview}) {
        const Drawn minus = Draw(kind, "8-5");
        ASSERT_EQ(minus.pieces.size(), 3u) << Name(kind);
        const double room = Gap(minus.pieces[0].ink, minus.pieces[1].ink);
        for (const std::string line : {"8~5~", "x~2~", "2~#3/4#~", "(x+1)~2~"}) {
            const std::string label = std::string(Name(kind)) + " " + line;
            const Drawn d = Draw(kind, line);
            const size_t before = std::string(line).find('~') - 1;
            ASSERT_GT(d.pieces.size(), before) << label;
            const QRect term = d.pieces[before].ink;
            ASSERT_FALSE(sign(d).isEmpty()) << label;
            EXPECT_GE(Gap(term, sign(d)), room)
                << label << ": the sign " << Show(sign(d)) << " after " << Show(term);
        }
        const Drawn number = Draw(kind, "2=3");
        const Drawn root = Draw(kind, "2=~3~");
        ASSERT_EQ(number.pieces.size(), 3u) << Name(kind);
        EXPECT_LE(Gap(root.pieces[1].ink, sign(root)), Gap(number.pieces[1].ink, number.pieces[2].ink) + 1)
            << Name(kind) << ": a root after \"=\"";
    }
}

// A number in exponent form is one number: the sign after its "E" stands off the "E" and the
// exponent's digits no more than those digits stand off each other, where the minus of a
// difference keeps the operators' room.
TEST(MathGeometry, ExponentFormKeepsItsSignTightOnEverySurface) {
    for (Kind kind : {Kind::Paper, Kind::Window, Kind::Printer, Kind::Preview}) {
        for (const std::string line : {"9E-05", "1.5E+08", "2x+9E-05"}) {
            const std::string label = std::string(Name(kind)) + " " + line;
            const Drawn d = Draw(kind, line);
            const auto e =
                std::find_if(d.pieces.begin(), d.pieces.end(), [](const Piece& p) { return p.text == "E"; });
            ASSERT_TRUE(e != d.pieces.end() && d.pieces.end() - e == 4) << label;
            const QRect sign = e[1].ink;
            ASSERT_TRUE(e[1].text == "-" || e[1].text == "+") << label;
            const double digits = Gap(e[2].ink, e[3].ink);
            EXPECT_LE(Gap(e->ink, sign), digits + 1) << label << ": " << Show(e->ink) << " " << Show(sign);
            EXPECT_LE(Gap(sign, e[2].ink), digits + 1)
                << label << ": " << Show(sign) << " " << Show(e[2].ink);
        }
        const Drawn minus = Draw(kind, "9-05");
        ASSERT_EQ(minus.pieces.size(), 4u) << Name(kind);
        EXPECT_GE(Gap(minus.pieces[0].ink, minus.pieces[1].ink), 0.15 * minus.em) << Name(kind);
        EXPECT_GE(Gap(minus.pieces[0].ink, minus.pieces[1].ink),
                  Gap(minus.pieces[2].ink, minus.pieces[3].ink) + 2)
            << Name(kind);
    }
}

TEST(MathGeometry, StarIsADotOnTheOperatorsAxis) {
    for (Kind kind : {Kind::Paper, Kind::Window, Kind::Printer, Kind::Preview}) {
        Drawn d = Draw(kind, "2*2-2");
        ASSERT_EQ(d.pieces.size(), 5u) << Name(kind);
        const QRect dot = d.pieces[1].ink, minus = d.pieces[3].ink, digit = d.pieces[0].ink;
        EXPECT_LE(dot.width(), 0.2 * d.em) << Name(kind) << ": a dot, not an asterisk";
        EXPECT_LE(std::abs(dot.center().y() - minus.center().y()), 1)
            << Name(kind) << ": on the minus's axis";
        EXPECT_GT(dot.top(), digit.top() + 0.25 * d.em) << Name(kind) << ": well below the digits' tops";
    }
}

TEST(MathGeometry, HyphenJoinsWordsWhereTheMinusStandsApart) {
    // The same "-" between words and between terms: only the minus takes the operators' room.
    qt::ImageSurface s(400, 100);
    s.UseExplanationUnits();
    s.FontName = "Book Antiqua";
    s.FontSize = 12;
    s.FontBold = true;
    const double word = s.TextWidth("left-hand") - s.TextWidth("lefthand");
    const double terms = s.TextWidth("3-x") - s.TextWidth("3x");
    EXPECT_LT(word, 0.4 * 16) << "a hyphen";
    EXPECT_GT(terms, 2 * qt::kOperatorRoom * 16) << "a minus in its room";
    // Drawn a character at a time, as the renderer draws: the word before decides.
    for (const auto& [text, hyphen] : {std::pair{"the left-hand side", true}, std::pair{"3x-y=2-1", false}}) {
        s.CurrentX = 0;
        double advance = 0;
        for (char c : std::string(text)) {
            const double before = s.CurrentX;
            s.Print(std::string(1, c), false);
            if (c == '-' && advance == 0) advance = s.CurrentX - before;
        }
        if (hyphen) {
            EXPECT_LT(advance, 0.4 * 16) << text;
        } else {
            EXPECT_GT(advance, 2 * qt::kOperatorRoom * 16) << text;
        }
    }
}

// On a printed solution the step's digits, in a fraction and on the line, stand at least as tall
// as the digits of the explanation printed under it.
TEST(MathGeometry, PrintedMathIsAtLeastTheSizeOfItsExplanation) {
    auto dialogs = std::make_unique<MessageLog>();
    SetDialogs(std::move(dialogs));
    BoxedPage p;
    p.Scale(0, 0, 800, 600);
    p.CurrentY = 16;
    p.FontName = "CorvanthFont";
    p.FontSize = 12;
    FPrintLine3("#8/9#+8=8", p, kFalse);
    const size_t mathPieces = p.pieces.size();
    p.FontName = "Book Antiqua";
    p.FontSize = 10;
    FPrintLine3("Add 8 to both sides.", p, kTrue);
    SetDialogs(nullptr);
    int math = 1 << 30, text = 0;
    for (size_t i = 0; i < p.pieces.size(); ++i) {
        if (p.pieces[i].text != "8") continue;
        if (i < mathPieces) {
            math = std::min(math, p.pieces[i].ink.height());
        } else {
            text = std::max(text, p.pieces[i].ink.height());
        }
    }
    ASSERT_GT(text, 0);
    EXPECT_GE(math, text);
}

// On the lined paper the knock-out keeps every rule out of the ink and the pixel beside it, for
// lines whose rows put a rule through a fraction's bar and denominator.
TEST(MathGeometry, NoRuleRunsThroughTheInkOnThePaper) {
    std::vector<std::string> lines = kLines;
    lines.push_back("6x^-2^/3+2x^-2^=#6x^-2^/3#");
    lines.push_back("#x^6^/3#+2x^2^gyp");
    auto dialogs = std::make_unique<MessageLog>();
    SetDialogs(std::move(dialogs));
    auto draw = [&](const std::string& background) {
        ImagePaper paper(background);
        for (const auto& l : lines) FPrintLine(l, kFalse);
        return paper.Image(0);
    };
    const QImage plain = draw(""), ruled = draw("paper");
    SetDialogs(nullptr);
    auto rule = [](QRgb c) { return qBlue(c) - qRed(c) > 12; };
    int inkPixels = 0, ruleCrossings = 0, ruleNearInk = 0;
    for (int y = 1; y + 1 < plain.height(); ++y) {
        for (int x = 1; x + 1 < plain.width(); ++x) {
            if (!Ink(plain, x, y)) continue;
            ++inkPixels;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (rule(ruled.pixel(x + dx, y + dy))) ++ruleNearInk;
                }
            }
        }
    }
    // The rows of ink that a rule would have crossed: the knock-out must have had work to do.
    qt::ImageSurface blank(800, 657, "paper");
    const QImage paper = blank.Image();
    for (int y = 0; y < paper.height(); ++y) {
        if (!rule(paper.pixel(700, y))) continue;
        for (int x = 0; x < paper.width(); ++x) ruleCrossings += Ink(plain, x, y) ? 1 : 0;
    }
    EXPECT_GT(inkPixels, 1000);
    EXPECT_GT(ruleCrossings, 0) << "the lines are placed so that rules meet their ink";
    EXPECT_EQ(ruleNearInk, 0);
    ruled.save(QString::fromStdString(OutputDir() + "/ruled-fractions.png"));
}

}  // namespace
}  // namespace oz::testing
