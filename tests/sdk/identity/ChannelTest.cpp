/*
 * Checks how the SDK settles on a channel name and number. The setting is looked at first, and a
 * name it does not know sends the search on to the package name, which PackageBridge supplies in
 * place of a real phone. Each case writes its setting and restarts before it asks.
 */
#include "device/java/JavaStandIn.h"
#include "engine/base/Services.h"
#include "sdk/WSDK.h"
#include "sdk/identity/Channel.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

using namespace W_SDK;

namespace {

// A phone that knows nothing but the game's package name.
struct PackageBridge : JavaBridge {
  explicit PackageBridge(std::string package) {
    auto activity = std::make_shared<device::JavaStandIn>("Activity");
    activity->AddMethod("getPackageName", [package] { return package; });
    // `player` is declared last but has its initializer run before this body, so it can be used
    // here. FindClass returns it for any class name.
    player->AddField("currentActivity", activity);
  }
  JavaRef FindClass(const std::string&) override { return player; }
  JavaRef NewObject(const std::string&) override { return nullptr; }

  std::shared_ptr<device::JavaStandIn> player = std::make_shared<device::JavaStandIn>("Player");
};

}  // namespace

using ChannelTest = EngineTest;

TEST_F(ChannelTest, ComesFromTheSettingOrElseThePackageName) {
  const struct {
    std::string setting, package, name;
    int id;
  } cases[] = {
      {"", "a.vivo", "C_GooglePlay", 40},
      {"TapTap", "a.vivo", "C_TapTap", 14},
      {"Shop", "a.MI.HuaWei", "C_HuaWei", 3},
      {"Shop", "a.mirror", "C_MI", 4},
      {"Shop", "a.baidu.m3839", "C_M3839", 15},
      {"Shop", "a.quick", "C_TapTap", 14},
      {"Shop", "&iOS&", "C_IOS", 30},
      {"Shop", "a.googleplay", "C_Other", 90},
      {"Shop", "", "C_Other", 90},
  };
  for (const auto& [setting, package, name, id] : cases) {
    WriteResource("WSDK/WSDKSetting.json", R"({"channelName": ")" + setting + "\"}");
    Restart();
    Services::Provide<JavaBridge>(std::make_shared<PackageBridge>(package));
    EXPECT_EQ(Tools::GetChannelStr(), name) << package;
    EXPECT_EQ(static_cast<int>(Tools::GetChannelID()), id) << package;
  }
}

TEST_F(ChannelTest, MissingOrFaultySettingsGiveAWarningAndTheDefault) {
  const WarningCount warnings("配置文件错误");
  EXPECT_EQ(WSDK::ChannelName(), "GooglePlay");
  WriteResource("WSDK/WSDKSetting.json", "{ channel");
  Restart();
  EXPECT_EQ(WSDK::ChannelName(), "GooglePlay");
  EXPECT_EQ(WSDK::ChannelName(), "GooglePlay");
  // One warning is for the missing file and one for the faulty file. The second call after the
  // restart adds none, as the default is remembered for the run.
  EXPECT_EQ(warnings, 2);
}
