/*
 * Tests the device id, which is kept in three places: a preference, a file and an internal file.
 * Each case stores a state, asks for the id and compares the three places afterwards. The
 * preference is what counts; the files can only confirm or contradict it.
 */
#include "core/crypto/Hashes.h"
#include "core/files/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/identity/Identity.h"
#include "tests/support/PhoneTest.h"

using namespace W_SDK;

class DeviceIdTest : public PhoneTest {
 protected:
  // The preference, the file and the internal file.
  using Places = std::array<std::string, 3>;

  static void Store(const Places& places) {
    PlayerPrefs::SetString("wendrel_device", places[0]);
    FileUtil::WriteFile("device", places[1]);
    FileUtil::WriteFile("internal/device", places[2]);
  }
  static Places Stored() {
    return {PlayerPrefs::GetString("wendrel_device"), FileUtil::ReadFile("device"),
            FileUtil::ReadFile("internal/device")};
  }
};

TEST_F(DeviceIdTest, TheFirstIdLastsOverRuns) {
  const std::string id = Tools::GetDeviceID();
  RestartPhone();
  EXPECT_EQ(Stored(), (Places{id, id, id}));
  EXPECT_EQ(Tools::GetTkID(), Tools::md5(id));
}

TEST_F(DeviceIdTest, ThePreferenceHoldsUnlessAFileContradictsIt) {
  // With both files empty they are filled in from the preference. If one of them agrees, nothing
  // is written: the missing file stays missing, and a differing internal file is ignored as long
  // as "device" agrees.
  const std::pair<Places, Places> cases[] = {{{"a", "", ""}, {"a", "a", "a"}},
                                             {{"a", "", "a"}, {"a", "", "a"}},
                                             {{"a", "a", "b"}, {"a", "a", "b"}}};
  for (const auto& [before, after] : cases) {
    Store(before);
    EXPECT_EQ(Tools::GetDeviceID(), "a");
    EXPECT_EQ(Stored(), after);
  }
}

TEST_F(DeviceIdTest, ALostOrContradictedIdIsReplacedEverywhere) {
  // Two matching files do not restore a lost preference. A differing "device" file outweighs an
  // internal one that agrees, and the internal file decides when "device" is empty.
  for (const Places& before : {Places{"", "a", "a"}, {"a", "b", "a"}, {"a", "", "b"}}) {
    Store(before);
    const std::string id = Tools::GetDeviceID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Stored(), (Places{id, id, id}));
  }
}
