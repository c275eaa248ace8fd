#include "solver/EquationSolver.h"

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "solver/EquationText.h"
#include "solver/Factoring.h"
#include "solver/GroupReduction.h"
#include "solver/Parentheses.h"
#include "solver/TopicDrivers.h"

namespace oz {

namespace {

// The left number: the first left-side coefficient as the term model holds it.
float LeftNumber() {
    return Terms(0, 0, 0, 1).Num;
}

// The right number: the right side's sign and first number read as a leading value.
float RightNumber() {
    const int16_t eq = FindEquals();
    return static_cast<float>(LeadingValue(Tokens(eq + 1) + Tokens(eq + 2)));
}

std::string AnyRealNumberSentence(float c, float r, const std::string& VarName) {
    const std::string since = "Since " + TrimmedText(c) + " equals " + TrimmedText(r);
    // With no letter in the problem there is no value to choose: what holds is the equation.
    if (VarName.empty()) return since + ", both sides are equal and this equation is true.";
    return since + " then " + VarName + " can be any real number.";
}

// A verdict is a step the student must see; the display starts at step 2, so a verdict that
// would land on the problem line (step 1) goes to step 2 instead.
void MakeRoomForVerdict() {
    if (StepCount <= 2) StepCount = 3;
}

// Both numbers equal: every value solves it. The current line keeps its place, the sentence
// becomes its explanation.
void AnyRealNumberVerdict(float c, float r, const std::string& VarName) {
    RecordStep(false, 0, false);
    const std::string sentence = AnyRealNumberSentence(c, r, VarName);
    if (StepCount <= 2) {
        MakeRoomForVerdict();
        Steps(StepCount - 1) = Steps(1);
    }
    StepExplains(StepCount - 1) = sentence;
    NextStepExplain = sentence;
}

// The numbers differ: the last line becomes the not-equal line with its verdict.
void NoSolutionsVerdict(float c, float r) {
    CurSide = 1;
    RecordStep(true, 0, false);
    MakeRoomForVerdict();
    Steps(StepCount - 1) = TrimmedText(c) + "$" + TrimmedText(r);
    StepExplains(StepCount - 1) =
        "Since " + RawText(c) + " does not equal " + TrimmedText(r) + ", this equation has no solutions.";
}

}  // namespace

void NegateBothSides() {
    MultiplyByNegative();
    CurSide = 1;
    RecordStep(true, 0, false);
    MultiplyByNegative();
    CurSide = 0;
    RecordStep(false, 0, false);

    DistributeIntoParens(CurLevel, 0, false);
    CurSide = 1;
    RecordStep(true, 0, false);
    DistributeIntoParens(CurLevel, 0, false);
    CurSide = 0;
    RecordStep(true, 0, false);

    RemoveParentheses(false);
    CurSide = 1;
    RecordStep(true, 0, false);
    RemoveParentheses(false);
    CurSide = 0;
    RecordStep(false, 0, false);
}

void SetPolynomialEqualToZero() {
    CurSide = 1;
    RecordStep(false, 0, false);
    NextStepExplain = "Set the polynomial equal to zero.";
    NextStepTag = 2;
    SolveForRight(VarNames(1), true);
    CurSide = 1;
    RecordStep(false, 0, false);
    ReduceTerm(0, false, false);
    CurSide = 0;
    RecordStep(true, 0, true);
    ReduceTerm(0, false, false);
    RecordStep(false, 0, true);
}

bool SolveEquation(const std::string& VarName) {
    if (VarCount - 1 < 1) {
        const float c = LeftNumber();
        const float r = RightNumber();
        if (c == r) {
            AnyRealNumberVerdict(c, r, VarName);
        } else {
            NoSolutionsVerdict(c, r);
        }
        return false;
    }

    const float degree = Terms(0, 0, 0, 1).Exps(2);
    if (degree == 2.0f) {
        SetPolynomialEqualToZero();
        if (Terms(0, 0, 0, 1).Num < 0) NegateBothSides();
        const bool done = FactorPolynomial(CurLevel, 0, true);
        RecordStep(false, 0, false);
        if (!done) {
            FactorPolynomial(CurLevel, 0, false);
            RecordStep(false, 0, false);
        }
        return false;
    }
    if (degree > 2.0f) {
        SetPolynomialEqualToZero();
        const int32_t n = ToLong(Terms(0, 0, 0, 1).Exps(2));
        for (int32_t i = 0; i <= n; ++i) {
            bool finished = FactorPolynomial(CurLevel, 0, true);
            RecordStep(false, 0, false);
            if (finished) break;
            finished = FactorPolynomial(CurLevel, 0, false);
            RecordStep(false, 0, false);
            if (finished) break;
        }
        return false;
    }

    CurSide = 1;
    RecordStep(false, 0, false);
    SolveForRight(VarName, false);
    RecordStep(false, 0, false);
    ReduceTerm(0, true, false);
    CurSide = 0;
    RecordStep(true, 0, true);
    ReduceTerm(0, false, false);
    RecordStep(false, 0, true);

    if (Holds(JoinTokens(), VarName)) {
        SolveForLeft(VarName);
        RecordStep(false, 0, false);
        ReduceTerm(0, true, false);
        CurSide = 1;
        RecordStep(true, 0, true);
        ReduceTerm(0, true, false);
        CurSide = 0;
        RecordStep(false, 0, true);
    }

    const float c = LeftNumber();
    const float r = RightNumber();
    const std::string text = JoinTokens();

    if (Holds(text, VarName) && c != 0) {
        NextStepExplain = "Remove cancelled terms from both sides.";
        RecordStep(false, 0, false);
        DivideBothSides(c, VarName);
        // A side whose reduction gave the long reordering sentence kept the line it started from, and
        // the reordered line, recorded twice, read as no change and ended the reduction: the change
        // put off is made by one reduction more, or the solution keeps a fraction that decimals write
        // as their decimal (35y=7x+1 would end y=.2x+1/35).
        auto reduce = [] {
            const bool explained = ReorderExplained(0);
            ReduceTerm(0, true, false);
            if (!explained && ReorderExplained(0)) ReduceTerm(0, true, false);
        };
        CurSide = 0;
        RecordStep(true, 0, false);
        reduce();
        CurSide = 1;
        RecordStep(true, 0, true);
        reduce();
        RecordStep(false, 0, false);
        NextStepExplain = "Simplify the fractions to solve for [" + VarName + "].";
        RecordStep(false, 0, false);
        return true;
    }

    if (Holds(text, VarNames(1)) || (!VarNames(2).empty() && Holds(text, VarNames(2)))) {
        const std::string other = VarName == VarNames(1) ? VarNames(2) : VarNames(1);
        const std::string sentence = "This cannot be solved for " + VarName +
                                     " because it has been cancelled out of the equation. Instead we will "
                                     "solve for " +
                                     other + ".";
        NextStepExplain = sentence;
        const int16_t recorded = StepCount;
        RecordStep(false, 0, false);
        // The line the variable cancelled on is usually recorded already: it then tells the switch.
        if (StepCount == recorded && StepCount > 2) StepExplains(StepCount - 1) = sentence;
        SimplifyBothSides(other);
        SolveEquation(other);
        NextStepExplain = "Simplify the fractions to solve for [" + other + "].";
        RecordStep(false, 0, false);
        return true;
    }

    if (c == r) {
        AnyRealNumberVerdict(c, r, VarName);
    } else {
        NoSolutionsVerdict(c, r);
    }
    return false;
}

}  // namespace oz
