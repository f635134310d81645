/*
 * Runs the music manager of the Audio template in a bare engine and checks what its sources play
 * and how loudly. SetUp restarts the engine, builds the template and fetches the manager anew, so
 * a test can call it again to stand for the next run, with the settings in PlayerPrefs carried
 * over.
 */
#include "engine/controls/Toggle.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "game/audio/MusicManager.h"
#include "tests/support/EngineTest.h"
#include "ui/buttons/UIButton.h"

namespace {

class MusicManagerTest : public EngineTest {
 protected:
  MusicManagerTest() { settings.resourceDir = SourcePath("resources"); }

  void SetUp() override {
    Restart();
    Template::Load("Audio").Instantiate();
    manager = MusicManager::Instance();
    RunFor(1);
  }

  // Advancing by 0 seconds collects the voices of the source without moving them on, so counting
  // does not change what plays.
  static size_t Heard(AudioSource* source) {
    std::vector<Voice> voices;
    source->Advance(0, voices);
    return voices.size();
  }

  MusicManager* manager;
};

TEST_F(MusicManagerTest, TheJinglePlaysOnceAndTheMusicOutlastsIt) {
  manager->PlayBGMusic();
  manager->PlayWinSound();
  EXPECT_TRUE(manager->effectSource->IsPlaying());
  // A second more than the music's own length passes, so music that did not repeat would have
  // fallen silent by now.
  RunFor(AudioClip::Load("sounds/music").Length() + 1);
  EXPECT_FALSE(manager->effectSource->IsPlaying());
  EXPECT_TRUE(manager->IsMusicPlaying());
}

TEST_F(MusicManagerTest, OneVolumeHoldsForAllButCoinsAndForTheNextRun) {
  manager->SetSoundVolume(0);
  EXPECT_EQ(PlayerPrefs::GetFloat("MUSIC_KEY", 1), 0);
  SetUp();
  EXPECT_EQ(manager->musicSource->volume, 0);
  EXPECT_EQ(manager->effectSource->volume, 0);
  EXPECT_EQ(manager->coinSource->volume, 1);

  // -3 is no volume and reads as 1. No setter is called here, so PlayWinSound itself has to look
  // the setting up again.
  PlayerPrefs::SetFloat("SOUND_KEY", -3);
  manager->PlayWinSound();
  EXPECT_EQ(manager->effectSource->volume, 1);
}

TEST_F(MusicManagerTest, TheCurrentMusicIsNotStartedAgain) {
  // The clip remains the current one after a stop. Asking for it again or choosing from an empty
  // list therefore starts nothing, and only a different clip does.
  manager->StopMusic();
  manager->PlayMusic(AudioClip::Load("sounds/music"));
  manager->RandomizeMusic({});
  EXPECT_FALSE(manager->IsMusicPlaying());
  manager->RandomizeMusic({AudioClip::Load("sounds/win")});
  EXPECT_TRUE(manager->IsMusicPlaying());
}

TEST_F(MusicManagerTest, ControlsClickOnTopOfWhatIsPlaying) {
  const Node* root = Template::Parse(R"(
children:
  - {name: plain, Button: {}, PlaySoundOnClick: sounds/click}
  - {name: animated, UIButton: {}, PlaySoundOnClick: sounds/click}
  - {name: switch, Toggle: {}, PlaySoundOnClick: sounds/click}
  - {name: quiet, Toggle: {}, PlaySoundOnClick: {sound: sounds/click, isEnableSoundToggle: false}}
  - {name: chime, active: false, PlayOnAwake: sounds/click}
)")
                         .Instantiate();
  manager->PlayWinSound();
  root->Find("plain")->Get<Button>()->Press();
  root->Find("animated")->Get<UIButton>()->onClick.Invoke();
  root->Find("switch")->Get<Toggle>()->SetIsOn(true);
  root->Find("quiet")->Get<Toggle>()->SetIsOn(true);
  root->Find("chime")->SetActive(true);
  // The win sound and one click each from plain, animated, switch and chime make 5. The toggle
  // named quiet has its sound turned off.
  EXPECT_EQ(Heard(manager->effectSource), 5u);
}

TEST_F(MusicManagerTest, ASecondManagerRemovesItself) {
  // A Ref reads false once its node is destroyed, which has to be so after a single step, with the
  // first manager still in place.
  const Ref<Node> second = Template::Load("Audio").Instantiate();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(MusicManager::Instance(), manager);
}

}  // namespace
