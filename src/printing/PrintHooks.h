#pragma once
// The workspace's captions that give the print options their default headings: its first page
// title (the topic's name) and its date label. The workspace writes TopicName and the day's short
// date there when it loads; until it installs captions of its own these are read in their place.
#include <string>

namespace oz {

class PrintHooks {
  public:
    virtual ~PrintHooks() = default;
    virtual std::string PaperTitle();
    virtual std::string PaperDate();
};

// The installed captions (never null). Installing null restores the default; the caller keeps
// ownership of what it installs.
PrintHooks& PrintWindows();
void SetPrintHooks(PrintHooks* hooks);

}  // namespace oz
