#pragma once
// The practice-test builder "Practice Test": up to ten rows of a topic, a number of problems and a
// Complex choice, three heading lines, and Create, which generates the numbered problems into
// TestLines and opens the preview. The generator types through the workspace's key filter, so
// the builder keeps the workspace's problem, topic and Solve state while it is open and puts them
// back exactly when it closes. The window in src/printing/qt/ shows the rows and forwards its
// events here.
#include <array>
#include <cstdint>
#include <string>

#include "printing/PrintJob.h"

namespace oz::frmPracticeTest {

inline constexpr const char* kCaption = "Practice Test";
inline constexpr int kRowCount = 10;
inline constexpr int16_t kMaxProblems = 10;
// Each row's list starts on its third entry, "3".
inline constexpr int16_t kDefaultProblems = 3;

// One row of the test outline: Text4 (its topic, "" for an empty row), Combo1 (the number of
// problems) and Check1 (complex problems).
struct Row {
    std::string Text4;
    int16_t Problems = kDefaultProblems;
    bool Complex = false;
};
inline std::array<Row, kRowCount> Rows;
// The heading lines Text1 to Text3.
inline Headings TestHeadings;
// The topic number handed to the generator, set by SetTestTopic.
inline int16_t ProblemType = 0;
// The tree's highlight is being moved with the arrow keys: moving adds nothing.
inline bool ArrowNav = false;

// The default heading lines; the third is the date given.
Headings DefaultHeadings(const std::string& date);

// Opening: the workspace's state is kept for the close, the rows start empty with "3" problems
// each, the headings take their defaults.
void Form_Load(const std::string& date);
// Closing (also after Cancel): the workspace's problem, topic and Solve state as they were when
// the builder opened.
void Form_Unload();

// Picking topics. A node with children is a category or a folder. Each returns true when a row
// changed.
bool TreeView1_NodeClick(const std::string& nodeText, bool hasChildren);
bool TreeView1_Click(const std::string& selectedText, bool hasChildren);
bool TreeView1_KeyDown(int16_t KeyCode, const std::string& selectedText, bool hasChildren);
// An index item's check box changed: the row holding its text is emptied, or the text goes into
// the first empty row; the check mark itself is not consulted.
bool IndexList_ItemCheck(const std::string& itemText);
// "Clear" of a row.
void Command4_Click(int Index);

// The section head of a catalogue text: sets the heading, the suffix, ProblemType and the input
// classes and limits the generator types under. An unknown text leaves ProblemType as it was.
void SetTestTopic(const std::string& Topic);
// Fills TestLines with a section per filled row, in row order.
void Create();
// "Create Practice Test": the test created, then the preview shown modally with the headings.
void Command2_Click();

}  // namespace oz::frmPracticeTest
