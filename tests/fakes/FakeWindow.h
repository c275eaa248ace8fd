#pragma once
// A window registered by name that counts what is done to it.
#include <string>

#include "platform/Windows.h"

namespace oz {

class FakeWindow : public WindowSeam {
  public:
    explicit FakeWindow(std::string name, bool loaded = false) : name_(std::move(name)), loaded_(loaded) {
        // Registered here and cleared in the destructor, so a lookup by name reaches this object
        // only while it exists.
        RegisterWindow(name_, this);
    }
    ~FakeWindow() override { RegisterWindow(name_, nullptr); }

    int loads = 0;
    int unloads = 0;
    int showings = 0;
    int modelessShowings = 0;

    bool IsLoaded() const override { return loaded_; }
    void Load() override {
        loaded_ = true;
        ++loads;
    }
    void Unload() override {
        loaded_ = false;
        ++unloads;
    }
    // Showing does not load: IsLoaded changes only through Load and Unload.
    void Show() override { ++showings; }
    void ShowModeless() override { ++modelessShowings; }

  private:
    std::string name_;
    bool loaded_;
};

}  // namespace oz
