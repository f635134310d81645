/*
 * Checks how the save is packed for the cloud and restored from a downloaded archive. Tests lay
 * out files with Write, call Zip or UnZip, and compare whole folder trees with ReadTree, so that a
 * file too many is noticed as much as one missing. Bad archives have to leave that tree exactly as
 * it was. Some are ordinary archives damaged or oddly named, others are built byte by byte by
 * SharedStreamArchive, because they break rules that a packer keeps.
 */
#include <filesystem>
#include <random>

#include "cloud/CosConst.h"
#include "core/database/SqlMgr.h"
#include "core/user/UserData.h"
#include "core/zip/UnpackZip.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/cloud/CloudTest.h"
#include "tests/support/Damage.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using Wendrel::Core::SqlMgr;

// Little-endian fields of a zip record.
void Put(std::string& out, uint32_t value, int bytes) {
  // The lowest byte goes first: 1000 in two bytes becomes E8 03.
  for (int byte = 0; byte < bytes; ++byte) out += static_cast<char>(value >> (8 * byte));
}

uint32_t Crc32(std::string_view data) {
  uint32_t crc = ~0u;
  for (const unsigned char byte : data) {
    crc ^= byte;
    // The negated low bit is a mask of all ones or all zeros, so the polynomial is applied only
    // when the bit shifted out is 1. Empty data gives 0.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & -(crc & 1));
  }
  return ~crc;
}

// An archive whose entries, all stored without compression, share the one stream of `data`. A
// packer never makes one; the library of archives writes no two entries of one name either.
std::string SharedStreamArchive(const std::vector<std::string>& names, std::string_view data) {
  // These fields have the same order in the local header and in the directory, where a further
  // version field precedes them. Both sizes are equal as nothing is compressed.
  const auto fields = [&](std::string& out, const std::string& name) {
    Put(out, 20, 2), Put(out, 0, 2), Put(out, 0, 2),
        Put(out, 0, 4);  // Version, flags, stored, time.
    Put(out, Crc32(data), 4), Put(out, data.size(), 4), Put(out, data.size(), 4);
    Put(out, name.size(), 2), Put(out, 0, 2);
  };
  std::string archive = "PK\3\4";
  fields(archive, names.front());
  archive += names.front();
  archive += data;
  // The directory's offset and size go into the closing record, so they are measured around the
  // loop. `names` must not be empty, since the local header takes its first name.
  const size_t directoryStart = archive.size();
  for (const std::string& name : names) {
    archive += "PK\1\2";
    Put(archive, 20, 2);
    fields(archive, name);
    Put(archive, 0, 2), Put(archive, 0, 2), Put(archive, 0, 2), Put(archive, 0, 4);
    Put(archive, 0, 4);  // Every entry begins at the one local header.
    archive += name;
  }
  const size_t directorySize = archive.size() - directoryStart;
  archive += "PK\5\6";
  // Disk numbers, the entry count twice, the directory's size and offset, and an empty comment.
  // The count has two bytes, so at most 65,535 names fit.
  Put(archive, 0, 4), Put(archive, names.size(), 2), Put(archive, names.size(), 2);
  Put(archive, directorySize, 4), Put(archive, directoryStart, 4), Put(archive, 0, 2);
  return archive;
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int number = 0; number < count; ++number) names.push_back(fmt::format("f{}", number));
  return names;
}

class ArchiveTest : public CloudTest {
 protected:
  void Write(const FileTree& files) {
    for (const auto& [name, data] : files) Files::ReplaceQuickly(Data(name), data);
  }
  static FileTree Contents(const std::string& archive) {
    const TempFolder folder;
    W_SDK::UnpackZip(archive, folder.Path(), "");
    return ReadTree(folder.Path());
  }
  // Bytes that do not compress.
  static std::string Noise(size_t count) {
    std::string bytes(count, 0);
    // The generator starts from its default seed, so a given count yields the same bytes each
    // time, and a longer result begins with the shorter one.
    std::ranges::generate(bytes, std::mt19937());
    return bytes;
  }
};

// The data folder's contents are packed without its own name, together with the loose files at the
// top. Where both have a file `both`, the top one wins. `other/b` is in neither place and stays
// out, as does a file left in the working folder.
TEST_F(ArchiveTest, PacksItsFolderAndTheTopFilesAndNothingLeftBehind) {
  InitCloud();
  Write({{"both", "top"},
         {"wendrel/both", "inner"},
         {"wendrel/data/a", "a"},
         {"wendrel/CrashLog/log", "crash"},
         {"other/b", "b"},
         {"cos_temp/put/waitzipfolder/stale", ""}});
  ASSERT_TRUE(Zip());
  EXPECT_EQ(Contents(CosConst::SaveArchive()),
            (FileTree{{"both", "top"}, {"data/a", "a"}, {"CrashLog/log", "crash"}}));
  ASSERT_TRUE(Zip(/*isLog=*/true));
  EXPECT_EQ(Contents(CosConst::LogArchive()), (FileTree{{"both", "top"}, {"log", "crash"}}));
  // Read from within cos_temp, so its files are listed here; only the two archives remain.
  EXPECT_THAT(ReadTree(CosConst::path()),
              ElementsAre(testing::Key("put/putdata.zip"), testing::Key("putlog/putlog.zip")));

  RestartPhone();
  // The data folder is now the top itself. Only its loose files are packed, and the folders below
  // are not.
  Cloud().Init({}, settings.dataDir + "/", {});
  ASSERT_TRUE(Zip());
  EXPECT_EQ(Contents(CosConst::SaveArchive()), (FileTree{{"both", "top"}}));
}

TEST_F(ArchiveTest, AnArchiveOneByteOverTheLimitIsRefusedAndRemoved) {
  InitCloud();
  // Finds the exact limit by measuring. If the first archive came to 1,023,400 bytes, count would
  // grow by 600 and the next archive would be 1,024,000, which is still accepted; the assertion
  // confirms this before one byte more is tried.
  size_t count = 1'023'000;
  Write({{"noise", Noise(count)}});
  ASSERT_TRUE(Zip());
  count += 1'024'000 - fs::file_size(CosConst::SaveArchive());
  Write({{"noise", Noise(count)}});
  ASSERT_TRUE(Zip());
  ASSERT_EQ(fs::file_size(CosConst::SaveArchive()), 1'024'000u);

  Write({{"noise", Noise(count + 1)}});
  EXPECT_FALSE(Zip());
  EXPECT_THAT(ReadTree(CosConst::path()), IsEmpty());
}

// Loose top files and the data folder inside `wendrel` are replaced outright, while other folders
// keep files that the archive lacks. Backup is emptied but remains as a folder. The archive's
// `data` ends up in two places, at the top and under `wendrel`.
TEST_F(ArchiveTest, ARestoreReplacesTheSaveAndMergesOtherFolders) {
  Write({{"gone", "old"},
         {"Backup/x/gone", "old"},
         {"wendrel/data/gone", "old"},
         {"wendrel/kept", "old"},
         {"other/kept", "old"},
         {"cos_temp/get/temp/stale", ""}});
  const FileTree before = ReadTree(settings.dataDir);
  const FileTree archived = {{"top", "new"}, {"data/x/a", "new"}, {"other/b", "new"}};
  WriteArchive(CosConst::DownloadedArchive(), archived);

  // Without moveData the files only reach the temporary folder, which is cleared first, so `stale`
  // is gone.
  ASSERT_TRUE(UnZip(/*moveData=*/false));
  EXPECT_EQ(ReadTree(Data("cos_temp/get/temp")), archived);
  EXPECT_EQ(ReadTree(settings.dataDir), before);

  Write({{"cos_temp/get/temp/stale", ""}});
  ASSERT_TRUE(UnZip());
  FileTree after = ReadTree(settings.dataDir);
  after.erase("wendrel/db/data.db");  // Made by opening the database.
  FileTree expected = {{"wendrel/data/x/a", "new"}, {"wendrel/kept", "old"}, {"other/kept", "old"}};
  expected.insert(archived.begin(), archived.end());
  EXPECT_EQ(after, expected);
  EXPECT_TRUE(fs::is_directory(Data("Backup")));
  EXPECT_THAT(ReadTree(CosConst::path()), ElementsAre(testing::Key("get/cosdata.zip")));
}

TEST_F(ArchiveTest, TheStoresAreOpenedAgainAndNoFallbackUndoesTheRestore) {
  const auto store = [](int value) {
    PlayerPrefs::SetInt("p", value);
    SqlMgr::Instance()->SetInt("d", value);
  };
  const auto stored = [] {
    return std::pair(PlayerPrefs::GetInt("p"), SqlMgr::Instance()->GetInt("d", 0));
  };
  InitCloud();
  SqlMgr::Instance()->Init();
  // Packing has to write out both stores first, or the archive would lack the 1.
  store(1);  // Not saved yet.
  ASSERT_TRUE(Zip());
  FileTree archived = Contents(CosConst::SaveArchive());
  // With no backup in the archive, the one on the phone could survive the restore. It would belong
  // to the later value 2 and bring that back once the main file is damaged.
  archived.erase("preferences.backup");
  WriteArchive(CosConst::DownloadedArchive(), archived);
  store(2);
  PlayerPrefs::Save();

  ASSERT_TRUE(UnZip());
  EXPECT_EQ(stored(), std::pair(1, 1));
  // This must land in the restored database, not in the file that was open before; the value 3
  // after the restart shows it.
  SqlMgr::Instance()->SetInt("d", 3);
  Quit();
  Inflict(Damage::Noise, Data("preferences"));
  RestartPhone();
  SqlMgr::Instance()->Init();
  EXPECT_EQ(stored(), std::pair(1, 3));
}

TEST_F(ArchiveTest, ABadArchiveLeavesTheSaveAlone) {
  Write({{"top", "old"}, {"wendrel/data/a", "old"}});
  // Opens the database before the snapshot, so that creating its file does not count as a change.
  SqlMgr::Instance()->Init();
  const FileTree before = ReadTree(settings.dataDir);
  const std::string archive = CosConst::DownloadedArchive();

  EXPECT_FALSE(UnZip());  // There is none.
  for (const Damage damage : kEveryDamage) {
    WriteArchive(archive, {{"top", Noise(5000)}});
    Inflict(damage, archive);
    EXPECT_FALSE(UnZip());
  }
  // One name climbs out of the folder, one is a file where a folder stands, and one lies in the
  // restore's own working area. Each comes with a good entry `top`, which must not be written
  // either.
  for (const char* name : {"../../../escaped", "wendrel", "cos_temp/restore/journal"}) {
    WriteArchive(archive, {{"top", "new"}, {name, "new"}});
    EXPECT_FALSE(UnZip()) << name;
  }
  EXPECT_EQ(ReadTree(settings.dataDir), before);
  EXPECT_THAT(TakeErrors(), Each(StartsWith("==解压错误:")));
  EXPECT_TRUE(Logged("UnZipData="));
}

TEST_F(ArchiveTest, WhatUnpacksTooLargeOrHoldsANameTwiceIsRefusedBeforeItIsWritten) {
  Write({{"top", "old"}, {"wendrel/data/a", "old"}});
  const FileTree before = ReadTree(settings.dataDir);
  const std::string archive = CosConst::DownloadedArchive();
  const std::string tenth(100'000, 'x');
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"twice", SharedStreamArchive({"top", "top"}, "new")},
      {"many entries", SharedStreamArchive(Numbered(1000), "x")},
      {"shared stream", SharedStreamArchive(Numbered(200), tenth)},
  };
  for (const auto& [what, bytes] : cases) {
    Files::Replace(archive, bytes);
    EXPECT_FALSE(UnZip()) << what;
  }
  // 17 MiB of zeros shrink to less than 100,000 bytes, so the size of the archive itself gives no
  // warning.
  WriteArchive(archive, {{"top", std::string(17 << 20, 0)}});
  EXPECT_LT(fs::file_size(archive), 100'000u);
  EXPECT_FALSE(UnZip());
  EXPECT_EQ(ReadTree(settings.dataDir), before);
  EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("twice"), HasSubstr("more than"))));
}

TEST_F(ArchiveTest, TheUserRecordIsNotReplaced) {
  // Relative to the data folder, so the archive's entry would land exactly on the record. It is
  // skipped while `top` is restored, and neither the file nor the loaded data changes.
  const std::string record =
      fs::path(Wendrel::Core::UserData::FilePath()).lexically_relative(settings.dataDir);
  Wendrel::Core::UserData::GetData().SetTkId("mine");
  const auto mine = Files::Read(Data(record));
  WriteArchive(CosConst::DownloadedArchive(), {{"top", "new"}, {record, "theirs"}});
  ASSERT_TRUE(UnZip());
  EXPECT_EQ(Files::Read(Data(record)), mine);
  EXPECT_EQ(Wendrel::Core::UserData::GetData().tkId, "mine");
  EXPECT_EQ(Files::Read(Data("top")), "new");
}

}  // namespace
