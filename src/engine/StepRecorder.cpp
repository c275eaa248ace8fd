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
    std::string& text = NextStepExplain;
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

// What a parse of the line would leave, known without parsing where the line repeats. A parse reads
// the token cells and their count, the side, the typed problem's letters, the number settings and
// the term model as far as it resets it; it writes the cells, the names, the term model and a few
// scalars. Most steps of a long reduction write the line they parsed last once more and record it:
// where nothing the parse reads or wrote has been written since, and parsing again resets no further
// than that parse did, parsing again would leave exactly what it left. The cells are made again from
// the text, or put back (grouping and the normal form read nothing but the cells); the model's tables
// tell by themselves whether anything wrote them, and the scalars that can be written around them
// are compared. CheckSkippedParses makes the parse anyway and compares.
class LastParse {
  public:
    // A new solution: nothing is known of the lines before.
    void Forget() { known_ = false; }

    void ParseLine() {
        const bool split = TokensSplit && !Tokens.Touched(kRecorderWatch);
        const bool same = split && known_ && SplitText() == KeptText();
        if (same && Repeats()) {
            Repeat();
        } else {
            Parse(split, same);
        }
    }

  private:
    static constexpr int16_t kLevels = 6;  // a parse resets levels 0 to 5
    static constexpr std::size_t kCounts = kLevels * TermTable::kGroups;
    // A shorter line is grouped and brought to its normal form again at less cost than keeping its
    // cells on the chance that it comes again.
    static constexpr std::size_t kKeptCellsFrom = 32;

    // Where a parse leaves the model's levels and its own place in the line.
    struct Place {
        int16_t curLevel = 0;
        int16_t parseLevel = 0;
        int16_t parseGroup = 0;
        int16_t sideStart = 0;
        int16_t sideEnd = 0;

        static Place Now() { return {CurLevel, ParseLevel, ParseGroup, SideStart, SideEnd}; }
        void Restore() const {
            CurLevel = curLevel;
            ParseLevel = parseLevel;
            ParseGroup = parseGroup;
            SideStart = sideStart;
            SideEnd = sideEnd;
        }
    };

    static const std::string& SplitText() { return SplitTexts[static_cast<std::size_t>(SplitTextAt)]; }
    static const std::string& KeptText() { return SplitTexts[static_cast<std::size_t>(SplitTextAt ^ 1)]; }
    // The levels a parse resets, read in place: 0 to 5 lie inside the table.
    static const LevelRec* ResetLevels() { return &std::as_const(Levels)(0); }

    void Parse(bool split, bool same) {
        known_ = false;
        ++RecorderParses;
        if (split) Before();
        GroupNumberTokens();
        BreakdownExpression();
        Parsed(split, same);
    }

    // Before a parse of a text SplitToTokens wrote: how far the model reaches, which is as far as
    // the parse resets it, on the levels up to the current one (a line that reaches further is not
    // kept). The counts of a level are 0 from its first group never counted on.
    void Before() {
        levelsBefore_ = std::clamp<int16_t>(static_cast<int16_t>(CurLevel + 1), 1, kLevels);
        const LevelRec* levels = ResetLevels();
        std::size_t counted = 0;
        for (int16_t level = 0; level < levelsBefore_; ++level) {
            const auto at = static_cast<std::size_t>(level);
            groupsBefore_[at] = levels[at].GroupCount;
            countedBefore_[at] = static_cast<int16_t>(TermCount.TouchedEnd(level));
            if (countedBefore_[at] > 0) counted = at * TermTable::kGroups + countedBefore_[at];
        }
        std::memcpy(countsBefore_.data(), TermCount.Row(0), counted * sizeof(int16_t));
    }

    // After a parse: the cells and the model are as it left them. After one of a text SplitToTokens
    // wrote, that text is kept with what the parse left. A parse leaves the levels past the last one
    // it reached with no group (it resets levels 0 to 5 and fills only those up to CurLevel).
    void Parsed(bool split, bool same) {
        TokensSplit = false;
        Tokens.MarkUntouched(kRecorderWatch);
        Tokens.MarkUntouched(kParsedCellsWatch);
        TermModelWritten = false;
        if (!split || CurLevel < 0 || CurLevel >= levelsBefore_ || VarCount < 1 ||
            VarCount > static_cast<int16_t>(varNames_.size())) {
            return;
        }
        // The next text goes in the other one. Its cells are kept while lines repeat.
        if (!same) {
            SplitTextAt ^= 1;
            keepCells_ = repeated_ && Tokens.UsedCells().size() >= kKeptCellsFrom;
            repeated_ = false;
            cellsKept_ = false;
        }
        if (keepCells_ && !cellsKept_) {
            KeepCells();
            cellsKept_ = true;
        }
        side_ = CurSide;
        useFraction_ = UseFraction;
        roundDigits_ = RoundDigits;
        tryRadical_ = TryRadicalText;
        const LevelRec* levels = ResetLevels();
        for (int16_t level = 0; level <= CurLevel; ++level) {
            groupsAfter_[static_cast<std::size_t>(level)] = levels[level].GroupCount;
        }
        place_ = Place::Now();
        varCount_ = VarCount;
        for (long k = 1; k < VarCount; ++k)
            CopyCell(varNames_[static_cast<std::size_t>(k)], std::as_const(VarNames)(k));
        known_ = true;
    }

    // The text is the one the last parse read: nothing else the parse reads or writes has been
    // written since, and it reset at least as far as parsing again would.
    bool Repeats() const {
        // A typed problem past its table raises where the parse collects the names.
        if (TermModelWritten || CurSide != side_ || UseFraction != useFraction_ ||
            RoundDigits != roundDigits_ || TryRadicalText != tryRadical_ ||
            InputCharCount > InputChars.Upper()) {
            return false;
        }
        const LevelRec* levels = ResetLevels();
        for (int16_t level = 0; level < static_cast<int16_t>(kLevels); ++level) {
            const int16_t groups =
                level <= place_.curLevel ? groupsAfter_[static_cast<std::size_t>(level)] : 0;
            if (levels[level].GroupCount != groups) return false;
        }
        return ResetsNoFurther();
    }

    // A parse resets groups up to the last one of each level and a few more, and their records up to
    // their counts and a few more, from what the line before it left. Parsing again resets as far as
    // this line reaches: only where that is no further than the line before reached does it reset
    // nothing but what the last parse reset and wrote. Past the last level the line reached, the
    // last parse reset at least the groups and records parsing again resets there, and left them so.
    bool ResetsNoFurther() const {
        const int16_t* counts = TermCount.Row(0);
        for (int16_t level = 0; level <= place_.curLevel; ++level) {
            const auto at = static_cast<std::size_t>(level);
            const int16_t groups = groupsAfter_[at];
            if (groups > groupsBefore_[at]) return false;
            const std::size_t row = at * TermTable::kGroups;
            const long reach = std::min<long>(TermCount.TouchedEnd(level), groups + 6L);
            for (long g = 0; g < reach; ++g) {
                const std::size_t cell = row + static_cast<std::size_t>(g);
                if (counts[cell] > (g < countedBefore_[at] ? countsBefore_[cell] : 0)) return false;
            }
        }
        return true;
    }

    // What the parse writes besides the model: the names (collected again: the typed problem is
    // written apart from the tables watched), the cells as it makes them from the text, the scalars
    // it leaves.
    void Repeat() {
        repeated_ = true;
        CollectVariables();
        bool sameNames = VarCount == varCount_;
        for (long k = 1; sameNames && k < VarCount; ++k)
            sameNames = std::as_const(VarNames)(k) == varNames_[static_cast<std::size_t>(k)];
        if (!sameNames) {
            // The parse collects the names again.
            Parse(true, true);
            return;
        }
        if (cellsKept_) {
            PutCells();
        } else {
            GroupNumberTokens();
            NormalizeAndCountTokens();
        }
        place_.Restore();
        TokensSplit = false;
        Tokens.MarkUntouched(kRecorderWatch);
        Tokens.MarkUntouched(kParsedCellsWatch);
        if (CheckSkippedParses) Check();
    }

    // The cells the parse left, kept: most often the line comes again while lines repeat, and
    // putting them back costs less than grouping the text and bringing it to its normal form.
    // Cells that are the text grouped and normalised whole, as most are, are not copied: they are
    // made again from the text in one walk.
    void KeepCells() {
        cellsGrouped_ = NormalizedSplitText();
        if (cellsGrouped_) return;
        const auto cells = Tokens.UsedCells();
        if (cells_.size() < cells.size()) cells_.resize(cells.size());
        for (std::size_t k = 0; k < cells.size(); ++k) CopyCell(cells_[k], cells[k]);
        cellsUsed_ = cells.size();
        cellsCount_ = TokenCount;
    }

    // The kept cells back over the text, every cell after them empty as the parse leaves them.
    void PutCells() const {
        if (cellsGrouped_) {
            NormalizeSplitTextAgain(*cellsGrouped_);
            return;
        }
        if (cellsUsed_ > 0) {
            const auto cells = Tokens.CellsFor(static_cast<long>(cellsUsed_) - 1);
            for (std::size_t k = 0; k < cellsUsed_; ++k) CopyCell(cells[k], cells_[k]);
        }
        Tokens.ClearFrom(static_cast<long>(cellsUsed_));
        TokenCount = cellsCount_;
    }

    // The check of a skipped parse: what parsing the text leaves against what the skip left.
    void Check() {
        const std::string skipped = ParseState();
        const std::string text = KeptText();
        SplitToTokens(text);
        Parse(true, true);
        ++SkippedParsesChecked;
        if (ParseState() != skipped) SkippedParseFaults.push_back(text);
    }

    static void AppendBits(std::string& out, const void* value, std::size_t size) {
        out.append(static_cast<const char*>(value), size);
    }

    // Everything a parse writes, as text.
    static std::string ParseState() {
        std::string out;
        for (const std::string& cell : Tokens.UsedCells()) out += cell + '\x1f';
        for (const int16_t i :
             {TokenCount, CurLevel, ParseLevel, ParseGroup, SideStart, SideEnd, VarCount, TryRadicalText})
            AppendBits(out, &i, sizeof(i));
        for (long k = 0; k <= 20; ++k) out += std::as_const(VarNames)(k) + '\x1f';
        for (long level = 0; level <= 20; ++level) {
            const int16_t groups = Levels(level).GroupCount;
            AppendBits(out, &groups, sizeof(groups));
            for (long g = 0; g <= std::min<long>(100, groups + 15); ++g) {
                const GroupRec& r = ReadGroup(level, g);
                out += '\x1e';
                for (const float f : {r.Coef, r.CoefExp, r.Power, r.CoefNum, r.CoefDen})
                    AppendBits(out, &f, sizeof(f));
                for (const int16_t i : {r.CoefStart, r.StartTok, r.EndTok, r.AfterTok, r.NextGroup})
                    AppendBits(out, &i, sizeof(i));
                out += std::string(1, r.IsAbs ? '1' : '0') + r.CoefVarText + '\x1f' + r.CoefExpText + '\x1f' +
                       r.CoefText;
                out += GroupHasProduct(level, g) ? '1' : '0';
                if (g >= TermTable::kGroups) continue;
                const int16_t count = ReadTermCount(level, g);
                AppendBits(out, &count, sizeof(count));
                for (long side = 0; side <= 1; ++side) {
                    for (long t = 0; t <= std::min<long>(100, count + 14); ++t) {
                        const TermRec& term = ReadTerm(side, level, g, t);
                        for (const float f : {term.Num, term.Den, term.Value}) AppendBits(out, &f, sizeof(f));
                        for (long e = 0; e <= 10; ++e) AppendBits(out, &term.Exps(e), sizeof(float));
                        AppendBits(out, &term.VarSlot, sizeof(term.VarSlot));
                        out += std::string(1, term.ParseFlagA ? '1' : '0') + (term.ParseFlagB ? '1' : '0') +
                               term.VarText + '\x1f' + term.NumVarText + '\x1f' + term.DenVarText + '\x1f' +
                               term.SourceText + '\x1f' + term.Op + '\x1e';
                    }
                }
            }
        }
        return out;
    }

    // Whether the last parse read the kept text, which SplitToTokens wrote, and left what follows.
    bool known_ = false;
    int16_t levelsBefore_ = 0;
    std::array<int16_t, kLevels> groupsBefore_{};
    std::array<int16_t, kLevels> countedBefore_{};
    std::array<int16_t, kCounts> countsBefore_{};
    int16_t side_ = 0;
    bool useFraction_ = false;
    int16_t roundDigits_ = 0;
    int16_t tryRadical_ = 0;
    std::array<int16_t, kLevels> groupsAfter_{};
    Place place_;
    int16_t varCount_ = 0;
    std::array<std::string, 21> varNames_;
    // Whether the kept text was recorded again, whether the cells are kept for the next one, and
    // whether they are for this one: the cells the parse left, how many, and the count.
    bool repeated_ = false;
    bool keepCells_ = false;
    bool cellsKept_ = false;
    std::vector<std::string> cells_;
    std::size_t cellsUsed_ = 0;
    int16_t cellsCount_ = 0;
    // What the token walks knew of the line, where it was the text normalised whole: then the cells
    // are not kept.
    std::optional<GroupedLine> cellsGrouped_;
};

LastParse lastParse;

}  // namespace

void RecordStep(bool NoRecord, int /*Unused*/, bool CountCheck) {
    if (StepCount == 1) {
        // An empty step store starts a new solution: the last problem's lines compare with nothing.
        PrevStep.clear();
        ForgetLaidOutLine();
        lastParse.Forget();
        LastTermCount = 0;
        NoChange = false;
    }
    lastParse.ParseLine();
    std::string s = TokensToLayout();
    DropCoefficientOne(std::as_const(VarNames)(1), std::as_const(VarNames)(2));
    if (CountCheck && !PassChanged && ReadTermCount(CurLevel, 0) == LastTermCount) {
        NoChange = true;
    } else if (s == PrevStep) {
        NoChange = true;
    } else if (NoRecord || (TopicId == kTopicEvaluatingPolynomials && s == WithoutHighlight(PrevStep))) {
        // Nothing recorded; NoChange keeps its value.
    } else if (StepCount != 1 && (NextStepExplain == "Reorder the polynomial." ||
                                  (NextStepExplain == "Remove the parenthesis." &&
                                   CountOf(s, '(') >= CountOf(PrevStep, '(')))) {
        // Nothing recorded; NoChange keeps its value.
    } else {
        Steps(StepCount) = s;
        PrevStep = std::move(s);
        StepExplains(StepCount) = NextStepExplain;
        StepTags(StepCount) = NextStepTag;
        ++StepCount;
        NoChange = false;
    }
    LastTermCount = ReadTermCount(CurLevel, 0);
}

void CompactStepsByDetail() {
    // Only engine solutions with at least one step after the problem line are thinned.
    if (StepTags(2) >= 99 || StepCount <= 2) return;
    static Array<std::string, 0, 2000> lines;
    static Array<std::string, 0, 2000> explains;
    const long oldCount = StepCount;
    long j = 2;
    for (long i = 2; i <= oldCount - 2; ++i) {
        if (Mod(static_cast<double>(i), DetailLevel) == 0) {
            lines(j) = Steps(i);
            explains(j) = StepExplains(i);
            ++j;
        }
        Steps(i).clear();
        StepExplains(i).clear();
    }
    lines(j) = Steps(oldCount - 1);
    explains(j) = StepExplains(oldCount - 1);
    // StepCount is one past the last kept step even when only the last step is left.
    ++j;
    // A full store ends at cell 200: the empty cell past the last kept step may not exist.
    for (long k = 2; k <= std::min(std::max(j, oldCount - 1), 200L); ++k) {
        Steps(k) = k < j ? std::move(lines(k)) : std::string();
        StepExplains(k) = k < j ? std::move(explains(k)) : std::string();
        lines(k).clear();
        explains(k).clear();
    }
    StepCount = static_cast<int16_t>(j);
}

}  // namespace oz
