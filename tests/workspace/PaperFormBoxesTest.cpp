// The box topics in the window: keys typed into the boxes, Enter in a box solving, and the figures
// with their boxes as the student sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTest>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "engine/TopicIds.h"
#include "platform/Windows.h"
#include "platform/qt/Pictures.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/Boxes.h"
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

// Every box topic: the figure's lines cross no caption, box or list, and boxes filled with a few
// characters (a box grows with its text) cover no caption, operator, other box or figure line.
TEST_F(PaperFormBoxes, FiguresLinesAndGrownBoxesLeaveEveryCaptionClear) {
    const auto dark = [](QRgb p) { return qAlpha(p) > 128 && qGray(p) < 128; };
    for (const TopicEntry& topic : TopicTable()) {
        if (!topic.InCatalogue() || topic.id > kLastBoxTopic || topic.id == kTopicRounding) continue;
        PaperForm* form = Open(topic.text);
        ASSERT_NE(form, nullptr) << topic.text;
        const frmPaper::BoxLayout* layout = frmPaper::LayoutOf(topic.id);
        ASSERT_NE(layout, nullptr);
        // The figure as the picture paints it, without the controls standing on it.
        const auto figureNow = [&] {
            QImage figure(form->Picture3->size(), QImage::Format_ARGB32_Premultiplied);
            figure.fill(Qt::transparent);
            form->Picture3->render(&figure, QPoint(), QRegion(), QWidget::RenderFlags());
            return figure;
        };
        const auto check = [&](const std::string& when) {
            const QImage figure = figureNow();
            std::vector<std::pair<const QWidget*, QRect>> shown;
            for (const QObject* child : form->Picture3->children())
                if (auto* w = qobject_cast<const QWidget*>(child); w && w->isVisibleTo(form->Picture3))
                    shown.push_back({w, w->geometry()});
            for (size_t i = 0; i < shown.size(); ++i) {
                const QRect r = shown[i].second;
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(r.intersects(shown[j].second))
                        << topic.text << when << ": " << shown[i].first->metaObject()->className()
                        << " meets " << shown[j].first->metaObject()->className() << " at " << r.x() << ","
                        << r.y();
                int ink = 0;
                for (int y = std::max(0, r.top()); y <= std::min(figure.height() - 1, r.bottom()); ++y)
                    for (int x = std::max(0, r.left()); x <= std::min(figure.width() - 1, r.right()); ++x)
                        ink += dark(figure.pixel(x, y));
                EXPECT_EQ(ink, 0) << topic.text << when << ": the figure crosses a "
                                  << shown[i].first->metaObject()->className() << " at " << r.x() << ","
                                  << r.y();
            }
        };
        check("");
        for (int box = 1; box <= 6; ++box)
            if (form->Text[box]->isVisibleTo(form)) QTest::keyClicks(form->Text[box], "12.5");
        check(" with 12.5 typed");
    }
}

}  // namespace
}  // namespace oz::test
