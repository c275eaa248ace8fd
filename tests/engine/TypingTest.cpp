/*
 * Tests the engine's typing path from keys to tokens to the first step. Each key goes through
 * CheckTypedChar, the filter that refuses keys, sets InputErrorText and keeps the typed-input
 * state. Accepted keys are appended to InputChars, and InputToLayout groups them into Layout
 * cells. RefreshLayoutString renders the line's markup, and LayoutToTokens reads the cells into
 * Tokens, raising RuntimeError for a zero denominator. Type feeds keys through the filter as the
 * workspace does, while SetTyped writes InputChars directly and skips the filter. The loops that
 * change TopicId or VarLimit per case call test::ResetEngineState first so earlier cases cannot
 * leak into later ones.
 */
#include "EngineTest.h"
#include "engine/TopicIds.h"
#include "runtime/RuntimeError.h"

namespace oz {
namespace {

using test::EngineTest;
using Cells = std::vector<std::string>;

// Types keys as the workspace does after its class filter. Returns the markup of the line.
std::string Type(const std::string& keys, bool* lastAccepted = nullptr) {
    // Stays empty unless some key is accepted, so an empty or wholly refused key string returns
    // "".
    std::string line;
    for (char key : keys) {
        const std::string c(1, key);
        // Refreshes the variables from what is typed so far before each check, the same
        // preparation CheckTypedCharRulesAndMessages makes before its own call.
        CollectVariables();
        const bool accepted = CheckTypedChar(c);
        // Holds only the verdict of the last key, so a refused key followed by an accepted one
        // reports true; CheckTypedCharKeepsOneVariablePerTerm relies on its refused key coming
        // last ("xyx").
        if (lastAccepted) *lastAccepted = accepted;
        // A refused key is skipped rather than stopping the loop, so InputChars holds only
        // accepted keys, which JoinInputChars is later compared against.
        if (!accepted) continue;
        // The character is written at InputCharCount before the increment, so the count is both
        // the number of characters and the next free slot (0-based).
        InputChars(InputCharCount) = c;
        ++InputCharCount;
        // The layout and markup are rebuilt from the whole of InputChars after every accepted key,
        // not just for the new one.
        InputToLayout();
        line = RefreshLayoutString();
    }
    return line;
}

// Puts typed characters straight into InputChars.
void SetTyped(const std::string& typed) {
    // Clears slots 0 through 2000 inclusive, so characters left by a longer earlier case cannot
    // sit past the new count.
    for (int i = 0; i <= 2000; ++i) InputChars(i).clear();
    for (std::size_t k = 0; k < typed.size(); ++k) InputChars(k) = typed.substr(k, 1);
    InputCharCount = static_cast<int16_t>(typed.size());
}

Cells LayoutCells() {
    Cells out;
    // Cells are read from 1 to LayoutCount; cell 0 is outside the line, and
    // InputToLayoutGroupsNumbers expects it to stay "".
    for (int i = 1; i <= LayoutCount; ++i) out.push_back(Layout(i));
    return out;
}

TEST_F(EngineTest, InputToLayoutGroupsNumbers) {
    // A number with its point stays one cell ("12.5"), and number/number becomes one fraction cell
    // ("3/4"). A slash beside a variable, parenthesis or exponent stays its own cell, and in
    // "3/4/5" only the first pair is grouped.
    const std::vector<std::pair<std::string, Cells>> cases = {
        {"12.5+3/4", {"12.5", "+", "3/4"}},
        {"2x^2/3", {"2", "x", "^", "2", "/", "3"}},
        {"(1+2)/3", {"(", "1", "+", "2", ")", "/", "3"}},
        {"3/(4)", {"3", "/", "(", "4", ")"}},
        {"3/x", {"3", "/", "x"}},
        {"3/4/5", {"3/4", "/", "5"}},
    };
    for (const auto& [typed, cells] : cases) {
        SetTyped(typed);
        InputToLayout();
        EXPECT_EQ(LayoutCells(), cells) << typed;
        EXPECT_EQ(Layout(0), "");
    }
}

TEST_F(EngineTest, LayoutToTokensReadsTheSymbolCells) {
    // "-3+x" gives four tokens with no sign added in front, because it already starts with "-";
    // the variable is recorded as VarNames(1).
    SetTyped("-3+x");
    InputToLayout();
    RefreshLayoutString();
    LayoutToTokens();
    EXPECT_EQ(test::TokenList(), (Cells{"-", "3", "+", "x"}));
    EXPECT_EQ(TokenCount, 4);
    EXPECT_EQ(VarNames(1), "x");

    // With TopicId 76 the markup puts each fraction between "#" and shows the division between
    // them as "{", and the tokens gain a leading "+" because no sign was typed.
    TopicId = 76;
    SetTyped("1/2/3/4");
    InputToLayout();
    EXPECT_EQ(RefreshLayoutString(), "#1/2#{#3/4#");
    LayoutToTokens();
    EXPECT_EQ(test::TokenList(), (Cells{"+", "1/2", "/", "3/4"}));
}

// Every number is read as the steps write it: no zeros in front, .5 without its 0, but a number
// that is 0 keeps one; radicands, coefficients, exponents and both parts of a fraction alike.
TEST_F(EngineTest, LayoutToTokensReadsEveryNumberAsItsNumber) {
    // Traced: "00.5" becomes ".5", "0." becomes "0", "3." becomes "3", and "05" becomes "5".
    // Trailing zeros after a point stay ("1.50", "10.0"), and a zero keeps its decimals ("00.00"
    // becomes "0.00").
    const std::vector<std::pair<std::string, Cells>> cases = {
        {"2~03", {"+", "2", "~", "3"}},
        {"~0953-~00*~0", {"+", "~", "953", "-", "~", "0", "*", "~", "0"}},
        {"03~3+~3~05", {"+", "3", "~", "3", "+", "~", "3", "~", "5"}},
        {"-048", {"-", "48"}},
        {"0400-10*100", {"+", "400", "-", "10", "*", "100"}},
        {"0+00", {"+", "0", "+", "0"}},
        {"00.5+0.5-.5+0.05", {"+", ".5", "+", ".5", "-", ".5", "+", ".05"}},
        {"0.0+00.00+0.+00.", {"+", "0.0", "+", "0.00", "+", "0", "+", "0"}},
        {"3.-1234.*05.", {"+", "3", "-", "1234", "*", "5"}},
        {"1.50+01.05+10.0", {"+", "1.50", "+", "1.05", "+", "10.0"}},
        {"03/04+00.5/02+0/05", {"+", "3/4", "+", ".5/2", "+", "0/5"}},
        {"x^10*05x", {"+", "x", "^", "10", "*", "5", "x"}},
    };
    for (const auto& [typed, tokens] : cases) {
        SetTyped(typed);
        InputToLayout();
        RefreshLayoutString();
        LayoutToTokens();
        EXPECT_EQ(test::TokenList(), tokens) << typed;
    }
}

// How the typed line reads decides the step that shows the problem as read.
TEST_F(EngineTest, ATypedLineReadsAsTypedUnlessANumberHasZerosInFrontOrEndsOnItsPoint) {
    using enum TypedNumbers;
    // kZerosInFront wins over kPointAtEnd wherever both occur ("3.+04", "04+3.", "03."), whatever
    // their order. "0.5" counts as zeros in front because the step writes ".5", while "0" and
    // "0.0" read as typed.
    const std::vector<std::pair<std::string, TypedNumbers>> cases = {
        {"2~3", kAsTyped},        {"0", kAsTyped},          {"0.0-.5", kAsTyped},    {".5+10.05", kAsTyped},
        {"x^10/100", kAsTyped},   {"04", kZerosInFront},    {"2~03", kZerosInFront}, {"-048", kZerosInFront},
        {"0.5", kZerosInFront},   {"00", kZerosInFront},    {"1/02", kZerosInFront}, {"03/4", kZerosInFront},
        {"00.0", kZerosInFront},  {"3.", kPointAtEnd},      {"1234.", kPointAtEnd},  {"0.", kPointAtEnd},
        {"3.+04", kZerosInFront}, {"04+3.", kZerosInFront}, {"03.", kZerosInFront},  {"1/2.", kPointAtEnd},
    };
    for (const auto& [typed, how] : cases) {
        SetTyped(typed);
        // Reads InputChars directly; no layout is built before the check.
        EXPECT_EQ(HowTypedNumbersRead(), how) << typed;
    }
}

// Also a divisor written as a fraction whose value is 0: 0/1/0/1 is 0/1 divided by 0/1.
TEST_F(EngineTest, LayoutToTokensRaisesForEveryZeroDenominator) {
    // Zero counts in any written form ("0.00", "00", "(0)"), while "05" and "0.5" do not. Only a
    // divisor matters, so "0/5" passes, and "2/3/0/5" raises because its divisor 0/5 is zero.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"5/0", true},     {"5/0+1", true},   {"5/0*2", true},     {"5/0-1", true},    {"5/0.00", true},
        {"-5/0", true},    {"(5/0)", true},   {"|5/0|", true},     {"1/00", true},     {"5/(0)", true},
        {"5/05", false},   {"5/0.5", false},  {"5/10", false},     {"5/(0+2)", false}, {"0/5", false},
        {"0/1/0/1", true}, {"2/3/0/5", true}, {"1/2/0.0/3", true}, {"0/1/2/3", false},
    };
    for (const auto& [typed, raises] : cases) {
        SetTyped(typed);
        InputToLayout();
        RefreshLayoutString();
        // The try lets the loop go on after a throw. A case that should raise but does not fails
        // at EXPECT_FALSE, and any raise must carry kDivisionByZero.
        try {
            LayoutToTokens();
            EXPECT_FALSE(raises) << typed;
        } catch (const RuntimeError& e) {
            EXPECT_TRUE(raises) << typed;
            EXPECT_EQ(e.Number(), kDivisionByZero) << typed;
        }
    }
}

TEST_F(EngineTest, LayoutToTokensDropsAnEarlierSolvesTokens) {
    // Leaves tokens from an earlier solve in place, then makes a failing read and a good one. "+2"
    // at the end shows that neither the six earlier tokens nor the failed read remain.
    SplitToTokens("+3x^2+4x+5+6+7");
    SetTyped("5/0");
    InputToLayout();
    RefreshLayoutString();
    EXPECT_THROW(LayoutToTokens(), RuntimeError);
    SetTyped("2");
    InputToLayout();
    RefreshLayoutString();
    LayoutToTokens();
    EXPECT_EQ(JoinTokens(), "+2");
}

// One filter check: the keys typed under `topic`, then `key` on its own, with the expected verdict
// and refusal text.
struct CheckCase {
    int topic;
    std::string typed;  // accepted keys typed first
    std::string key;
    bool accepted;
    std::string message;  // InputErrorText afterwards when refused
};

TEST_F(EngineTest, CheckTypedCharRulesAndMessages) {
    // Topic numbers select the rule sets. The messages are compared verbatim, doubled spaces and
    // odd quoting included, so any change to the engine's wording must be matched here.
    const std::vector<CheckCase> cases = {
        {91, "1234", "5", false, "Please keep all numbers to  4 digits or less."},
        {91, "1.25", "3", false, "Please keep all decimal portions to 2 digits or less."},
        {102, "x^2", "3", false, "Exponents can't be greater than one digit."},
        {102, "x^", "2", true, ""},
        {101, "x=3", "=", false, "You can't type a '=' after a '3'."},
        {102, "(x", "=", false, "You must close the parenthesis before typing the equal sign (=)."},
        {102, "(", ")", false,
         "You must have at least one term inside the parenthesis before it can be closed."},
        {102, "((", "(", false, "Close the last parenthesis before opening a new one."},
        {101, "x+", "y", false, "Only one different variable is allowed in 'Solving Equations'."},
        {101, "x+", "x", true, ""},
        {102, "", "*", false, "You can't start the problem with a '*'."},
        {102, "", "^", false, "You can't start the problem with an exponent."},
        {102, "3*", "-", false, "You can't type a '-' after a '*'."},
        {102, "(3)", "/", false, "You can't type a '/' after a ')'."},
        {102, "3/", "x", false,
         "You can't have a variable in the denominator of a fraction in Orvandelle Zintra!"},
        {102, "x^", "x", false, "You can't have a variable in an exponent."},
        {102, "x", "x", false, "You can't type the same variable twice in a row in 'Solving Equations'."},
        {102, "3", "^", true, ""},
        {102, "x^2", "^", false, "You can't type another exponent inside an exponent."},
        {102, "3/", "^", false, "You can't have an exponent after a '/'."},
        {121, "(3)", "4", false, "You can't type a number after a ')'."},
        // An exponent is never left empty by a ")": 7(8^)+5 would read as 7(8+5.
        {121, "(8^", ")", false, "You can't type a ')' in an exponent."},
        // Nor opened by a "(", after its minus neither: 2^-(8) types as 2^-8.
        {121, "8^", "(", false, "You can't type a '(' in an exponent."},
        {121, "8^-", "(", false, "You can't type a '(' in an exponent."},
        {121, "8-", "(", true, ""},
        {91, "3.5", ".", false, "A number can only have one decimal point."},
        {91, "1.5/2", ".", true, ""},
        {91, "3", "%", true, ""},
        {91, "3%", "4", false, "You can't type a '4' after a '%' in 'Solving Equations'."},
        {82, "3", "~", true, ""},
        {82, "~", "~", false, "You can't type a '~'~ after a '~'. "},
        {120, "", "|", true, ""},
        {120, "|-5", "|", true, ""},
        {120, "|-5|", "5", false, "You can't type a number after a '|'."},
        {74, "2", "-", false, "You can't type a '-' after a '2'."},
        {61, "3", "+", false, "You can't type a '+' after a '3'."},
        {61, "3,", "-", true, ""},
        {78, "1:2", ":", false, "You can't type a ':' after a '2' in 'Solving Equations'."},
        {90, "3", ",", true, ""},
        {90, "3,4", ",", false,
         "Only one comma is necessary to seperate points in 'Solving Equations'.  Click the Zazedavaz Ari "
         "for details."},
        {90, "3", "x", false, "x is not a valid character in 'Solving Equations'."},
        {108, "(4", ",", true, ""},
        {108, "(4,", "(", false,
         "You can't type a '(' except to start off the point. [(4,6)] in 'Solving Equations'.  Click the "
         "Zazedavaz Ari for details."},
        {108, "(4", ")", false,
         "You can't type a ')' after a '4' in 'Solving Equations'.  Click the Zazedavaz Ari for details."},
        {106, "(1", "2", false,
         "The character you typed (2) is not allowed after a '1' in 'Solving Equations'.  Click the "
         "Zazedavaz Ari for details."},
        {106, "(1,2)-(5,6", ")", true, ""},
        // ")" first: no cell before the line exists, and the key is refused.
        {106, "", ")", false, "You can't start the problem with a ')'."},
        {106, "(", ")", false,
         "The character you typed '(')) is not allowed after a '(' in 'Solving Equations'.  Click the "
         "Zazedavaz Ari for details."},
    };
    for (const CheckCase& c : cases) {
        test::ResetEngineState();
        TopicId = static_cast<int16_t>(c.topic);
        TopicName = "Solving Equations";
        // Topic 101 allows one variable, so "y" after "x+" is over the limit; the other topics
        // allow three.
        VarLimit = c.topic == 101 ? 1 : 3;
        bool accepted = true;
        Type(c.typed, &accepted);
        // Stops the case, printing the filter's message, if a key of the prefix was refused, since
        // the check would then start from a different line.
        ASSERT_TRUE(accepted || c.typed.empty()) << c.topic << " " << c.typed << ": " << InputErrorText;
        ASSERT_EQ(JoinInputChars(), c.typed);
        // Cleared so the message compared afterwards can only come from c.key.
        InputErrorText.clear();
        // The same preparation Type makes before each of its checks.
        CollectVariables();
        EXPECT_EQ(CheckTypedChar(c.key), c.accepted) << c.topic << " " << c.typed << " + " << c.key;
        if (!c.accepted) {
            EXPECT_EQ(InputErrorText, c.message) << c.topic << " " << c.typed << " + " << c.key;
        }
    }
}

TEST_F(EngineTest, CheckTypedCharKeepsOneVariablePerTerm) {
    // With three variables allowed, "x" and "y" are accepted, but a second "x" in the same term is
    // refused without a message, so InputErrorText keeps "earlier".
    TopicId = 103;
    VarLimit = 3;
    InputErrorText = "earlier";
    bool accepted = true;
    Type("xyx", &accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(InputErrorText, "earlier");
    EXPECT_EQ(JoinInputChars(), "xy");
}

TEST_F(EngineTest, CheckTypedCharSetsTheTypedInputState) {
    TopicId = 121;
    // Each Type call continues the same line. After "(3/4" the line is one parenthesis deep, with
    // a denominator open at that depth. ")" closes both, "+2^" opens an exponent, and the "-"
    // after its digit closes it.
    Type("(3/4");
    EXPECT_EQ(ParenDepth, 1);
    EXPECT_TRUE(DenomOpen);
    EXPECT_EQ(DenomParenDepth, 1);
    Type(")+2^");
    EXPECT_EQ(ParenDepth, 0);
    EXPECT_FALSE(DenomOpen);
    EXPECT_TRUE(ExpOpen);
    Type("2-");
    EXPECT_FALSE(ExpOpen);
}

// The filter lets a third number into a point ("(2,3,4)" has the two commas of two points); Solve
// stays off for it, or it would end in the format message.
TEST_F(EngineTest, TwoPointsSolveOnlyWithTwoNumbersInEachPoint) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"(1,2)-(3,4)", true},
        {"(2,3,4)", false},
        {"(1,2)-(3,4,5)", false},
        {"(1,2,3)-(4,5)", false},
    };
    for (const auto& [keys, enabled] : cases) {
        test::ResetEngineState();
        // Each key is accepted, so the returned markup equals the keys; only SolveEnabled tells
        // the cases apart.
        TopicId = kTopicLineThroughTwoPoints;
        // Every key is taken: the line drawn is the keys as typed.
        ASSERT_EQ(Type(keys), keys);
        EXPECT_EQ(SolveEnabled(), enabled) << keys;
    }
}

// A problem typed key by key and then recorded as the first step of a Solve.
TEST_F(EngineTest, TypedProblemBecomesStepOne) {
    struct ChainCase {
        int topic;
        std::string keys;
        std::string typedLine;
        std::string step;
    };
    // In the markup an exponent ends with "^" and a fraction sits between "#"; step 1 records the
    // typed line's markup unchanged.
    const std::vector<ChainCase> cases = {
        {102, "3x^2+4x-5", "3x^2^+4x-5", "3x^2^+4x-5"},
        {121, "(4-2)+3^2", "(4-2)+3^2^", "(4-2)+3^2^"},
        {76, "1/2+3/5", "#1/2#+#3/5#", "#1/2#+#3/5#"},
        {91, "-4+2*3", "-4+2*3", "-4+2*3"},
        {101, "x+3=12", "x+3=12", "x+3=12"},
    };
    for (const ChainCase& c : cases) {
        test::ResetEngineState();
        TopicId = static_cast<int16_t>(c.topic);
        VarLimit = 2;
        EXPECT_EQ(Type(c.keys), c.typedLine) << c.keys;
        EXPECT_EQ(JoinInputChars(), c.keys);
        EXPECT_TRUE(SolveEnabled()) << c.keys;
        // Starts at step 1 so RecordStep writes Steps(1) and advances StepCount to 2.
        StepCount = 1;
        LayoutToTokens();
        NormalizeTokens();
        NextStepExplain.clear();
        RecordStep(false, 0, false);
        EXPECT_EQ(StepCount, 2) << c.keys;
        EXPECT_EQ(Steps(1), c.step) << c.keys;
    }
}

}  // namespace
}  // namespace oz
