#pragma once
// Shared set-up of the renderer tests: a message log in place of the dialogs and a fresh paper
// position.
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/State.h"
#include "fakes/RecordingSurface.h"
#include "platform/Ui.h"
#include "render/Paper.h"
#include "render/PrintLines.h"

namespace oz::testing {

class MessageLog : public Dialogs {
  public:
    std::vector<std::string> messages;
    MsgAnswer MessageBox(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
        messages.push_back(text);
        return MsgAnswer::Ok;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// Installs a message log and a recording paper, puts sheet 0 at the first line of the paper.
struct PaperFixture {
    RecordingPaper paper;
    MessageLog* log;

    PaperFixture() {
        auto owned = std::make_unique<MessageLog>();
        log = owned.get();
        SetDialogs(std::move(owned));
        // The paper position and how the last line went (a sheet reported missing among them)
        // start from the one reset, as a new problem's do.
        test::ResetEngineState();
        paper.sheets[0].CurrentY = 81;
    }
    ~PaperFixture() { SetDialogs(nullptr); }
    RecordingSurface& Sheet(int i = 0) { return paper.Rec(i); }
};

}  // namespace oz::testing
