/*
 * Implements the shared topic helpers: number reading and number text built on the runtime
 * conversions, and the step writers that fill Steps and StepExplains at StepCount.
 */
#include "topics/TopicFrame.h"

#include "engine/State.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"

namespace oz {

double NumberOf(const std::string& text) {
    return ToDouble(Trim(text));
}

int32_t WholeValue(double value) {
    return ToLong(value);
}
int32_t WholeValue(const std::string& text) {
    return ToLong(NumberOf(text));
}
int16_t WholeValue16(double value) {
    return ToInteger(value);
}
int16_t WholeValue16(const std::string& text) {
    return ToInteger(NumberOf(text));
}

std::string NumText(double value) {
    return PlainText(value);
}
std::string WholeText(int64_t value) {
    return std::to_string(value);
}
std::string RoundedText(double value) {
    return NumText(Round(value, RoundDigits));
}
bool ReadsAsNumber(const std::string& text) {
    return IsNumeric(Trim(text));
}

void AddStep(const std::string& line, const std::string& explain) {
    Steps(StepCount) = line;
    StepExplains(StepCount) = explain;
    // StepCount always points at the next free slot, so pairs stay in the order they were added.
    StepCount = AddInteger(StepCount, 1);
}

void Restate(const std::string& line) {
    AddStep(line, "");
}

void StopWith(const std::string& line, const std::string& explain) {
    AddStep(line, explain);
    DisplaySteps();
}

void StopWithDivisionByZero() {
    StopWith("Division by 0 is not allowed.", "It is impossible to divide any number by 0.");
}

void SetBoxTopicTop(double y) {
    PaperSheet(0).CurrentY = y;
}

std::string FractionMarkup(const std::string& text) {
    // InStr counts from 1 and gives 0 when "/" is absent, so only a text with a bar is wrapped.
    return InStr(text, "/") > 0 ? "#" + text + "#" : text;
}

void FractionParts(const std::string& text, std::string& numerator, std::string& denominator) {
    const long bar = InStr(text, "/");
    if (bar == 0) {
        numerator = "0";
        denominator = "0";
        return;
    }
    // For "3/4" the bar is at 2, so the numerator is the one character before it, "3", and the
    // denominator everything after it, "4".
    numerator = Left(text, bar - 1);
    denominator = Mid(text, bar + 1);
}

}  // namespace oz
