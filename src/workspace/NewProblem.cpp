#include "workspace/NewProblem.h"

#include "engine/Engine.h"
#include "render/Paper.h"
#include "render/PaperState.h"

namespace oz {

void StartNewProblem() {
    ClearTermModel(false);
    ClearProblem(true);
    // What the recorder and the simplifier remember of the last problem would otherwise steer the
    // first steps of the next one.
    PrevStep.clear();
    LastTermCount = 0;
    NoChange = false;
    PassChanged = false;
    TryRadicalText = 0;
    RadicalFound = false;
    RadicandText.clear();
    SimpleArithmetic = false;
    NextStepExplain.clear();
    NextStepTag = 0;
    DenomParenDepth = 0;
    // A line left at the right edge would make every key of the new problem be ignored.
    PaperPage = 0;
    LineEndX = 0;
    LineEndY = 0;
    FracEndX = 0;
    EndsWithFraction = false;
    render::LastLineFailed = false;
    render::SheetsExhausted = false;
    render::SheetsExhaustedReported = false;
}

}  // namespace oz
