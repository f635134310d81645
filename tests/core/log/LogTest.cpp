/*
 * Checks when the log writes by looking for texts in what it has put out. Plain information stays
 * out of a release build unless it is forced, while a warning is written regardless. Whether
 * information is on is settled at start, so the tests change a preference, a resource or a setting
 * first and then restart.
 */
#include "core/log/BuildSetting.h"
#include "core/log/Log.h"
#include "engine/host/StartHook.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {

using LogTest = EngineTest;

TEST_F(LogTest, AReleaseBuildWritesInformationOnlyWhenForced) {
  Log::i("quiet");
  Log::i("Tag", "quiet");
  Log::report("quiet");
  Log::i("forced", true);
  Log::w("Tag", 7);
  EXPECT_FALSE(Logged("quiet"));
  EXPECT_TRUE(Logged("forced"));
  EXPECT_TRUE(Logged("==[Tag]==:  7"));
}

TEST_F(LogTest, ThePreferenceOpensTheLogFromTheNextStart) {
  PlayerPrefs::SetInt("ForceOpenLog", 2);
  Log::i("early");
  Restart();
  StartHook::Run(StartHook::When::BeforeSceneLoad);
  Log::i("Tag", "{late}");
  EXPECT_FALSE(Logged("early"));
  EXPECT_TRUE(Logged("==[Tag]==:  {late}"));
}

TEST_F(LogTest, OnlyTheValue500MakesADeveloperBuild) {
  // 499 is the nearest miss. The last text holds 500 but lacks its closing brace, so a record that
  // cannot be parsed does not count as a developer build.
  const std::pair<std::string, bool> cases[] = {
      {R"({"db":500})", true}, {R"({"db":499})", false}, {"", false}, {R"({"db":500)", false}};
  for (const auto& [text, isDev] : cases) {
    WriteResource("BuildSet.json", text);
    Restart();
    EXPECT_EQ(W_SDK::Tools::IsDev(), isDev) << text;
    EXPECT_EQ(Log::IsInformationOn(), isDev) << text;
  }
}

TEST_F(LogTest, TheShippedSettingsFollowTheHostsDeveloperSwitch) {
  settings.resourceDir = SourcePath("resources");
  for (const bool developer : {false, true}) {
    settings.developer = developer;
    Restart();
    EXPECT_EQ(W_SDK::Tools::IsDev(), developer);
  }
}

}  // namespace
