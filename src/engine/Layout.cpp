#include "engine/Layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <span>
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

// The Layout cells a pass wrote, one bit a cell, from the empty Layout it starts with: the line is
// joined, and Layout cleared for the next line, from those cells alone, not from every cell up to
// the end of the line, three in four of which stand empty between two symbols.
class WrittenCells {
  public:
    void Start() {
        bits_.fill(0);
        known_ = true;
    }
    void Forget() { known_ = false; }
    bool Known() const { return known_; }
    void Note(long k) { bits_[static_cast<std::size_t>(k >> 6)] |= uint64_t{1} << (k & 63); }
    // How many cells up to `last` were written.
    std::size_t Count(long last) const {
        std::size_t n = 0;
        ForWords(last, [&](long, uint64_t bits) { n += static_cast<std::size_t>(std::popcount(bits)); });
        return n;
    }
    // Hands each cell written, up to `last`, to visit(index), from the first on.
    template <class F>
    void ForEach(long last, F&& visit) const {
        ForWords(last, [&](long w, uint64_t bits) {
            for (; bits != 0; bits &= bits - 1) visit(w * 64 + std::countr_zero(bits));
        });
    }

  private:
    // Hands each word of bits up to `last` to visit(word index, bits), none past `last` set.
    template <class F>
    void ForWords(long last, F&& visit) const {
        for (long w = 0; w <= last >> 6; ++w) {
            uint64_t bits = bits_[static_cast<std::size_t>(w)];
            if (w == last >> 6) bits &= (uint64_t{2} << (last & 63)) - 1;
            visit(w, bits);
        }
    }

    std::array<uint64_t, (LayoutTable::Upper() + 64) / 64> bits_{};
    bool known_ = false;
};
WrittenCells written;

// Cell k of Layout handed out for the pass to write.
CellText& Out(long k) {
    CellText& cell = Layout(k);
    written.Note(k);
    return cell;
}

// EmitLayoutCell's work, inline in the layout pass, which copies most cells through it.
inline void EmitCell(int16_t I) {
    const CellText& cell = std::as_const(LayoutIn)(I);
    if (cell.empty()) return;
    CopyCell(Out(LayoutOutPos), cell);
    LayoutOutPos = static_cast<int16_t>(LayoutOutPos + 4);
}

// Where c stands in a cell: a one-character cell, most of a line, is read without a search call.
std::size_t FindInCell(const std::string& cell, char c) {
    if (cell.size() == 1) return cell[0] == c ? 0 : std::string::npos;
    return cell.find(c);
}

// Moves every cell that holds anything from one table to the same index of the other, which holds
// nothing there, and leaves the first empty.
template <class From, class To>
void MoveCells(From& from, To& to) {
    from.TakeAll([&](long k, CellText& cell) {
        if (!cell.empty()) to(k) = std::move(cell);
    });
}

// Runs the pass the way both callers always have: again while it reports an unsettled layout.
void RunLayoutPasses() {
    for (int n = 0; n < 21 && !FormatLayoutPass(); ++n) {
    }
}

std::string JoinLayoutCells(long last) {
    // Read only: the table's used part stays as it is.
    return JoinCells(std::as_const(Layout).CellsTo(last));
}

// JoinLayoutCells for a Layout that holds nothing but the cells the pass wrote.
std::string JoinWrittenCells(long last) {
    const auto cells = std::as_const(Layout).CellsTo(last);
    return JoinEachCell(written.Count(last), [&](auto visit) {
        written.ForEach(last, [&](long k) { visit(cells[static_cast<std::size_t>(k)]); });
    });
}

// What the Solve switch reads of a finished pass besides its cells.
struct PassEnd {
    long pos = 0;
    long level = 0;
    long commaCount = 0;
    long startCount = 0;
};

// Switches the Solve command for a finished pass from the cells it left in Layout.
void SwitchSolve(const PassEnd& end) {
    const auto& cells = std::as_const(Layout);
    const long p = end.pos;
    const CellText& last = cells(p - 4);
    bool enabled;
    if (TopicId == kTopicMixedToFraction) {
        enabled =
            p >= 12 && IsNumeric(cells(p - 12).str()) && IsSign(cells(p - 8)) && IsNumericFraction(last);
    } else if (IsOperator(last) || end.level > 0 || InputCharCount == 0 || (IsChar(last, '~') && RootOpen) ||
               IsChar(last, ',') || IsChar(last, '^')) {
        // An exponent mark still waiting for its digit is as unfinished as a trailing operator:
        // worked as it stands, its empty power ends up on whatever the steps make of its base.
        enabled = false;
    } else if ((TopicId == kTopicSolvingEquations || TopicId == kTopicGraphLinearEquation) &&
               (IsChar(last, '=') || !HasEquals)) {
        enabled = false;
    } else if ((TopicId == kTopicPlottingPoint || TopicId == kTopicPointQuadrant ||
                TopicId == kTopicComparingValues) &&
               end.commaCount == 0) {
        enabled = false;
    } else if (TopicId == kTopicLineThroughTwoPoints && end.commaCount < 2) {
        enabled = false;
    } else if (TopicId == kTopicRatios && end.startCount < 3) {
        enabled = false;
    } else {
        enabled = AbsCount <= 0;
    }
    if (Hooks().SetSolveEnabled) Hooks().SetSolveEnabled(enabled);
}

// The line TokensToLayout laid out last, kept while no other pass has run: most steps record a
// line their step left as it was, and the same tokens give the same cells.
// Tokens kept as one text, each followed by a '\0' (which no token holds): a line is kept and
// compared again without a string per token. The text is a vector of characters: its appends are
// inlined where a string's are calls.
class KeptCells {
  public:
    // Where the cells being kept have got to: held by the walk that keeps them, apart from the
    // kept text, so that its counts stay out of memory.
    struct Cursor {
        char* out;
        std::size_t left;  // cells still to come
        std::size_t n = 0;
    };
    // Keeps the `count` cells that Add is given next in place of the kept ones. The room is two
    // characters a cell, a character and its end mark as most cells need; a longer cell makes room
    // for itself and for two characters each cell after it.
    Cursor Start(std::size_t count) {
        text_.resize(count * 2);
        return {text_.data(), count};
    }
    void Add(Cursor& at, const std::string& cell) {
        --at.left;
        if (cell.size() > 1) {
            const std::size_t room = at.n + cell.size() + 1 + at.left * 2;
            if (room > text_.size()) {
                text_.resize(room);
                at.out = text_.data();
            }
            std::memcpy(at.out + at.n, cell.data(), cell.size());
        } else {
            at.out[at.n] = cell[0];  // the end mark of an empty cell, written over next
        }
        at.n += cell.size();
        at.out[at.n++] = '\0';
    }
    void Finish(const Cursor& at) { text_.resize(at.n); }

    // Goes through the kept cells from the first on.
    class Reader {
      public:
        explicit Reader(const std::vector<char>& text) : at_(text.data()), end_(text.data() + text.size()) {}
        // The next kept cell is `cell`; the reader moves past it.
        bool Next(const std::string& cell) {
            const std::size_t n = cell.size();
            if (static_cast<std::size_t>(end_ - at_) <= n || at_[n] != '\0' ||
                (n == 1 ? at_[0] != cell[0] : cell.compare(0, n, at_, n) != 0)) {
                return false;
            }
            at_ += n + 1;
            return true;
        }
        bool AtEnd() const { return at_ == end_; }

      private:
        const char* at_;
        const char* end_;
    };
    Reader Read() const { return Reader(text_); }

  private:
    std::vector<char> text_;
};

struct LaidOutLine {
    bool valid = false;
    int16_t topic = 0;
    int16_t tokenCount = 0;
    KeptCells tokens;  // every token cell the layout reads
    // The cells were the ones the step recorder's parse number `parse` left.
    bool parsed = false;
    uint32_t parse = 0;
    PassEnd end;
    std::string line;
    long joinedTo = 0;  // the LayoutCount the line was joined up to
};
LaidOutLine lastLine;
PassEnd lastPassEnd;

// The cells the line was laid out from are the ones the recorder's last parse left, where no cell
// has been written since it left them.
void NoteParse() {
    lastLine.parsed = !Tokens.Touched(kParsedCellsWatch);
    lastLine.parse = RecorderParses;
}

// The tokens are the last line's, and Layout holds what its pass left: no cell of it has been
// handed out for writing since.
bool SameAsLastLine(long tokensTo) {
    if (!lastLine.valid || lastLine.topic != TopicId || lastLine.tokenCount != TokenCount ||
        Layout.Touched()) {
        return false;
    }
    // The recorder left the same cells again (a line it parsed once and recorded again).
    if (lastLine.parsed && !Tokens.Touched(kParsedCellsWatch) && lastLine.parse == RecorderParses)
        return true;
    auto keptTokens = lastLine.tokens.Read();
    for (const std::string& t : Tokens.CellsTo(tokensTo)) {
        if (!keptTokens.Next(t)) return false;
    }
    if (!keptTokens.AtEnd()) return false;
    NoteParse();
    return true;
}

// Joins the cells the pass just left into the step line, as JoinLayoutCells does up to LayoutCount,
// and keeps it with the tokens it came from, which LayTokensOut kept as it read them.
const std::string& JoinAndRememberLine() {
    lastLine.line = written.Known() ? JoinWrittenCells(LayoutCount) : JoinLayoutCells(LayoutCount);
    lastLine.joinedTo = LayoutCount;
    lastLine.topic = TopicId;
    lastLine.tokenCount = TokenCount;
    NoteParse();
    lastLine.end = lastPassEnd;
    lastLine.valid = true;
    Layout.MarkUntouched();
    return lastLine.line;
}

// The state of one formatting pass over LayoutIn.
class LayoutPass {
  public:
    void Run();
    // The pass over cells put in LayoutIn up to `last` as Run gathers them, with Layout empty.
    void RunGathered(long last);

  private:
    const CellText& In(long i) const { return std::as_const(LayoutIn)(std::max(i, 0L)); }
    long Pos() const { return LayoutOutPos; }
    // Where the cell copied last stands in the output. Marks are placed by output position: once a
    // "*" is put in or a cell left out, an input index names another cell.
    int16_t Written() const { return static_cast<int16_t>(Pos() - 4); }
    void Copy(long i) { EmitCell(static_cast<int16_t>(i)); }
    void Mark(long k, char mark) { SetCharCell(Out(Pos() - k), mark); }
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
    void CloseFractionAtTerm(const CellText& prev) {
        if (fracOpen_ && level_ == markLevel_) {
            if (!IsChar(prev, '^') && expPending_) CloseRaise(3);
            CloseFraction(2);
        }
    }
    // Closes what a "*" or a bar ends: a fraction of this level, a root and a raised part.
    void CloseBeforeFactor(const CellText& prev) {
        CloseFractionAtTerm(prev);
        if (rootPending_) CloseRoot(2);
        if (expPending_) CloseRaise(2);
    }

    long NumericFraction(long i, const CellText& next);
    void Minus(long i, const CellText& prev);
    void PlusOrEquals(long i, const CellText& prev);
    void CloseParen(long i, const CellText& next);
    void Slash(long i, const CellText& prev);
    void Other(long i, const CellText& c, const CellText& next);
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
    LayoutIn.Clear();
    // The pass formats Layout in place: its cells move to the input, not copied, and the formatted
    // cells go straight back into it.
    long j = 4;
    const long gatherTo = LayoutCount + 1;
    Layout.TakeAll([&](long k, CellText& cell) {
        if (k > gatherTo || cell.empty()) return;
        LayoutIn(j) = std::move(cell);
        j += 4;
    });
    if (gatherTo > Layout.Upper()) Raise(kSubscriptOutOfRange);
    RunGathered(j);
}

void LayoutPass::RunGathered(long last) {
    lastLine.valid = false;
    const long startCount = LayoutCount;
    // Layout is empty here: the pass's own writes are all it will hold.
    written.Start();
    // A pass that raises leaves what it had formatted in LayoutOut, and the next pass formats over
    // it: the line after a raised one shows what the two left, as it always has.
    if (LayoutOut.LastUsed() >= 0) written.Forget();
    MoveCells(LayoutOut, Layout);
    try {
        Format(last, startCount);
    } catch (...) {
        written.Forget();
        MoveCells(Layout, LayoutOut);
        throw;
    }
    // The pass keeps its output up to 20 cells past the next symbol position and checks that reach.
    const long reach = Pos() + 20;
    Layout.ClearFrom(reach + 1);
    if (reach > Layout.Upper()) Raise(kSubscriptOutOfRange);
    // Only the gather writes LayoutIn, four cells apart.
    LayoutIn.ClearEvery(4, 4, last - 4);
    LayoutCount = static_cast<int16_t>(Pos());
}

// What Format's switch does by default with a one-character cell: a digit other than 1 is always
// copied, and any other character it has no case for but a 1 or a comma outside a raised part.
enum class CopiedChar : uint8_t { kNo, kOutsideRaise, kAlways };
constexpr auto kCopiedChars = [] {
    std::array<CopiedChar, 256> kinds{};
    for (int c = 0; c < 256; ++c) kinds[static_cast<std::size_t>(c)] = CopiedChar::kOutsideRaise;
    for (const char c : std::string_view("^?-+=~()/#*[]|1,"))
        kinds[static_cast<unsigned char>(c)] = CopiedChar::kNo;
    for (char c = '0'; c <= '9'; ++c) {
        if (c != '1') kinds[static_cast<unsigned char>(c)] = CopiedChar::kAlways;
    }
    return kinds;
}();

// Formats the cells gathered in LayoutIn up to `last` into Layout and switches Solve.
void LayoutPass::Format(long last, long startCount) {
    levelStart_(0) = 0;
    level_ = 0;
    LayoutOutPos = 4;
    const CellTable& in = LayoutIn;
    for (long i = 4; i <= last; i += 4) {
        const CellText& c = in(i);
        const CellText& prev = In(i - 4);
        const CellText& next = in(i + 4);
        if (c.size() != 1) {
            if (IsNumericFraction(c)) {
                i = NumericFraction(i, next);
            } else if (IsNumeric(c.str())) {
                Copy(i);
            } else if (!c.empty()) {
                Other(i, c, next);
            }
            continue;
        }
        // Most cells are a letter or a digit that is copied as it stands, as the switch's default
        // does: tested first, without the jump through the switch.
        const CopiedChar copied = kCopiedChars[static_cast<unsigned char>(c[0])];
        if (copied == CopiedChar::kAlways || (copied == CopiedChar::kOutsideRaise && !expPending_)) {
            Copy(i);
            continue;
        }
        // Most cells are one character: one switch on it in place of a test per kind.
        switch (c[0]) {
            case '^':
            case '?':
                SetCharCell(Out(Pos()), '^');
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
    lastPassEnd = {Pos(), level_, commaCount_, startCount};
    SwitchSolve(lastPassEnd);
    ClosePending();
}

// A numeric fraction such as 3/4 stands alone as #3/4#. Letters right after it (a step such as
// 3/45x, never typed) belong to its denominator, so they go inside the fraction with any exponent.
// Returns the index of the last cell handled.
long LayoutPass::NumericFraction(long i, const CellText& next) {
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
        const CellText& cell = std::as_const(LayoutIn)(k);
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

void LayoutPass::Minus(long i, const CellText& prev) {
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

void LayoutPass::PlusOrEquals(long i, const CellText& prev) {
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

void LayoutPass::CloseParen(long i, const CellText& next) {
    if (expPending_) CloseRaise(3);
    if (rootPending_ && level_ == rootLevel_) CloseRoot(2);
    bool written = false;
    if (fracAtLevel_(level_) && IsChar(next, '(') && fracOpen_) {
        // A fraction ending at ")(" multiplies the next group.
        Copy(i);
        CloseFraction(2);
        SetCharCell(Out(Pos()), '*');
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

void LayoutPass::Slash(long i, const CellText& prev) {
    if (TopicId != kTopicFractionArithmetic || TokensHoldParen()) {
        if (expPending_ && level_ == markLevel_) CloseRaise(2);
        Copy(i);
        if (!fracOpen_) {
            fracLevel_ = level_;
            markLevel_ = level_;
            // The fraction opens after the symbol that started the term.
            SetCharCell(Out(levelStart_(level_) + 2), '#');
            fracOpen_ = true;
            fracRootShift_ = rootPending_ ? 0 : 1;
        }
        // The numerator keeps no fraction marks of its own.
        for (long k = Pos(); k >= levelStart_(static_cast<long>(fracLevel_)) + 4; --k) Layout(k).Remove('#');
        return;
    }
    // Fraction arithmetic: "/" between two fractions is the division sign.
    if (IsNumericFraction(prev)) {
        CloseFraction(2);
        SetCharCell(Out(Pos()), '{');
        LayoutOutPos += 4;
        return;
    }
    Copy(i);
    SetCharCell(Out(Pos() - 10), '#');
    fracOpen_ = true;
}

void LayoutPass::Other(long i, const CellText& c, const CellText& next) {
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
            Out(p - 2) = "?^";
        } else {
            SetCharCell(Out(p - 3), '^');
        }
    }
    long shift = lastFracShift_;
    if (fracOpen_) {
        SetCharCell(Out(p - 1 - fracRootShift_), '#');
        shift = fracRootShift_ == 0 ? 1 : 0;
    }
    if (rootPending_) SetCharCell(Out(p - 1 - shift), '~');
}

}  // namespace

void EmitLayoutCell(int16_t I) {
    EmitCell(I);
}

std::string JoinLayout() {
    // No cell written since the last line was joined: the same cells give the same line.
    if (!Layout.Touched() && lastLine.joinedTo == LayoutCount) return lastLine.line;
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
    const CellText& Last() { return Layout(w - 1); }
};

// The same cells straight into LayoutIn as the pass's gather would leave them there: the non-empty
// ones four apart from 4. Cells past the table are noted, not written, so that the line can be laid
// out the other way and raise where it always has.
struct IntoPassInput {
    long w = 1;  // where the next cell would go in Layout
    long last = 4;
    bool lastEmpty = true;
    bool overflow = false;
    void Copy(const std::string& cell) {
        ++w;
        lastEmpty = cell.empty();
        if (lastEmpty) return;
        if (last > LayoutIn.Upper()) {
            overflow = true;
            return;
        }
        CopyCell(LayoutIn(last), cell);
        last += 4;
    }
    void Put(const std::string& cell) { Copy(cell); }
    // Only a "^" just copied is dropped.
    void DropLast() {
        --w;
        last -= 4;
        if (!overflow) LayoutIn(last).clear();
        lastEmpty = false;
    }
    // The cell before the next; an empty one and a "~" the cell gathered before it read alike here.
    const CellText& Last() const {
        static const CellText empty;
        return lastEmpty || last == 4 ? empty : std::as_const(LayoutIn)(last - 4);
    }
};

// Lays the tokens out, one cell each, a "~" inside a token splitting it in three, a power of 1 and
// a "+" that leads a part left out. With `keepTo`, the tokens up to it are kept for the next line
// to compare with, in the same walk.
template <class Into>
void LayTokensOut(Into& into, std::optional<long> keepTo) {
    long bars = 0;
    const TokenTable& tokens = Tokens;
    const long layTo = TokenCount + 1;
    KeptCells::Cursor kept{};
    if (keepTo) {
        lastLine.valid = false;
        kept = lastLine.tokens.Start(static_cast<std::size_t>(*keepTo + 1));
    }
    for (long i = 0; i <= layTo; ++i) {
        const std::string& t = tokens(i);
        if (keepTo) lastLine.tokens.Add(kept, t);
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
            const CellText& before = into.Last();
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
    if (keepTo) {
        for (long i = layTo + 1; i <= *keepTo; ++i) lastLine.tokens.Add(kept, tokens(i));
        lastLine.tokens.Finish(kept);
    }
}

}  // namespace

std::string TokensToLayout() {
    const long clearTo = LayoutCount + 300;
    const long tokensTo = TokenCount + 5;  // JoinTokens reads this far
    if (clearTo <= Layout.Upper() && tokensTo <= Tokens.Upper() && SameAsLastLine(tokensTo)) {
        // What the pass would leave again: its cells stand in Layout, the work tables are empty.
        LayoutIn.Clear();
        LayoutOut.Clear();
        LayoutOutPos = static_cast<int16_t>(lastLine.end.pos);
        LayoutCount = static_cast<int16_t>(lastLine.end.pos);
        SwitchSolve(lastLine.end);
        return lastLine.line;
    }
    if (written.Known() && !Layout.Touched() && Layout.LastUsed() <= clearTo) {
        // Layout holds what the last pass wrote and nothing else: ClearRange's work, on those cells.
        Layout.ClearOnly([](auto clear) { written.ForEach(Layout.LastUsed(), clear); });
    } else {
        Layout.ClearRange(0, clearTo);
    }
    if (clearTo > Layout.Upper()) Raise(kSubscriptOutOfRange);
    if (tokensTo <= Tokens.Upper() && Layout.LastUsed() < 0 && LayoutIn.LastUsed() < 0) {
        // The cells go straight where the pass reads them, not through Layout.
        IntoPassInput into;
        LayTokensOut(into, tokensTo);
        if (!into.overflow) {
            LayoutCount = static_cast<int16_t>(into.w);
            LayoutPass().RunGathered(into.last);
            return JoinAndRememberLine();
        }
        // Too long for the pass: laid out through Layout, it raises where it always has.
        LayoutIn.Clear();
    }
    const bool keep = tokensTo <= Tokens.Upper();
    IntoLayout into;
    LayTokensOut(into, keep ? std::optional<long>(tokensTo) : std::nullopt);
    LayoutCount = static_cast<int16_t>(into.w);
    RunLayoutPasses();
    return keep ? JoinAndRememberLine() : JoinLayoutCells(LayoutCount);
}

void ForgetLaidOutLine() {
    lastLine.valid = false;
}

std::string RefreshLayoutString() {
    RunLayoutPasses();
    return JoinLayoutCells(LayoutCount + 1);
}

}  // namespace oz
