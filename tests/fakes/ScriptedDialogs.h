#pragma once
// Dialogs for tests: answers come from queues, and every message and prompt shown is recorded
// with its title. An empty queue gives the inert answers: the affirmative button of a message box,
// Cancel for an input box.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace oz {

class ScriptedDialogs : public Dialogs {
  public:
    struct Message {
        std::string text;
        std::string title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    struct Prompt {
        std::string prompt;
        std::string title;
        std::string defaultText;
    };

    // Installs a fresh instance as the program's dialogs and returns it; it stays installed until
    // the next SetDialogs.
    static ScriptedDialogs& Install() {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs& ref = *dialogs;
        SetDialogs(std::move(dialogs));
        return ref;
    }

    // Scripting: the next answers, in order.
    ScriptedDialogs& Answer(MsgAnswer answer) {
        answers.push_back(answer);
        return *this;
    }
    ScriptedDialogs& Type(std::string text) {
        inputs.emplace_back(std::move(text));
        return *this;
    }
    ScriptedDialogs& CancelInput() {
        inputs.emplace_back(std::nullopt);
        return *this;
    }

    // The file dialogs' answers, shared by both: a path, or Cancel.
    ScriptedDialogs& ChooseFile(std::string path) {
        files.emplace_back(std::move(path));
        return *this;
    }
    ScriptedDialogs& CancelFile() {
        files.emplace_back(std::nullopt);
        return *this;
    }

    MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override {
        messages.push_back({text, title, buttons, icon});
        if (answers.empty()) return Affirmative(buttons);
        MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        prompts.push_back({prompt, title, defaultText});
        if (inputs.empty()) return std::nullopt;
        std::optional<std::string> input = inputs.front();
        inputs.pop_front();
        return input;
    }

    std::optional<std::string> SaveFileName(const FileDialogOptions& info) override { return NextFile(info); }
    std::optional<std::string> OpenFileName(const FileDialogOptions& info) override { return NextFile(info); }

    std::deque<MsgAnswer> answers;
    std::deque<std::optional<std::string>> files;
    std::vector<FileDialogOptions> fileDialogs;
    std::deque<std::optional<std::string>> inputs;
    std::vector<Message> messages;
    std::vector<Prompt> prompts;

  private:
    std::optional<std::string> NextFile(const FileDialogOptions& info) {
        fileDialogs.push_back(info);
        if (files.empty()) return std::nullopt;
        std::optional<std::string> file = files.front();
        files.pop_front();
        return file;
    }
};

}  // namespace oz
