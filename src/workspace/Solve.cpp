// The Solve command and Erase: the dispatch of the problem on the paper or in the boxes to its
// topic solver or engine chain, the one handler of run-time errors, and the return to a fresh
// problem of the same topic.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TopicIds.h"
#include "platform/Ui.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "shell/Commands.h"
#include "solver/SolveProblem.h"
#include "solver/TopicDrivers.h"
#include "topics/AngleScientificTopics.h"
#include "topics/CompareTopics.h"
#include "topics/FactorTopics.h"
#include "topics/FormulaTopics.h"
#include "topics/FractionTopics.h"
#include "topics/MetricConversions.h"
#include "topics/PercentTopics.h"
#include "topics/PlaceValueTopics.h"
#include "topics/RateFormulas.h"
#include "topics/StandardConversions.h"
#include "topics/StatisticsTopics.h"
#include "topics/TopicFrame.h"
#include "topics/TriangleTopics.h"
#include "workspace/Boxes.h"
#include "workspace/NewProblem.h"
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

namespace {

using frmMain::ButtonIndex;
using frmMain::Command;

void EnableGraphCommands() {
    frmMain::SetButtonEnabled(ButtonIndex("graph"), true);
    frmMain::SetEnabled(Command::mnuGraph, true);
}

// A part of a split text; a missing part is a subscript out of range, as an array read past its end.
const std::string& PartOf(const std::vector<std::string>& parts, std::size_t i) {
    if (i >= parts.size()) Raise(kSubscriptOutOfRange);
    return parts[i];
}

std::string Without(std::string text, const std::string& chars) {
    std::erase_if(text, [&](char c) { return chars.find(c) != std::string::npos; });
    return text;
}

// A list's outer commas: one leading and one trailing.
void TrimOuterCommas(std::string& P) {
    if (!P.empty() && P.front() == ',') P.erase(0, 1);
    if (!P.empty() && P.back() == ',') P.pop_back();
}

// The metric factors of the unit lists' places.
double MetricFactor(int index) {
    static const Array<double, 0, 6> factors = [] {
        Array<double, 0, 6> f;
        double v = 0.001;
        for (int i = 0; i <= 6; ++i, v *= 10) f(i) = i == 3 ? 1 : v;
        return f;
    }();
    return factors(index);
}

// The points typed for the graph topics: "(x,y)" or "(x1,y1)-(x2,y2)".
void PointTopic(int16_t topic) {
    std::string& P = ProblemText;
    EnableGraphCommands();
    if (topic == kTopicLineThroughTwoPoints) {
        P = Replace(P, ")-(", ",");
        P = Without(P, "()");
        const auto parts = Split(P, ",");
        GraphX1 = NumberOf(PartOf(parts, 0));
        GraphY1 = NumberOf(PartOf(parts, 1));
        GraphX2 = NumberOf(PartOf(parts, 2));
        GraphY2 = NumberOf(PartOf(parts, 3));
        GraphMode = 2;
        Desk().ShowGraphWindow();
        return;
    }
    P = Without(P, "()");
    const auto parts = Split(P, ",");
    GraphX1 = NumberOf(PartOf(parts, 0));
    GraphY1 = NumberOf(PartOf(parts, 1));
    if (topic == kTopicPlottingPoint) {
        GraphMode = 1;
        Desk().ShowGraphWindow();
    } else {
        FindQuadrant(PartOf(parts, 0), PartOf(parts, 1));
    }
}

void RoundingTopic() {
    const std::string& P = ProblemText;
    switch (Controls().ListIndex(3)) {
        case 0:
            RoundToPlace(P, "1000");
            break;
        case 1:
            RoundToPlace(P, "100");
            break;
        case 2:
            RoundToPlace(P, "10");
            break;
        case 3:
            RoundToDecimals(P, "whole number", "0");
            break;
        case 4:
            RoundToDecimals(P, "tenth", "1");
            break;
        case 5:
            RoundToDecimals(P, "hundredth", "2");
            break;
        case 6:
            RoundToDecimals(P, "thousandth", "3");
            break;
        default:
            break;
    }
}

// The typed topics worked by a topic solver; false when the topic is none of them.
bool TypedTopic(int16_t topic) {
    std::string& P = ProblemText;
    switch (topic) {
        case kTopicExpandedNotation:
            SolveExpandedNotation(P);
            break;
        case kTopicRounding:
            RoundingTopic();
            break;
        case kTopicComparingValues: {
            const auto parts = Split(P, ",");
            const double b = NumberOf(PartOf(parts, 1));
            CompareValues(NumberOf(PartOf(parts, 0)), b);
            break;
        }
        case kTopicMultiples:
            ListMultiples(P);
            break;
        case kTopicLeastCommonMultiples:
            TrimOuterCommas(P), FindLCM(P);
            break;
        case kTopicGreatestCommonFactors:
            TrimOuterCommas(P), FindGCF(P);
            break;
        case kTopicFactoring:
            FindFactors(P, true);
            break;
        case kTopicPrimeComposite:
            PrimeOrComposite(P);
            break;
        case kTopicPrimeFactorization:
            PrimeFactorization(P);
            break;
        case kTopicSimplifyingFractions:
            SimplifyFraction(P, true);
            break;
        case kTopicReciprocals:
            FindReciprocal(P);
            break;
        case kTopicRatios:
            RatioToFraction(P);
            break;
        case kTopicFractionToMixed:
            FractionToMixed(P);
            break;
        case kTopicMixedToFraction: {
            const auto parts = Split(P, "+");
            MixedToFraction(PartOf(parts, 0), PartOf(parts, 1));
            break;
        }
        case kTopicFractionToDecimal:
            FractionToDecimal(P);
            break;
        case kTopicFractionToPercent:
            FractionToPercent(P);
            break;
        case kTopicDecimalToFraction:
            DecimalToFraction(P, true);
            break;
        case kTopicDecimalToPercent:
            DecimalToPercent(P, true);
            break;
        case kTopicPercentToDecimal:
            PercentToDecimal(P);
            break;
        case kTopicPercentToFraction:
            PercentToFraction(P);
            break;
        case kTopicRegularToScientific:
            RegularToScientific(P);
            break;
        case kTopicMeans:
            CalcMean(P);
            break;
        case kTopicMedians:
            CalcMedian(P);
            break;
        case kTopicModes:
            CalcMode(P);
            break;
        case kTopicRanges:
            CalcRange(P);
            break;
        case kTopicAngles:
            ClassifyAngle(P);
            break;
        case kTopicFahrenheitToCelsius:
            FahrenheitToCelsius(P);
            break;
        case kTopicCelsiusToFahrenheit:
            CelsiusToFahrenheit(P);
            break;
        case kTopicGramsToOunces:
            GramsToOunces(P);
            break;
        case kTopicKilometersToMiles:
            KilometersToMiles(P);
            break;
        case kTopicMetersToFeet:
            MetersToFeet(P);
            break;
        case kTopicMetersToInches:
            MetersToInches(P);
            break;
        case kTopicOuncesToGrams:
            OuncesToGrams(P);
            break;
        case kTopicPoundsToGrams:
            PoundsToGrams(P);
            break;
        case kTopicMilesToKilometers:
            MilesToKilometers(P);
            break;
        case kTopicFeetToMeters:
            FeetToMeters(P);
            break;
        case kTopicInchesToMeters:
            InchesToMeters(P);
            break;
        case kTopicTonsToPounds:
            TonsToPounds(P, true);
            break;
        case kTopicTonsToOunces:
            TonsToOunces(P);
            break;
        case kTopicPoundsToTons:
            PoundsToTons(P, true);
            break;
        case kTopicPoundsToOunces:
            PoundsToOunces(P, true);
            break;
        case kTopicOuncesToTons:
            OuncesToTons(P);
            break;
        case kTopicOuncesToPounds:
            OuncesToPounds(P, true);
            break;
        case kTopicMilesToYards:
            MilesToYards(P);
            break;
        case kTopicMilesToFeet:
            MilesToFeet(P, true);
            break;
        case kTopicMilesToInches:
            MilesToInches(P);
            break;
        case kTopicYardsToMiles:
            YardsToMiles(P);
            break;
        case kTopicYardsToFeet:
            YardsToFeet(P, true);
            break;
        case kTopicYardsToInches:
            YardsToInches(P);
            break;
        case kTopicFeetToMiles:
            FeetToMiles(P);
            break;
        case kTopicFeetToYards:
            FeetToYards(P);
            break;
        case kTopicFeetToInches:
            FeetToInches(P);
            break;
        case kTopicInchesToMiles:
            InchesToMiles(P);
            break;
        case kTopicInchesToYards:
            InchesToYards(P);
            break;
        case kTopicInchesToFeet:
            InchesToFeet(P, true);
            break;
        case kTopicGramsToPounds:
            GramsToPounds(P);
            break;
        default:
            return false;
    }
    return true;
}

// A box text with every "#" removed, written back into its box.
std::string Unmarked(int16_t box) {
    const std::string text = Without(BoxText(box), "#");
    SetBoxText(box, text);
    return text;
}

// A new solution of a box topic starts on a clean first sheet under the figure, whatever an
// earlier Solve of the same boxes left on the sheets.
void FreshSheets() {
    PaperPage = 0;
    Desk().Sheet(0).Cls();
    Desk().SetNextStepVisible(0, false);
    for (int page = 1; page < PaperHooks::kSheetCount; ++page) {
        Desk().Sheet(page).Cls();
        Controls().SetSheetVisible(page, false);
        Desk().SetNextStepVisible(page, false);
    }
}

void BoxTopic(int16_t topic) {
    FreshSheets();
    auto T = [](int16_t box) { return BoxText(box); };
    const std::string pi = NumText(Pi);
    switch (topic) {
        case kTopicVolumeBox:
            CalcVolume(T(2), T(3), T(1), 1);
            break;
        case kTopicVolumeCylinder:
            CalcVolume(pi, T(2), T(1), 2);
            break;
        case kTopicVolumeCone:
            CalcVolume(pi, T(2), T(1), 3);
            break;
        case kTopicVolumePyramid:
            CalcVolume(T(2), T(3), T(1), 4);
            break;
        case kTopicVolumeSphere:
            CalcVolume(pi, T(2), "NA", 5);
            break;
        case kTopicAreaRectangle:
            CalcArea(T(2), T(1), 1, "");
            break;
        case kTopicAreaCircle:
            CalcArea(pi, T(2), 2, "");
            break;
        case kTopicAreaTriangle:
            CalcArea(T(2), T(1), 3, "");
            break;
        case kTopicAreaParallelogram:
            CalcArea(T(2), T(1), 4, "");
            break;
        case kTopicAreaTrapezoid:
            CalcArea(T(2), T(3), 5, T(1));
            break;
        case kTopicSimilarTriangles:
            SolveSimilarTriangles(T(3), T(2), T(1), T(4), T(6), T(5));
            break;
        case kTopicPythagorean:
            SolvePythagorean(T(4), T(2), T(1));
            break;
        case kTopicPerimeterRectangle:
            CalcPerimeter(T(2), T(1), "", 0);
            break;
        case kTopicPerimeterTriangle:
            CalcPerimeter(T(3), T(2), T(1), 5);
            break;
        case kTopicCircumferenceFromRadius:
            CalcCircumference(T(2), 1);
            break;
        case kTopicCircumferenceFromDiameter:
            CalcCircumference(T(2), 2);
            break;
        case kTopicDiameterFromRadius:
            CalcDiameter(T(2));
            break;
        case kTopicRadiusFromDiameter:
            CalcRadius(T(2));
            break;
        case kTopicPercentOfBase:
            if (T(1).empty())
                SolvePercentOfBase("amount", T(2), T(4));
            else if (T(2).empty())
                SolvePercentOfBase(T(1), "N", T(4));
            else
                SolvePercentOfBase(T(1), T(2), "base");
            break;
        case kTopicProportions:
            if (T(1).empty())
                SolveProportion("x", T(2), T(3), T(4));
            else if (T(2).empty())
                SolveProportion(T(1), "x", T(3), T(4));
            else if (T(3).empty())
                SolveProportion(T(1), T(2), "x", T(4));
            else
                SolveProportion(T(1), T(2), T(3), "x");
            break;
        case kTopicWorkRateTime:
            if (T(1).empty())
                SolveWorkRateTime("work", T(2), T(4));
            else if (T(2).empty())
                SolveWorkRateTime(T(1), "rate", T(4));
            else
                SolveWorkRateTime(T(1), T(2), "time");
            break;
        case kTopicDistanceSpeedTime:
            if (T(1).empty())
                CalcDistanceSpeedTime("distance", T(2), T(4));
            else if (T(2).empty())
                CalcDistanceSpeedTime(T(1), "speed", T(4));
            else
                CalcDistanceSpeedTime(T(1), T(2), "time");
            break;
        case kTopicMeterConversions:
        case kTopicGramConversions:
            ConvertMetricPrefix(T(4), MetricFactor(Controls().ListIndex(1)),
                                MetricFactor(Controls().ListIndex(2)),
                                topic == kTopicMeterConversions ? 1 : 2);
            break;
        case kTopicScientificToRegular: {
            std::string base = Unmarked(1);
            ScientificToRegular(base, Unmarked(2));
            break;
        }
        case kTopicMultiplyScientific:
        case kTopicDivideScientific: {
            const std::string b1 = Unmarked(1), e1 = Unmarked(2), b2 = Unmarked(3), e2 = Unmarked(4);
            if (topic == kTopicMultiplyScientific)
                MultiplyScientific(b1, e1, b2, e2);
            else
                DivideScientific(b1, e1, b2, e2);
            break;
        }
        default:
            break;
    }
}

// Every topic but the engine's: fresh step store, the topic's solver (which draws its own steps),
// then the thinning.
void SolveByTopicSolver(int16_t topic, bool stepByStep) {
    StepCount = 1;
    for (int i = 0; i <= 200; ++i) Steps(i).clear();
    CurStep = stepByStep ? 2 : 0;
    if (topic == kTopicPlottingPoint || topic == kTopicLineThroughTwoPoints || topic == kTopicPointQuadrant)
        PointTopic(topic);
    else if (topic >= kTopicVolumeBox && topic <= kLastBoxTopic)
        BoxTopic(topic);
    else
        TypedTopic(topic);
    CompactStepsByDetail();
}

void ShowSolveError(int number) {
    const char* again = "  Click the 'Erase' button and try again.";
    if (number == kOverflow)
        Ui().MessageBox(std::string("The entered problem caused a data overflow.") + again, "Overflow!");
    else if (number == kDivisionByZero)
        Ui().MessageBox(
            std::string("The problem entered caused division by 0 (which is not mathematically possible).") +
                again,
            "Division by 0!");
    else
        Ui().MessageBox(std::string("The format of the entered problem was not recognized.") + again, "");
}

}  // namespace

void compute_Click() {
    PaperControls& c = Controls();
    c.SetBusy(true);
    frmMain::SetButtonEnabled(ButtonIndex("print"), true);
    for (Command item : {Command::mnuPrint, Command::mnuPrintSetup, Command::mnuSave})
        frmMain::SetEnabled(item, true);
    frmMain::SetButtonEnabled(ButtonIndex("save"), true);
    c.SetLightPicture(kLightResting);
    c.SetLightToolTip("");
    InputEnabled = false;
    c.SetPencilPicture("pencil1");
    UnloadWindow(kGraphWindow);

    const bool stepByStep = frmMain::IsChecked(Command::mnuShowStep);
    bool finished = true;
    // What the graph plots for the equation and quadrant topics; the step-by-step display sets it
    // again at its last step. Left to the display alone, Create Graph after a Solve shown all at
    // once would plot whatever the problem before left.
    if (TopicId == kTopicGraphLinearEquation) GraphMode = 3;
    if (TopicId == kTopicPointQuadrant) GraphMode = 1;
    try {
        if (TopicId == kTopicGraphLinearEquation) EnableGraphCommands();
        if (SolveTypedProblem(TopicId, stepByStep, true))
            finished = !SolveCancelled;  // a cancelled question leaves Solve on, nothing said
        else
            SolveByTopicSolver(TopicId, stepByStep);
    } catch (const RuntimeError& e) {
        ShowSolveError(e.Number());
        finished = false;
    } catch (...) {
        // Nothing else may escape into the window's event loop.
        ShowSolveError(0);
        finished = false;
    }
    if (finished) frmMain::SetSolveEnabled(false);
    // The fraction topic switches fractions on; the toolbar's picture follows.
    frmMain::SetButtonImage(ButtonIndex("fracdec"), UseFraction ? "fracdec" : "fracdec2");
    c.SetBusy(false);
    if (Hooks().RestoreMousePointer) Hooks().RestoreMousePointer();
}

void clear_Click() {
    if (Ui().MessageBox("This will erase your entire problem.", "Clear Problem", MsgButtons::OkCancel) !=
        MsgAnswer::Ok)
        return;
    PaperControls& c = Controls();
    const int16_t lastPage = std::min<int16_t>(PaperPage, PaperHooks::kSheetCount - 1);
    StartNewProblem();
    clearExplain();
    ShowInputError = false;
    c.SetLightPicture(kLightResting);
    c.SetLightToolTip("Click the red light for incorrect input details.");
    InputErrorText.clear();
    for (const char* key : {"graph", "solve", "print"}) frmMain::SetButtonEnabled(ButtonIndex(key), false);
    for (Command item :
         {Command::mnuSolve, Command::mnuGraph, Command::mnuPrint, Command::mnuPrintSetup, Command::mnuSave})
        frmMain::SetEnabled(item, false);
    frmMain::SetButtonEnabled(ButtonIndex("save"), false);
    for (int16_t box = 1; box <= 6; ++box) {
        SetBoxText(box, "");
        c.SetBoxWidth(box, BoxWidth(0));
    }
    for (int page = 0; page <= lastPage; ++page) {
        Desk().Sheet(page).Cls();
        if (page > 0) c.SetSheetVisible(page, false);
        Desk().SetNextStepVisible(page, false);
    }
    PaperPage = 0;
    InputEnabled = true;
    StepExplains(CurStep) = InputHint;
    const double left = (c.ScreenWidth() - 800) / 2;
    Desk().MoveSheet(0, left, 0, 800, 657);
    c.MovePencil(left + 63, -132);
}

}  // namespace oz::frmPaper
