/*
 * Keeps settings in memory under keys joined as "app/section/key" and logs each saved pair in
 * order, so tests can check both the final values and the order of writing.
 */
#pragma once
// A settings store in memory that keeps the order of its writes.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ui.h"

namespace oz {

class MemoryStore : public SettingsStore {
  public:
    std::map<std::string, std::string> values;  // "app/section/key"
    std::vector<std::pair<std::string, std::string>> writes;
    int saves = 0;  // whole writes of a section

    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        auto it = values.find(app + "/" + section + "/" + key);
        // A key never saved returns the caller's default.
        return it == values.end() ? defaultValue : it->second;
    }
    bool SaveSettings(const std::string& app, const std::string& section, const Values& saved) override {
        const std::string prefix = app + "/" + section + "/";
        // A save replaces the whole section, so keys of that section missing from `saved` are
        // dropped.
        std::erase_if(values, [&](const auto& v) { return v.first.starts_with(prefix); });
        for (const auto& [key, value] : saved) {
            values[prefix + key] = value;
            writes.emplace_back(key, value);
        }
        // Counts every call, including an empty save that only clears the section; the save always
        // reports success.
        ++saves;
        return true;
    }
};

}  // namespace oz
