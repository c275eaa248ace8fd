// The moves across the equals sign that need nothing but the engine: swapping sides, moving
// terms, negating one side in the text and dividing both sides.
#include <cmath>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/Strings.h"
#include "solver/EquationSolver.h"
#include "solver/EquationText.h"
#include "solver/GroupText.h"
#include "solver/NumberText.h"

namespace oz {

namespace {

// A coefficient's magnitude as the moves write it, with no reference fraction.
std::string CoefText(float value) {
    // Both references are kNoReference, so a coefficient is written as a plain magnitude.
    return AbsNumberText(value, kNoReference, kNoReference);
}

// The side text with the terms' signs, red parts and variable parts for one move.
struct MovedTerm {
    std::string kept;   // what stays on the term's own side
    std::string added;  // what goes to the other side
};

// For a term 3x that stays, the result is kept "+3x" with nothing added. If it is moved, kept is
// "+3x[-3x]" and added is "[-3x]". A zero coefficient gives two empty strings.
MovedTerm MoveTerm(const TermRec& term, bool moved) {
    const std::string c = CoefText(term.Num);
    const std::string v = Trim(term.NumVarText);
    if (term.Num == 0) return {};
    const bool positive = term.Num > 0;
    const std::string own = (positive ? "+" : "-") + c + v;
    if (!moved) return {own, ""};
    const std::string red = std::string(positive ? "[-" : "[+") + c + v + "]";
    return {own + red, red};
}

// The sides change places: right side, "=", left side.
std::string SwappedSides() {
    // The tokens "5 = x" become "x=5".
    const int16_t eq = FindEquals();
    return JoinTokenRange(eq + 1, TokenCount) + "=" + JoinTokenRange(0, eq - 1);
}

// The other side's term count and first variable part, read by a silent parse of that side just
// before the working side is parsed again.
struct SideGlance {
    int16_t count;
    std::string firstVars;
};

// The other side is parsed first and its values copied out. The working side is parsed last, so
// the engine holds the working side when the caller reads Terms.
SideGlance GlanceThenParse(int16_t other, int16_t working) {
    CurSide = other;
    RecordStep(true, 0, false);
    SideGlance glance{TermCount(CurLevel, 0), Terms(other, 0, 0, 1).NumVarText};
    CurSide = working;
    RecordStep(true, 0, false);
    return glance;
}

}  // namespace

void SolveForLeft(const std::string& VarName) {
    NextStepTag = 2;
    const SideGlance right = GlanceThenParse(1, 0);
    // In "5=x", the left is one constant term and the right is one term holding x, so the sides
    // are swapped rather than terms moved.
    if (Terms(0, 0, 0, 1).NumVarText.empty() && TermCount(CurLevel, 0) == 1 && right.count == 1 &&
        Holds(right.firstVars, VarName)) {
        NextStepExplain = "Reorder the equation so the " + VarName +
                          " is on the left hand side.  This step is not required but make the answer "
                          "easier to see.";
        SplitToTokens(SwappedSides());
        return;
    }

    std::string newLeft, added;
    const int16_t count = TermCount(CurLevel, 0);
    for (int16_t i = 1; i <= count; ++i) {
        const TermRec& term = Terms(0, CurLevel, 0, i);
        const bool moved = !Holds(term.NumVarText, VarName);
        // A zero constant term is dropped, but "+0" is written when it is the last term.
        if (moved && term.Num == 0) {
            if (i == count) newLeft += "+0";
            continue;
        }
        const MovedTerm m = MoveTerm(term, moved);
        newLeft += m.kept;
        added += m.added;
    }
    const int16_t eq = FindEquals();
    NextStepExplain = "Solve the left-hand side of the equation for [" + VarName +
                      "] by moving all terms not containing [" + VarName + "] to the right-hand side.";
    // For 2x+3=7, the 3 is written as "+3[-3]" on the left, and "[-3]" is added after the right
    // side.
    SplitToTokens(Trim(newLeft) + JoinTokenRange(eq, TokenCount) + Trim(added));
}

void SolveForRight(const std::string& VarName, bool MoveAll) {
    NextStepTag = 2;
    const SideGlance left = GlanceThenParse(0, 1);

    // The right side counts as crowded when its second term has a variable part and its first
    // term's is not "^1", or when there are more than three variables.
    const bool crowded =
        (!Terms(1, 0, 0, 2).NumVarText.empty() && Terms(1, 0, 0, 1).NumVarText != "^1") || VarCount > 3;
    if (Holds(Terms(1, 0, 0, 1).NumVarText, VarName) && !crowded && !Holds(left.firstVars, VarName) &&
        left.count == 1) {
        NextStepExplain = "Reorder the equation so that the " + VarName + " is on the left hand side.";
        SplitToTokens(SwappedSides());
        return;
    }

    NextStepTag = 3;
    // The tag stays 3 even when nothing is moved because the first right-hand coefficient is zero.
    if (Terms(1, CurLevel, 0, 1).Num == 0) return;

    std::string newRight, added;
    const int16_t count = TermCount(CurLevel, 0);
    for (int16_t i = 1; i <= count; ++i) {
        const TermRec& term = Terms(1, CurLevel, 0, i);
        // With MoveAll, every term moves; otherwise, only the terms holding VarName move, and they
        // are added before the "=".
        const MovedTerm m = MoveTerm(term, MoveAll || Holds(term.NumVarText, VarName));
        newRight += m.kept;
        added += m.added;
    }
    const int16_t eq = FindEquals();
    NextStepExplain = "Solve the right-hand side of the equation for [" + VarName +
                      "] by moving all terms containing [" + VarName + "] to the left-hand side.";
    SplitToTokens(JoinTokenRange(0, eq - 1) + Trim(added) + "=" + Trim(newRight));
}

void MultiplyByNegative() {
    NextStepTag = 3;
    const int16_t eq = FindEquals();
    std::string before, side, after;
    // On side 0, the first token stays in front and the rest of the left side is wrapped. On side
    // 1, the right side is wrapped and the token after it stays. Either way, the wrapped side is
    // written "-(...)".
    if (CurSide == 0) {
        before = Tokens(0);
        side = TokenText(1, eq - 1);
        after = JoinTokenRange(eq, TokenCount + 1);
    } else {
        before = JoinTokenRange(0, eq);
        side = TokenText(eq + 1, TokenCount);
        after = Tokens(TokenCount + 1);
    }
    NextStepExplain =
        "Solve for " + VarNames(1) + " by multiplying both sides of the equation by a negative one.";
    SplitToTokens(before + "-(" + Trim(side) + ")" + after);
}

void DivideBothSides(float Divisor, const std::string& VarName) {
    CurSide = 0;
    RecordStep(false, 0, false);
    NextStepTag = 3;
    // When the divisor is ±1, no "/[...]" is written into the working text, though the shown line
    // still has it.
    const bool unitDivisor = std::fabs(Divisor) == 1.0f;
    const std::string divisorText = CoefText(Divisor);
    std::string divided, shown;
    for (int16_t side = 0; side <= 1; ++side) {
        if (side == 1) {
            CurSide = 1;
            RecordStep(false, 0, false);
            divided += "=";
            shown += "=";
        }
        // The count is read after RecordStep has parsed this side.
        const int16_t count = TermCount(0, 0);
        for (int16_t i = 1; i <= count; ++i) {
            const TermRec& term = Terms(CurSide, 0, 0, i);
            const std::string c = CoefText(term.Num);
            const std::string& v = term.NumVarText;
            // The sign comes from the product with the divisor: a term -6 with divisor -2 gives
            // "+6/[2]".
            divided += static_cast<float>(term.Num * Divisor) < 0 ? "-" : "+";
            // A coefficient of 1 before a variable is left out: "x", not "1x".
            if (!(term.Num == 1.0f && !v.empty())) divided += c;
            divided += v;
            if (!unitDivisor) divided += "/[" + divisorText + "]";

            shown += term.Op + "#";
            if (!(std::fabs(term.Num) == 1.0f && !v.empty())) shown += c;
            // The shown line keeps the divisor's sign, e.g. "+#6/[-2]#".
            shown += v + "/[" + (Divisor < 0 ? "-" : "") + divisorText + "]#";
        }
    }
    // A divisor of exactly 1 records no explained step and only re-splits and re-parses; -1 still
    // gets the step.
    if (Divisor == 1.0f) {
        SplitToTokens(divided);
        RecordStep(true, 0, false);
        return;
    }
    NextStepExplain =
        "Solve for " + VarName + " by dividing both sides of the equation by " + RawText(Divisor) + ".";
    // A leading "+" after "=" or after a space, and every "^1", are removed from the shown line.
    std::string line = Replace(shown, "=+", "=");
    line = Replace(line, " +", " ");
    line = Replace(line, "^1", "");
    // The shown line and its reason go straight into the step list, and StepCount is advanced
    // before the real text is parsed.
    Steps(StepCount) = line;
    StepExplains(StepCount) = NextStepExplain.Text();
    StepCount = AddInteger(StepCount, 1);
    SplitToTokens(divided);
    RecordStep(true, 0, false);
}

}  // namespace oz
