// The box topics in the window: keys typed into the boxes, Enter in a box solving, and the figures
// with their boxes as the student sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "engine/TopicIds.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Windows.h"
#include "platform/qt/Pictures.h"
#include "shell/Commands.h"
#include "shell/Startup.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/Boxes.h"
#include "workspace/TopicWork.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {
namespace {

class PaperFormBoxes : public PaperFormFixture {
  protected:
    void SetUp() override {
        PaperFormFixture::SetUp();
        frmMain::SetChecked(frmMain::Command::mnuShowStep, false);
        main.resize(1024, 768);
    }
};

// A box topic's figure is a picture of the program's resources (assets/pictures, listed in
// assets/resources.qrc); one missing there would leave its boxes on blank paper.
TEST(PaperFormFigures, EveryFigureIsAPictureOfTheResources) {
    for (const TopicEntry& topic : TopicTable()) {
        const frmPaper::BoxLayout* layout = frmPaper::LayoutOf(topic.id);
        if (layout != nullptr && !layout->shape.empty()) {
            EXPECT_NE(qt::Picture(layout->shape), nullptr) << topic.text << ": " << layout->shape;
        }
    }
}

TEST_F(PaperFormBoxes, KeysInTheBoxesFollowTheBoxRuleAndEnterSolves) {
    PaperForm* form = Open("Volume of a Cone");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Picture3->isVisible());
    EXPECT_TRUE(form->Text[1]->isVisible());
    EXPECT_TRUE(form->Text[2]->isVisible());
    EXPECT_FALSE(form->Text[3]->isVisible());
    Save(main, "workspace_cone.png");

    form->Text[1]->setFocus();
    QTest::keyClicks(form->Text[1], "3a-");
    QTest::keyClick(form->Text[1], Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(form->Text[1]->text(), QStringLiteral("3"));
    EXPECT_FALSE(frmMain::SolveEnabled());
    QTest::keyClicks(form->Text[2], "2");
    EXPECT_TRUE(frmMain::SolveEnabled());
    QTest::keyClick(form->Text[2], Qt::Key_Return);
    EXPECT_FALSE(frmMain::SolveEnabled());
    EXPECT_GT(StepCount, 2);
    Save(main, "workspace_cone_solved.png");
}

TEST_F(PaperFormBoxes, FiguresAndTheirBoxes) {
    for (const auto& [topic, file] : std::vector<std::pair<std::string, QString>>{
             {"Similar Triangles", "workspace_similar_triangles.png"},
             {"Meter Conversions", "workspace_meter_conversions.png"},
             {"Dividing Scientific Notation", "workspace_divide_scientific.png"},
             {"Volume of a Box/Cube", "workspace_cube.png"},
             {"Pythagorean Theorem", "workspace_pythagorean.png"},
             {"Area of a Trapezoid", "workspace_trapezoid.png"},
             {"Proportions", "workspace_proportions.png"}}) {
        PaperForm* form = Open(topic);
        ASSERT_NE(form, nullptr);
        if (topic == "Meter Conversions") {
            EXPECT_EQ(form->Combo[1]->count(), 7);
            EXPECT_EQ(form->Combo[2]->currentText(), QStringLiteral("mm (0.001 meters)"));
        }
        Save(main, file);
    }
}

// Every box topic as its boxes fill up to the longest text they take: no caption or box lies on a
// line of the figure (nor does the figure leave a gap for one), no rule of the paper runs through a
// caption, no two controls meet, each fraction bar spans its own numerator and denominator, and
// every box, caption and list lies whole on the paper the window shows, where the mouse reaches it
// (tests/screens holds the same at each screen size).
TEST_F(PaperFormBoxes, FiguresRulesAndBarsStandClearOfTheBoxesAtEveryLength) {
    const auto dark = [](QRgb p) { return qGray(p) < 128; };
    const QImage paper =
        qt::ImageSurface(800, 657, "paper").Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<int> rules;  // the sheet's rows that carry a rule
    for (int y = 0; y < paper.height(); ++y)
        if (const QColor c = paper.pixelColor(700, y); c.blue() - c.red() > 30) rules.push_back(y);
    ASSERT_GE(rules.size(), 10u);
    const QRgb rule = paper.pixel(700, rules.front());

    for (const TopicEntry& topic : TopicTable()) {
        const frmPaper::TopicWork* work = frmPaper::FindTopicWork(topic.id);
        if (!topic.InCatalogue() || !work || !work->ready) continue;
        PaperForm* form = Open(topic.text);
        ASSERT_NE(form, nullptr) << topic.text;
        const frmPaper::BoxLayout* layout = frmPaper::LayoutOf(topic.id);
        ASSERT_NE(layout, nullptr) << topic.text;
        qt::ShapePicture* picture = form->Picture3;
        const QImage under = paper.copy(QRect(picture->pos(), picture->size()));
        // The figure's lines: its picture drawn whole on the paper where the layout puts it.
        std::vector<QPoint> outline;
        if (!layout->shape.empty()) {
            QImage whole = under;
            QPainter(&whole).drawImage(QPointF(frmPaper::kShapeLeft + layout->shapeX, layout->shapeY),
                                       qt::PictureImage(layout->shape));
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x)
                    if (dark(whole.pixel(x, y))) outline.push_back({x, y});
            ASSERT_FALSE(outline.empty()) << layout->shape;
        }
        const auto check = [&](int length) {
            const std::string when = topic.text + " with " + std::to_string(length) + " characters";
            // The sheet and the picture as drawn, without the controls standing on it.
            QImage seen = under;
            picture->render(&seen, QPoint(), QRegion(), QWidget::RenderFlags());
            for (const QPoint& p : outline)
                if (!dark(seen.pixel(p))) {
                    ADD_FAILURE() << when << ": the figure is cut at " << p.x() << "," << p.y();
                    break;
                }
            std::vector<const QWidget*> shown;
            for (const QObject* child : picture->children())
                if (auto* w = qobject_cast<const QWidget*>(child); w && w->isVisibleTo(picture))
                    shown.push_back(w);
            for (size_t i = 0; i < shown.size(); ++i) {
                const QRect r = shown[i]->geometry();
                const std::string what = std::string(shown[i]->metaObject()->className()) + " at " +
                                         std::to_string(r.x()) + "," + std::to_string(r.y()) + " (" +
                                         std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(r.intersects(shown[j]->geometry()))
                        << when << ": " << what << " meets " << shown[j]->metaObject()->className();
                const auto on =
                    std::find_if(outline.begin(), outline.end(), [&](QPoint p) { return r.contains(p); });
                EXPECT_EQ(on, outline.end()) << when << ": the figure runs under the " << what;
                const auto* label = qobject_cast<const QLabel*>(shown[i]);
                if (!label) continue;
                // A caption may stand on a rule as the written lines do, its tails crossing it; no
                // rule may cross its letters, from their tops down to the baseline.
                const QFontMetrics metrics(label->font());
                const int baseline = r.top() + (r.height() - metrics.height()) / 2 + metrics.ascent();
                const int tops = baseline + metrics.tightBoundingRect(label->text()).top();
                for (int row : rules) {
                    const int y = row - picture->y();
                    if (y < tops || y >= baseline) continue;
                    for (int x = std::max(0, r.left()); x <= std::min(seen.width() - 1, r.right()); ++x)
                        if (seen.pixel(x, y) == rule) {
                            ADD_FAILURE() << when << ": the rule at " << row << " runs through the " << what;
                            break;
                        }
                }
            }
            // A bar is the dark run that crosses the middle of its numerator's box, between the two
            // boxes.
            for (const auto& [numerator, denominator] : layout->fractionBars) {
                const QRect num = form->Text.at(numerator)->geometry();
                const QRect den = form->Text.at(denominator)->geometry();
                const int middle = num.center().x();
                int y = num.bottom() + 1;
                while (y < den.top() && !dark(seen.pixel(middle, y))) ++y;
                ASSERT_LT(y, den.top()) << when << ": no bar under box " << numerator;
                int left = middle, right = middle;
                while (left > 0 && dark(seen.pixel(left - 1, y))) --left;
                while (right < seen.width() - 1 && dark(seen.pixel(right + 1, y))) ++right;
                EXPECT_LE(left, std::min(num.left(), den.left()))
                    << when << ": the bar under box " << numerator;
                EXPECT_GE(right, std::max(num.right(), den.right()))
                    << when << ": the bar under box " << numerator;
                for (const QWidget* w : shown) {
                    if (w == form->Text.at(numerator) || w == form->Text.at(denominator)) continue;
                    EXPECT_FALSE(w->geometry().intersects(QRect(left - 2, y, right - left + 5, 1)))
                        << when << ": the bar under box " << numerator << " meets a "
                        << w->metaObject()->className() << " at " << w->x();
                }
            }
        };
        // Every box grows a character at a time to the ten it takes.
        for (int length = 0; length <= 10; ++length) {
            if (length > 0) GrowBoxes(*form, length);
            check(length);
            EXPECT_EQ(OffThePaper(*form), "") << topic.text << " with " << length << " characters";
            if (length == 0 || length == 10)
                Save(*form->Paper[0],
                     QStringLiteral("workspace/boxes/%1_%2.png")
                         .arg(topic.id)
                         .arg(length ? "longest" : "empty"),
                     picture->geometry());
        }
    }
}

// A box filled by a problem file is as wide as the same text typed makes it, so that it shows its
// whole value, and the proportion's bars follow its boxes as they do when typed.
TEST_F(PaperFormBoxes, LoadedBoxesAreAsWideAsTheSameTextsTyped) {
    ScriptedDialogs::Install();  // a Solve's message, if one comes, answered at once
    const struct Restore {
        ~Restore() { SetDialogs(nullptr); }
    } restore;
    struct Case {
        std::string topic;
        int16_t id;
        std::array<std::string, 6> boxes;  // Text1 onwards
    };
    const std::vector<Case> cases = {
        {"Area of a Trapezoid", kTopicAreaTrapezoid, {"2345678.91", "1234567.89", "3456789.12", "", "", ""}},
        {"Proportions", kTopicProportions, {"123456.789", "98765.4321", "12", "", "", ""}},
        {"Multiplying Scientific Notation",
         kTopicMultiplyScientific,
         {"-1.2345678", "-123456789", "5.67891234", "34", "", ""}},
    };
    for (const Case& c : cases) {
        PaperForm* form = Open(c.topic);
        ASSERT_NE(form, nullptr) << c.topic;
        for (size_t box = 1; box <= 6; ++box)
            QTest::keyClicks(form->Text[box], QString::fromStdString(c.boxes[box - 1]));
        QApplication::processEvents();
        std::array<QRect, 7> typed;
        for (size_t box = 1; box <= 6; ++box) typed[box] = form->Text[box]->geometry();
        const QRectF typedFigure = form->Picture3->Figure();

        std::string record = c.topic + " BB ";
        for (const std::string& box : c.boxes) record += " BB " + box;
        record += " BB -1 BB -1 BB 0 BB " + std::to_string(c.id) + "\r\n";
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("loaded.qzv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record.c_str());
        file.close();
        CmdLineFile = path.toStdString();
        frmMain::mnuLoad_Click();
        CmdLineFile.clear();
        QApplication::processEvents();
        auto* sub = main.MdiArea()->activeSubWindow();
        form = sub ? qobject_cast<PaperForm*>(sub->widget()) : nullptr;
        ASSERT_NE(form, nullptr) << c.topic;
        for (size_t box = 1; box <= 6; ++box) {
            const qt::BoxEdit* edit = form->Text[box];
            EXPECT_EQ(edit->text().toStdString(), c.boxes[box - 1]) << c.topic << " box " << box;
            EXPECT_EQ(edit->geometry(), typed[box]) << c.topic << " box " << box;
            // Inside its border and padding.
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 8)
                << c.topic << " box " << box;
        }
        EXPECT_EQ(form->Picture3->Figure(), typedFigure) << c.topic;
        EXPECT_EQ(OffThePaper(*form), "") << c.topic;
        Save(main, QStringLiteral("workspace/boxes/loaded_%1.png").arg(c.id));
    }
}

}  // namespace
}  // namespace oz::test
