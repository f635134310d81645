/*
 * Plays the settings and pause popups through scripted taps, and checks what the screen shows
 * against the state behind it: music volume, vibration flag, texts, opened links and time scale.
 * The settings tests act on the game of their fixture, while the pause test starts its own at
 * level 9.
 */
#include "engine/widgets/Image.h"
#include "game/audio/MusicManager.h"
#include "tests/game/ScreenTest.h"

namespace {

class SettingsTest : public ScreenTest {
 protected:
  static bool ShowsOn(std::string_view control) {
    return Scene::Find(control)->Get<Image>()->sprite == Sprite::Load("pieces/settings/switch_on");
  }
};

TEST_F(SettingsTest, TheSwitchesShowWhatTheySet) {
  MusicManager* music = MusicManager::Instance();
  // Between off and full, so it proves two things: a partial volume shows as on, and switching off
  // and on again gives 1, not the earlier 0.4.
  music->SetSoundVolume(0.4f);
  DataManager::SetOnVibration(false);
  Play("tap Settings\n wait 1");
  EXPECT_TRUE(ShowsOn("imgSound"));
  EXPECT_FALSE(ShowsOn("imgVibration"));

  Play("tap Sound\n tap Vibration");
  EXPECT_EQ(music->musicSource->volume, 0);
  EXPECT_TRUE(DataManager::OnVibration());
  EXPECT_FALSE(ShowsOn("imgSound"));
  EXPECT_TRUE(ShowsOn("imgVibration"));
  Play("tap Sound");
  EXPECT_EQ(music->musicSource->volume, 1);
}

TEST_F(SettingsTest, TheLanguageButtonNamesEachLanguageInItself) {
  Play("tap Settings\n wait 1\n tap Language");
  EXPECT_EQ(TextOf("Language/label"), "繁體中文");
  EXPECT_EQ(TextOf("Play/label"), "開始");
  Play("tap Close\n tap Play\n wait 1");
  EXPECT_EQ(TextOf("levelPage/heading"), "選擇關卡");
}

TEST_F(SettingsTest, WithoutANetworkALinkSaysSo) {
  Play("tap Settings\n wait 1");
  // Yes has to close ConfirmBox in each pass, or the next one would not find PopSetting within
  // reach.
  for (const std::string link : {"Terms", "Privacy", "Feedback"}) {
    Play("tap " + link + "\n wait 1\n expect open=PopSetting,ConfirmBox\n tap Yes\n wait 1");
  }
  EXPECT_TRUE(game.host().openedUrls.empty());
}

TEST(PauseTest, TimeStandsUntilEitherWayOut) {
  Playtest game({.level = 9});
  for (const std::string wayOut : {"Resume", "Close"}) {
    // The first Escape lays QuitBox over the pause popup and the second removes just that, so time
    // must still stand.
    game.Run("tap Pause\n wait 1\n key Escape\n wait 1\n expect open=PopPause,QuitBox");
    game.Run("key Escape\n wait 1\n expect open=PopPause");
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap " + wayOut + "\n expect open= level=9");
    EXPECT_EQ(Time::Scale(), 1);
  }
}

}  // namespace
