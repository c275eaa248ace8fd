#pragma once
// A folder of one test's own under the system's temporary folder, removed with all it holds when the
// test ends. Its name has a part made unique by mkdtemp, so that two runs of the tests side by side
// (two shards, two checkouts, two users) never write into each other's files.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace oz::testing {

class TempFolder {
  public:
    // `stem` starts the folder's name, to tell by it which tests left a folder behind after a crash.
    explicit TempFolder(const std::string& stem = "oz-test") : path(Make(stem)) {}
    ~TempFolder() {
        std::error_code ignored;  // a test may have removed it already
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path;

  private:
    static std::filesystem::path Make(const std::string& stem) {
        std::string name = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (!::mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
        return name;
    }
};

}  // namespace oz::testing
