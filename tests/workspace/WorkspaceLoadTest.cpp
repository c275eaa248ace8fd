// The workspace's load, unload and resize: the commands it switches, the titles, the placement of
// the sheet, pencils, light and assistant, and the reset of the problem.
#include <set>

#include "WorkspaceFixture.h"
#include "engine/Engine.h"
#include "render/Paper.h"
#include "runtime/Random.h"

namespace oz::test {
namespace {

using frmMain::Command;
using WorkspaceLoad = WorkspaceTest;

// Returns the subset of the given commands that are enabled, so comparing it with an exact set
// shows both missing and extra commands.
std::set<Command> EnabledOf(std::initializer_list<Command> commands) {
    std::set<Command> on;
    for (Command c : commands)
        if (frmMain::IsEnabled(c)) on.insert(c);
    return on;
}

// Looks up the toolbar button by its key and reports whether it is enabled.
bool Button(const char* key) {
    return frmMain::ButtonEnabled(frmMain::ButtonIndex(key));
}

TEST_F(WorkspaceLoad, ArithmeticGetsItsCommandsAndNothingElse) {
    Open("Arithmetic");
    using C = Command;
    const std::set<Command> expected = {
        C::mnuExample,     C::mnuErase,          C::mnuExp,     C::mnuChange,    C::mnuHideWiz,
        C::mnuShowStep,    C::mnuShowLight,      C::mnuPencil,  C::mnuConvertDF, C::mnuAddition,
        C::mnuSubtraction, C::mnuMultiplication, C::mnuDivision};
    // The list also includes commands Arithmetic must leave off, so enabling any of them by
    // mistake breaks the equality.
    EXPECT_EQ(
        EnabledOf({C::mnuExample,     C::mnuErase,          C::mnuExp,      C::mnuChange,     C::mnuHideWiz,
                   C::mnuShowStep,    C::mnuShowLight,      C::mnuPencil,   C::mnuConvertDF,  C::mnuAddition,
                   C::mnuSubtraction, C::mnuMultiplication, C::mnuDivision, C::mnuSquareRoot, C::mnuExponet,
                   C::mnuAbsValue,    C::mnuSolve,          C::mnuPrint,    C::mnuPrintSetup, C::mnuSave,
                   C::mnuGraph}),
        expected);
    for (const char* on : {"example", "clear", "fracdec"}) EXPECT_TRUE(Button(on)) << on;
    for (const char* off : {"root", "power", "solve", "print", "save", "graph"})
        EXPECT_FALSE(Button(off)) << off;

    EXPECT_EQ(controls.titles[0], "Arithmetic");
    EXPECT_EQ(controls.titles[1], "Arithmetic (Page 2)");
    EXPECT_EQ(controls.titles[9], "Arithmetic (Page 10)");
    EXPECT_EQ(controls.date, "12/13/26");

    // After unload, every command is off except the File, Help and Web menus, the practice test,
    // and popup menus; the popup test relies on those menus being ordered at or after
    // PopupAssistant.
    frmPaper::Form_Unload();
    for (const auto& info : frmMain::CommandInfos()) {
        if (info.menu == frmMain::Menu::File || info.menu == frmMain::Menu::Help ||
            info.menu == frmMain::Menu::Web || info.id == Command::mnuPracticeTest ||
            info.menu >= frmMain::Menu::PopupAssistant)
            continue;
        EXPECT_FALSE(frmMain::IsEnabled(info.id)) << info.name;
    }
    for (const char* off :
         {"print", "graph", "solve", "example", "clear", "root", "power", "fracdec", "save"})
        EXPECT_FALSE(Button(off)) << off;
}

TEST_F(WorkspaceLoad, SymbolCommandsFollowTheTopicsMask) {
    Open("Calculating With Exponents");  // digits, signs, "*", "/", "^"
    EXPECT_TRUE(frmMain::IsEnabled(Command::mnuExponet));
    EXPECT_TRUE(Button("power"));
    EXPECT_FALSE(frmMain::IsEnabled(Command::mnuSquareRoot));
    frmPaper::Form_Unload();

    Open("Calculating Roots");
    EXPECT_TRUE(frmMain::IsEnabled(Command::mnuSquareRoot));
    EXPECT_TRUE(Button("root"));
    EXPECT_FALSE(frmMain::IsEnabled(Command::mnuExponet));
    frmPaper::Form_Unload();

    Open("Absolute Values");
    EXPECT_TRUE(frmMain::IsEnabled(Command::mnuAbsValue));
}

TEST_F(WorkspaceLoad, PlacesTheSheetPencilsLightAndAssistant) {
    Open("Arithmetic");
    EXPECT_EQ(paper.SheetLeft(0), 112);  // centred on a 1024-pixel screen
    EXPECT_EQ(controls.pencilLeft, 175);
    EXPECT_EQ(controls.pencilTop, paper.SheetTop(0) - 132);
    EXPECT_EQ(controls.deskLeft, 10);
    EXPECT_EQ(controls.deskTop, 100);
    // On a 1024 screen the sheet's left is 112, and 112 + 588 = 700, which is the same offset the
    // wide-screen test expects.
    EXPECT_EQ(controls.wizardLeft, 700);
    EXPECT_EQ(controls.wizardTop, 250);
    // Shown empty: the zoom-in paints its figure growing from a tenth of its size.
    EXPECT_TRUE(controls.wizardVisible);
    EXPECT_EQ(controls.wizard, "");
    EXPECT_EQ(frmPaper::WizImageKey, "wiz1");
    EXPECT_EQ(frmPaper::WizScale, 10);
    EXPECT_TRUE(controls.TimerEnabled(frmPaper::Timer::wizIn));
    EXPECT_EQ(controls.deskWidth, 1024);
    EXPECT_EQ(controls.deskHeight, 768);
    EXPECT_TRUE(controls.pencilVisible);
    EXPECT_FALSE(controls.deskPencilVisible);
    EXPECT_TRUE(controls.lightVisible);
    EXPECT_EQ(controls.light, "light1");
    EXPECT_EQ(controls.lightTip, "Click the red light for incorrect input details.");
    EXPECT_EQ(controls.roundingPlace, 0);

    frmPaper::Form_Resize();
    // The light sits 44 pixels in from the right edge of the 1000-wide window, at the top.
    EXPECT_EQ(controls.lightLeft, 1000 - 44);
    EXPECT_EQ(controls.lightTop, 0);
}

// On a wider screen the assistant keeps its place beside the centred sheet, clear of its lines.
TEST_F(WorkspaceLoad, TheAssistantStandsBesideTheCentredSheetOnAWideScreen) {
    controls.screenWidth = 1280;
    Open("Arithmetic");
    // (1280 − 800) / 2 = 240: the 800-wide sheet centred on the wider screen.
    EXPECT_EQ(paper.SheetLeft(0), 240);
    EXPECT_EQ(controls.wizardLeft, 240 + 588);
    EXPECT_EQ(controls.wizardTop, paper.SheetTop(0) + 250);
}

TEST_F(WorkspaceLoad, OptionsDecidePencilLightAndAssistant) {
    frmMain::SetChecked(Command::mnuPencil, false);
    frmMain::SetChecked(Command::mnuShowLight, false);
    frmMain::SetChecked(Command::mnuHideWiz, false);
    // The assistant number picks the image key: 3 gives "wiz3".
    WhichAssistant = 3;
    Open("Arithmetic");
    EXPECT_FALSE(controls.pencilVisible);
    EXPECT_TRUE(controls.deskPencilVisible);
    EXPECT_FALSE(controls.lightVisible);
    EXPECT_FALSE(controls.wizardVisible);
    EXPECT_EQ(frmPaper::WizImageKey, "wiz3");
    frmPaper::Form_Unload();

    // A box topic writes with no pencil and offers no symbols, whatever Use Pencil says.
    frmMain::SetChecked(Command::mnuPencil, true);
    Open("Volume of a Cone");
    EXPECT_FALSE(controls.pencilVisible);
    EXPECT_TRUE(controls.deskPencilVisible);
    EXPECT_FALSE(frmMain::IsEnabled(Command::mnuPencil));
    EXPECT_FALSE(frmMain::IsEnabled(Command::mnuConvertDF));
    EXPECT_FALSE(frmMain::IsEnabled(Command::mnuAddition));
}

TEST_F(WorkspaceLoad, StartsAFreshProblemWithTheTopicsInstruction) {
    Open("Arithmetic");
    Type("1+2");
    // Plants stale state from the previous problem (an old explanation, the line end at the right
    // edge, the step counter) so the next load has to clear it.
    StepExplains(5) = "old";
    // The last drawing left the line at the right edge; the new workspace must still take keys.
    LineEndX = 760;
    CurStep = 0;
    frmPaper::Form_Unload();
    Open("Fraction Arithmetic");
    EXPECT_EQ(InputCharCount, 0);
    EXPECT_EQ(frmPaper::ProblemText, "");
    EXPECT_TRUE(frmPaper::InputEnabled);
    EXPECT_EQ(StepExplains(0), InputHint);
    EXPECT_EQ(StepExplains(5), "");
    EXPECT_EQ(LineEndX, 0);
    Type("3");
    EXPECT_EQ(Typed(), "3");
    // After the first accepted key, the light shows light2 instead of the light1 it had at load.
    EXPECT_EQ(controls.light, "light2");
}

TEST_F(WorkspaceLoad, ThePencilWigglesOnceAndParksAboveTheLine) {
    Open("Arithmetic");
    Type("1");
    const double left = controls.pencilLeft, top = controls.pencilTop;
    // The first nine ticks leave the pencil 3 right and 3 down with the timer still on; the tenth
    // stops the timer and parks the pencil.
    for (int tick = 1; tick <= 9; ++tick) frmPaper::Timer1_Timer();
    EXPECT_EQ(controls.pencilLeft, left + 3);
    EXPECT_EQ(controls.pencilTop, top + 3);
    EXPECT_TRUE(controls.TimerEnabled(frmPaper::Timer::Timer1));
    frmPaper::Timer1_Timer();
    EXPECT_FALSE(controls.TimerEnabled(frmPaper::Timer::Timer1));
    EXPECT_EQ(controls.pencilTop, paper.SheetTop(0) - 137);
    // The pencil's left is kept at least 65 from the sheet's edge, less 3. For example, left + 3 =
    // 150 with sheet left 112 gives max(150, 177) − 3 = 174.
    EXPECT_EQ(controls.pencilLeft, std::max(left + 3, paper.SheetLeft(0) + 65) - 3);
}

TEST(RandomDigits, StayWithinTheirRanges) {
    // A fixed seed makes the draws repeatable. With 2000 draws every allowed value appears, and
    // comparing exact sets rejects any value outside 1..9 or 2..9.
    Rng().Seed(7);
    std::set<int16_t> ones, twos;
    for (int n = 0; n < 2000; ++n) {
        ones.insert(frmPaper::RandInt());
        twos.insert(frmPaper::RandInt2to9());
    }
    EXPECT_EQ(ones, (std::set<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(twos, (std::set<int16_t>{2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace oz::test
