#include "render/Paper.h"

#include "engine/State.h"
#include "engine/TermModel.h"
#include "engine/TopicIds.h"
#include "platform/Ui.h"
#include "render/MarkupEngine.h"
#include "render/PaperHooks.h"
#include "render/PaperState.h"

namespace oz {

namespace {

using render::Cells;
using render::NoPageLeft;

constexpr int16_t kLastSheet = PaperHooks::kSheetCount - 1;
constexpr double kSheetFull = 589;
constexpr double kFirstY = 81;
constexpr double kWrapSheetY = 88;
constexpr double kRightLimit = 750;
constexpr double kContinueX = 67;
constexpr double kWrapAdvance = 46;
constexpr double kSheetOffset = 25;
constexpr int kMarginSpaces = 17;

// Moves on to the next sheet, placed 25 right of and 25 below the one in use.
void TakeNewSheet() {
    if (PaperPage >= kLastSheet) throw NoPageLeft();
    PaperHooks& desk = Desk();
    int old = PaperPage++;
    desk.SetNextStepVisible(old, false);
    desk.MoveSheet(PaperPage, desk.SheetLeft(old) + kSheetOffset, desk.SheetTop(old) + kSheetOffset, 800,
                   657);
    desk.ShowSheet(PaperPage);
    desk.RaiseLightAndWizard();
}

class PaperRenderer : public render::MarkupRenderer {
  public:
    PaperRenderer() : MarkupRenderer(render::kPaperOffsets, kBlack) {}
    Surface& S() override { return Desk().Sheet(PaperPage); }

  protected:
    void Plain(const std::string& ch) override {
        Surface& s = S();
        s.Print(ch, false);
        if (s.CurrentX <= kRightLimit) return;
        s.Print("...", false);
        s.CurrentX = kContinueX;
        LineY += kWrapAdvance;
        if (s.CurrentY > kSheetFull) {
            // A highlight in force goes on on the new sheet, which keeps its own colour otherwise.
            Color colour = s.ForeColor;
            TakeNewSheet();
            S().ForeColor = colour;
            LineY = kWrapSheetY;
            S().CurrentX = kContinueX;
            S().CurrentY = LineY;  // the row may end here, on the last character
        }
    }
};

void ShowDisplayError() {
    Ui().MessageBox(kDisplayErrorText, "", MsgButtons::Ok);
}

}  // namespace

void FPrintLine(const std::string& text, int16_t moreToCome) {
    EndsWithFraction = false;
    render::LastLineFailed = false;
    render::SheetsExhausted = false;
    if (PaperPage < kLastSheet) render::SheetsExhaustedReported = false;
    PaperRenderer paper;
    try {
        if (paper.S().CurrentY > kSheetFull) {
            TakeNewSheet();
            paper.S().CurrentY = kFirstY;
        }
        Surface& s = paper.S();
        s.Print(std::string(kMarginSpaces, ' '), false);
        s.CurrentY += 2.4 * s.FontSize;
        paper.LineY = s.CurrentY;
        Cells cells = render::ToCells(text, render::kLineCells);
        s.ForeColor = kBlack;
        paper.ScanLine(cells);
        Surface& end = paper.S();
        LineEndX = end.CurrentX - 4;
        LineEndY = end.CurrentY;
        end.Print(" ", true);
    } catch (const NoPageLeft&) {
        render::LastLineFailed = true;
        render::SheetsExhausted = true;
        if (!render::SheetsExhaustedReported) ShowDisplayError();
        render::SheetsExhaustedReported = true;
        return;
    } catch (const std::exception&) {
        render::LastLineFailed = true;
        ShowDisplayError();
        return;
    }
    if (moreToCome == kTrue) ShowNextStep();
}

void FPrintFraction(const std::string& text) {
    PaperRenderer().Fraction(text);
}
void FPrintExponent(const std::string& text) {
    PaperRenderer().Exponent(text);
}
void FPrintRoot(const std::string& radicand) {
    PaperRenderer().Root(radicand);
}

void ShowNextStep() {
    PaperHooks& desk = Desk();
    desk.MoveNextStep(PaperPage, LineEndX + 10, LineEndY - 13);
    desk.SetNextStepVisible(PaperPage, true);
    desk.EnableBlinkTimer();
    if (ClickNotify) desk.EnableClickHintTimer();
}

void DrawCheckMark() {
    PaperHooks& desk = Desk();
    desk.SetNextStepVisible(PaperPage, false);
    desk.Sheet(PaperPage).DrawPicture("check", LineEndX + 5, LineEndY - 15);
}

namespace {

// The last step of a step-by-step display: the check mark and, for the graphing topics, the graph.
void FinishStepByStep() {
    if (!Steps(CurStep).empty()) {
        FPrintLine(Steps(CurStep), kFalse);
        DrawCheckMark();
    } else {
        DrawCheckMark();
        Desk().Sheet(PaperPage).Refresh();
    }
    if (TopicId == kTopicGraphLinearEquation) {
        GraphMode = 3;
        Desk().ShowGraphWindow();
    } else if (TopicId == kTopicPointQuadrant) {
        GraphMode = 1;
        Desk().ShowGraphWindow();
    }
}

void ShowSteps() {
    // A new display may report a missing sheet once more.
    if (CurStep == 0 || CurStep == 2) render::SheetsExhaustedReported = false;
    if (CurStep == 0) {
        for (int16_t i = 2; i <= StepCount - 1; ++i) {
            FPrintLine(Steps(i), kFalse);
            CurStep = i;
        }
        DrawCheckMark();
    } else if (CurStep < StepCount - 1) {
        FPrintLine(Steps(CurStep), kTrue);
        if (render::SheetsExhausted) {
            DrawCheckMark();  // nothing more fits: end the display here
        } else if (render::LastLineFailed) {
            ShowNextStep();  // keep the reveal going from the last line that was drawn
        }
    } else {
        FinishStepByStep();
    }
}

}  // namespace

void DisplaySteps() {
    if (Hooks().RestoreMousePointer) Hooks().RestoreMousePointer();
    // The term model is released however the display ends, a bad step index included.
    try {
        ShowSteps();
    } catch (...) {
        ClearTermModel(false);
        throw;
    }
    ClearTermModel(false);
}

}  // namespace oz
