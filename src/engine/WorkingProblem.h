#pragma once
// The working problem: every table, counter and flag the engine works one problem in, gathered in
// one object with one reset. The engine and its callers use them by their own names, which stand
// for the object's members. Every string starts empty and every number 0; an index outside a table
// raises run-time error 9.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/TermRecords.h"
#include "runtime/Table.h"

namespace oz {

// What a step does, where the recorder must know it: never told from the sentence's text.
enum class StepKind : uint8_t { kOther, kReorderPolynomial, kRemoveParenthesis };

// The explanation of the next step to record, with the kind of step it explains. Any sentence
// assigned as text is a step of no special kind; Set names the kind with the sentence.
class StepExplanation {
  public:
    StepExplanation& operator=(std::string text) {
        text_ = std::move(text);
        kind_ = StepKind::kOther;
        return *this;
    }
    StepExplanation& operator=(const char* text) { return *this = std::string(text); }
    void Set(StepKind kind, std::string text) {
        text_ = std::move(text);
        kind_ = kind;
    }
    StepKind Kind() const { return kind_; }
    const std::string& Text() const { return text_; }
    operator const std::string&() const { return text_; }
    // An edit of the sentence keeps its kind.
    std::string& Edit() { return text_; }
    StepExplanation& operator+=(std::string_view more) {
        text_ += more;
        return *this;
    }
    bool empty() const { return text_.empty(); }
    void clear() { *this = std::string(); }
    bool operator==(const StepExplanation&) const = default;
    friend bool operator==(const StepExplanation& e, std::string_view text) { return e.text_ == text; }
    friend std::ostream& operator<<(std::ostream& out, const StepExplanation& e) { return out << e.text_; }

  private:
    std::string text_;
    StepKind kind_ = StepKind::kOther;
};

using InputTable = GrowingArray<std::string, 0, 2000>;
using LayoutTable = GrowingArray<std::string, 0, 2000>;
using CellTable = GrowingArray<std::string, 0, 2000>;
using TokenTable = GrowingArray<std::string, 0, 2000>;

struct WorkingProblem {
    // The typed problem, one character per cell from cell 0; the count is the next free cell.
    InputTable InputChars;
    int16_t InputCharCount = 0;

    // Display cells of one line. After InputToLayout the count is the last used cell; after a
    // layout pass it is the position where the next symbol would stand (symbols sit at 4, 8, ...).
    LayoutTable Layout;
    int16_t LayoutCount = 0;
    // Work cells of one layout pass and the next symbol position of its output, which goes straight
    // into Layout. LayoutOut holds only what a pass that raised had formatted: the next pass starts
    // from it.
    CellTable LayoutIn;
    CellTable LayoutOut;
    int16_t LayoutOutPos = 0;

    // The working expression, one token per cell; the count is an upper bound for scans.
    TokenTable Tokens;
    int16_t TokenCount = 0;

    // The problem's distinct variable letters from index 1; the count is the next free index.
    Array<std::string, 0, 25> VarNames;
    int16_t VarCount = 0;

    // The step recorder's memory of the last call, and what the next step to record explains.
    std::string PrevStep;
    int16_t LastTermCount = 0;
    bool NoChange = false;
    StepExplanation NextStepExplain;
    int16_t NextStepTag = 0;

    // Typed-input state, written by the key checker, found again by Backspace from the line typed
    // afresh (ResetTypedInput), reset by ClearProblem.
    bool RootOpen = false;
    int16_t AbsCount = 0;
    bool AbsOpen = false;
    bool HasEquals = false;
    int16_t ParenDepth = 0;
    bool ExpOpen = false;
    bool DenomOpen = false;
    int16_t DenomParenDepth = 0;
    // Why the last typed key was refused (shown by the explanation window).
    std::string InputErrorText;

    // Engine flags shared with the simplifier.
    bool PassChanged = false;
    int16_t TryRadicalText = 0;
    Array<bool, 0, 20> ReorderExplained;
    bool SimpleArithmetic = false;
    bool RadicalFound = false;
    std::string RadicandText;

    // The term model of one side of the line, and where its parse stands.
    TermTable Terms;
    Array<LevelRec, 0, 20> Levels;
    TermCountTable TermCount;
    GroupProductTable GroupHasProduct;
    int16_t CurLevel = 0;
    int16_t CurSide = 0;
    int16_t ParseLevel = 0;
    int16_t ParseGroup = 0;
    int16_t SideStart = 0;
    int16_t SideEnd = 0;

    // Every member back to how the program starts.
    void Reset();
    // The members the typed keys write back to how the program starts: the typed problem, its
    // letters, the typed-input state and the refusal shown. Part of Reset; Backspace starts the line
    // it types again from here.
    void ResetTypedInput();

    bool operator==(const WorkingProblem&) const = default;
};

inline WorkingProblem Work;

// The members by their own names.
inline InputTable& InputChars = Work.InputChars;
inline int16_t& InputCharCount = Work.InputCharCount;
inline LayoutTable& Layout = Work.Layout;
inline int16_t& LayoutCount = Work.LayoutCount;
inline CellTable& LayoutIn = Work.LayoutIn;
inline CellTable& LayoutOut = Work.LayoutOut;
inline int16_t& LayoutOutPos = Work.LayoutOutPos;
inline TokenTable& Tokens = Work.Tokens;
inline int16_t& TokenCount = Work.TokenCount;
inline Array<std::string, 0, 25>& VarNames = Work.VarNames;
inline int16_t& VarCount = Work.VarCount;
inline std::string& PrevStep = Work.PrevStep;
inline int16_t& LastTermCount = Work.LastTermCount;
inline bool& NoChange = Work.NoChange;
inline StepExplanation& NextStepExplain = Work.NextStepExplain;
inline int16_t& NextStepTag = Work.NextStepTag;
inline bool& RootOpen = Work.RootOpen;
inline int16_t& AbsCount = Work.AbsCount;
inline bool& AbsOpen = Work.AbsOpen;
inline bool& HasEquals = Work.HasEquals;
inline int16_t& ParenDepth = Work.ParenDepth;
inline bool& ExpOpen = Work.ExpOpen;
inline bool& DenomOpen = Work.DenomOpen;
inline int16_t& DenomParenDepth = Work.DenomParenDepth;
inline std::string& InputErrorText = Work.InputErrorText;
inline bool& PassChanged = Work.PassChanged;
inline int16_t& TryRadicalText = Work.TryRadicalText;
inline Array<bool, 0, 20>& ReorderExplained = Work.ReorderExplained;
inline bool& SimpleArithmetic = Work.SimpleArithmetic;
inline bool& RadicalFound = Work.RadicalFound;
inline std::string& RadicandText = Work.RadicandText;
inline TermTable& Terms = Work.Terms;
inline Array<LevelRec, 0, 20>& Levels = Work.Levels;
inline TermCountTable& TermCount = Work.TermCount;
inline GroupProductTable& GroupHasProduct = Work.GroupHasProduct;
inline int16_t& CurLevel = Work.CurLevel;
inline int16_t& CurSide = Work.CurSide;
inline int16_t& ParseLevel = Work.ParseLevel;
inline int16_t& ParseGroup = Work.ParseGroup;
inline int16_t& SideStart = Work.SideStart;
inline int16_t& SideEnd = Work.SideEnd;

}  // namespace oz
