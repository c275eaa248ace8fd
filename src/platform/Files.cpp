#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace oz {

int FileCalls::CreateNew(const std::string& path, unsigned mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
}
long FileCalls::Write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::Sync(int fd) {
    return ::fsync(fd);
}
int FileCalls::Close(int fd) {
    return ::close(fd);
}
int FileCalls::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}
int FileCalls::Remove(const std::string& path) {
    return ::unlink(path.c_str());
}

namespace {

std::unique_ptr<FileCalls> g_calls;

constexpr unsigned kNewFileMode = 0666;  // narrowed by the user's umask

// Writes all of `bytes` to `fd`, then flushes them to the disk: a full disk may only show there.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = Files().Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Files().Sync(fd) == 0;
}

// `bytes` in a new hidden file beside `name` in `folder`; its path, or nothing (and no file).
std::optional<std::string> WriteTemporary(const std::filesystem::path& folder, const std::string& name,
                                          unsigned mode, std::string_view bytes) {
    const std::string prefix = (folder / ("." + name + ".")).string() + std::to_string(::getpid()) + "-";
    for (int n = 0; n < 100; ++n) {
        const std::string path = prefix + std::to_string(n) + ".tmp";
        const int fd = Files().CreateNew(path, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return std::nullopt;
        const bool written = WriteAll(fd, bytes);
        // The close is checked too: some file systems report a failed write only there.
        const bool closed = Files().Close(fd) == 0;
        if (written && closed) return path;
        Files().Remove(path);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

FileCalls& Files() {
    if (!g_calls) g_calls = std::make_unique<FileCalls>();
    return *g_calls;
}

PathKind KindOfPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return PathKind::kMissing;
    return std::filesystem::is_regular_file(status) ? PathKind::kRegularFile : PathKind::kOther;
}

void SetFileCalls(std::unique_ptr<FileCalls> calls) {
    g_calls = std::move(calls);
}

std::string FolderToCheckText(const std::string& folder) {
    return "the folder\n\n" + folder +
           "\n\nCheck that the folder can be written and that its disk is not full, and try again.";
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::filesystem::path target(path);
    std::error_code error;
    // A link is written through, as a plain write would, rather than replaced by a file.
    if (std::filesystem::is_symlink(target, error)) {
        target = std::filesystem::canonical(target, error);
        if (error) return false;
    }
    // A file replaced keeps its permissions (never wider than the umask allows).
    unsigned mode = kNewFileMode;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::optional<std::string> temporary =
        WriteTemporary(folder, target.filename().string(), mode, bytes);
    if (!temporary) return false;
    if (Files().Rename(*temporary, target.string()) != 0) {
        Files().Remove(*temporary);
        return false;
    }
    return true;
}

std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& stem,
                                        const std::string& extension, std::string_view bytes) {
    for (int n = 1; n < 10000; ++n) {
        const std::string name = (n == 1 ? stem : stem + "-" + std::to_string(n)) + extension;
        const std::string path = (std::filesystem::path(folder) / name).string();
        // The name is claimed first, so that no file that appears meanwhile is replaced; the
        // whole document is then renamed over the empty claim.
        const int claim = Files().CreateNew(path, kNewFileMode);
        if (claim < 0 && errno == EEXIST) continue;
        if (claim < 0) return std::nullopt;
        if (Files().Close(claim) != 0) {
            Files().Remove(path);
            return std::nullopt;
        }
        const std::optional<std::string> temporary = WriteTemporary(folder, name, kNewFileMode, bytes);
        if (temporary && Files().Rename(*temporary, path) == 0) return path;
        if (temporary) Files().Remove(*temporary);
        Files().Remove(path);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace oz
