#pragma once
// The fuzz targets' checks, shared by the libFuzzer programs and the corpus test: each takes one
// input and says what went wrong with it, nothing when all went well. A crash or a sanitizer
// report ends the process on its own.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "fakes/RecordingSurface.h"
#include "fakes/TempFolder.h"
#include "robustness/TypedFuzz.h"
#include "shell/Commands.h"
#include "shell/ProblemFile.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "workspace/WorkspaceFixture.h"

namespace oz::fuzz {

// Typed keys. The first byte picks a typed topic and the step-by-step display, the second the
// settings; then each byte is a key of the topic's classes (0xF0 to 0xF7 Backspace, 0xF8 to 0xFE
// a key of a class the topic may refuse). After a 0xFF come the answers of the input boxes,
// separated by 0xFF, an empty one meaning Cancel.
inline std::optional<std::string> TypedKeysFault(const uint8_t* data, std::size_t size) {
    if (size < 2) return std::nullopt;
    Case c;
    c.topic = kTypedTopics[data[0] % kTypedTopics.size()];
    c.stepByStep = (data[0] / kTypedTopics.size()) & 1;
    c.useFraction = data[1] & 1;
    c.roundDigits = static_cast<int16_t>(1 + (data[1] >> 1) % 5);
    c.detail = static_cast<int16_t>(1 + (data[1] >> 4) % 3);
    frmSelect::TreeViewSelect(TopicText(c.topic));
    const std::string allowed = AllowedKeys(InputMask);
    const std::string stray = "[]#=x~|?";
    std::size_t i = 2;
    for (; i < size && data[i] != 0xFF; ++i) {
        const uint8_t b = data[i];
        if (b >= 0xF8)
            c.keys += stray[b - 0xF8];
        else if (b >= 0xF0)
            c.keys += kBackspace;
        else
            c.keys += allowed[b % allowed.size()];
    }
    while (i < size) {
        std::string answer;
        for (++i; i < size && data[i] != 0xFF; ++i) answer += static_cast<char>(data[i] % 96 + 32);
        if (answer.empty())
            c.answers.push_back(std::nullopt);
        else
            c.answers.push_back(answer);
    }
    const Outcome out = RunCase(c);
    std::string fault;
    if (out.end == End::Fault)
        fault = out.fault;
    else if (const auto format = FormatMessageFault(c, out))
        fault = *format;
    if (fault.empty()) return std::nullopt;
    return fault + " typing " + out.typed + "\n  " + Describe(c);
}

// Notes, when Solve starts, whether the typed line had switched it on.
class SolveWatch : public test::RecordingControls {
  public:
    using RecordingControls::RecordingControls;
    bool solved = false, accepted = false;
    void SetBusy(bool on) override {
        if (on && !solved) {
            solved = true;
            accepted = frmMain::SolveEnabled();
        }
        RecordingControls::SetBusy(on);
    }
};

// Input boxes are cancelled; a question asked again and again is given up.
class LoadDialogs : public FuzzDialogs {
  public:
    bool gaveUp = false;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        if (static_cast<int>(prompts.size()) >= kPromptBudget) gaveUp = true;
        return FuzzDialogs::InputBox(prompt, title, defaultText);
    }
};

// A problem file: the input is the file, loaded as File > Load Problem loads it (retyped through
// the key filter, then Solved and drawn).
inline std::optional<std::string> ProblemFileFault(const uint8_t* data, std::size_t size) {
    static const testing::TempFolder folder("oz-fuzz");
    static const std::string path = (folder.path / "input.qzv").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    test::ResetEngineState();
    frmMain::ResetCommands();
    frmMain::InstallCommands();
    testing::RecordingPaper paper;
    SolveWatch controls{paper};
    controls.listIndex = {-1, -1, -1, 0};
    frmPaper::SetControls(&controls);
    Hooks().SetSolveEnabled = frmMain::SetSolveEnabled;
    auto owned = std::make_unique<LoadDialogs>();
    LoadDialogs& dialogs = *owned;
    SetDialogs(std::move(owned));
    std::optional<std::string> fault;
    {
        test::PaperWindow window;
        CmdLineFile = path;
        try {
            frmMain::mnuLoad_Click();
        } catch (const std::exception& e) {
            fault = std::string("exception: ") + e.what();
        }
        CmdLineFile.clear();
        const bool typed = IsTypedTopic(TopicId);
        std::string shown;
        for (const auto& m : dialogs.messages) shown += " [" + m.text + "]";
        if (!fault && !dialogs.faults.empty()) fault = dialogs.faults.front();
        if (!fault && typed && controls.solved && !controls.accepted)
            fault = "Solve ran on a line the key filter left unfinished";
        if (!fault && typed && controls.accepted && !dialogs.gaveUp)
            for (const auto& m : dialogs.messages)
                if (m.text.rfind(kFormatMessage, 0) == 0) fault = "format message";
        if (fault)
            *fault += " loading topic " + std::to_string(TopicId) + " typed " + JoinInputChars() + shown;
    }
    frmPaper::SetControls(nullptr);
    Hooks().SetSolveEnabled = nullptr;
    SetDialogs(nullptr);
    return fault;
}

}  // namespace oz::fuzz
