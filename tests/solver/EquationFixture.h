#pragma once
// Set-up shared by the equation, factoring and evaluation tests: a fresh engine, scripted
// dialogs, and problems entered as the student would have typed them.
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "fakes/ScriptedDialogs.h"
#include "shell/TopicChoice.h"
#include "solver/SolveProblem.h"
#include "solver/TopicDrivers.h"

namespace oz::test {

using StepList = std::vector<std::pair<std::string, std::string>>;

class EquationTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dialogs = &ScriptedDialogs::Install();
    }
    void TearDown() override {
        SetDialogs(nullptr);
        EngineTest::TearDown();
    }

    // The problem as typed (its letters become the problem's variables), recorded as step 1 with
    // the left side parsed, as every engine chain starts.
    void Enter(const std::string& typed) {
        for (long i = 0; i <= 2000; ++i) InputChars(i).clear();
        for (std::size_t k = 0; k < typed.size(); ++k) InputChars(static_cast<long>(k)) = typed.substr(k, 1);
        InputCharCount = static_cast<int16_t>(typed.size());
        CollectVariables();
        SplitToTokens(typed);
        CurSide = 0;
        StepCount = 1;
        RecordStep(false, 0, false);
    }

    // Chooses the topic by its catalogue text and types the problem key by key through the checker,
    // as the workspace does.
    void Type(const std::string& topic, const std::string& keys) {
        frmSelect::TreeViewSelect(topic);
        ASSERT_NE(TopicId, 0) << topic;
        for (char key : keys) {
            const std::string c(1, key);
            CollectVariables();
            ASSERT_TRUE(CheckTypedChar(c)) << "refused " << c << ": " << InputErrorText;
            InputChars(InputCharCount) = c;
            ++InputCharCount;
            InputToLayout();
            RefreshLayoutString();
        }
    }

    // A fresh problem of Evaluating Polynomials typed key by key, and the values its boxes will be given.
    void TypeWithValues(const std::string& keys, const std::vector<const char*>& values) {
        ResetEngineState();
        dialogs = &ScriptedDialogs::Install();
        Type("Evaluating Polynomials", keys);
        for (const char* value : values) dialogs->Type(value);
    }

    // Solve as the Solve command runs it, all steps at once; false when the user cancelled.
    static bool Solve(bool draw = false) {
        EXPECT_TRUE(SolveTypedProblem(TopicId, false, draw));
        return !SolveCancelled;
    }

    // Lines and explanations of the steps from `first` to the last one recorded.
    static StepList StepsFrom(int first = 2) {
        StepList out;
        for (int i = first; i < StepCount; ++i) out.emplace_back(Steps(i), StepExplains(i));
        return out;
    }

    ScriptedDialogs* dialogs = nullptr;
};

}  // namespace oz::test
