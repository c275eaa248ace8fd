#include "engine/Tables.h"

#include <algorithm>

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
    // Text tables are cleared up to the last cell written, the rest hold their first value already.
    VarNames.ClearRange(0, 20);
    ReorderExplained.Fill(false);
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
