#include "printing/frmPracticeTest.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/TopicTable.h"
#include "platform/Windows.h"
#include "printing/frmPrintPreview.h"
#include "runtime/Strings.h"
#include "shell/Commands.h"
#include "workspace/Examples.h"
#include "workspace/TestLines.h"
#include "workspace/frmPaper.h"

namespace oz::frmPracticeTest {

namespace {

constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyRight = 39;
constexpr int16_t kKeyDown = 40;

// The row holding the text; -1 when none.
int RowOf(const std::string& text) {
    for (int i = 0; i < kRowCount; ++i)
        if (Rows[static_cast<size_t>(i)].Text4 == text) return i;
    return -1;
}

// The text goes into the first empty row; false when it is already in one or all are filled.
bool AddToFirstEmptyRow(const std::string& text) {
    if (text.empty() || RowOf(text) >= 0) return false;
    const int empty = RowOf("");
    if (empty < 0) return false;
    Rows[static_cast<size_t>(empty)].Text4 = text;
    return true;
}

// What the builder keeps of the workspace while it is open: the working problem whole, and beside
// it the graph's equation, the line shown and whether its last key was taken, the topic the keys
// are filtered for, and whether Solve is available.
struct WorkspaceState {
    WorkingProblem Work;
    decltype(oz::GraphTokens) GraphTokens;
    std::string ProblemText;
    bool KeyAccepted = false;
    SelectedTopic Selection;
    bool SolveEnabled = false;
};

WorkspaceState& Saved() {
    static WorkspaceState state;
    return state;
}

// Copies the workspace's state between the program and the snapshot, field by field.
template <class Op>
void EachField(WorkspaceState& s, Op op) {
    op(s.Work, oz::Work), op(s.GraphTokens, oz::GraphTokens);
    op(s.ProblemText, frmPaper::ProblemText), op(s.KeyAccepted, frmPaper::KeyAccepted);
    op(s.Selection, oz::Selection);
}

}  // namespace

Headings DefaultHeadings(const std::string& date) {
    return {"Corvanth Orvandelle Zintra!", "Practice Test", date};
}

void Form_Load(const std::string& date) {
    WorkspaceState& s = Saved();
    EachField(s, [](auto& saved, const auto& live) { saved = live; });
    s.SolveEnabled = frmMain::SolveEnabled();
    Rows = {};
    ArrowNav = false;
    TestHeadings = DefaultHeadings(date);
}

void Form_Unload() {
    WorkspaceState& s = Saved();
    EachField(s, [](const auto& saved, auto& live) { live = saved; });
    frmMain::SetSolveEnabled(s.SolveEnabled);
}

bool TreeView1_NodeClick(const std::string& nodeText, bool hasChildren) {
    if (hasChildren || ArrowNav) return false;
    return AddToFirstEmptyRow(nodeText);
}

bool TreeView1_Click(const std::string& selectedText, bool hasChildren) {
    ArrowNav = false;
    return TreeView1_NodeClick(selectedText, hasChildren);
}

bool TreeView1_KeyDown(int16_t KeyCode, const std::string& selectedText, bool hasChildren) {
    ArrowNav = KeyCode == kKeyUp || KeyCode == kKeyRight || KeyCode == kKeyDown;
    if (KeyCode != kKeyEnter) return false;
    return TreeView1_NodeClick(selectedText, hasChildren);
}

bool IndexList_ItemCheck(const std::string& itemText) {
    const int row = RowOf(itemText);
    if (row >= 0) {
        Rows[static_cast<size_t>(row)].Text4.clear();
        return true;
    }
    return AddToFirstEmptyRow(itemText);
}

void Command4_Click(int Index) {
    Rows.at(static_cast<size_t>(Index)).Text4.clear();
}

void SetTestTopic(const std::string& Topic) {
    MaxDigits = 5;
    VarLimit = 0;
    const TopicEntry* topic = FindTopic(Topic);
    if (!topic || !topic->InCatalogue()) return;
    ProblemType = topic->id;
    const PracticeTestSection& section = topic->test;
    TestHeading = section.heading ? section.heading : topic->text;
    TestSuffix = section.suffix;
    if (section.mask) InputMask = BinStrToInt(section.mask);
    VarLimit = section.varLimit;
}

void Create() {
    for (int i = 0; i <= TestLines.Upper(); ++i) TestLines(i).clear();
    TestLineCount = 0;
    TestProblemNo = 0;
    for (const Row& row : Rows) {
        if (row.Text4.empty()) continue;
        TestSuffix.clear();
        SetTestTopic(row.Text4);
        TestLines(TestLineCount++) = "";
        TestLines(TestLineCount++) = TestHeading;
        TestHeading.clear();
        // The key checker's rules are the topic's own while its problems are typed; the
        // workspace's topic comes back when the builder closes.
        TopicId = ProblemType;
        const int16_t problems = std::clamp<int16_t>(row.Problems, 1, kMaxProblems);
        for (int16_t n = 0; n < problems; ++n)
            frmPaper::GenerateExample(ProblemType, true,
                                      row.Complex ? frmPaper::kComplexExample : frmPaper::kSimpleExample);
    }
}

void Command2_Click() {
    Create();
    frmPrintPreview::Show(TestHeadings);
}

}  // namespace oz::frmPracticeTest
