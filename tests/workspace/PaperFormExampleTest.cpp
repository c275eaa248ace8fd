// F3 in the window: an example problem filled in or typed, and solved at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "PaperFormFixture.h"
#include "engine/EngineTest.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/SeededRandom.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PaperState.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {
namespace {

class PaperFormExample : public PaperFormFixture {
  protected:
    void SetUp() override {
        // The examples are random: a seeded source gives each test one run.
        SetRng(std::make_unique<oz::testing::SeededRandom>(kSeed));
        PaperFormFixture::SetUp();
        frmMain::SetChecked(frmMain::Command::mnuShowStep, false);
        dialogs = &ScriptedDialogs::Install();
        main.resize(1024, 768);
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    void TearDown() override {
        PaperFormFixture::TearDown();
        SetDialogs(nullptr);
        SetRng(nullptr);
    }
    void PressF3(PaperForm* form) {
        QTest::keyClick(form, Qt::Key_F3);
        QApplication::processEvents();
    }

    static constexpr uint64_t kSeed = 7;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(PaperFormExample, F3InABoxTopicFillsTheBoxesAndDrawsTheSolution) {
    PaperForm* form = Open("Volume of a Box/Cube");
    ASSERT_NE(form, nullptr);
    const QImage blank = form->Paper[0]->Surface().Image().copy();
    PressF3(form);
    for (int box = 1; box <= 3; ++box) EXPECT_FALSE(form->Text[box]->text().isEmpty()) << box;
    EXPECT_GT(StepCount, 1);
    EXPECT_NE(form->Paper[0]->Surface().Image(), blank);
    EXPECT_TRUE(dialogs->messages.empty());
    const QString first = form->Text[1]->text() + form->Text[2]->text() + form->Text[3]->text();
    // A new problem each time (nine digits drawn afresh: the same three twice is a 1 in 729).
    PressF3(form);
    PressF3(form);
    EXPECT_NE(form->Text[1]->text() + form->Text[2]->text() + form->Text[3]->text(), first);
    Save(main, "workspace_example_box.png");
}

TEST_F(PaperFormExample, F3InArithmeticTypesTheLineAndSolvesIt) {
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    PressF3(form);
    EXPECT_FALSE(frmPaper::ProblemText.empty());
    EXPECT_GT(StepCount, 1);
    EXPECT_FALSE(frmPaper::InputEnabled) << "Solve ran";
    EXPECT_TRUE(dialogs->messages.empty());
    Save(main, "workspace_example_arithmetic.png");
}

// For the developer to look at: a long Fraction Arithmetic example, worked. The seed draws the
// longest chain the generator makes (six fractions), whose solution runs onto a second sheet.
TEST_F(PaperFormExample, AComplexFractionArithmeticExampleWorked) {
    PaperForm* form = Open("Fraction Arithmetic");
    ASSERT_NE(form, nullptr);
    ComplexExamples = true;
    SetRng(std::make_unique<oz::testing::SeededRandom>(40));
    PressF3(form);
    EXPECT_EQ(frmPaper::ProblemText, "7/3/4/2/4/7/2/3*1/1-7/4");
    EXPECT_GT(StepCount, 2);
    EXPECT_EQ(PaperPage, 1);
    EXPECT_TRUE(dialogs->messages.empty());
    Save(main, "workspace_example_fractions.png");
}

}  // namespace
}  // namespace oz::test
