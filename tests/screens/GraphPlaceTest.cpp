// The graph window opening at the end of a solution, on screens of three sizes: where the screen
// has room beside the sheet it stands there, clear of the last step and its check mark.
#include <QSvgRenderer>

#include "ScreensFixture.h"
#include "engine/State.h"
#include "shell/Commands.h"

namespace oz::test {
namespace {

using GraphPlace = ScreensFixture;

TEST_F(GraphPlace, OpensClearOfTheLastStepAndTheCheckMark) {
    frmMain::SetChecked(frmMain::Command::mnuShowStep, true);
    for (const auto& [topic, problem] : std::vector<std::pair<std::string, std::string>>{
             {"Calculating A Point's Quadrant", "(-3,4)"}, {"Graphing A Linear Equation", "y=2x+3"}}) {
        PaperForm* form = Open(topic);
        ASSERT_NE(form, nullptr) << topic;
        QTest::keyClicks(form, QString::fromStdString(problem));
        main.Action(frmMain::Command::mnuSolve)->trigger();
        for (int step = 0; step < 20 && !qt::LoadedGraphForm(); ++step) QTest::keyClick(form, Qt::Key_Return);
        QApplication::processEvents();
        qt::GraphForm* graph = qt::LoadedGraphForm();
        ASSERT_NE(graph, nullptr) << topic;
        ASSERT_TRUE(graph->isVisible());

        const qt::SheetWidget* sheet = form->Paper[static_cast<size_t>(PaperPage)];
        const QPoint origin = sheet->mapToGlobal(QPoint(0, 0));
        // The last line from the sheet's margin to its end, a row high; the check mark after it.
        const QRect lastStep(origin + QPoint(67, qRound(LineEndY) - 12),
                             origin + QPoint(qRound(LineEndX), qRound(LineEndY) + 24));
        const QSize check = QSvgRenderer(QStringLiteral(":/pictures/check.svg")).defaultSize();
        const QRect checkMark(origin + QPoint(qRound(LineEndX) + 5, qRound(LineEndY) - 15), check);
        const QRect window = graph->frameGeometry();
        const QRect screen = graph->screen()->geometry();
        const QRect sheetOnScreen(origin, sheet->size());
        const bool room = screen.right() - sheetOnScreen.right() > window.width() ||
                          sheetOnScreen.left() - screen.left() > window.width();
        if (room) {
            EXPECT_FALSE(window.intersects(sheetOnScreen)) << topic << ": beside the sheet";
            EXPECT_FALSE(window.intersects(lastStep)) << topic << " on " << SizeName().toStdString();
            EXPECT_FALSE(window.intersects(checkMark)) << topic << " on " << SizeName().toStdString();
        }
        const QString name = QStringLiteral("screens/graph_%1_%2").arg(topic.size()).arg(SizeName());
        Save(main, name + "_paper.png");
        Save(*graph, name + "_window.png");
        UnloadWindow("frmGraph");
    }
}

}  // namespace
}  // namespace oz::test
