#pragma once
// The program's windows by name. Each window of the program has one instance, created on first
// use and destroyed on unload; its Qt side registers a seam here so that other windows, the shell
// and tests can load, unload and show it (and ask whether it is loaded) without its widget class.
#include <string>

namespace oz {

// The windows' names, the one spelling every lookup uses.
inline constexpr const char* kMainWindow = "frmMain";
inline constexpr const char* kPaperWindow = "frmPaper";
inline constexpr const char* kGraphWindow = "frmGraph";
inline constexpr const char* kExplainWindow = "frmExplain";
inline constexpr const char* kSelectWindow = "frmSelect";
inline constexpr const char* kLogoWindow = "frmLogo";
inline constexpr const char* kOptionsWindow = "frmOptions";
inline constexpr const char* kAboutWindow = "frmAbout";
inline constexpr const char* kPrintSetupWindow = "frmPrintSetup";
inline constexpr const char* kPrintPreviewWindow = "frmPrintPreview";
inline constexpr const char* kPracticeTestWindow = "frmPracticeTest";

class WindowSeam {
  public:
    virtual ~WindowSeam() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    // Shows the loaded window (modeless windows return at once, modal ones when closed).
    virtual void Show() = 0;
    // Shows the window just loaded not modal, where it opens either way; as Show otherwise.
    virtual void ShowModeless() { Show(); }
};

// Registers the seam of a window ("frmPaper", "frmGraph"); null removes it. The caller keeps
// ownership.
void RegisterWindow(const std::string& name, WindowSeam* seam);
// The window's seam, by name in any case; null when none is registered.
WindowSeam* FindWindow(const std::string& name);
// True when a window of that name (any case) is registered and loaded.
bool IsFormLoaded(const std::string& name);
// Unloads the window when it is loaded; nothing when it is not registered.
void UnloadWindow(const std::string& name);
// Loads the window when needed, then shows it; nothing when it is not registered.
void ShowWindow(const std::string& name);
// Loads the window and shows it not modal where it opens either way (the print options beside the
// graph); a window already loaded shows as ShowWindow shows it. Nothing when it is not registered.
void ShowWindowModeless(const std::string& name);

}  // namespace oz
