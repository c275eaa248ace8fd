// Example problems, handed to the workspace or to the practice test: each topic's rule from its
// row (workspace/TopicWork.cpp), the box values the rules fill, and the random walks of keys
// through the key filter.
#include "workspace/Examples.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Random.h"
#include "workspace/Boxes.h"
#include "workspace/ExampleParts.h"
#include "workspace/NewProblem.h"
#include "workspace/TestLines.h"
#include "workspace/TopicWork.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

// The height on the first sheet at which a freshly started typed line begins.
constexpr double kTypedLineY = 81;

using examples::R;

// True only for a cell holding exactly one character from 0 to 9.
bool IsDigitCell(const std::string& s) {
    return s.size() == 1 && s[0] >= '0' && s[0] <= '9';
}

// The walks' moves share the typing of one key and the look at the line.
struct Walk {
    int16_t topic;
    // The line as the filter last returned it, which becomes the walk's result.
    std::string text;

    // These read the problem's shared input cells rather than text; Last is empty while no cell is
    // filled.
    static int16_t Count() { return InputCharCount; }
    static std::string Last() { return InputCharCount > 0 ? InputChars(InputCharCount - 1) : std::string(); }
    static bool LastIsDigit() { return IsDigitCell(Last()); }

    // Each key goes through FormFilter as if typed, so the topic's key rules may refuse it and
    // leave the cells unchanged.
    void Type(char key) {
        int16_t ascii = static_cast<unsigned char>(key);
        text = FormFilter(ascii, true);
    }
    // Types one of the digits 2 to 9.
    void TypeDigit() { Type(static_cast<char>(R(8) + '2')); }

    void EquationMove() {
        // The first move is always a digit or a letter (x or y), since an empty line draws only
        // moves 0 and 1.
        const int move = Count() == 0 ? R(2) : R(4);
        if (move == 0) {
            if (!LastIsDigit()) TypeDigit();
        } else if (move == 1) {
            if (!IsLetter(Last())) Type(static_cast<char>(R(2) + 'x'));
        } else if (move == 2) {
            // An operator never follows another operator, and a plus never follows "=".
            if (IsOperator(Last())) return;
            switch (R(4)) {
                case 0:
                    Type('*');
                    break;
                case 1:
                    if (Last() != "=") Type('+');
                    break;
                case 2:
                    Type('-');
                    break;
                default:
                    Type('/');
                    break;
            }
        } else if (R(4) == 1 && !HasEquals) {
            Type('=');
        }
    }
    bool EquationDone(int target) const {
        // The line must end on a letter or digit, contain "=", and reach the target cell count.
        return Count() > 0 && (IsLetter(Last()) || LastIsDigit()) && HasEquals && Count() >= target;
    }

    void PolynomialMove() {
        const int move = Count() == 0 ? R(2) : R(3);
        if (move == 0) {
            if (Count() == 0)
                TypeDigit();
            else if (Last() == "^")
                Type('2');
            else if (!LastIsDigit())
                TypeDigit();
        } else if (move == 1) {
            // Complex arithmetic gets no letters; other topics get x, y or z.
            if (topic != kTopicComplexArithmetic && !IsLetter(Last())) Type(static_cast<char>(R(3) + 'x'));
        } else {
            if (Last() == "^" || IsOperator(Last())) return;
            int o = R(7);
            // Inside an open parenthesis, one move in four is forced to close it. Parentheses only
            // ever open at depth 0, so they never nest.
            if (ParenDepth == 1 && R(4) == 1) o = 5;
            switch (o) {
                case 0:
                    Type('*');
                    break;
                case 1:
                    Type('+');
                    break;
                case 2:
                    Type('-');
                    break;
                case 3:
                    Type('/');
                    break;
                case 4:
                    if (ParenDepth == 0) Type('(');
                    break;
                case 5:
                    if (ParenDepth == 1) Type(')');
                    break;
                default:
                    Type('^');
                    break;
            }
        }
    }
    bool PolynomialDone(int target) const {
        return Count() > 0 && (LastIsDigit() || IsLetter(Last()) || Last() == ")") && ParenDepth == 0 &&
               Count() >= target;
    }

    void ArithmeticMove() {
        // Absolute values always opens with "|". Every other walk picks among the three moves at
        // random.
        const int move = topic == kTopicAbsoluteValues && Count() == 0 ? 2 : R(3);
        if (move == 0) {
            // Roots typed as digit, "~", digit in a single move, and only when the last cell is
            // not a digit.
            if (topic == kTopicRoots) {
                if (LastIsDigit()) return;
                TypeDigit();
                Type('~');
                TypeDigit();
            } else if (Last() == "^") {
                Type(static_cast<char>(R(2) + '2'));
            } else if (!LastIsDigit()) {
                TypeDigit();
                // In the exponents topic each new digit is followed at once by "^".
                if (topic == kTopicExponents) Type('^');
            }
        } else if (move == 1) {
            if (Count() == 0 || IsOperator(Last())) return;
            switch (R(3)) {
                case 0:
                    // No times or plus right after "|", and no minus right after "^".
                    if (Last() != "|") Type('*');
                    break;
                case 1:
                    if (Last() != "|") Type('+');
                    break;
                default:
                    if (Last() != "^") Type('-');
                    break;
            }
        } else if (Count() == 0 || LastIsDigit()) {
            Type('|');
        }
    }
    bool ArithmeticDone(int target) const {
        // Ends only on a digit, with AbsCount at zero and at least target cells.
        return Count() > 0 && LastIsDigit() && AbsCount == 0 && Count() >= target;
    }
};

WalkKind KindOf(int16_t topic) {
    const TopicWork* work = FindTopicWork(topic);
    // Topics without a row count as having no walk.
    return work != nullptr ? work->walk : WalkKind::None;
}

}  // namespace

// Each capital letter is given a single digit for the whole text, so "A+A=B" keeps both A's equal.
// Lowercase letters and other characters stay as they are.
std::string create_example(const std::string& Template) {
    std::string text = Template;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const char digit = static_cast<char>('0' + RandInt2to9());
        for (char& c : text)
            if (c == letter) c = digit;
    }
    return text;
}

bool IsWalkTopic(int16_t Topic) {
    return KindOf(Topic) != WalkKind::None;
}

WalkResult RandomWalk(int16_t Topic, int16_t Complex) {
    const WalkKind kind = KindOf(Topic);
    // Complex 0 gives targets of 5 cells for arithmetic and 9 for the others; Complex 1 gives 10
    // and 11.
    const int target = kind == WalkKind::Arithmetic ? 5 * Complex + 5 : 2 * Complex + 9;
    Walk walk{Topic, {}};
    WalkResult result;
    // The walk types into an empty line: the working problem starts over, the step store is kept.
    ClearProblem(false);
    StirFromClock();
    auto done = [&] {
        switch (kind) {
            case WalkKind::Equation:
                return walk.EquationDone(target);
            case WalkKind::Polynomial:
                return walk.PolynomialDone(target);
            case WalkKind::Arithmetic:
                return walk.ArithmeticDone(target);
            default:
                // A topic with no walk is already done, so its result has an empty text and no
                // moves.
                return true;
        }
    };
    for (;;) {
        if (done()) break;
        // After kWalkMoves moves the line is cleared and the walk starts again. After
        // kWalkRestarts restarts it gives up, returning whatever text it last had.
        if (result.moves == kWalkMoves) {
            // The key rules of the topic in force never let this line close.
            if (result.restarts == kWalkRestarts) {
                result.gaveUp = true;
                break;
            }
            ++result.restarts;
            result.moves = 0;
            ClearProblem(false);
            walk.text.clear();
        }
        ++result.moves;
        if (kind == WalkKind::Equation)
            walk.EquationMove();
        else if (kind == WalkKind::Polynomial)
            walk.PolynomialMove();
        else
            walk.ArithmeticMove();
    }
    // The problem is typed again from an empty line.
    ClearProblem(false);
    // Only the text survives: the cells it was typed into were cleared just above.
    result.text = walk.text;
    return result;
}

void ExampleRequest::FillBoxes() {
    // Each value slot gets one random digit, or two for a complex example. The number of slots
    // comes from values_, whose size is set when the request is made.
    for (int box = 1; box <= static_cast<int>(values_.size()); ++box) {
        std::string text = examples::Digit();
        if (complex == kComplexExample) text += examples::Digit();
        SetBox(box, text);
    }
}

std::string ExampleRequest::Box(int box) const {
    // Boxes are numbered from 1. List mode reads the request's own values; otherwise it reads the
    // on-screen box.
    return toList ? values_.at(static_cast<size_t>(box - 1)) : BoxText(static_cast<int16_t>(box));
}

void ExampleRequest::SetBox(int box, const std::string& text) {
    if (toList)
        values_.at(static_cast<size_t>(box - 1)) = text;
    else
        SetBoxText(static_cast<int16_t>(box), text);
}

void ExampleRequest::Unknown(int box) {
    // The unknown shows as "?" in a test line, but stays empty on screen so the ready checks see
    // exactly one empty box.
    SetBox(box, toList ? "?" : "");
}

std::string ExampleText(int16_t Topic, bool ToList, int16_t Complex) {
    // Walk topics never reach their row's example rule.
    if (IsWalkTopic(Topic)) return RandomWalk(Topic, Complex).text;
    const TopicWork* work = FindTopicWork(Topic);
    ExampleRequest request(ToList, Complex);
    // Only box topics get random box values before the rule runs; typed topics build their text in
    // the rule alone.
    if (!IsTypedTopic(Topic)) request.FillBoxes();
    // A topic with no row or no example rule gives empty text.
    std::string text = work != nullptr && work->example != nullptr ? work->example(request) : std::string();
    // An example's boxes keep their resting width: its values are short enough to show whole in it.
    if (!ToList && !IsTypedTopic(Topic))
        for (int16_t box = 1; box <= 6; ++box) Controls().SetBoxWidth(box, BoxWidth(0));
    return text;
}

void GenerateExample(int16_t Topic, bool ToList, int16_t Complex) {
    // Makes the text first, then either lists it or types and solves it.
    ExampleChop(ExampleText(Topic, ToList, Complex), ToList);
}

void ExampleChop(const std::string& Text, bool ToList) {
    if (ToList) {
        // Numbers the test line one past the problems listed so far and appends TestSuffix.
        TestLines(TestLineCount) = std::to_string(TestProblemNo + 1) + ") " + Text + TestSuffix;
        ++TestLineCount;
        ++TestProblemNo;
        return;
    }
    // Retypes the example into the workspace, then solves it at once.
    RetypeProblem(Text);
    compute_Click();
}

// Returns whether every character of the text was accepted. Box topics have no line to type into
// and return true at once.
bool RetypeProblem(const std::string& Text) {
    if (!IsTypedTopic(TopicId)) return true;
    // A text longer than the typed problem's cells (only a file's) is retyped no further, so that
    // no run of refused keys keeps the window busy.
    const std::size_t keys = std::min(Text.size(), InputTable::kSize);
    // Any text cut short by the cell limit already counts as not whole.
    bool whole = keys == Text.size();
    for (std::size_t i = 0; i < keys; ++i) {
        // The key handler drops every key past the paper's edge: the rest of the text is lost.
        if (LineFull()) return false;
        int16_t key = static_cast<unsigned char>(Text[i]);
        Form_KeyPress(key);
        // A refused key leaves the line as it was; an accepted one shows at once.
        if (KeyAccepted)
            Controls().RepaintNow();
        else
            whole = false;
    }
    return whole;
}

void example_Click() {
    // Sheets up to the last one in use, but below kSheetCount, are hidden and cleared before the
    // example is typed onto sheet 0.
    const int16_t lastPage = PaperPage;
    // A line left at the right edge would drop every key of the example.
    StartNewProblem();
    clearInput();
    Desk().SetNextStepVisible(0, false);
    for (int page = 1; page <= lastPage && page < PaperHooks::kSheetCount; ++page) {
        Controls().SetSheetVisible(page, false);
        Desk().SetNextStepVisible(page, false);
        Desk().Sheet(page).Cls();
    }
    PaperPage = 0;
    Desk().Sheet(0).CurrentY = kTypedLineY;
    // Input is re-enabled before the example is generated, so the retyped keys go into the cleared
    // line.
    InputEnabled = true;
    GenerateExample(TopicId, false, ComplexExamples ? kComplexExample : kSimpleExample);
}

}  // namespace oz::frmPaper
