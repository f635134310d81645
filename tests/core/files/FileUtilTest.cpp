/*
 * Checks reading, writing, copying and deleting files in the test's data folder. Some functions
 * take names relative to that folder and others full paths, which At builds. Links, an already
 * open stream and a device that is always full reveal how writes and deletions are carried out,
 * beyond their end result.
 */
#include <filesystem>
#include <fstream>

#include "core/files/FileUtil.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using namespace Wendrel::Core::FileUtil;

class FileUtilTest : public EngineTest {
 protected:
  std::string At(const std::string& name) const { return settings.dataDir + "/" + name; }
};

TEST_F(FileUtilTest, WritesReadsAndDeletes) {
  EXPECT_TRUE(WriteFile("a/b/note", "\xEF\xBB\xBF你好"));
  EXPECT_EQ(ReadFile("a/b/note"), "你好");
  // The text reader strips the byte order mark, while the byte reader keeps it.
  EXPECT_EQ(ReadFileByPathToByte(At("a/b/note")), "\xEF\xBB\xBF你好");
  DeleteFile("a/b/note");
  EXPECT_EQ(ReadFile("a/b/note"), "");
  EXPECT_FALSE(ReadFileByPathToByte(At("a/b/note")));
  EXPECT_FALSE(WriteFileByPath("no-folder", "text"));
}

TEST_F(FileUtilTest, NeverTruncatesAFileInPlace) {
  WriteFile("note", "old");
  // A stream opened earlier stays with the old file if the write puts a new file in its place;
  // writing into the same file would show here.
  std::ifstream openedBefore(At("note"));
  WriteFile("note", "new");
  std::string seen;
  openedBefore >> seen;
  EXPECT_EQ(seen, "old");
}

TEST_F(FileUtilTest, AFullDiskKeepsTheOldFileAndIsReportedOnce) {
  const WarningCount warnings("No space left");
  for (const std::string name : {"first", "second"}) {
    WriteFile(name, "old");
    // New content goes first to a file with this suffix, so the link makes that step fail before
    // the old file is touched.
    fs::create_symlink("/dev/full", At(name + ".new"));
    std::string error;
    EXPECT_FALSE(WriteFileByPath(At(name), "new", error));
    EXPECT_THAT(error, testing::HasSubstr(name));
    EXPECT_EQ(ReadFile(name), "old");
  }
  EXPECT_EQ(warnings, 1);
}

TEST_F(FileUtilTest, EmptyingSparesAndroidResAndWhatLinksPointTo) {
  for (const char* name : {"Android/res/kept", "Android/a/res/x", "Android/y", "outside/kept"}) {
    WriteFile(name, "1");
  }
  fs::create_directory_symlink(At("outside"), At("Android/link"));
  DeleteDirAllFiles(At("Android"), false);
  EXPECT_FALSE(fs::exists(At("Android/y")));
  // Emptying takes the files directly inside and leaves the folders.
  EXPECT_TRUE(fs::exists(At("Android/a")));
  DeleteDirectory(At("Android/"), false);
  // Only a res folder directly under Android is spared; the one below a went with its parent.
  EXPECT_FALSE(fs::exists(At("Android/a")));
  EXPECT_TRUE(fs::exists(At("Android/res/kept")));
  DeleteDirectory(At("Android"), true);
  EXPECT_FALSE(fs::exists(At("Android")));
  EXPECT_TRUE(fs::exists(At("outside/kept")));
}

TEST_F(FileUtilTest, CopiesAsFarAsAsked) {
  WriteFile("from/top", "1");
  WriteFile("from/sub/deep", "2");
  WriteFile("to/top", "old");
  EXPECT_ANY_THROW(CopyFile(At("from/top"), At("to/top"), false));
  // Here false means that subfolders are left out, not that existing files are kept.
  CopyFolder(At("from"), At("to"), false);
  EXPECT_EQ(ReadFile("to/top"), "1");
  EXPECT_FALSE(fs::exists(At("to/sub")));
  CopyDir(At("from"), At("to"));
  EXPECT_EQ(ReadFile("to/sub/deep"), "2");
  CopyDir(At("missing"), At("other"));
  EXPECT_TRUE(Logged("无法复制!"));
}

}  // namespace
