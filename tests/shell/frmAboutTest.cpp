/*
 * Tests that the about box's system-information button starts the first tool found on the path. If
 * no tool is found, or starting it fails, one unavailable message is shown. A fake launcher and
 * scripted dialogs take the place of the path search, the process start and the message box.
 */
#include <gtest/gtest.h>

#include <map>

#include "fakes/ScriptedDialogs.h"
#include "shell/frmAbout.h"

namespace oz::frmAbout {
namespace {

// Finds only the names placed in onPath, records every path it is asked to start, and reports the
// starts flag as the outcome.
struct FakeLauncher : Launcher {
    std::map<std::string, std::string> onPath;
    bool starts = true;
    std::vector<std::string> started;
    std::optional<std::string> FindProgram(const std::string& name) override {
        auto it = onPath.find(name);
        if (it == onPath.end()) return std::nullopt;
        return it->second;
    }
    bool Start(const std::string& path) override {
        started.push_back(path);
        return starts;
    }
};

TEST(AboutBox, SystemInfoStartsTheToolFoundOnThePathOrSaysItIsUnavailable) {
    // Each case gives the tools on the path, whether starting succeeds, the paths expected to be
    // started, and whether a message is expected.
    struct Case {
        const char* why;
        std::map<std::string, std::string> onPath;
        bool starts;
        std::vector<std::string> started;
        bool message;
    } cases[] = {
        {"found", {{"hardinfo", "/usr/bin/hardinfo"}}, true, {"/usr/bin/hardinfo"}, false},
        {"second name", {{"hardinfo2", "/usr/bin/hardinfo2"}}, true, {"/usr/bin/hardinfo2"}, false},
        {"none", {}, true, {}, true},
        {"start fails", {{"hardinfo", "/usr/bin/hardinfo"}}, false, {"/usr/bin/hardinfo"}, true},
    };
    for (const Case& c : cases) {
        ScriptedDialogs& dialogs = ScriptedDialogs::Install();
        FakeLauncher launcher;
        launcher.onPath = c.onPath;
        launcher.starts = c.starts;
        SetLauncher(&launcher);
        StartSysInfo();
        EXPECT_EQ(launcher.started, c.started) << c.why;
        ASSERT_EQ(dialogs.messages.size(), c.message ? 1u : 0u) << c.why;
        if (c.message) {
            EXPECT_EQ(dialogs.messages[0].text, kSysInfoUnavailable);
        }
        // Both seams are cleared so a later case or test never reaches this stack-local launcher
        // or these dialogs.
        SetLauncher(nullptr);
    }
    SetDialogs(nullptr);
}

}  // namespace
}  // namespace oz::frmAbout
