/*
 * Checks packing and unpacking, with the system's zip and unzip on the other side so that the code
 * is not tested against itself alone. Everything happens below the test's data folder, where Tree
 * turns a folder into texts that can be compared at once. Pack steps the engine until its
 * asynchronous job reports, while Unpack has its result as soon as the call returns. The failure
 * tests share one rule: an unpacking that fails leaves the target folder as it was.
 */
#include <filesystem>

#include "core/files/FileUtil.h"
#include "core/zip/ZipFile.h"
#include "core/zip/ZipHelper.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using namespace W_SDK;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ZipHelperTest : public EngineTest {
 protected:
  std::string At(const std::string& name) const { return settings.dataDir + "/" + name; }
  int Shell(const std::string& command) {
    // The command starts only if the change of folder succeeded, and the result is 0 when the
    // whole chain did.
    return std::system(fmt::format("cd '{}' && {}", settings.dataDir, command).c_str());
  }

  // "name=contents" for each file under the folder.
  std::vector<std::string> Tree(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(At(folder))) {
      // Folders leave no text, so a test that expects an empty one has to look for it separately.
      if (entry.is_directory()) continue;
      files.push_back(entry.path().lexically_relative(At(folder)).string() + "=" +
                      FileUtil::ReadFileByPath(entry.path()));
    }
    return files;
  }

  bool Pack(const std::string& folder, const std::string& archive) {
    // Empty means that the job has not reported yet, which a plain bool could not tell from a
    // failure.
    std::optional<bool> result;
    ZipHelper::AsyncZip(folder, archive, [&](bool success) { result = success; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(false);
  }

  // Unpacks a.zip into "out".
  bool Unpack() {
    bool result = false;
    // The callback runs before UnZip returns, so it may write to this local by reference.
    ZipHelper::UnZip(At("a.zip"), At("out"), [&](bool success, const auto&) { result = success; });
    return result;
  }

  void ExpectUnpackingToChangeNothing() {
    // The archives in these tests carry a save of their own, so the old contents show that nothing
    // was written before the failure was noticed.
    FileUtil::WriteFile("out/save", "old");
    EXPECT_FALSE(Unpack());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("==解压错误:")));
    EXPECT_THAT(Tree("out"), ElementsAre("save=old"));
  }
};

TEST_F(ZipHelperTest, WhatWePackOpensInUnzip) {
  FileUtil::WriteFile("in/s/猫.txt", "cat");
  FileUtil::WriteFile("in/empty", "");
  FileUtil::WriteFile("in/.DS_Store", "x");
  // The slash at the end is not taken into the name: the archive is in.zip, beside the folder.
  ASSERT_TRUE(Pack(At("in/"), ""));
  // The UTF-8 locale lets unzip handle the Chinese file name.
  ASSERT_EQ(Shell("LC_ALL=C.UTF-8 unzip -q in.zip -d out"), 0);
  EXPECT_THAT(Tree("out"), UnorderedElementsAre("s/猫.txt=cat", "empty="));
}

TEST_F(ZipHelperTest, UnpacksWhatZipPackedButForTheSkippedNames) {
  // The first three are skipped. A file named exactly Android is unpacked as ZipAndroid, while
  // Android.txt keeps its name.
  for (const char* name : {"__MACOSX/a", "b/.DS_Store", "c.zip", "d/Android", "Android.txt"}) {
    FileUtil::WriteFile(std::string("in/") + name, "new");
  }
  // Longer than its replacement, so that leftover bytes would show if the file were not cut first.
  FileUtil::WriteFile("out/Android.txt", "old and longer");
  ASSERT_EQ(Shell("cd in && mkdir x && zip -qr ../a.zip ."), 0);
  ASSERT_TRUE(Unpack());
  EXPECT_THAT(Tree("out"), UnorderedElementsAre("d/ZipAndroid=new", "Android.txt=new"));
  EXPECT_TRUE(fs::is_directory(At("out/x")));
}

TEST_F(ZipHelperTest, AnEmptyFolderPacksButAMissingOneDoesNot) {
  fs::create_directories(At("in"));
  EXPECT_TRUE(Pack(At("in"), At("a.zip")));
  EXPECT_FALSE(Pack(At("missing"), At("a.zip")));
  EXPECT_FALSE(Pack("", At("a.zip")));
  // The folder for this archive would have to be a.zip, which is a file by now.
  EXPECT_FALSE(Pack(At("in"), At("a.zip/below-a-file.zip")));
  // The first archive still unpacks after the failed jobs that named the same path.
  EXPECT_TRUE(Unpack());
}

TEST_F(ZipHelperTest, AFolderThatCannotBeWrittenIsAFailure) {
  FileUtil::WriteFile("in/save", "1");
  FileUtil::WriteFile("out", "a file in the folder's place");
  EXPECT_FALSE(Pack(At("in"), At("out/a.zip")));
  ASSERT_TRUE(Pack(At("in"), At("a.zip")));
  EXPECT_FALSE(Unpack());
  EXPECT_EQ(FileUtil::ReadFile("out"), "a file in the folder's place");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("==解压错误:")));
}

TEST_F(ZipHelperTest, NoEntryLeavesTheTargetFolder) {
  fs::create_directories(At("outside"));
  fs::create_directories(At("out"));
  // The link is already in the target folder, so door/x would land outside without any dots in its
  // name.
  fs::create_directory_symlink(At("outside"), At("out/door"));
  const std::string names[] = {"../outside/x", "a/../../outside/x", At("outside/x"), "door/x"};
  for (const std::string& name : names) {
    // The harmless entry comes first, so unpacking entry by entry until a bad name turns up would
    // already have replaced save.
    WriteZip(At("a.zip"), {{"save", "new"}, {name, "evil"}});
    ExpectUnpackingToChangeNothing();
  }
  // With -y zip stores the link itself, not the folder it points to.
  ASSERT_EQ(Shell("rm a.zip && ln -s ../outside link && zip -qy a.zip link"), 0);
  ExpectUnpackingToChangeNothing();
  EXPECT_TRUE(fs::is_empty(At("outside")));
}

TEST_F(ZipHelperTest, ADamagedArchiveChangesNothing) {
  ExpectUnpackingToChangeNothing();  // There is no archive yet.
  // The name twice is a file and also a folder, and both cannot exist in one place.
  WriteZip(At("a.zip"), {{"save", "new"}, {"twice", "a file"}, {"twice/x", "in a folder"}});
  ExpectUnpackingToChangeNothing();
  for (const Damage damage : kEveryDamage) {
    WriteZip(At("a.zip"), {{"save", "new"}});
    Inflict(damage, At("a.zip"));
    ExpectUnpackingToChangeNothing();
  }
  // With -0 the contents are stored uncompressed, so sed can swap one letter without moving
  // anything. Sizes and offsets stay right, and only the checksum of the last file is wrong, after
  // an intact save.
  ASSERT_EQ(Shell("rm a.zip && echo new >save && echo sound >last && zip -q0 a.zip save last && "
                  "LC_ALL=C sed -i s/sound/wound/ a.zip"),
            0);
  ExpectUnpackingToChangeNothing();
}

TEST_F(ZipHelperTest, OverlappingJobsKeepTheirOwnArguments) {
  std::vector<std::string> done;
  for (const std::string name : {"a", "b", "c"}) {
    WriteZip(At(name + ".zip"), {{"other", ""}, {"wanted", name}});
    // The name is captured by value because the callback runs after this turn of the loop has
    // ended.
    const auto finish = [&, name](bool, const std::string& message) {
      done.push_back(name + message);
    };
    // The last argument selects a single entry, so the file named other is not unpacked.
    ZipHelper::AsyncUnZip(At(name + ".zip"), At("out/" + name), finish, "wanted");
  }
  ASSERT_TRUE(RunUntil([&] { return done.size() == 3; }));
  // The jobs overlap and may finish in any order.
  EXPECT_THAT(done, UnorderedElementsAre("a", "b", "c"));
  EXPECT_THAT(Tree("out"), UnorderedElementsAre("a/wanted=a", "b/wanted=b", "c/wanted=c"));
}

}  // namespace
