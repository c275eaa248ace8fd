/*
 * Holds the topic catalogue and applies a chosen topic. TopicTable builds one row per catalogue
 * text. TreeViewSelect looks up the chosen text and copies the row's id, input mask, digit limit
 * and variable limit into the shared globals. Unless arrow navigation is under way, it also sets
 * the instruction from TopicHint and closes the chooser. TopicHint takes the id's fixed text from
 * FixedHint or builds a generic one with a random example. PrevTopicId is updated after every
 * selection, found or not.
 */
#include "shell/TopicTable.h"

#include "engine/State.h"
#include "engine/Tokens.h"
#include "workspace/frmPaper.h"

namespace oz {

namespace {

// Masks shared by several rows. Each is fourteen "0"/"1" characters that TreeViewSelect turns into
// InputMask with BinStrToInt; rows with a mask of their own spell it inline.
constexpr const char* kDigitsPoint = "00010000000001";
constexpr const char* kLists = "00110000000011";
constexpr const char* kPercent = "10010000000001";
constexpr const char* kDigitsSlashPoint = "00010000001001";
constexpr const char* kDigitsSlash = "00000000001001";
constexpr const char* kMixed = "00000000001011";
constexpr const char* kEquations = "00000011000011";
constexpr const char* kPoints = "00100000100011";

// A digit from 1 to 9, reseeded from the clock first so that every hint may differ.
int RandomDigit() {
    return frmPaper::RandInt();
}

// Returns the fixed instruction for an id, or an empty string, which TopicHint takes to mean no
// fixed text. Several ids share one text by falling through their case labels.
std::string FixedHint(int16_t id) {
    switch (id) {
        // The examples are typed input: an exponent or root sits between a pair of its symbols, as
        // 4^3^ or 3~4~, the same characters the symbol commands type.
        case 83:
            return "Enter numbers seperated by multiplication symbols (*).  Exponents can also be entered.  "
                   "Example: 35*9*4^3^";
        case 82:
            return "Enter numbers using the square root symbol seperated by operators ( + - * ).  Example: "
                   "3~4~+2~9~";
        case 81:
            return "Enter numbers seperated by operators ( + - * / ).  Exponents can also be entered.  "
                   "Example: "
                   "3^2^+4^2^";
        // The graphing topic, whose equation takes two variables, matching the variable limit of 2
        // in its row.
        case 105:
            return "Enter an equation using numbers, two variables, and/or operators ( + - ).  An equal sign "
                   "must "
                   "appear in the equation.  Example: y=2x+3";
        // Id 101 serves both the Arithmetic Principles and Solving Equations texts, so both show
        // this instruction.
        case 101:
            return "Enter an equation using numbers, a variable, and operators ( + - ).  An equal sign must "
                   "appear in the equation.  Example: x+3=12";
        case 121:
            return "Enter numbers seperated by operators ( + - * / ).  Parenthesis and exponents can also be "
                   "entered.  Example: (4-2)+3^2^";
        // Absolute value bars come as a pair, as in |-5|.
        case 120:
            return "Enter numbers seperated by operators ( + - * / ) and enclosed in absolute value bars "
                   "(|).  "
                   "Example: |-5|+3";
        // Both point topics, quadrant and plotting, take a single point.
        case 107:
        case 108:
            return "Enter a point by typing two numbers enclosed in parenthesis and seperated by a comma.  "
                   "Example: (4,8)";
        case 106:
            return "Enter two points by typing two numbers enclosed in parenthesis and seperated by a comma, "
                   "then "
                   "typing a hyphen (or minus symbol), and another two numbers enclosed in parenthesis and "
                   "seperated by a comma.  Example: (1,2)-(5,6)";
        case 104:
            return "Enter a number of degrees, between 1 and 180.  Example: 90";
        // The example 76494 fits the ten-digit allowance that row 99 puts in MaxDigits.
        case 99:
            return "Enter a number with less than ten digits.  Example: 76494";
        // The four statistics topics and the two factor and multiple topics take the same
        // comma-separated list text.
        case 59:
        case 60:
        case 61:
        case 62:
        case 87:
        case 88:
            return "Enter a group of numbers seperated by commas.  Example: 2,4,3,1";
        // The example's minus sign belongs to the first number, not to an operator.
        case 90:
            return "Enter two numbers seperated by a comma.  Example: -3,4";
        case 72:
        case 73:
        case 75:
        case 79:
        case 80:
            return "Enter two numbers seperated by a division symbol.  Example: 1/2";
        case 78:
            return "Enter two numbers seperated by a colon.  Example: 1:2";
        // Box-entry topics get no example, since the input goes into the picture's boxes rather
        // than a typed line.
        case 20:
            return "Enter numbers into three of the four boxes.";
        case 74:
            return "Enter a number followed by an addition symbol and a fraction (two numbers seperated by a "
                   "division symbol).  Example: 2+1/2";
        case 68:
        case 69:
            return "Enter a number followed by a percent symbol.  Example: 42%";
        case 70:
        case 71:
            return "Enter a number containing a decimal point.  Example: 0.32";
        case 12:
        case 14:
        case 21:
        case 22:
            return "Enter numbers into two of the three boxes.";
        case 98:
            return "Enter a number and select a choice from the drop-down list.";
        case 5:
        case 7:
        case 15:
        case 16:
        case 17:
        case 18:
            return "Enter a number into the box on the picture.";
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 8:
        case 9:
        case 10:
        case 13:
        case 19:
        case 25:
        case 26:
        case 27:
            return "Enter numbers into all of the boxes on the picture.";
        case 11:
            // Solve takes exactly one box on the right: the other two follow from it.
            return "Enter numbers into all three boxes on the left triangle, and one of the three boxes on "
                   "the right triangle.";
        // Fractions in typed input sit between # signs, as the example shows.
        case 76:
            return "Enter two fractions (two numbers seperated by a division symbol) seperated by an "
                   "operator ( "
                   "+ - * / ).  Example: #1/2# + #3/5#";
        case 91:
            return "Enter numbers seperated by operators ( + - * / ).  Example: 4+2*3-5";
        case 23:
        case 24:
            return "Enter a number into the box on the left, then select a choice from both drop-down lists.";
        // Ids 102 and 150 share a leading text but differ in their example; 150 is the
        // negative-exponents topic.
        case 102:
            return "Enter a polynomial to be simplified using variables and/or numbers with or without "
                   "exponents "
                   "seperated by operators ( + - * / ). Example : 9(3x^2^+8^2^)-#3/4#+4x ";
        case 150:
            return "Enter a polynomial to be simplified using variables and/or numbers with or without "
                   "exponents "
                   "seperated by operators ( + - * / ). Example : #9x^-2^/6#+8x^-2^";
        // The operators listed here leave out division, unlike the simplifying texts above.
        case 103:
            return "Enter a polynomial to be evaluated.  Use variables and/or numbers with or without "
                   "exponents "
                   "seperated by operators ( + - * ). Example : 4xy+9x*6y+8z^2^ ";
        // Ids without a case, such as 29 for kilometers to miles or 84 for prime factorization,
        // return empty and get the generic hint.
        default:
            return "";
    }
}

}  // namespace

const std::vector<TopicEntry>& TopicTable() {
    // Ids are not unique: 62 has three texts and 101 has two, and only the leaf rows appear in the
    // catalogue. A null mask leaves InputMask as the previous selection set it, so choosing Volume
    // of a Cylinder and then Volume of a Cone keeps the cylinder's mask.
    static const std::vector<TopicEntry> table = {
        {"Volume of a Box/Cube", 1, kDigitsPoint, 5, 0, true},
        {"Volume of a Cylinder", 2, kDigitsPoint, 5, 0, true},
        {"Volume of a Cone", 3, nullptr, 5, 0, true},
        {"Volume of a Pyramid", 4, nullptr, 5, 0, true},
        {"Volume of a Sphere", 5, nullptr, 5, 0, true},
        {"Area of a Square/Rectangle", 6, nullptr, 5, 0, true},
        {"Area of a Circle", 7, nullptr, 5, 0, true},
        {"Area of a Triangle", 8, nullptr, 5, 0, true},
        {"Area of a Parallelogram", 9, nullptr, 5, 0, true},
        {"Area of a Trapezoid", 10, nullptr, 5, 0, true},
        {"Similar Triangles", 11, nullptr, 5, 0, true},
        {"Pythagorean Theorem", 12, nullptr, 5, 0, true},
        {"Perimeter of a Square/Rectangle", 13, nullptr, 5, 0, true},
        {"Amount = N% of Base", 14, kDigitsPoint, 5, 0, true},
        {"Calculating Circumference Using Radius", 15, kDigitsPoint, 5, 0, true},
        {"Calculating Circumference Using Diameter", 16, kDigitsPoint, 5, 0, true},
        {"Calculating Diameter Using Radius", 17, kDigitsPoint, 5, 0, true},
        {"Calculating Radius Using Diameter", 18, kDigitsPoint, 5, 0, true},
        {"Perimeter of a Triangle", 19, nullptr, 5, 0, true},
        {"Proportions", 20, nullptr, 5, 0, true},
        {"Work = Rate * Time", 21, kDigitsPoint, 5, 0, true},
        {"Distance = Speed * Time", 22, kDigitsPoint, 5, 0, true},
        {"Meter Conversions", 23, kDigitsPoint, 5, 0, true},
        {"Gram Conversions", 24, kDigitsPoint, 5, 0, true},
        {"Converting Scientific To Regular Notation", 25, nullptr, 5, 0, true},
        {"Multiplying Scientific Notation", 26, nullptr, 5, 0, true},
        {"Dividing Scientific Notation", 27, nullptr, 5, 0, true},
        {"Converting Grams To Ounces", 28, kDigitsPoint, 5, 0, true},
        {"Converting Kilometers To Miles", 29, kDigitsPoint, 5, 0, true},
        {"Converting Meters To Feet", 30, kDigitsPoint, 5, 0, true},
        {"Converting Meters To Inches", 31, kDigitsPoint, 5, 0, true},
        {"Converting Ounces To Grams", 32, kDigitsPoint, 5, 0, true},
        {"Converting Pounds To Grams", 33, kDigitsPoint, 5, 0, true},
        {"Converting Miles To Kilometers", 34, kDigitsPoint, 5, 0, true},
        {"Converting Feet To Meters", 35, kDigitsPoint, 5, 0, true},
        {"Converting Inches To Meters", 36, kDigitsPoint, 5, 0, true},
        {"Converting Tons To Pounds", 37, kDigitsPoint, 5, 0, true},
        {"Converting Tons To Ounces", 38, kDigitsPoint, 5, 0, true},
        {"Converting Pounds To Tons", 39, kDigitsPoint, 5, 0, true},
        {"Converting Pounds To Ounces", 40, kDigitsPoint, 5, 0, true},
        {"Converting Ounces To Tons", 41, kDigitsPoint, 5, 0, true},
        {"Converting Ounces To Pounds", 42, kDigitsPoint, 5, 0, true},
        {"Converting Miles To Yards", 43, kDigitsPoint, 5, 0, true},
        {"Converting Miles To Feet", 44, kDigitsPoint, 5, 0, true},
        {"Converting Miles To Inches", 45, kDigitsPoint, 5, 0, true},
        {"Converting Yards To Miles", 46, kDigitsPoint, 5, 0, true},
        {"Converting Yards To Feet", 47, kDigitsPoint, 5, 0, true},
        {"Converting Yards To Inches", 48, kDigitsPoint, 5, 0, true},
        {"Converting Feet To Miles", 49, kDigitsPoint, 5, 0, true},
        {"Converting Feet To Yards", 50, kDigitsPoint, 5, 0, true},
        {"Converting Feet To Inches", 51, kDigitsPoint, 5, 0, true},
        {"Converting Inches To Miles", 52, kDigitsPoint, 5, 0, true},
        {"Converting Inches To Yards", 53, kDigitsPoint, 5, 0, true},
        {"Converting Inches To Feet", 54, kDigitsPoint, 5, 0, true},
        {"Ranges", 59, kLists, 5, 0, true},
        {"Modes", 60, kLists, 5, 0, true},
        {"Medians", 61, kLists, 5, 0, true},
        {"Means (Averages)", 62, kLists, 5, 0, true},
        {"Means", 62, kLists, 5, 0, false},
        {"Averages", 62, kLists, 5, 0, false},
        {"Converting Regular To Scientific Notation", 65, "00010000000011", 5, 0, true},
        {"Percent To Fraction Notation", 68, kPercent, 5, 0, true},
        {"Percent To Decimal Notation", 69, kPercent, 5, 0, true},
        {"Decimal To Percent Notation", 70, kDigitsPoint, 5, 0, true},
        {"Decimal To Fraction Notation", 71, kDigitsSlashPoint, 5, 0, true},
        {"Fraction To Percent Notation", 72, kDigitsSlashPoint, 5, 0, true},
        {"Fraction To Decimal Notation", 73, kDigitsSlash, 5, 0, true},
        {"Mixed To Fraction Notation", 74, kMixed, 5, 0, true},
        {"Fraction To Mixed Notation", 75, kMixed, 5, 0, true},
        {"Fraction Arithmetic", 76, "00000000001111", 5, 0, true},
        {"Ratios", 78, "01010000000001", 5, 0, true},
        {"Reciprocals", 79, kDigitsSlash, 5, 0, true},
        {"Simplifying Fractions", 80, kDigitsSlash, 5, 0, true},
        {"Calculating With Exponents", 81, "00000000011111", 5, 0, true},
        {"Calculating Roots", 82, "00000100000111", 5, 0, true},
        {"Exponential Notation", 83, "00000000010101", 8, 0, true},
        {"Prime Factorization", 84, kDigitsPoint, 5, 0, true},
        {"Prime/Composite", 85, "00000000000001", 5, 0, true},
        {"Factoring", 86, "00000000000001", 5, 0, true},
        {"Greatest Common Factors", 87, "00100000000001", 5, 0, true},
        {"Least Common Multiples", 88, "00100000000001", 5, 0, true},
        {"Multiples", 89, "00000000000001", 8, 0, true},
        {"Comparing Values", 90, "00100000000011", 8, 0, true},
        {"Arithmetic", 91, "00010000001111", 5, 0, true},
        {"Rounding", 98, "00011000000001", 8, 0, true},
        {"Expanded Notation", 99, "00000000000001", 10, 0, true},
        {"Arithmetic Principles", 101, kEquations, 5, 1, true},
        {"Solving Equations", 101, kEquations, 5, 1, true},
        {"Simplifying Polynomials", 102, "00000010111111", 5, 1, true},
        {"Evaluating Polynomials", 103, "00000010110111", 5, 3, true},
        {"Straight/Obtuse/Right/Acute Angles", 104, "00000000000001", 5, 0, true},
        {"Graphing A Linear Equation", 105, kEquations, 5, 2, true},
        {"Graphing A Line Using Two Points", 106, kPoints, 5, 0, true},
        {"Calculating A Point's Quadrant", 107, kPoints, 5, 0, true},
        {"Plotting A Point", 108, kPoints, 5, 0, true},
        {"Converting Celsius To Fahrenheit", 109, kDigitsPoint, 5, 0, true},
        {"Converting Fahrenheit To Celsius", 110, kDigitsPoint, 5, 0, true},
        {"Converting Grams To Pounds", 111, kDigitsPoint, 5, 0, true},
        {"Absolute Values", 120, "00011000001111", 5, 0, true},
        {"Complex Arithmetic Expressions", 121, "00000000111111", 5, 0, true},
        {"Negative Exponents", 150, "00000010011111", 5, 1, true},
    };
    // The table is static and const, so it is built on the first call and the returned reference
    // stays valid and unchanged for the program's life.
    return table;
}

// For the generic case, digits 4 and 7 give "Enter a number.  Example: 11". With each digit from 1
// to 9, the sum runs from 2 to 18.
std::string TopicHint(int16_t id) {
    std::string hint = FixedHint(id);
    // Emptiness works as the signal because every fixed text is non-empty.
    if (hint.empty()) hint = "Enter a number.  Example: " + std::to_string(RandomDigit() + RandomDigit());
    return hint;
}

namespace frmSelect {

// Applies the row whose text equals Topic exactly, in table order, so the first of any equal texts
// wins.
void TreeViewSelect(const std::string& Topic) {
    Load();
    // These resets give an unmatched text MaxDigits 5, VarLimit 0 and TopicId 0. No row uses id 0,
    // so 0 marks no topic.
    MaxDigits = 5;
    VarLimit = 0;
    TopicId = 0;
    for (const TopicEntry& entry : TopicTable()) {
        if (entry.text != Topic) continue;
        TopicId = entry.id;
        // InputMask is not reset above, so a null mask carries the last one forward.
        if (entry.mask) InputMask = BinStrToInt(entry.mask);
        MaxDigits = entry.maxDigits;
        VarLimit = entry.varLimit;
        // Stops at the first match; a later row with the same text is never read.
        break;
    }
    // During arrow navigation the limits and id are still set, but the instruction, name and
    // chooser stay as they were, so browsing the tree does not close it.
    if (TopicId != 0 && !ArrowNav) {
        InputHint = TopicHint(TopicId);
        TopicName = Topic;
        // Cleared before Unload, so the selection counts as made by the time the chooser closes.
        Cancelled = false;
        Unload();
    }
    // Recorded on every call, whether or not the chooser closed, including 0 for an unknown text.
    PrevTopicId = TopicId;
}

}  // namespace frmSelect

}  // namespace oz
