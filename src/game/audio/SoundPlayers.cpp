/*
 * Turns a node's start, its being enabled or a click on it into calls on the MusicManager. The
 * manager is looked up for each sound, and a null result skips it.
 */
#include "game/audio/SoundPlayers.h"

#include "engine/controls/Toggle.h"
#include "game/audio/MusicManager.h"
#include "game/data/StringHelper.h"
#include "ui/buttons/UIButton.h"

REGISTER_COMPONENT(PlayMusic);
REGISTER_COMPONENT(PlayOnAwake);
REGISTER_COMPONENT(PlaySoundOnClick);

namespace {

void PlayEffect(const AudioClip& clip) {
  MusicManager* manager = MusicManager::Instance();
  if (manager) manager->PlayOneShot(clip, MusicManager::SourceAudio::Effect);
}

}  // namespace

void PlayMusic::Start() {
  if (MusicManager* manager = MusicManager::Instance()) manager->PlayMusic(musicClip);
}

void PlayOnAwake::OnEnable() { PlayEffect(audioClip); }

// The three lookups are independent, so a node with both a Button and a Toggle gets both
// listeners. `isEnableSoundToggle` is read just once, here; changing it later neither adds nor
// removes the listener.
void PlaySoundOnClick::Awake() {
  const auto play = [this] { PlaySound(); };
  if (Button* button = node()->Get<Button>()) button->onClick.AddListener(this, play);
  if (Toggle* toggle = node()->Get<Toggle>(); toggle && isEnableSoundToggle) {
    toggle->onValueChanged.AddListener(this, [this](bool) { PlaySound(); });
  }
  if (UIButton* button = node()->Get<UIButton>()) button->onClick.AddListener(this, play);
}

void PlaySoundOnClick::PlaySound() {
  PlayEffect(sound);
  StringHelper::LogInColor(Name(), ColorString::green);
}
