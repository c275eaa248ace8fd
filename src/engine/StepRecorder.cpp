#include "engine/StepRecorder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layout.h"
#include "engine/Parser.h"
#include "engine/State.h"
#include "engine/Tables.h"
#include "engine/TermModel.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// A written coefficient 1 before either variable is dropped from the explanation where a blank, "("
// or "#" comes before it, alone or with a minus sign. The explanation is edited in place in one pass
// for both names: a name is letters, so no 1 dropped can bring another 1 to such a place, nor stand
// before or inside the other name.
void DropCoefficientOne(const std::string& v1, const std::string& v2) {
    if (v1.empty() && v2.empty()) return;
    std::string& text = NextStepExplain.Edit();
    auto lead = [](char c) { return c == ' ' || c == '(' || c == '#'; };
    auto names = [&text](std::size_t at, const std::string& v) {
        return !v.empty() && text.compare(at + 1, v.size(), v) == 0;
    };
    for (std::size_t at = text.find('1'); at != std::string::npos; at = text.find('1', at + 1)) {
        if (at == 0 || !(names(at, v1) || names(at, v2))) continue;
        const char before = text[at - 1];
        if (lead(before) || (before == '-' && at >= 2 && lead(text[at - 2]))) text.erase(at, 1);
    }
}

std::string WithoutHighlight(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '[' || c == ']'; }), s.end());
    return s;
}

long CountOf(const std::string& s, char c) {
    return static_cast<long>(std::count(s.begin(), s.end(), c));
}

}  // namespace

void RecordStep(bool NoRecord, int /*Unused*/, bool CountCheck) {
    if (StepCount == 1) {
        // An empty step store starts a new solution: the last problem's lines compare with nothing.
        PrevStep.clear();
        LastTermCount = 0;
        NoChange = false;
    }
    GroupNumberTokens();
    BreakdownExpression();
    std::string s = TokensToLayout();
    DropCoefficientOne(VarNames(1), VarNames(2));
    if (CountCheck && !PassChanged && TermCount(CurLevel, 0) == LastTermCount) {
        NoChange = true;
    } else if (s == PrevStep) {
        NoChange = true;
    } else if (NoRecord || (TopicId == kTopicEvaluatingPolynomials && s == WithoutHighlight(PrevStep))) {
        // Nothing recorded; NoChange keeps its value.
    } else if (StepCount != 1 && (NextStepExplain.Kind() == StepKind::kReorderPolynomial ||
                                  (NextStepExplain.Kind() == StepKind::kRemoveParenthesis &&
                                   CountOf(s, '(') >= CountOf(PrevStep, '(')))) {
        // Nothing recorded; NoChange keeps its value.
    } else {
        Steps(StepCount) = s;
        PrevStep = std::move(s);
        StepExplains(StepCount) = NextStepExplain.Text();
        StepTags(StepCount) = NextStepTag;
        ++StepCount;
        NoChange = false;
    }
    LastTermCount = TermCount(CurLevel, 0);
}

void CompactStepsByDetail() {
    // Only engine solutions with at least one step after the problem line are thinned.
    if (StepTags(2) >= 99 || StepCount <= 2) return;
    // The kept steps in order, to go back from index 2.
    std::vector<std::string> lines;
    std::vector<std::string> explains;
    const long oldCount = StepCount;
    for (long i = 2; i <= oldCount - 2; ++i) {
        if (Mod(static_cast<double>(i), DetailLevel) == 0) {
            lines.push_back(std::move(Steps(i)));
            explains.push_back(std::move(StepExplains(i)));
        }
        Steps(i).clear();
        StepExplains(i).clear();
    }
    lines.push_back(std::move(Steps(oldCount - 1)));
    explains.push_back(std::move(StepExplains(oldCount - 1)));
    // StepCount is one past the last kept step even when only the last step is left.
    const long j = 2 + static_cast<long>(lines.size());
    // A full store ends at cell 200: the empty cell past the last kept step may not exist.
    for (long k = 2; k <= std::min(std::max(j, oldCount - 1), 200L); ++k) {
        const auto kept = static_cast<std::size_t>(k - 2);
        Steps(k) = k < j ? std::move(lines[kept]) : std::string();
        StepExplains(k) = k < j ? std::move(explains[kept]) : std::string();
    }
    StepCount = static_cast<int16_t>(j);
}

}  // namespace oz
