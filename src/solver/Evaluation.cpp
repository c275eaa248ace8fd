#include "solver/Evaluation.h"

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/Ui.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"

namespace oz {

namespace {

constexpr double kValueLimit = 999999999.0;

// Asks for the value of one variable until a number below the limit is typed; nothing on Cancel.
std::optional<std::string> AskValue(const std::string& var) {
    for (;;) {
        std::optional<std::string> typed = Ui().InputBox("Enter a value for " + var, var + " = ?");
        if (!typed) return std::nullopt;
        if (!IsNumeric(*typed)) {
            Ui().MessageBox("Please enter a number to replace for " + var, "");
            continue;
        }
        // A number beyond the floating range is as much too large as one just above the limit.
        double value = 0;
        try {
            value = ToDouble(*typed);
        } catch (const RuntimeError&) {
            continue;
        }
        if (value >= kValueLimit) continue;
        return typed;
    }
}

std::string WithoutHighlight(const std::string& text) {
    return Replace(Replace(text, "[", ""), "]", "");
}

}  // namespace

bool EvaluateForValues() {
    NextStepTag = 1;
    if (VarCount < 2) return true;

    Array<std::string, 0, 25> values;
    for (int16_t i = 1; i <= VarCount - 1; ++i) {
        std::optional<std::string> typed = AskValue(VarNames(i));
        if (!typed) return false;
        values(i) = *typed;
    }

    std::string text;
    for (int16_t i = 1; i <= VarCount - 1; ++i) {
        // The value as a number text: 007 reads 7, 0.50 reads .5.
        const std::string value = TrimmedText(ToDouble(values(i)));
        text = WithoutHighlight(JoinTokens());
        if (!VarNames(i).empty()) text = Replace(text, VarNames(i), "[(" + value + ")]");
        text = Replace(text, "+1[", "+[");
        text = Replace(text, "-1[", "-[");
        NextStepExplain = "Replace all the [" + VarNames(i) + "]'s in the expression with " + value + " .";
        SplitToTokens(text);
        RecordStep(false, 0, false);
    }
    SplitToTokens(WithoutHighlight(text));
    return true;
}

}  // namespace oz
