// The assistant on screens of three sizes: wherever it stands after a box topic's layout or any
// step of a long typed solution, it covers no line, caption, box, figure or Next Step button.
#include "ScreensFixture.h"
#include "engine/State.h"
#include "engine/TopicIds.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "workspace/WizardPlace.h"

namespace oz::test {
namespace {

using WizardPlace = ScreensFixture;

std::string FigureCovered(const PaperForm& form, const QRect& wizard) {
    const QRectF figure = form.Picture3->Figure();
    if (!form.Picture3->isVisibleTo(&form) || figure.isEmpty()) return {};
    const QRectF onForm = figure.translated(QPointF(form.Picture3->mapTo(&form, QPoint(0, 0))));
    return onForm.intersects(QRectF(wizard)) ? " the figure" : "";
}

TEST_F(WizardPlace, ClearOfEveryBoxTopicsLayoutAndItsExample) {
    frmMain::SetChecked(frmMain::Command::mnuShowStep, false);
    for (const TopicEntry& topic : TopicTable()) {
        if (!topic.InCatalogue() || topic.id > kLastBoxTopic) continue;
        PaperForm* form = Open(topic.text);
        ASSERT_NE(form, nullptr) << topic.text;
        QApplication::processEvents();
        const QRect wizard = WizardRect(*form);
        EXPECT_EQ(Covered(*form, wizard) + FigureCovered(*form, wizard), "")
            << topic.text << " on " << SizeName().toStdString();
        // The sheet keeps the assistant's place beside it where that covers nothing.
        const QPoint home = form->Paper[0]->pos() +
                            QPoint(qRound(frmPaper::kWizardSheetLeft), qRound(frmPaper::kWizardSheetTop));
        if (Covered(*form, QRect(home, wizard.size())).empty() &&
            FigureCovered(*form, QRect(home, wizard.size())).empty()) {
            EXPECT_EQ(wizard.topLeft(), home) << topic.text;
        }

        QTest::keyClick(form, Qt::Key_F3);  // an example, solved at once
        QApplication::processEvents();
        const QRect solved = WizardRect(*form);
        EXPECT_EQ(Covered(*form, solved) + FigureCovered(*form, solved), "")
            << topic.text << " solved on " << SizeName().toStdString();
    }
    Save(main, "screens/wizard_boxes_" + SizeName() + ".png");
}

TEST_F(WizardPlace, ClearOfEveryStepOfATwelveStepSolution) {
    frmMain::SetChecked(frmMain::Command::mnuShowStep, true);
    PaperForm* form = Open("Arithmetic");
    ASSERT_NE(form, nullptr);
    // Long lines: the first steps reach across the assistant's place on the sheet.
    QTest::keyClicks(form, "123456*2+234567*3+345678*4+456789*5+567890*6+678901*7+1");
    QApplication::processEvents();
    main.Action(frmMain::Command::mnuSolve)->trigger();
    ASSERT_EQ(StepCount - 2, 12) << "the steps shown";
    for (int step = 0; step < 20; ++step) {
        QApplication::processEvents();
        const QRect wizard = WizardRect(*form);
        EXPECT_EQ(Covered(*form, wizard), "") << "step " << CurStep << " on " << SizeName().toStdString();
        if (form->Paper[static_cast<size_t>(PaperPage)]->blinker->isHidden()) break;
        QTest::keyClick(form, Qt::Key_Return);
    }
    EXPECT_TRUE(form->Paper[static_cast<size_t>(PaperPage)]->blinker->isHidden()) << "the solution ended";
    Save(main, "screens/wizard_steps_" + SizeName() + ".png");
}

// For the developer: the windows a student meets, each solved to its end, at this screen size.
TEST_F(WizardPlace, Screenshots) {
    frmMain::SetChecked(frmMain::Command::mnuShowStep, false);
    for (const auto& [topic, problem] :
         std::vector<std::pair<std::string, std::string>>{{"Fraction To Mixed Notation", "17/5"},
                                                          {"Medians", ""},
                                                          {"Proportions", ""},
                                                          {"Similar Triangles", ""},
                                                          {"Volume of a Cylinder", ""},
                                                          {"Percent To Fraction Notation", ""}}) {
        PaperForm* form = Open(topic);
        ASSERT_NE(form, nullptr) << topic;
        if (problem.empty()) {
            QTest::keyClick(form, Qt::Key_F3);
        } else {
            QTest::keyClicks(form, QString::fromStdString(problem));
            main.Action(frmMain::Command::mnuSolve)->trigger();
        }
        QApplication::processEvents();
        EXPECT_EQ(Covered(*form, WizardRect(*form)), "") << topic;
        QString name = QString::fromStdString(topic).toLower().replace(' ', '_');
        Save(main, "screens/" + name + "_" + SizeName() + ".png");
    }
}

}  // namespace
}  // namespace oz::test
