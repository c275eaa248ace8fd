// Where the writing pencil comes to rest after a key: its point (the pencil picture's lowest dark
// pixel) stands just right of the typed line's end, clear of every glyph.
#include <QImage>
#include <QPainter>

#include "PaperFormFixture.h"

namespace oz::test {
namespace {

class PencilTip : public PaperFormFixture {};

bool Dark(const QImage& img, int x, int y) {
    return img.rect().contains(x, y) && qAlpha(img.pixel(x, y)) > 128 && qGray(img.pixel(x, y)) < 140;
}

TEST_F(PencilTip, RestsJustRightOfTheTypedLine) {
    struct Case {
        const char* topic;
        const char* keys;
    };
    for (const Case& c :
         {Case{"Fraction Arithmetic", "1/2+1/3"}, Case{"Calculating With Exponents", "2^3+4^2"},
          Case{"Fraction To Mixed Notation", "17/5"}, Case{"Fraction To Mixed Notation", "125/7"},
          Case{"Arithmetic", "12+34"}}) {
        PaperForm* form = Open(c.topic);
        ASSERT_TRUE(form) << c.topic;
        for (const char* k = c.keys; *k; ++k) {
            int16_t ascii = *k;
            frmPaper::Form_KeyPress(ascii);
        }
        for (int tick = 0; tick < 10; ++tick) frmPaper::Timer1_Timer();
        ASSERT_FALSE(form->Pencil->isHidden()) << c.keys;
        // The point: the lowest dark pixel of the pencil as shown.
        QImage pencil(form->Pencil->size(), QImage::Format_ARGB32_Premultiplied);
        pencil.fill(Qt::transparent);
        form->Pencil->render(&pencil, QPoint(), QRegion(), QWidget::DrawChildren);
        QPoint tip(-1, -1);
        for (int y = 0; y < pencil.height(); ++y) {
            for (int x = 0; x < pencil.width(); ++x) {
                if (Dark(pencil, x, y)) tip = QPoint(x, y);
            }
        }
        ASSERT_GE(tip.x(), 0) << c.keys;
        const QPoint onSheet = form->Pencil->pos() + tip - form->Paper[0]->pos();
        const QImage sheet = form->Paper[0]->Surface().Image();
        int right = -1;
        for (int y = 90; y < 150; ++y) {
            for (int x = 60; x < sheet.width(); ++x) {
                if (!Dark(sheet, x, y)) continue;
                right = std::max(right, x);
                // Nothing of the line beside the point or above it on its right (a longer numerator
                // may reach on under it, as the denominator's end places the pencil).
                EXPECT_FALSE(x >= onSheet.x() - 1 && y <= onSheet.y() + 2)
                    << c.keys << ": ink at " << x << "," << y << ", the point at " << onSheet.x() << ","
                    << onSheet.y();
            }
        }
        ASSERT_GE(right, 0) << c.keys;
        EXPECT_LE(onSheet.x(), right + 16) << c.keys << ": near the line's end";
    }
}

}  // namespace
}  // namespace oz::test
