/*
 * Checks a key-value store that spreads each value over files, a database and preferences, as the
 * configured save type says. Each test picks a type, writes through the store or straight into one
 * place, and compares what the store reads with what the places hold. The configuration is shared
 * state, so a test that needs storage calls Configure before it touches a key.
 */
#include "core/database/KvData.h"
#include "core/database/SqlMgr.h"
#include "core/events/EventCenter.h"
#include "core/files/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Wendrel::Core;
using enum KvDataSaveType;
using testing::SizeIs;

class KvDataTest : public EngineTest {
 protected:
  void Configure(KvDataSaveType type) {
    KvDataConfig::Current() = {type, settings.dataDir + "/store"};
    SqlMgr::Instance()->Init();
  }
};

TEST_F(KvDataTest, EachSaveTypeWritesToItsPlaces) {
  // F(ile), D(atabase) and P(references), for the types 0 to 15.
  const std::string expected[] = {"",  "F", "P",  "FP", "D",  "FD", "DP",  "",
                                  "F", "F", "FP", "",   "FD", "",   "FDP", ""};
  // Types 7, 11, 13 and 15 write nowhere, so the type is no plain set of independent flags: 5
  // gives "FD" but 7 gives nothing.
  for (int type = 0; type < 16; ++type) {
    Configure(static_cast<KvDataSaveType>(type));
    // A key of its own for each type keeps values from earlier rounds out of the check.
    const std::string key = std::to_string(type);
    KvData::SetInt(key, 5);
    std::string places;
    if (FileUtil::ReadFile("store/" + key) == "5") places += 'F';
    if (SqlMgr::Instance()->HasKey(key)) places += 'D';
    if (PlayerPrefs::HasKey(key)) places += 'P';
    EXPECT_EQ(places, expected[type]) << type;
    EXPECT_EQ(KvData::GetInt(key, -1), places.empty() ? -1 : 5) << type;
  }
}

TEST_F(KvDataTest, ReadsFallBackFromFileToDatabaseToPreferences) {
  Configure(File | Sql | Prefs);
  PlayerPrefs::SetString("key", "abc");
  // A stored text that is no number reads as 0; the default -1 is for a missing key.
  EXPECT_EQ(KvData::GetInt("key", -1), 0);
  SqlMgr::Instance()->SetString("key", "12.7");
  EXPECT_EQ(KvData::GetInt("key", -1), 12);
  FileUtil::WriteFile("store/key", "[1,2]");
  EXPECT_EQ(KvData::GetString<std::vector<int>>("key"), (std::vector{1, 2}));
}

TEST_F(KvDataTest, NumbersComeBackUnchanged) {
  Configure(Prefs);
  for (const float value : {0.1f, -1e-7f, 3e20f}) {
    KvData::SetFloat("key", value);
    EXPECT_EQ(KvData::GetFloat("key", 0), value);
  }
  // This is 2^53 + 1, which a double cannot hold, so a detour through one would change it.
  KvData::SetLong("key", 9007199254740993);
  EXPECT_EQ(KvData::GetLong("key", 0), 9007199254740993);
}

TEST_F(KvDataTest, TheFileStoreNeedsAFolderAndKeepsToIt) {
  EXPECT_EQ(KvData::GetInt("key", 3), 3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("未配置存档路径"));

  Configure(File);
  FileUtil::WriteFile("secret", "kept");
  // Both keys lead to the file beside the store folder, one by climbing out of it and one by an
  // absolute path.
  for (const std::string& key : {std::string("../secret"), settings.dataDir + "/secret"}) {
    KvData::SetString(key, "lost");
    EXPECT_EQ(KvData::GetString(key, "refused"), "refused");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
  }
  EXPECT_EQ(FileUtil::ReadFile("secret"), "kept");
}

TEST_F(KvDataTest, AFailedWriteIsReportedOnceAndKeepsTheOtherPlaces) {
  Configure(File | Prefs);
  // A plain file named like the folder makes the write to store/key fail, while the preferences
  // still take the value.
  FileUtil::WriteFile("store", "a file in the folder's place");
  int reports = 0;
  const Object owner;
  W_SDK::EventCenter::AddEvent(&owner, W_SDK::EventCenterName::OnUserDataSignError,
                               [&] { ++reports; });
  KvData::SetString("key", "value");
  EXPECT_EQ(reports, 1);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_EQ(KvData::GetString("key", ""), "value");
  EXPECT_EQ(FileUtil::ReadFile("store"), "a file in the folder's place");
}

}  // namespace
