#pragma once
// Every engine test starts a problem one way: the state a new problem starts from, with no topic
// and the settings at their defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Ui.h"
#include "workspace/NewProblem.h"

namespace oz::test {

inline void ResetEngineState() {
    // No topic chosen, every setting at its default, and a new problem from the working problem's
    // reset.
    Selection = SelectedTopic{};
    UserSettings = SettingValues{};
    StartNewProblem();
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngineState();
        Hooks().SetSolveEnabled = [this](bool on) { solveEnabled.push_back(on); };
    }
    void TearDown() override { Hooks().SetSolveEnabled = nullptr; }

    // The last state the layout pass gave the Solve command.
    bool SolveEnabled() const { return !solveEnabled.empty() && solveEnabled.back(); }

    std::vector<bool> solveEnabled;
};

// The non-empty cells of Tokens from `from` up to TokenCount + 5, in order.
inline std::vector<std::string> TokenList(long from = 0) {
    std::vector<std::string> out;
    for (long i = from; i <= TokenCount + 5 && i <= 2000; ++i) {
        if (!Tokens(i).empty()) out.push_back(Tokens(i));
    }
    return out;
}

// Puts the given cells into Tokens from cell `from`, TokenCount one past the last.
inline void SetTokens(const std::vector<std::string>& cells, long from = 0) {
    for (long i = 0; i <= 2000; ++i) Tokens(i).clear();
    long i = from;
    for (const auto& c : cells) Tokens(i++) = c;
    TokenCount = static_cast<int16_t>(i);
}

}  // namespace oz::test
