// Example problems: box values, templates filled with random digits, and random walks of keys
// through the key filter, handed to the workspace or to the practice test.
#include "workspace/Examples.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "printing/TestLines.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Number.h"
#include "runtime/Random.h"
#include "shell/Commands.h"
#include "workspace/Boxes.h"
#include "workspace/NewProblem.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

constexpr double kBoxWidth = 54;
constexpr double kTypedLineY = 81;
constexpr int kBoxCount = 6;

// A whole number from 0 to k - 1.
int R(int k) {
    return static_cast<int>(std::floor(k * Rng().Next()));
}

std::string Digit() {
    return std::to_string(RandInt());
}

// n digits from 1 to 9.
std::string D(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Digit();
    return s;
}

// 1 or 2 digits, 3 or 4 when complex.
int L(int16_t complex) {
    return RandInt() % 2 + complex + 1;
}

std::string Sign() {
    return R(2) == 0 ? "-" : "";
}

// One digit, two when complex.
std::string Part(int16_t complex) {
    return D(complex == kComplexExample ? 2 : 1);
}

bool IsDigitCell(const std::string& s) {
    return s.size() == 1 && s[0] >= '0' && s[0] <= '9';
}

// The typed line, its tokens and its input state emptied; the step store is kept.
void ResetTypedState() {
    ClearTermModel(false);
    ClearProblem(false);
}

const std::array<const char*, 7> kMeterUnits = {" mm (0.001 meters)", " cm (0.01 meters)", " dm (0.1 meters)",
                                                " m (1 meter)",       " dam (10 meters)",  " hm (100 meters)",
                                                " km (1000 meters)"};
const std::array<const char*, 7> kGramUnits = {" mg (0.001 grams)", " cg (0.01 grams)", " dg (0.1 grams)",
                                               " g (1 gram)",       " dag (10 grams)",  " hg (100 grams)",
                                               " kg (1000 grams)"};
const std::array<const char*, 7> kRoundingPlaces = {
    " Rounded to the nearest thousand",  " Rounded to the nearest hundred",
    " Rounded to the nearest ten",       " Rounded to the nearest whole number",
    " Rounded to the nearest tenth",     " Rounded to the nearest hundredth",
    " Rounded to the nearest thousandth"};

// The six values of a box topic: the boxes themselves in the workspace, plain texts for a test
// line. Both are written through here so that one rule serves both modes.
class BoxValues {
  public:
    explicit BoxValues(bool toList) : toList_(toList) {}

    std::string Get(int box) const {
        return toList_ ? values_[Index(box)] : BoxText(static_cast<int16_t>(box));
    }
    void Set(int box, const std::string& text) {
        if (toList_)
            values_[Index(box)] = text;
        else
            SetBoxText(static_cast<int16_t>(box), text);
    }
    // Emptied in the workspace, "?" on a test line: the value to be found.
    void Unknown(int box) { Set(box, toList_ ? "?" : ""); }

  private:
    static size_t Index(int box) { return static_cast<size_t>(box - 1); }
    bool toList_;
    std::array<std::string, kBoxCount> values_;
};

// The value to be found among boxes 1, 2 and 4 (r = 1, 2, 0).
void OneOfThreeUnknown(BoxValues& v) {
    const int r = RandInt() % 3;
    v.Unknown(r == 1 ? 1 : r == 2 ? 2 : 4);
}

long Value(const BoxValues& v, int box) {
    return std::lround(LeadingValue(v.Get(box)));
}

// The rules of the box topics; returns the test line.
std::string BoxExample(int16_t topic, bool toList, int16_t complex) {
    BoxValues v(toList);
    for (int box = 1; box <= kBoxCount; ++box) {
        if (!toList) Controls().SetBoxWidth(box, kBoxWidth);
        std::string text = Digit();
        if (complex == kComplexExample) text += Digit();
        v.Set(box, text);
    }
    auto b = [&v](int box) { return v.Get(box); };
    switch (topic) {
        case kTopicVolumeBox:
        case kTopicVolumePyramid:
            return "length = " + b(1) + ", width = " + b(2) + ", height = " + b(3);
        case kTopicVolumeCylinder:
        case kTopicVolumeCone:
            return "radius of base = " + b(1) + ", height = " + b(2);
        case kTopicVolumeSphere:
        case kTopicAreaCircle:
        case kTopicCircumferenceFromRadius:
        case kTopicDiameterFromRadius:
            return "radius = " + b(1);
        case kTopicAreaRectangle:
        case kTopicAreaTriangle:
        case kTopicAreaParallelogram:
        case kTopicPerimeterRectangle:
            return "base = " + b(1) + ", height = " + b(2);
        case kTopicAreaTrapezoid:
            return "height = " + b(1) + ", a = " + b(2) + ", b = " + b(3);
        case kTopicCircumferenceFromDiameter:
        case kTopicRadiusFromDiameter:
            return "diameter = " + b(1);
        case kTopicPerimeterTriangle:
            return "a = " + b(1) + ", b = " + b(2) + ", c = " + b(3);
        case kTopicSimilarTriangles: {
            const int r = RandInt() % 3;
            v.Unknown(r == 2 ? 5 : 4);
            v.Unknown(r == 1 ? 5 : 6);
            return "Triangle 1: a = " + b(1) + ", b = " + b(2) + ", c = " + b(3) +
                   " - Triangle 2: a = " + b(4) + ", b = " + b(5) + ", c = " + b(6);
        }
        case kTopicPythagorean:
            // Side c, the hypotenuse, is never the shorter one.
            if (Value(v, 2) > Value(v, 1)) v.Set(1, std::to_string(Value(v, 2) + 2));
            if (Value(v, 4) > Value(v, 1)) v.Set(1, std::to_string(Value(v, 4) + 2));
            OneOfThreeUnknown(v);
            return "a = " + b(2) + ", b = " + b(4) + ", c = " + b(1);
        case kTopicPercentOfBase:
            OneOfThreeUnknown(v);
            return "amount = " + b(2) + ", N = " + b(4) + ", base = " + b(1);
        case kTopicWorkRateTime:
            OneOfThreeUnknown(v);
            return "work = " + b(2) + ", rate = " + b(4) + ", time = " + b(1);
        case kTopicDistanceSpeedTime:
            OneOfThreeUnknown(v);
            return "distance = " + b(2) + ", speed = " + b(4) + ", time = " + b(1);
        case kTopicProportions: {
            StirFromClock();
            v.Unknown(R(4) + 1);
            return "#" + b(1) + "/" + b(2) + "# = #" + b(3) + "/" + b(4) + "#";
        }
        case kTopicMeterConversions:
        case kTopicGramConversions: {
            const auto& units = topic == kTopicMeterConversions ? kMeterUnits : kGramUnits;
            if (!toList) {
                Controls().SelectUnit(1, (RandInt() - 1) % 7);
                Controls().SelectUnit(2, (RandInt() - 1) % 7);
                return b(4);
            }
            std::string text = b(1) + units[static_cast<size_t>(RandInt() % 7)] + " = ? ";
            return text + units[static_cast<size_t>(RandInt() % 7)];
        }
        case kTopicScientificToRegular: {
            v.Set(2, Sign() + Digit());
            v.Set(1, b(1) + "." + D(2));
            return b(1) + " * 10^" + b(2) + "^";
        }
        case kTopicMultiplyScientific:
        case kTopicDivideScientific: {
            v.Set(2, Digit());
            v.Set(1, b(1) + "." + D(2));
            v.Set(4, Digit());
            v.Set(3, b(3) + "." + D(2));
            const std::string second = b(3) + "*10^" + b(4) + "^";
            return b(1) + "*10 ^" + b(2) + "^" + (topic == kTopicMultiplyScientific ? " * " : " { ") + second;
        }
        default:
            return {};
    }
}

// n items joined by ",", each a digit times m.
std::string ItemList(int16_t complex, int m) {
    const int n = RandInt() % 2 + 4 + complex;
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::to_string(RandInt() * m);
    return text;
}

std::string FractionArithmetic(bool toList, int16_t complex) {
    auto fraction = [] { return "#" + Digit() + "/" + Digit() + "#"; };
    auto op = [](bool typedDivision) {
        switch (R(4)) {
            case 0:
                return std::string("+");
            case 1:
                return std::string("-");
            case 2:
                return std::string(typedDivision ? "/" : "{");
            default:
                return std::string("*");
        }
    };
    std::string text = fraction();
    text += op(!toList);
    text += fraction();
    if (complex == kComplexExample) {
        const int more = R(4) + 1;
        for (int i = 0; i < more; ++i) {
            text += op(true);
            text += fraction();
        }
    }
    return text;
}

std::string Rounding(bool toList, int16_t complex) {
    const int place = (RandInt() - 1) % 7;
    if (toList)
        TestSuffix = kRoundingPlaces[static_cast<size_t>(place)];
    else
        Controls().SelectRoundingPlace(place);
    std::string text = D(RandInt() % 6 + complex + 1);
    if (place > 2) text += "." + D(RandInt() % 4 + complex + 1);
    return text;
}

std::string Angle() {
    if (R(2) == 0) {
        const std::string tens = std::to_string(R(8));
        return "1" + tens + Digit();
    }
    return D(2);
}

std::string Point(int16_t complex) {
    std::string x = Sign();
    x += Part(complex);
    std::string y = Sign();
    y += Part(complex);
    return "(" + x + "," + y + ")";
}

std::string NegativeExponents(int16_t complex) {
    ResetTypedState();
    std::string text =
        create_example(complex == kComplexExample ? "#Ax^-B^/C#+Dx^-E^-Fx^-G^" : "Ax^-B^+Cx^-D^");
    ResetTypedState();
    return text;
}

// The rules of the typed topics that are not walks; returns the problem text.
std::string TypedExample(int16_t topic, bool toList, int16_t complex) {
    if ((topic >= kTopicGramsToOunces && topic <= kTopicInchesToFeet) || topic == kTopicPrimeFactorization ||
        topic == kTopicPrimeComposite || topic == kTopicFactoring || topic == kTopicMultiples ||
        topic == kTopicCelsiusToFahrenheit || topic == kTopicFahrenheitToCelsius ||
        topic == kTopicGramsToPounds)
        return D(L(complex));
    switch (topic) {
        case kTopicPercentToFraction:
        case kTopicPercentToDecimal:
            return D(L(complex)) + "%";
        case kTopicDecimalToPercent:
        case kTopicDecimalToFraction:
            return "0." + D(L(complex));
        case kTopicRanges:
        case kTopicModes:
        case kTopicMedians:
        case kTopicMeans:
            return ItemList(complex, 1);
        case kTopicGreatestCommonFactors:
        case kTopicLeastCommonMultiples: {
            const int m = RandInt() % 3 + 1;
            return ItemList(complex, m);
        }
        case kTopicFractionToPercent:
        case kTopicFractionToDecimal:
        case kTopicReciprocals:
        case kTopicSimplifyingFractions:
        case kTopicFractionToMixed: {
            const bool improper = topic == kTopicFractionToMixed;
            std::string num = improper ? D(complex == kComplexExample ? 3 : 2) : D(L(complex));
            std::string den = improper ? Part(complex) : D(L(complex));
            const std::string text = num + "/" + den;
            return toList ? "#" + text + "#" : text;
        }
        case kTopicMixedToFraction: {
            std::string whole = Part(complex);
            std::string num = Part(complex);
            return whole + (toList ? "" : "+") + "#" + num + "/" + Part(complex) + "#";
        }
        case kTopicFractionArithmetic:
            return FractionArithmetic(toList, complex);
        case kTopicRatios: {
            std::string first = D(L(complex));
            return first + ":" + D(L(complex));
        }
        case kTopicExponentialNotation: {
            const std::string base = std::to_string(RandInt() + 1);
            const int factors = RandInt() % 2 + 2 + complex;
            std::string text = base;
            for (int i = 1; i < factors; ++i) text += "*" + base;
            return text;
        }
        case kTopicComparingValues: {
            std::string first = Sign();
            first += D(L(complex));
            std::string second = Sign();
            second += D(L(complex));
            return first + "," + second;
        }
        case kTopicRounding:
            return Rounding(toList, complex);
        case kTopicRegularToScientific:
        case kTopicExpandedNotation:
            return D(RandInt() + 1);
        case kTopicAngles:
            return Angle();
        case kTopicPointQuadrant:
        case kTopicPlottingPoint:
            return Point(complex);
        case kTopicLineThroughTwoPoints: {
            std::string first = Point(complex);
            return first + "-" + Point(complex);
        }
        case kTopicNegativeExponents:
            return NegativeExponents(complex);
        default:
            return {};
    }
}

// The walks' moves share the typing of one key and the look at the line.
struct Walk {
    int16_t topic;
    std::string text;

    static int16_t Count() { return InputCharCount; }
    static std::string Last() { return InputCharCount > 0 ? InputChars(InputCharCount - 1) : std::string(); }
    static bool LastIsDigit() { return IsDigitCell(Last()); }

    void Type(char key) {
        int16_t ascii = static_cast<unsigned char>(key);
        text = FormFilter(ascii, true);
    }
    void TypeDigit() { Type(static_cast<char>(R(8) + '2')); }

    void EquationMove() {
        const int move = Count() == 0 ? R(2) : R(4);
        if (move == 0) {
            if (!LastIsDigit()) TypeDigit();
        } else if (move == 1) {
            if (!IsLetter(Last())) Type(static_cast<char>(R(2) + 'x'));
        } else if (move == 2) {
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
            if (topic != kTopicComplexArithmetic && !IsLetter(Last())) Type(static_cast<char>(R(3) + 'x'));
        } else {
            if (Last() == "^" || IsOperator(Last())) return;
            int o = R(7);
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
        const int move = topic == kTopicAbsoluteValues && Count() == 0 ? 2 : R(3);
        if (move == 0) {
            if (topic == kTopicRoots) {
                if (LastIsDigit()) return;
                TypeDigit();
                Type('~');
                TypeDigit();
            } else if (Last() == "^") {
                Type(static_cast<char>(R(2) + '2'));
            } else if (!LastIsDigit()) {
                TypeDigit();
                if (topic == kTopicExponents) Type('^');
            }
        } else if (move == 1) {
            if (Count() == 0 || IsOperator(Last())) return;
            switch (R(3)) {
                case 0:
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
        return Count() > 0 && LastIsDigit() && AbsCount == 0 && Count() >= target;
    }
};

enum class WalkKind { None, Equation, Polynomial, Arithmetic };

WalkKind KindOf(int16_t topic) {
    switch (topic) {
        case kTopicSolvingEquations:
        case kTopicGraphLinearEquation:
            return WalkKind::Equation;
        case kTopicSimplifyingPolynomials:
        case kTopicEvaluatingPolynomials:
        case kTopicComplexArithmetic:
            return WalkKind::Polynomial;
        case kTopicAbsoluteValues:
        case kTopicArithmetic:
        case kTopicExponents:
        case kTopicRoots:
            return WalkKind::Arithmetic;
        default:
            return WalkKind::None;
    }
}

}  // namespace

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
    const int target = kind == WalkKind::Arithmetic ? 5 * Complex + 5 : 2 * Complex + 9;
    Walk walk{Topic, {}};
    WalkResult result;
    ResetTypedState();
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
                return true;
        }
    };
    for (;;) {
        if (done()) break;
        if (result.moves == kWalkMoves) {
            // The key rules of the topic in force never let this line close.
            if (result.restarts == kWalkRestarts) {
                result.gaveUp = true;
                break;
            }
            ++result.restarts;
            result.moves = 0;
            ResetTypedState();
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
    ResetTypedState();
    result.text = walk.text;
    return result;
}

std::string ExampleText(int16_t Topic, bool ToList, int16_t Complex) {
    if (!IsTypedTopic(Topic)) return BoxExample(Topic, ToList, Complex);
    if (IsWalkTopic(Topic)) return RandomWalk(Topic, Complex).text;
    return TypedExample(Topic, ToList, Complex);
}

void GenerateExample(int16_t Topic, bool ToList, int16_t Complex) {
    ExampleChop(ExampleText(Topic, ToList, Complex), ToList);
}

void ExampleChop(const std::string& Text, bool ToList) {
    if (ToList) {
        TestLines(TestLineCount) = std::to_string(TestProblemNo + 1) + ") " + Text + TestSuffix;
        ++TestLineCount;
        ++TestProblemNo;
        return;
    }
    RetypeProblem(Text);
    compute_Click();
}

void RetypeProblem(const std::string& Text) {
    if (!IsTypedTopic(TopicId)) return;
    const bool usePencil = frmMain::IsChecked(frmMain::Command::mnuPencil);
    for (char c : Text) {
        int16_t key = static_cast<unsigned char>(c);
        Form_KeyPress(key);
        Controls().RepaintNow(usePencil);
    }
}

void example_Click() {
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
    InputEnabled = true;
    GenerateExample(TopicId, false, ComplexExamples ? kComplexExample : kSimpleExample);
}

}  // namespace oz::frmPaper
