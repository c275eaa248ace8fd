/*
 * Holds the three installed services behind defaults: dialogs that acknowledge or cancel, an
 * in-memory settings map, and a desktop that opens nothing. Each accessor creates its default on
 * first use, and again after its setter is given null. Hooks is one static instance whose
 * functions start empty.
 */
#include "platform/Ui.h"

#include <map>
#include <tuple>

namespace oz {

namespace {

// Headless defaults: messages are acknowledged, input boxes cancelled, settings kept in memory.
class InertDialogs : public Dialogs {
  public:
    MsgAnswer MessageBox(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
        return Affirmative(buttons);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

class MemorySettings : public SettingsStore {
  public:
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        // An unknown application, section or key returns the caller's default.
        auto it = values_.find({app, section, key});
        return it == values_.end() ? defaultValue : it->second;
    }
    bool SaveSettings(const std::string& app, const std::string& section, const Values& values) override {
        // Saving replaces the whole section: its old keys are dropped first, so a key left out of
        // values is gone afterwards.
        std::erase_if(values_, [&](const auto& v) {
            return std::get<0>(v.first) == app && std::get<1>(v.first) == section;
        });
        for (const auto& [key, text] : values) values_[{app, section, key}] = text;
        return true;
    }

  private:
    // Keyed by application, section and key, so the same key in different sections stays apart.
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

class InertDesktop : public Desktop {
  public:
    // Both report failure, since nothing is opened.
    bool OpenUrl(const std::string&) override { return false; }
    bool ShowHelp() override { return false; }
};

std::unique_ptr<Dialogs> g_dialogs;
std::unique_ptr<SettingsStore> g_settings;
std::unique_ptr<Desktop> g_desktop;

}  // namespace

MsgAnswer Affirmative(MsgButtons buttons) {
    // Ok and OkCancel boxes answer Ok; YesNo and YesNoCancel boxes answer Yes.
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
}

UiHooks& Hooks() {
    static UiHooks hooks;
    return hooks;
}

Dialogs& Ui() {
    if (!g_dialogs) g_dialogs = std::make_unique<InertDialogs>();
    return *g_dialogs;
}

SettingsStore& Settings() {
    if (!g_settings) g_settings = std::make_unique<MemorySettings>();
    return *g_settings;
}

Desktop& DesktopServices() {
    if (!g_desktop) g_desktop = std::make_unique<InertDesktop>();
    return *g_desktop;
}

void SetDialogs(std::unique_ptr<Dialogs> dialogs) {
    g_dialogs = std::move(dialogs);
}
void SetSettingsStore(std::unique_ptr<SettingsStore> store) {
    g_settings = std::move(store);
}
void SetDesktop(std::unique_ptr<Desktop> desktop) {
    g_desktop = std::move(desktop);
}

}  // namespace oz
