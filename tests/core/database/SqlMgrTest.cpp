/*
 * Checks the database behind the key-value store: typed values, conversions, restarts, the move
 * from an older file, and recovery when the file is damaged or cannot be opened. The tests share
 * one SqlMgr instance, which Init opens and Clear lets go of without erasing the file. Tests that
 * swap or damage the file therefore call Clear first and Init afterwards. Counting warnings across
 * several Init calls shows that a problem is reported once and not again at the next start.
 */
#include <sys/stat.h>

#include <filesystem>

#include "core/database/SqlMgr.h"
#include "core/files/FileUtil.h"
#include "engine/storage/Files.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Wendrel::Core;

class SqlMgrTest : public EngineTest {
 protected:
  static SqlMgr& Db() { return *SqlMgr::Instance(); }
  std::string Path() const { return settings.dataDir + "/wendrel/db/data.db"; }
};

TEST_F(SqlMgrTest, TheLastValueWrittenIsReadAfterARestart) {
  // The quote would end a text literal if the key were pasted into the SQL, and the rest would
  // drop the table.
  const std::string hostile = "x'); DROP TABLE data; --";
  Db().Init();
  Db().SetInt(hostile, 1);
  Db().SetString(hostile, "it's");
  Db().SetString("long", "text");
  // The same key changes from text to integer here, and the later type must win after the restart.
  Db().SetLong("long", 9007199254740993);
  Db().SetFloat("float", 1);
  Db().SetFloat("float", 0.1f);
  Db().SetInt("gone", 1);
  Db().DeleteValue("gone");
  Restart();
  Db().Init();
  EXPECT_EQ(Db().GetString(hostile, ""), "it's");
  EXPECT_EQ(Db().GetLong("long", 0), 9007199254740993);
  EXPECT_EQ(Db().GetFloat("float", 0), 0.1f);
  EXPECT_FALSE(Db().HasKey("gone"));
}

TEST_F(SqlMgrTest, ConvertsBetweenTypesOrGivesTheFallback) {
  Db().Init();
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 3e9 is beyond the int
  // range and gives the fallback.
  for (const auto& [value, expected] : {std::pair(2.5f, 2), {3.5f, 4}, {3e9f, -1}}) {
    Db().SetFloat("key", value);
    EXPECT_EQ(Db().GetInt("key", -1), expected);
  }
  for (const auto& [value, expected] : {std::pair("12", 12), {"12abc", -1}, {"", -1}}) {
    Db().SetString("key", value);
    EXPECT_EQ(Db().GetInt("key", -1), expected);
  }
  Db().SetLong("key", 1LL << 40);
  EXPECT_EQ(Db().GetInt("key", -1), -1);
  EXPECT_EQ(Db().GetString("key", ""), "1099511627776");
}

TEST_F(SqlMgrTest, TakesOverTheOlderFileOnce) {
  Db().Init();
  Db().SetInt("key", 1);
  Db().Clear();
  Db().SetInt("key", 5);
  // After Clear the 5 went nowhere, yet the file still holds the 1, as the read after the rename
  // shows.
  EXPECT_EQ(Db().GetInt("key", -1), -1);
  std::filesystem::rename(Path(), settings.dataDir + "/wendrel/wendrel.db");
  Db().Init();
  EXPECT_EQ(Db().GetInt("key", -1), 1);
  Db().SetInt("key", 2);
  // The older file must not be taken over again, or its 1 would replace the 2.
  Db().Init();
  EXPECT_EQ(Db().GetInt("key", -1), 2);
}

TEST_F(SqlMgrTest, ADamagedFileIsSetAsideAndANewOneWorks) {
  Db().Init();
  for (const Damage damage : kEveryDamage) {
    Db().Clear();
    Inflict(damage, Path());
    const auto damaged = FileUtil::ReadFileByPathToByte(Path());
    // The count covers both Init calls below, so the second one must find a good file and stay
    // silent. An emptied file warns too, though no copy of it is kept.
    const WarningCount warnings("");
    Db().Init();
    const bool isEmpty = damage == Damage::Emptied;  // Nothing in it is worth keeping.
    EXPECT_EQ(FileUtil::ReadFileByPathToByte(Path() + ".damaged"),
              isEmpty ? std::nullopt : damaged);
    EXPECT_EQ(Files::TakeLoss(), !isEmpty);
    Db().SetInt("key", 7);
    Db().Init();
    EXPECT_EQ(Db().GetInt("key", 0), 7);
    EXPECT_EQ(warnings, 1);
    // Frees the name, so that the next round's copy lands under the same one.
    FileUtil::DeleteFileByPath(Path() + ".damaged");
  }
}

TEST_F(SqlMgrTest, AFolderOrAPipeInItsPlaceIsSetAsideOnce) {
  const auto makeFolder = [](const std::string& path) { std::filesystem::create_directory(path); };
  // Opening a pipe for reading normally waits for a writer, so a start that simply opened it would
  // hang.
  const auto makePipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  for (const auto& make : {std::function(makeFolder), std::function(makePipe)}) {
    Db().Init();
    Db().Clear();
    std::filesystem::remove(Path());
    make(Path());
    const WarningCount warnings("");
    Db().Init();
    EXPECT_TRUE(Files::TakeLoss());
    Db().SetInt("key", 7);
    Restart();
    Db().Init();
    EXPECT_EQ(Db().GetInt("key", 0), 7);
    EXPECT_EQ(warnings, 1);
    std::filesystem::remove_all(Path() + ".damaged");
  }
}

// Each start on a full disk finds the empty file that the last one could not fill.
TEST_F(SqlMgrTest, OnAFullDiskNoStartSetsAsideAnotherCopy) {
  Db().Init();
  Db().Clear();
  for (int start = 0; start < 3; ++start) {
    Files::ReplaceQuickly(Path(), "");
    Db().Init();
  }
  EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));
  // A second copy would get this name if the first were taken.
  EXPECT_FALSE(std::filesystem::exists(Path() + ".2.damaged"));
}

TEST_F(SqlMgrTest, WithoutAFolderValuesLastForTheRunAndTheLogSaysSoOnce) {
  FileUtil::WriteFile("wendrel", "a file in the folder's place");
  Db().Init();
  Db().SetInt("key", 7);
  Db().SetString("other", "x");
  EXPECT_EQ(Db().GetInt("key", 0), 7);
  // Three calls reach a database that is not open, but one line in the log is enough.
  EXPECT_EQ(TimesLogged("==[SqlData Execute"), 1);
  EXPECT_TRUE(Logged("the database is not open"));
}

TEST_F(SqlMgrTest, SelectsOnlyItsOwnColumns) {
  SqlData data;
  data.LoadData();
  data.SQL_Insert_Int("key", 7);
  // A column name cannot be bound as an SQL parameter, so text that is more than a known column
  // must be refused before it runs.
  EXPECT_FALSE(data.SQL_Select("sql FROM sqlite_master --"));
  ASSERT_TRUE(data.SQL_Select(SqlData::_VALUE_INT));
  ASSERT_TRUE(data.SqlDataReader()->Read());
  EXPECT_EQ(data.SqlDataReader()->Int(0), 7);
}

}  // namespace
