// The typed-input filter: the class test against the topic's mask, the key checker, the append or
// the Backspace, and the typed line laid out and drawn (or returned, for the example generator).
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

constexpr int16_t kBackspace = 8;
constexpr const char* kClosing = "'.  Click the Zazedavaz Ari for details.";
constexpr const char* kSignClosing =
    "'.  Enter a number without using + or -.  Click the Zazedavaz Ari for details.";

// The input class of a character: its bit of InputMask and the opening of its refusal. Bit -1 is
// refused in every topic.
struct KeyClass {
    int bit;
    std::string opening;
    const char* closing = kClosing;
};

KeyClass ClassOf(const std::string& ch) {
    const char c = ch.empty() ? '\0' : ch[0];
    const std::string quoted = "The '" + ch + "'";
    if (c >= '0' && c <= '9') return {0, "Numbers are not allowed in '"};
    if (IsSign(ch)) return {1, quoted + " sign is not allowed in '", kSignClosing};
    if (c == '*') return {2, quoted + " is not allowed in '"};
    if (c == '/') return {3, "The division symbol is not allowed in '"};
    if (c == '^') return {4, "Exponents are not allowed in '"};
    if (c == '(' || c == ')') return {5, quoted + " is not allowed in '"};
    if (c == '=') return {6, quoted + " is not allowed in '"};
    if (IsLetter(ch)) return {7, "Variables are not allowed in '"};
    if (c == '~') return {8, "Square roots (~ ~) are not allowed in '"};
    if (c == '|') return {9, "Absolute Values (|) are not allowed in '"};
    if (c == '.') return {10, "Decimals (.) are not allowed in '"};
    if (c == ',') return {11, "Commas (,) are not allowed in '"};
    if (c == ':') return {12, "Ratios (:) are not allowed in '"};
    if (c == '%') return {13, "Percents (%) are not allowed in '"};
    if (c == '[' || c == '#' || c == ']') return {-1, "This symbol is not allowed in '"};
    // A control key (Ctrl+V, Escape) has no character to show between the quotes.
    if (static_cast<unsigned char>(c) < 32) return {-1, "This key is not allowed in '"};
    return {-1, quoted + " is not allowed in '"};
}

// The typed-input state of the line as it stands, found by typing it again from the start as the
// filter would. Undoing only the erased character is not enough: erasing what closed an exponent,
// a root or a denominator must open it again.
void RetypeLine() {
    const std::string keptError = InputErrorText;
    std::vector<std::string> cells;
    for (int16_t k = 0; k < InputCharCount; ++k) cells.push_back(std::move(InputChars(k)));
    Work.ResetTypedInput();
    for (const std::string& cell : cells) {
        InputToLayout();
        RefreshLayoutString();
        CollectVariables();
        CheckTypedChar(cell);
        InputChars(InputCharCount) = cell;
        ++InputCharCount;
    }
    InputErrorText = keptError;
}

void Erase(bool NoDraw) {
    KeyAccepted = true;
    if (!NoDraw) Controls().SetPencilPicture("pencil2");
    --InputCharCount;
    // An exponent mark never stays at the end of the line without its digit.
    if (InputCharCount > 0 &&
        (InputChars(InputCharCount - 1) == "^" || InputChars(InputCharCount - 1) == "?")) {
        --InputCharCount;
    }
    InputChars.ClearFrom(InputCharCount);
    RetypeLine();
}

}  // namespace

std::string FormFilter(int16_t& KeyAscii, bool NoDraw) {
    std::string ch(1, static_cast<char>(KeyAscii));
    KeyAccepted = false;
    if (InputMask > 0) {
        const KeyClass cls = ClassOf(ch);
        if (cls.bit >= 0 && ((InputMask >> cls.bit) & 1))
            KeyAccepted = true;
        else
            InputErrorText = cls.opening + TopicName + cls.closing;

        if (KeyAscii != kBackspace && KeyAccepted) {
            CollectVariables();
            if (IsLetter(ch) && ch[0] < 'a') ch[0] = static_cast<char>(ch[0] - 'A' + 'a');
            if (!CheckTypedChar(ch)) {
                KeyAccepted = false;
            } else {
                if (!NoDraw) Controls().SetPencilPicture("pencil1");
                InputChars(InputCharCount) = ch;
                ++InputCharCount;
            }
        } else if (KeyAscii == kBackspace) {
            if (InputCharCount > 0) {
                Erase(NoDraw);
            } else {
                InputErrorText = "Problem has already been erased.";
                KeyAccepted = false;
            }
        }
    }
    if (!NoDraw && KeyAccepted) Controls().SetTimerEnabled(Timer::Timer1, true);
    InputToLayout();
    const std::string line = RefreshLayoutString();
    if (NoDraw) return line;
    FPrintLine(line, 0);
    return {};
}

}  // namespace oz::frmPaper
