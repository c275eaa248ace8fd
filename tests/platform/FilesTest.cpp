// Files written whole or not at all: under a full disk, a folder removed meanwhile or a failed
// close the write reports failure, leaves no file of its own and keeps the old file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fakes/FailingFiles.h"
#include "fakes/TempFolder.h"
#include "platform/Files.h"

namespace oz::testing {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void TearDown() override { SetFileCalls(nullptr); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    const TempFolder temp{"oz-files"};
    const fs::path& folder = temp.path;
    const std::string big = std::string(100000, 'x');
};

TEST_F(FilesTest, AWholeWriteReplacesTheOldFileAndANewFileTakesTheNextFreeName) {
    Put("a.qzv", "old");
    EXPECT_TRUE(WriteWholeFile((folder / "a.qzv").string(), big));
    EXPECT_EQ(Read(folder / "a.qzv"), big);

    Put("doc.pdf", "first");
    Put("doc-2.pdf", "second");
    const auto path = WriteNewFile(folder.string(), "doc", ".pdf", "third");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (folder / "doc-3.pdf").string());
    EXPECT_EQ(Read(folder / "doc.pdf"), "first");
    EXPECT_EQ(Read(folder / "doc-2.pdf"), "second");
    EXPECT_EQ(Read(*path), "third");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.qzv", "doc-2.pdf", "doc-3.pdf", "doc.pdf"}));
}

TEST_F(FilesTest, AFailedWriteLeavesTheFolderAsItWas) {
    for (FileFault fault : {FileFault::DiskFull, FileFault::FolderGone, FileFault::CloseFails}) {
        SCOPED_TRACE(Describe(fault));
        fs::create_directories(folder);
        Put("a.qzv", "old");
        FailingFiles::Install(fault, folder);
        EXPECT_FALSE(WriteWholeFile((folder / "a.qzv").string(), big));
        EXPECT_FALSE(WriteNewFile(folder.string(), "doc", ".pdf", big));
        SetFileCalls(nullptr);
        if (fault == FileFault::FolderGone) {
            EXPECT_FALSE(fs::exists(folder));
        } else {
            EXPECT_EQ(Names(), std::vector<std::string>{"a.qzv"});
            EXPECT_EQ(Read(folder / "a.qzv"), "old");
        }
    }
}

// Replacing a file keeps what the user made of it: a link still points where it did and the
// file keeps its permissions.
TEST_F(FilesTest, AReplacedFileKeepsItsLinkAndPermissions) {
    Put("real.qzv", "old");
    fs::permissions(folder / "real.qzv", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(folder / "real.qzv", folder / "link.qzv");
    EXPECT_TRUE(WriteWholeFile((folder / "link.qzv").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.qzv"));
    EXPECT_EQ(Read(folder / "real.qzv"), "new");
    EXPECT_EQ(fs::status(folder / "real.qzv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace oz::testing
