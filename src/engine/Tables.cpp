#include "engine/Tables.h"

#include <algorithm>

#include "engine/TermModel.h"

namespace oz {

// A member the typed keys write is reset here.
void WorkingProblem::ResetTypedInput() {
    InputChars.Clear();
    InputCharCount = 0;
    VarNames.Clear();
    VarCount = 0;
    RootOpen = false;
    AbsCount = 0;
    AbsOpen = false;
    HasEquals = false;
    ParenDepth = 0;
    ExpOpen = false;
    DenomOpen = false;
    DenomParenDepth = 0;
    InputErrorText.clear();
}

// Any other member added to the working problem is reset here.
void WorkingProblem::Reset() {
    ResetTypedInput();
    Layout.Clear();
    LayoutCount = 0;
    LayoutIn.Clear();
    LayoutOut.Clear();
    LayoutOutPos = 0;
    Tokens.Clear();
    TokenCount = 0;
    PrevStep.clear();
    LastTermCount = 0;
    NoChange = false;
    NextStepExplain.clear();
    NextStepTag = 0;
    PassChanged = false;
    TryRadicalText = 0;
    ReorderExplained = {};
    SimpleArithmetic = false;
    RadicalFound = false;
    RadicandText.clear();
    Terms.Reset();
    for (LevelRec& level : Levels) {
        level.Groups.Clear();
        level.GroupCount = 0;
    }
    TermCount.Fill(0);
    GroupHasProduct.Fill(false);
    CurLevel = 0;
    CurSide = 0;
    ParseLevel = 0;
    ParseGroup = 0;
    SideStart = 0;
    SideEnd = 0;
}

void ClearProblem(bool ClearSteps) {
    // The working problem starts over whole: nothing of the last problem steers the next one.
    Work.Reset();
    GraphTokens.Clear();
    if (ClearSteps) {
        StepCount = 1;
        Steps.Clear();
        StepExplains.Clear();
        StepTags(200);
        std::fill_n(&StepTags(0), 201, int16_t{99});
    }
    ClearTermModel(true);
}

}  // namespace oz
