#pragma once
// Every engine test starts from the state the program starts with: empty texts, zero numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Ui.h"
#include "workspace/NewProblem.h"

namespace oz::test {

inline void ResetEngineState() {
    // Beyond a new problem, the start of the program: every table empty, even the cells a problem
    // never reaches, and the topic and settings at their defaults. The term model first, since the
    // new problem's reset works over the levels last in use.
    InputChars = {};
    Layout = {};
    LayoutIn = {};
    LayoutOut = {};
    LayoutOutPos = 0;
    Tokens = {};
    TokenCount = 0;
    VarNames = {};
    ReorderExplained = {};
    Terms.Reset();
    Levels = {};
    TermCount = {};
    GroupHasProduct = {};
    CurLevel = CurSide = ParseLevel = ParseGroup = SideStart = SideEnd = 0;
    Steps = {};
    StepExplains = {};
    StepTags = {};
    InputErrorText.clear();
    TopicId = 0;
    TopicName.clear();
    MaxDigits = 5;
    VarLimit = 0;
    UseFraction = true;
    DetailLevel = 1;
    RoundDigits = 2;
    GraphTokens = {};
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
