#pragma once
// The about box's one piece of logic: starting the system's information tool. The tool is a
// program of a fixed name looked for on the PATH, never a path read from stored data.
#include <optional>
#include <string>

namespace oz::frmAbout {

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";
// The system-information programs looked for, in order.
inline constexpr const char* kSysInfoPrograms[] = {"hardinfo", "hardinfo2"};

// Finding and starting programs; the Qt side installs the real one, tests a fake.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // The full path of an executable of that name on the PATH, or nothing.
    virtual std::optional<std::string> FindProgram(const std::string& name) = 0;
    // Starts the program detached; false when it could not be started.
    virtual bool Start(const std::string& path) = 0;
};
// The caller keeps ownership; null removes it (nothing is then found).
void SetLauncher(Launcher* launcher);

// "System Info...": starts the tool, or says it is unavailable.
void StartSysInfo();

}  // namespace oz::frmAbout
