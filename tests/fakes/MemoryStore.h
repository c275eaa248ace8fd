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

    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        auto it = values.find(app + "/" + section + "/" + key);
        return it == values.end() ? defaultValue : it->second;
    }
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        values[app + "/" + section + "/" + key] = value;
        writes.emplace_back(key, value);
    }
};

}  // namespace oz
