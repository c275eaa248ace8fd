#include "EquationFixture.h"
#include "fakes/RecordingSurface.h"
#include "render/Paper.h"
#include "solver/Factoring.h"

namespace oz {
namespace {

using test::EquationTest;

struct FactorCase {
    const char* typed;
    bool force;
    const char* tokens;   // the factored equation
    const char* explain;  // the caption left for the caller's record
};

// Each case is an equation already set equal to zero, factored once on its left side.
TEST_F(EquationTest, FactorPolynomialOnePass) {
    const FactorCase cases[] = {
        {"x^2+5x+6=0", false, "(+1x+2)(+1x+3)=+0", "  -  factor "},
        {"x^2-x-6=0", false, "(+1x-3)(+1x+2)=+0", "  -  factor "},
        // The root -1/2 has denominator 2, not above a = 2.
        {"2x^2-x-1=0", false, "(+1x-1)(+2x+1)=+0", "  -  factor "},
        // A missing first-degree term is read as 0, not as the next term's coefficient.
        {"x^2-4=0", false, "(+1x-2)(+1x+2)=+0", "  -  factor "},
        {"2x^2+4x+2=0", true, "2(+1x^2+2x+1)=+0", "  -  Factor out the GCF"},
        {"x^3-x=0", true, "x^1(+1x^2-1)=+0", "  -  Factor out the GCF"},
        {"6x^3+9x^2=0", true, "3x^2(+2x+3)=+0", "  -  Factor out the GCF"},
        // A leading minus with no common number is factored out as a sign: the value is kept.
        {"-x^3+x=0", true, "-x^1(+1x^2-1)=+0", "  -  Factor out the GCF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        Enter(c.typed);
        NextStepExplain.clear();
        EXPECT_FALSE(FactorPolynomial(CurLevel, 0, c.force));
        EXPECT_EQ(JoinTokens(), c.tokens);
        EXPECT_EQ(NextStepExplain, c.explain);
        EXPECT_EQ(NextStepTag, 1);
    }
}

TEST_F(EquationTest, CommonFactorPassWithNothingToTakeOutChangesNothing) {
    for (const char* typed : {"x^2+3x+1=0", "x=0", "2x+3=0"}) {
        SCOPED_TRACE(typed);
        test::ResetEngineState();
        Enter(typed);
        const std::string before = JoinTokens();
        NextStepExplain = "unchanged";
        EXPECT_FALSE(FactorPolynomial(CurLevel, 0, true));
        EXPECT_EQ(JoinTokens(), before);
        EXPECT_EQ(NextStepExplain, "unchanged");
    }
}

// After the common factor comes out, the re-parse puts the working level inside the parentheses
// and the trinomial pass factors what is left there.
TEST_F(EquationTest, FactoringInsideTheCommonFactor) {
    struct Case {
        const char* typed;
        const char* tokens;
    } cases[] = {
        {"2x^2+4x+2=0", "+2(+1x+1)(+1x+1)=+0"},
        {"x^3-x=0", "+x^1(+1x-1)(+1x+1)=+0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ResetEngineState();
        Enter(c.typed);
        FactorPolynomial(CurLevel, 0, true);
        RecordStep(false, 0, false);
        ASSERT_EQ(CurLevel, 1);
        EXPECT_FALSE(FactorPolynomial(CurLevel, 0, false));
        EXPECT_EQ(JoinTokens(), c.tokens);
    }
}

TEST_F(EquationTest, IrrationalRootsGoToTheQuadraticFormula) {
    UseFraction = false;
    for (int16_t detail : {1, 2, 3}) {
        SCOPED_TRACE(detail);
        test::ResetEngineState();
        UseFraction = false;
        DetailLevel = detail;
        Enter("x^2+x-1=0");
        EXPECT_TRUE(FactorPolynomial(CurLevel, 0, false));
        test::StepList expected;
        if (detail == 3) {
            expected.emplace_back("x=#-b\\~b^2^-4ac~/2a# for ax^2^+bx+c=0", "  -  quadratic equation");
        }
        expected.emplace_back("x = .62,-1.62", "  -  solve");
        EXPECT_EQ(StepsFrom(), expected);
    }
}

TEST_F(EquationTest, ImaginaryRootsAreReportedOnThePaper) {
    testing::RecordingPaper paper;
    paper.sheets[0].CurrentY = 81;
    PaperPage = 0;
    Enter("x^2+x+1=0");
    const std::string before = JoinTokens();
    EXPECT_TRUE(FactorPolynomial(CurLevel, 0, false));
    EXPECT_EQ(JoinTokens(), before);
    EXPECT_EQ(StepCount, 2);
    EXPECT_NE(paper.Rec(0).AllText().find(" has imaginary solutions...cannot factor."), std::string::npos);

    EXPECT_TRUE(QuadraticFormula("x"));
    EXPECT_EQ(StepCount, 2);
}

}  // namespace
}  // namespace oz
