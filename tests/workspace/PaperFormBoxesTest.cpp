// The box topics in the window: keys typed into the boxes, Enter in a box solving, and the figures
// with their boxes as the student sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "platform/Windows.h"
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

}  // namespace
}  // namespace oz::test
