#include "engine/Tables.h"

#include "engine/TermModel.h"

namespace oz {

void ClearProblem(bool ClearSteps) {
    InputChars.Clear();
    Layout.Clear();
    Tokens.Clear();
    GraphTokens.Clear();
    InputCharCount = 0;
    TokenCount = 0;
    LayoutCount = 0;
    ParenDepth = 0;
    AbsCount = 0;
    VarCount = 0;
    HasEquals = false;
    ExpOpen = false;
    DenomOpen = false;
    RootOpen = false;
    AbsOpen = false;
    CurSide = 0;
    for (int i = 0; i <= 20; ++i) {
        VarNames(i).clear();
        ReorderExplained(i) = false;
    }
    if (ClearSteps) {
        StepCount = 1;
        for (int i = 0; i <= 200; ++i) {
            Steps(i).clear();
            StepExplains(i).clear();
            StepTags(i) = 99;
        }
    }
    ClearTermModel(true);
}

}  // namespace oz
