#include "engine/Layout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/State.h"
#include "engine/Tables.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "platform/Ui.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// EmitLayoutCell's work, inline in the layout pass, which copies most cells through it.
inline void EmitCell(int16_t I) {
    const std::string& cell = LayoutIn(I);
    if (cell.empty()) return;
    CopyCell(Layout(LayoutOutPos), cell);
    LayoutOutPos = static_cast<int16_t>(LayoutOutPos + 4);
}

// Where c stands in a cell: a one-character cell, most of a line, is read without a search call.
std::size_t FindInCell(const std::string& cell, char c) {
    if (cell.size() == 1) return cell[0] == c ? 0 : std::string::npos;
    return cell.find(c);
}

// Moves every cell that holds anything from one table to the same index of the other, which holds
// nothing there, and leaves the first empty. Returns the last index moved to (-1 for none).
long MoveCells(CellTable& from, CellTable& to) {
    long lastMoved = -1;
    for (std::string& cell : from) {
        if (cell.empty()) continue;
        lastMoved = &cell - from.begin();
        to(lastMoved) = std::move(cell);
        cell.clear();
    }
    return lastMoved;
}

// Runs the pass the way both callers always have: again while it reports an unsettled layout.
void RunLayoutPasses() {
    for (int n = 0; n < 21 && !FormatLayoutPass(); ++n) {
    }
}

std::string JoinLayoutCells(long last) {
    return JoinCells(Layout.CellsTo(last));
}

// What the Solve switch reads of a finished pass besides its cells.
struct PassEnd {
    long pos = 0;
    long level = 0;
    long commaCount = 0;
    long startCount = 0;
};

// Whether a point of the cells up to p holds a second comma: "(2,3,4)" has the two commas of two
// points but is no pair of points.
bool PointWithThreeNumbers(long p) {
    const auto& cells = Layout;
    bool comma = false;
    for (long k = 0; k < p; ++k) {
        if (IsChar(cells(k), '(')) {
            comma = false;
        } else if (IsChar(cells(k), ',')) {
            if (comma) return true;
            comma = true;
        }
    }
    return false;
}

// Switches the Solve command for a finished pass from the cells it left in Layout.
void SwitchSolve(const PassEnd& end) {
    const auto& cells = Layout;
    const long p = end.pos;
    const std::string& last = cells(p - 4);
    bool enabled;
    if (TopicId == kTopicMixedToFraction) {
        enabled = p >= 12 && IsNumeric(cells(p - 12)) && IsSign(cells(p - 8)) && IsNumericFraction(last);
    } else if (IsOperator(last) || IsChar(last, '{') || end.level > 0 || InputCharCount == 0 ||
               (IsChar(last, '~') && RootOpen) || IsChar(last, ',') || IsChar(last, '^')) {
        // An exponent mark still waiting for its digit is as unfinished as a trailing operator:
        // worked as it stands, its empty power ends up on whatever the steps make of its base. So is
        // the division sign that a "/" after a fraction becomes: it divides by nothing yet.
        enabled = false;
    } else if ((TopicId == kTopicSolvingEquations || TopicId == kTopicGraphLinearEquation) &&
               (IsChar(last, '=') || !HasEquals)) {
        enabled = false;
    } else if ((TopicId == kTopicPlottingPoint || TopicId == kTopicPointQuadrant ||
                TopicId == kTopicComparingValues) &&
               end.commaCount == 0) {
        enabled = false;
    } else if (TopicId == kTopicLineThroughTwoPoints && (end.commaCount < 2 || PointWithThreeNumbers(p))) {
        enabled = false;
    } else if (TopicId == kTopicRatios && end.startCount < 3) {
        enabled = false;
    } else {
        enabled = AbsCount <= 0;
    }
    if (Hooks().SetSolveEnabled) Hooks().SetSolveEnabled(enabled);
}

// The state of one formatting pass over LayoutIn.
class LayoutPass {
  public:
    void Run();

  private:
    const std::string& In(long i) const { return LayoutIn(std::max(i, 0L)); }
    long Pos() const { return LayoutOutPos; }
    // Where the cell copied last stands in the output. Marks are placed by output position: once a
    // "*" is put in or a cell left out, an input index names another cell.
    int16_t Written() const { return static_cast<int16_t>(Pos() - 4); }
    void Copy(long i) { EmitCell(static_cast<int16_t>(i)); }
    void Mark(long k, char mark) { SetCharCell(Layout(Pos() - k), mark); }
    void CloseRaise(long k) {
        Mark(k, '^');
        expPending_ = false;
    }
    void CloseFraction(long k) {
        Mark(k, '#');
        fracOpen_ = false;
    }
    void CloseRoot(long k) {
        Mark(k, '~');
        rootPending_ = false;
    }
    // Closes a fraction opened at this level (and a raised part inside it) before a new term.
    void CloseFractionAtTerm(const std::string& prev) {
        if (fracOpen_ && level_ == markLevel_) {
            if (!IsChar(prev, '^') && expPending_) CloseRaise(3);
            CloseFraction(2);
        }
    }
    // Closes what a "*" or a bar ends: a fraction of this level, a root and a raised part.
    void CloseBeforeFactor(const std::string& prev) {
        CloseFractionAtTerm(prev);
        if (rootPending_) CloseRoot(2);
        if (expPending_) CloseRaise(2);
    }

    long NumericFraction(long i, const std::string& next);
    void Minus(long i, const std::string& prev);
    void PlusOrEquals(long i, const std::string& prev);
    void CloseParen(long i, const std::string& next);
    void Slash(long i, const std::string& prev);
    void Other(long i, const std::string& c, const std::string& next);
    // The tokens stay as they are during a pass: whether they hold a ")" is looked up once.
    bool TokensHoldParen() {
        if (tokensHoldParen_ < 0) tokensHoldParen_ = TokensHold(')') ? 1 : 0;
        return tokensHoldParen_ == 1;
    }
    void ClosePending();
    void Format(long last, long startCount);

    long level_ = 0;
    Array<int16_t, 0, 10> levelStart_;
    bool fracOpen_ = false;
    long fracLevel_ = 0;
    long fracRootShift_ = 0;
    long lastFracShift_ = 0;
    bool expPending_ = false;
    long markLevel_ = 0;
    bool rootPending_ = false;
    long rootLevel_ = 0;
    Array<bool, 0, 20> fracAtLevel_;
    long commaCount_ = 0;
    bool highlightInDenominator_ = false;
    int tokensHoldParen_ = -1;  // not looked up yet
};

void LayoutPass::Run() {
    // The pass formats Layout in place: its cells move to the input, not copied, and the formatted
    // cells go straight back into it. The input cells it fills, four apart, are emptied however it
    // ends, so the next pass starts from empty ones.
    long j = 4;
    struct EmptyInput {
        const long& next;
        ~EmptyInput() {
            for (long k = 4; k < next; k += 4) LayoutIn(k).clear();
        }
    } emptyInput{j};
    // The cells up to one past the count are gathered; every cell is left empty.
    const long gatherTo = LayoutCount + 1;
    for (std::string& cell : Layout) {
        if (cell.empty()) continue;
        if (&cell - Layout.begin() <= gatherTo) {
            LayoutIn(j) = std::move(cell);
            j += 4;
        }
        cell.clear();
    }
    if (gatherTo > Layout.Upper()) Raise(kSubscriptOutOfRange);
    const long startCount = LayoutCount;
    // A pass that raises leaves what it had formatted in LayoutOut, and the next pass formats over
    // it: the line after a raised one shows what both passes wrote.
    const long leftOver = MoveCells(LayoutOut, Layout);
    try {
        Format(j, startCount);
    } catch (...) {
        MoveCells(Layout, LayoutOut);
        throw;
    }
    // The pass keeps its output up to 20 cells past the next symbol position and checks that reach;
    // it wrote nothing past its position, but a left-over cell may lie further on.
    const long reach = Pos() + 20;
    Layout.ClearRange(reach + 1, leftOver);
    if (reach > Layout.Upper()) Raise(kSubscriptOutOfRange);
    LayoutCount = static_cast<int16_t>(Pos());
}

// Formats the cells gathered in LayoutIn up to `last` into Layout and switches Solve.
void LayoutPass::Format(long last, long startCount) {
    levelStart_(0) = 0;
    level_ = 0;
    LayoutOutPos = 4;
    const CellTable& in = LayoutIn;
    for (long i = 4; i <= last; i += 4) {
        const std::string& c = in(i);
        const std::string& prev = In(i - 4);
        const std::string& next = in(i + 4);
        if (c.size() != 1) {
            if (IsNumericFraction(c)) {
                i = NumericFraction(i, next);
            } else if (IsNumeric(c)) {
                Copy(i);
            } else if (!c.empty()) {
                Other(i, c, next);
            }
            continue;
        }
        // Most cells are one character: one switch on it in place of a test per kind.
        switch (c[0]) {
            case '^':
            case '?':
                SetCharCell(Layout(Pos()), '^');
                LayoutOutPos += 4;
                markLevel_ = level_;
                expPending_ = true;
                break;
            case '-':
                Minus(i, prev);
                break;
            case '+':
            case '=':
                PlusOrEquals(i, prev);
                break;
            case '~':
                rootPending_ = true;
                rootLevel_ = level_;
                if (expPending_) CloseRaise(2);
                Copy(i);
                levelStart_(level_) = Written();
                fracAtLevel_(level_) = fracOpen_;
                break;
            case '(':
                if (!IsChar(Layout(Pos() - 4), '/')) CloseFractionAtTerm(prev);
                if (rootPending_ && !IsChar(prev, '~')) CloseRoot(2);
                if (expPending_) CloseRaise(3);
                Copy(i);
                ++level_;
                levelStart_(level_) = Written();
                fracAtLevel_(level_) = fracOpen_;
                break;
            case ')':
                CloseParen(i, next);
                break;
            case '/':
                Slash(i, prev);
                break;
            case '#':
                Copy(i);
                break;
            case '*':
                CloseBeforeFactor(prev);
                Copy(i);
                levelStart_(level_) = Written();
                break;
            case '[':
            case ']':
                if (expPending_) CloseRaise(2);
                if (IsChar(prev, '/') && c[0] == '[') highlightInDenominator_ = true;
                if (fracOpen_ && !highlightInDenominator_) CloseFraction(2);
                Copy(i);
                break;
            case '|':
                CloseBeforeFactor(prev);
                Copy(i);
                levelStart_(level_) = static_cast<int16_t>(Written() + 1);
                break;
            default:
                // A digit other than 1 is copied, and outside a raised part so is any cell but a 1
                // (a power or a root's index) or a comma (counted): what Other would do with it.
                if ((c[0] >= '0' && c[0] <= '9' && c[0] != '1') ||
                    (!expPending_ && c[0] != '1' && c[0] != ',')) {
                    Copy(i);
                } else {
                    Other(i, c, next);
                }
        }
    }
    SwitchSolve({Pos(), level_, commaCount_, startCount});
    ClosePending();
}

// A numeric fraction such as 3/4 stands alone as #3/4#. Letters right after it (a step such as
// 3/45x, never typed) belong to its denominator, so they go inside the fraction with any exponent.
// Returns the index of the last cell handled.
long LayoutPass::NumericFraction(long i, const std::string& next) {
    if (fracOpen_) {
        Copy(i);
        return i;
    }
    Mark(2, '#');
    Copy(i);
    if (!IsLetter(next)) {
        Mark(2, '#');
        return i;
    }
    bool raised = false;
    long k = i + 4;
    for (;; k += 4) {
        const std::string& cell = LayoutIn(k);
        if (IsLetter(cell) || (raised && IsNumberCell(cell))) {
            Copy(k);
        } else if (IsChar(cell, '^') && !raised) {
            Copy(k);
            raised = true;
        } else {
            break;
        }
    }
    if (raised) Mark(3, '^');
    Mark(2, '#');
    return k - 4;
}

void LayoutPass::Minus(long i, const std::string& prev) {
    if (!IsChar(prev, '^') && expPending_ && level_ == markLevel_) CloseRaise(3);
    if (fracOpen_ && level_ == fracLevel_ && !expPending_) {
        Mark(1 + fracRootShift_, '#');
        fracOpen_ = false;
        lastFracShift_ = fracRootShift_ == 0 ? 1 : 0;
    }
    if (rootPending_ && level_ == rootLevel_) CloseRoot(1 + lastFracShift_);
    if (!expPending_) levelStart_(level_) = static_cast<int16_t>(Pos());
    Copy(i);
    highlightInDenominator_ = false;
}

void LayoutPass::PlusOrEquals(long i, const std::string& prev) {
    highlightInDenominator_ = false;
    CloseFractionAtTerm(prev);
    if (!IsChar(prev, '^') && expPending_ && level_ == markLevel_) {
        CloseRaise(2);
    } else if (rootPending_ && level_ == rootLevel_) {
        CloseRoot(2);
    }
    levelStart_(level_) = static_cast<int16_t>(Pos());
    Copy(i);
}

void LayoutPass::CloseParen(long i, const std::string& next) {
    if (expPending_) CloseRaise(3);
    if (rootPending_ && level_ == rootLevel_) CloseRoot(2);
    bool written = false;
    if (fracAtLevel_(level_) && IsChar(next, '(') && fracOpen_) {
        // A fraction ending at ")(" multiplies the next group.
        Copy(i);
        CloseFraction(2);
        SetCharCell(Layout(Pos()), '*');
        LayoutOutPos += 4;
        levelStart_(level_) = Written();
        written = true;
    }
    if (fracAtLevel_(level_) && fracOpen_) {
        Copy(i);
        CloseFraction(2);
        fracAtLevel_(level_) = false;
        written = true;
    }
    if (!fracAtLevel_(level_) && fracOpen_) {
        Mark(1, '#');
        fracOpen_ = false;
    }
    if (!written) Copy(i);
    --level_;
}

void LayoutPass::Slash(long i, const std::string& prev) {
    if (TopicId != kTopicFractionArithmetic || TokensHoldParen()) {
        if (expPending_ && level_ == markLevel_) CloseRaise(2);
        Copy(i);
        if (!fracOpen_) {
            fracLevel_ = level_;
            markLevel_ = level_;
            // The fraction opens after the symbol that started the term.
            SetCharCell(Layout(levelStart_(level_) + 2), '#');
            fracOpen_ = true;
            fracRootShift_ = rootPending_ ? 0 : 1;
        }
        // The numerator keeps no fraction marks of its own.
        for (long k = Pos(); k >= levelStart_(static_cast<long>(fracLevel_)) + 4; --k)
            std::erase(Layout(k), '#');
        return;
    }
    // Fraction arithmetic: "/" between two fractions is the division sign.
    if (IsNumericFraction(prev)) {
        CloseFraction(2);
        SetCharCell(Layout(Pos()), '{');
        LayoutOutPos += 4;
        return;
    }
    Copy(i);
    SetCharCell(Layout(Pos() - 10), '#');
    fracOpen_ = true;
}

void LayoutPass::Other(long i, const std::string& c, const std::string& next) {
    if (IsChar(c, ',')) ++commaCount_;
    bool copied = false;
    if (expPending_) {
        // A one-digit exponent 1 closes at once; anything else ends the raised part before itself.
        if (IsChar(c, '1')) {
            Copy(i);
            copied = true;
        }
        CloseRaise(2);
    }
    if (!copied && !(IsChar(c, '1') && IsChar(next, '~'))) Copy(i);
}

void LayoutPass::ClosePending() {
    const long p = Pos();
    if (expPending_) {
        if (IsChar(Layout(p - 4), '^')) {
            Layout(p - 2) = "?^";
        } else {
            SetCharCell(Layout(p - 3), '^');
        }
    }
    long shift = lastFracShift_;
    if (fracOpen_) {
        SetCharCell(Layout(p - 1 - fracRootShift_), '#');
        shift = fracRootShift_ == 0 ? 1 : 0;
    }
    if (rootPending_) SetCharCell(Layout(p - 1 - shift), '~');
}

}  // namespace

void EmitLayoutCell(int16_t I) {
    EmitCell(I);
}

std::string JoinLayout() {
    return JoinLayoutCells(LayoutCount);
}

bool FormatLayoutPass() {
    LayoutPass pass;
    pass.Run();
    return true;
}

namespace {

// TokensToLayout's cells one by one into Layout from cell 1, as a pass gathers them.
struct IntoLayout {
    long w = 1;  // where the next cell goes
    void Copy(const std::string& cell) { CopyCell(Layout(w++), cell); }
    void Put(const std::string& cell) { Layout(w++) = cell; }
    void DropLast() {
        --w;
        Layout(w).clear();
    }
    const std::string& Last() { return Layout(w - 1); }
};

// Lays the tokens out, one cell each, a "~" inside a token splitting it in three, a power of 1 and
// a "+" that leads a part left out.
void LayTokensOut(IntoLayout& into) {
    long bars = 0;
    const TokenTable& tokens = Tokens;
    const long layTo = TokenCount + 1;
    for (long i = 0; i <= layTo; ++i) {
        const std::string& t = tokens(i);
        if (IsChar(t, '|')) ++bars;
        if (t.empty()) continue;
        if (IsChar(t, '1')) {
            if (IsChar(tokens(std::max(i - 1, 0L)), '^')) {
                // A power of 1 disappears together with its "^".
                into.DropLast();
            } else if (!IsLetter(tokens(i + 1))) {
                into.Copy(t);
            }
        } else if (IsChar(t, '+')) {
            const std::string& before = into.Last();
            const bool leading = IsChar(before, '=') || i == 1 || IsChar(before, '(') ||
                                 (IsChar(before, '|') && bars % 2 == 1);
            if (!leading) into.Copy(t);
        } else if (const auto tilde = FindInCell(t, '~'); tilde != std::string::npos) {
            const auto second = t.find('~', tilde + 1);
            into.Put(t.substr(0, tilde));
            into.Put("~");
            into.Put(
                t.substr(tilde + 1, second == std::string::npos ? std::string::npos : second - tilde - 1));
        } else {
            into.Copy(t);
        }
    }
}

}  // namespace

std::string TokensToLayout() {
    // The clear reaches 300 cells past the last line's count: a count within 300 cells of the
    // table's end raises.
    Layout.ClearFrom(0);
    if (LayoutCount + 300 > Layout.Upper()) Raise(kSubscriptOutOfRange);
    IntoLayout into;
    LayTokensOut(into);
    LayoutCount = static_cast<int16_t>(into.w);
    RunLayoutPasses();
    return JoinLayoutCells(LayoutCount);
}

std::string RefreshLayoutString() {
    RunLayoutPasses();
    return JoinLayoutCells(LayoutCount + 1);
}

}  // namespace oz
