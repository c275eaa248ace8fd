#pragma once
// Files written whole or not at all. The bytes go to a temporary file beside the target; every
// write, the flush to the disk and the close are checked, and only then is the file renamed into
// place. On any failure the temporary file is removed, so the folder holds what it held before:
// no empty or cut-short file, and an old file under the name unchanged.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace oz {

// The system calls a file write makes, each returning as the system's does (-1 and errno on
// failure). The program uses the system's own; tests put in calls that fail where a full disk, a
// folder removed meanwhile or a failing device would.
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    // A new file open for writing; never one that exists already (errno EEXIST).
    virtual int CreateNew(const std::string& path, unsigned mode);
    virtual long Write(int fd, const char* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
};

FileCalls& Files();

// What stands at a path, links followed: nothing, a regular file, or anything else (a folder, a
// FIFO, a device, a socket, or what cannot be told), which is never opened for reading: a FIFO
// would keep the open waiting for a writer.
enum class PathKind { kMissing, kRegularFile, kOther };
PathKind KindOfPath(const std::string& path);
// Null restores the system's calls.
void SetFileCalls(std::unique_ptr<FileCalls> calls);

// The end of a message about a file that could not be written into `folder`: "the folder", the
// folder's path, and what the user can check.
std::string FolderToCheckText(const std::string& folder);

// `bytes` as the file at `path`, replacing a file of that name only once the new one is whole.
// False when anything failed.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// `bytes` as a new file in `folder` under the first free name of stem + extension,
// stem-2 + extension, stem-3 + extension and so on: a file that exists is never replaced. The
// path written, or nothing when anything failed.
std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& stem,
                                        const std::string& extension, std::string_view bytes);

}  // namespace oz
