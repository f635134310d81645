/*
 * Checks when the user record is saved, how it is read back and what happens to a damaged one.
 * GetData returns the record held in memory, while GetData(true) reads the file again, so a test
 * can change the file behind the loaded record and then ask for it.
 */
#include "core/crypto/CipherKeys.h"
#include "core/files/FileUtil.h"
#include "core/user/UserData.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Wendrel::Core;
using UserDataTest = EngineTest;

const std::string kRecord = "wendrel/wendrel.data";

TEST_F(UserDataTest, WritesNothingUntilSomethingChanges) {
  // Neither zero nor a negative time counts as a change, so no file is written.
  UserData::GetData().AddTotalTime(0);
  UserData::GetData().AddTotalTime(-5);
  EXPECT_EQ(FileUtil::ReadFile(kRecord), "");
  UserData::GetData().AddTotalTime(5);
  EXPECT_EQ(FileUtil::ReadFile(kRecord),
            R"({"tkId":null,"idName":null,"idNumber":null,"authID":null,"gameTotalTime":5})");
}

TEST_F(UserDataTest, ReadsAnEncryptedRecordWithTheKeyFromTheSettings) {
  settings.resourceDir = SourcePath("resources");
  Restart();
  UserData::GetData().SetTkId("old");
  const std::string key = CipherKeys::Load().userRecordKey;
  // Written past UserData, so the loaded record still says old until a fresh read is asked for.
  FileUtil::WriteFile(kRecord, UserData::AesEncrypt_ECB(R"({"tkId":"new"})", key).value());
  EXPECT_EQ(UserData::GetData().tkId, "old");
  EXPECT_EQ(UserData::GetData(true).tkId, "new");
  EXPECT_FALSE(UserData::GetData().authID);
}

TEST_F(UserDataTest, EachUnreadableRecordIsSetAsideBeforeAFreshOneIsSaved) {
  // An emptied record holds nothing to keep, and is removed rather than set aside.
  const std::string suffixes[] = {"", ".damaged", ".2.damaged"};
  const std::string path = settings.dataDir + "/" + kRecord;
  UserData::GetData().AddTotalTime(5);
  for (const Damage damage : kEveryDamage) {
    Inflict(damage, path);
    // Read before the restart, because the next load moves the damaged record away and a new one
    // takes its place.
    const auto damaged = FileUtil::ReadFileByPathToByte(path);
    Restart();
    UserData::GetData().AddTotalTime(5);
    EXPECT_EQ(UserData::GetData(true).gameTotalTime, 5);
    // The value of the damage picks the suffix, so the two orders must match. The later file is
    // numbered because the plain .damaged name is already taken.
    const std::string& suffix = suffixes[static_cast<int>(damage)];
    if (!suffix.empty()) {
      EXPECT_EQ(FileUtil::ReadFileByPathToByte(path + suffix), damaged);
    }
  }
}

}  // namespace
