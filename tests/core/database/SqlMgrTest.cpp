#include <filesystem>

#include "core/database/SqlMgr.h"
#include "core/files/FileUtil.h"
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
  const std::string hostile = "x'); DROP TABLE data; --";
  Db().Init();
  Db().SetInt(hostile, 1);
  Db().SetString(hostile, "it's");
  Db().SetString("long", "text");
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
  EXPECT_EQ(Db().GetInt("key", -1), -1);
  std::filesystem::rename(Path(), settings.dataDir + "/wendrel/wendrel.db");
  Db().Init();
  EXPECT_EQ(Db().GetInt("key", -1), 1);
  Db().SetInt("key", 2);
  Db().Init();
  EXPECT_EQ(Db().GetInt("key", -1), 2);
}

TEST_F(SqlMgrTest, ADamagedFileIsSetAsideAndANewOneWorks) {
  Db().Init();
  for (const Damage damage : kEveryDamage) {
    Db().Clear();
    Inflict(damage, Path());
    const auto damaged = FileUtil::ReadFileByPathToByte(Path());
    const WarningCount warnings("");
    Db().Init();
    EXPECT_EQ(FileUtil::ReadFileByPathToByte(Path() + ".damaged"), damaged);
    Db().SetInt("key", 7);
    Db().Init();
    EXPECT_EQ(Db().GetInt("key", 0), 7);
    EXPECT_EQ(warnings, 1);
    FileUtil::DeleteFileByPath(Path() + ".damaged");
  }
}

TEST_F(SqlMgrTest, WithoutAFolderValuesLastForTheRunAndTheLogSaysSoOnce) {
  FileUtil::WriteFile("wendrel", "a file in the folder's place");
  Db().Init();
  Db().SetInt("key", 7);
  Db().SetString("other", "x");
  EXPECT_EQ(Db().GetInt("key", 0), 7);
  EXPECT_EQ(TimesLogged("==[SqlData Execute"), 1);
  EXPECT_TRUE(Logged("the database is not open"));
}

TEST_F(SqlMgrTest, SelectsOnlyItsOwnColumns) {
  SqlData data;
  data.LoadData();
  data.SQL_Insert_Int("key", 7);
  EXPECT_FALSE(data.SQL_Select("sql FROM sqlite_master --"));
  ASSERT_TRUE(data.SQL_Select(SqlData::_VALUE_INT));
  ASSERT_TRUE(data.SqlDataReader()->Read());
  EXPECT_EQ(data.SqlDataReader()->Int(0), 7);
}

}  // namespace
