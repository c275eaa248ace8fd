#pragma once
// File calls that fail as the machine would: a disk that fills up part way through the data, a
// folder removed while the file is written, a device that reports its failure only at the close.
// The calls themselves are the system's, so what is on the disk afterwards is real.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "platform/Files.h"

namespace oz::testing {

enum class FileFault { DiskFull, FolderGone, CloseFails };

inline const char* Describe(FileFault fault) {
    switch (fault) {
        case FileFault::DiskFull:
            return "a full disk";
        case FileFault::FolderGone:
            return "a folder that disappears";
        case FileFault::CloseFails:
            return "a failed close";
    }
    return "";
}

// What the file at `path` holds, or "(none)" when there is none.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string{std::istreambuf_iterator<char>(in), {}} : std::string("(none)");
}

class FailingFiles : public FileCalls {
  public:
    // A full disk takes `room` bytes before it fails.
    FailingFiles(FileFault fault, std::filesystem::path folder, std::size_t room = 10)
        : fault_(fault), folder_(std::move(folder)), room_(room) {}

    // Installs the calls as the program's; they stay until SetFileCalls(nullptr).
    static void Install(FileFault fault, const std::filesystem::path& folder, std::size_t room = 10) {
        SetFileCalls(std::make_unique<FailingFiles>(fault, folder, room));
    }

    long Write(int fd, const char* data, std::size_t size) override {
        written_.insert(fd);
        if (fault_ == FileFault::DiskFull) {
            // Room for a few bytes, then none.
            if (room_ == 0) {
                errno = ENOSPC;
                return -1;
            }
            size = std::min(size, room_);
            room_ -= size;
        }
        return FileCalls::Write(fd, data, size);
    }
    int Sync(int fd) override {
        // The folder goes after the data is written, before the file is renamed into it.
        if (fault_ == FileFault::FolderGone) std::filesystem::remove_all(folder_);
        return FileCalls::Sync(fd);
    }
    int Close(int fd) override {
        const int closed = FileCalls::Close(fd);
        if (fault_ == FileFault::CloseFails && written_.erase(fd)) {
            errno = EIO;
            return -1;
        }
        return closed;
    }

  private:
    FileFault fault_;
    std::filesystem::path folder_;
    std::size_t room_;
    std::set<int> written_;
};

}  // namespace oz::testing
