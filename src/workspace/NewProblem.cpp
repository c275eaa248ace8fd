#include "workspace/NewProblem.h"

#include "engine/Engine.h"
#include "render/Paper.h"
#include "render/PaperState.h"

namespace oz {

void StartNewProblem() {
    ClearProblem(true);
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
