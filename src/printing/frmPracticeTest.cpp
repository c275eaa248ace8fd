#include "printing/frmPracticeTest.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/Engine.h"
#include "platform/Windows.h"
#include "printing/TestLines.h"
#include "printing/frmPrintPreview.h"
#include "runtime/Strings.h"
#include "shell/Commands.h"
#include "shell/TopicTable.h"
#include "workspace/Examples.h"
#include "workspace/frmPaper.h"

namespace oz::frmPracticeTest {

namespace {

constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyRight = 39;
constexpr int16_t kKeyDown = 40;

// A topic as a test section: its heading (null: the catalogue text itself; a unit conversion then
// asks its question after every problem), the suffix of its problem lines, and for the topics
// whose examples are typed through the key filter the input classes and variables they allow.
struct TestTopic {
    const char* text;
    const char* heading = nullptr;
    const char* suffix = "";
    const char* mask = nullptr;
    int16_t varLimit = 0;
};

const std::vector<TestTopic>& TestTopics() {
    static const std::vector<TestTopic> table = {
        {"Converting Inches To Feet"},
        {"Converting Inches To Yards"},
        {"Converting Inches To Miles"},
        {"Converting Feet To Inches"},
        {"Converting Feet To Yards"},
        {"Converting Feet To Miles"},
        {"Converting Yards To Inches"},
        {"Converting Yards To Feet"},
        {"Converting Yards To Miles"},
        {"Converting Miles To Inches"},
        {"Converting Miles To Feet"},
        {"Converting Miles To Yards"},
        {"Converting Ounces To Pounds"},
        {"Converting Ounces To Tons"},
        {"Converting Pounds To Ounces"},
        {"Converting Pounds To Tons"},
        {"Converting Tons To Ounces"},
        {"Converting Tons To Pounds"},
        {"Converting Inches To Meters"},
        {"Converting Feet To Meters"},
        {"Converting Miles To Kilometers"},
        {"Converting Pounds To Grams"},
        {"Converting Ounces To Grams"},
        {"Converting Meters To Inches"},
        {"Converting Meters To Feet"},
        {"Converting Kilometers To Miles"},
        {"Converting Grams To Ounces"},
        {"Converting Grams To Pounds"},
        {"Converting Fahrenheit To Celsius"},
        {"Converting Celsius To Fahrenheit"},
        {"Meter Conversions"},
        {"Gram Conversions"},
        {"Volume of a Box/Cube", "Calculate the Volume of a Box/Cube:"},
        {"Volume of a Cylinder", "Calculate the Volume of a Cylinder:"},
        {"Volume of a Cone", "Calculate the Volume of a Cone:"},
        {"Volume of a Pyramid", "Calculate the Volume of a Pyramid:"},
        {"Volume of a Sphere", "Calculate the Volume of a Sphere:"},
        {"Area of a Square/Rectangle", "Calculate the Area of a Square/Rectangle:"},
        {"Area of a Circle", "Calculate the Area of a Circle:"},
        {"Area of a Triangle", "Calculate the Area of a Triangle:"},
        {"Area of a Parallelogram", "Calculate the Area of a Parallelogram:"},
        {"Area of a Trapezoid", "Calculate the Area of a Trapezoid:"},
        {"Perimeter of a Square/Rectangle", "Calculate the Perimeter of a Square/Rectangle:"},
        {"Perimeter of a Triangle", "Calculate the Perimeter of a Triangle:"},
        {"Straight/Obtuse/Right/Acute Angles",
         "Determine whether this degree measurement is Straight, Obtuse, Right, or Acute:", "^o^"},
        {"Negative Exponents", "Simplify by removing the negative exponents:", "", "00000010011111"},
        {"Absolute Values", "Determine the absolute values and calculate:", "", "00011000001111"},
        {"Complex Arithmetic Expressions", "Solve the complex expression using arithmetic:", "",
         "00001100111111"},
        {"Arithmetic Principles", "Solve using arithmetic principles:", "", "00000011000011", 1},
        {"Arithmetic", "Calculate the answer by using arithmetic:", "", "00010000001111"},
        {"Calculating Roots", "Simplify the following expressions:", "", "00000100000111"},
        {"Calculating With Exponents", "Expand the exponents and solve:", "", "00000000011111"},
        {"Fraction Arithmetic", "Combine the following using fraction arithmetic:", "", "00000000001111"},
        {"Graphing A Linear Equation", "Graph the following linear equation:", "", "00000011000011", 2},
        {"Solving Equations", "Solve the following equations:", "", "00000011000011", 1},
        {"Simplifying Polynomials", "Simplify the following polynomials:", "", "00000010111111", 1},
        {"Evaluating Polynomials", "Evaluate the following polynomials:", "", "00000010110111", 3},
        {"Expanded Notation", "Write the following numbers in expanded notation:"},
        {"Rounding", "Round the following numbers:"},
        {"Comparing Values",
         "Compare the following values with a greater than (>), less than (<), or equal to (=) symbol:"},
        {"Multiples", "Calculate the first 10 multiples of the following numbers:"},
        {"Least Common Multiples", "Find the least common multiples (LCM) of the following numbers:"},
        {"Greatest Common Factors", "Find the greatest common factors (GCF) of the following numbers:"},
        {"Factoring", "Factor the following numbers:"},
        {"Prime/Composite", "Determine whether these numbers are prime or composite:"},
        {"Prime Factorization", "Determine the prime factorization of the following numbers:"},
        {"Exponential Notation", "Rewrite the following expressions in exponential notation:"},
        {"Simplifying Fractions", "Simplify the following fractions:"},
        {"Reciprocals", "Calculate the reciprocals of the following fractions:"},
        {"Ratios", "Write the following ratios as fractions:"},
        {"Proportions", "Calculate the correct proportions:"},
        {"Fraction To Mixed Notation", "Convert the following fractions to mixed numbers:"},
        {"Mixed To Fraction Notation", "Convert the following mixed numbers to fractions:"},
        {"Fraction To Decimal Notation", "Convert the following fractions to decimals:"},
        {"Fraction To Percent Notation", "Convert the following fractions to percents (%):"},
        {"Decimal To Fraction Notation", "Convert the following decimals to fractions:"},
        {"Decimal To Percent Notation", "Convert the following decimals to percents (%):"},
        {"Percent To Decimal Notation", "Convert the following percents to decimals:"},
        {"Percent To Fraction Notation", "Convert the following percents to fractions:"},
        {"Amount = N% of Base", "Solve using the formula Amount = N% of Base:"},
        {"Converting Scientific To Regular Notation",
         "Convert the following scientific numbers to regular notation:"},
        {"Converting Regular To Scientific Notation",
         "Convert the following numbers to scientific notation:"},
        {"Multiplying Scientific Notation", "Multiply the following scientific numbers:"},
        {"Dividing Scientific Notation", "Divide the following scientific numbers:"},
        {"Means (Averages)", "Calculate the averages of the following numbers:"},
        {"Medians", "Calculate the medians of the following numbers:"},
        {"Modes", "Calculate the modes of the following numbers:"},
        {"Ranges", "Calculate the ranges of the following numbers:"},
        {"Plotting A Point", "Plot the following points on a graph:"},
        {"Calculating A Point's Quadrant",
         "Determine which quadrant on a graph the following points are located:"},
        {"Graphing A Line Using Two Points", "Graph a line using the following pair of points:"},
        {"Work = Rate * Time", "Solve using the formula Work = Rate * Time:"},
        {"Distance = Speed * Time", "Solve using the formula Distance = Speed * Time:"},
        {"Calculating Circumference Using Radius", "Calculate the circumference of a circle using radius:"},
        {"Calculating Circumference Using Diameter",
         "Calculate the circumference of a circle using diameter:"},
        {"Calculating Diameter Using Radius", "Calculate the diameter of a circle using radius:"},
        {"Calculating Radius Using Diameter", "Calculate the radius of a circle using diameter:"},
        {"Similar Triangles",
         "Calculate the lengths of the sides (a,b,c) of Triangle 2 if Triangle 1 and 2 are similar:"},
        {"Pythagorean Theorem",
         "Use the pythagorean theorem (a^2^+b^2^=c^2^) to calculate the third side of the triangle:"},
    };
    return table;
}

// A unit word of a conversion's question: "feet"; temperatures are "degrees celsius".
std::string UnitWord(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "fahrenheit" || word == "celsius") word = "degrees " + word;
    return word;
}

// " inches = ? feet" for "Converting Inches To Feet".
std::string ConversionQuestion(const std::string& topic) {
    static const std::string kOpening = "Converting ";
    static const std::string kTo = " To ";
    const size_t to = topic.find(kTo);
    if (topic.rfind(kOpening, 0) != 0 || to == std::string::npos) return {};
    const std::string from = topic.substr(kOpening.size(), to - kOpening.size());
    return " " + UnitWord(from) + " = ? " + UnitWord(topic.substr(to + kTo.size()));
}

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

// What the builder keeps of the workspace while it is open: the typed problem and its layout,
// the working expression, the variables, the graph's equation, the typed-input state, the topic
// the keys are filtered for, and whether Solve is available.
struct WorkspaceState {
    InputTable InputChars;
    LayoutTable Layout;
    TokenTable Tokens;
    int16_t InputCharCount = 0, LayoutCount = 0, TokenCount = 0;
    Array<std::string, 0, 25> VarNames;
    int16_t VarCount = 0;
    Array<std::string, 0, 2000> GraphTokens;
    bool RootOpen = false, AbsOpen = false, HasEquals = false, ExpOpen = false, DenomOpen = false;
    int16_t AbsCount = 0, ParenDepth = 0, DenomParenDepth = 0;
    std::string InputErrorText, ProblemText;
    bool KeyAccepted = false;
    int16_t TopicId = 0, InputMask = 0, MaxDigits = 5, VarLimit = 0;
    std::string TopicName, InputHint;
    bool SolveEnabled = false;
};

WorkspaceState& Saved() {
    static WorkspaceState state;
    return state;
}

// Copies every field of the workspace's state between the program's tables and the snapshot.
template <class Op>
void EachField(WorkspaceState& s, Op op) {
    op(s.InputChars, oz::InputChars), op(s.Layout, oz::Layout), op(s.Tokens, oz::Tokens);
    op(s.InputCharCount, oz::InputCharCount), op(s.LayoutCount, oz::LayoutCount);
    op(s.TokenCount, oz::TokenCount), op(s.VarNames, oz::VarNames), op(s.VarCount, oz::VarCount);
    op(s.GraphTokens, oz::GraphTokens);
    op(s.RootOpen, oz::RootOpen), op(s.AbsOpen, oz::AbsOpen), op(s.HasEquals, oz::HasEquals);
    op(s.ExpOpen, oz::ExpOpen), op(s.DenomOpen, oz::DenomOpen), op(s.AbsCount, oz::AbsCount);
    op(s.ParenDepth, oz::ParenDepth), op(s.DenomParenDepth, oz::DenomParenDepth);
    op(s.InputErrorText, oz::InputErrorText), op(s.ProblemText, frmPaper::ProblemText);
    op(s.KeyAccepted, frmPaper::KeyAccepted);
    op(s.TopicId, oz::TopicId), op(s.InputMask, oz::InputMask), op(s.MaxDigits, oz::MaxDigits);
    op(s.VarLimit, oz::VarLimit), op(s.TopicName, oz::TopicName), op(s.InputHint, oz::InputHint);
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
    const auto& topics = TestTopics();
    auto it = std::find_if(topics.begin(), topics.end(), [&](const TestTopic& t) { return Topic == t.text; });
    if (it == topics.end()) return;
    for (const TopicEntry& entry : TopicTable()) {
        if (entry.text != Topic) continue;
        ProblemType = entry.id;
        break;
    }
    if (it->heading) {
        TestHeading = it->heading;
        TestSuffix = it->suffix;
    } else {
        TestHeading = Topic;
        TestSuffix = ConversionQuestion(Topic);
    }
    if (it->mask) InputMask = BinStrToInt(it->mask);
    VarLimit = it->varLimit;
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
