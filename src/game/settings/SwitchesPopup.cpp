/*
 * Flips sound and vibration and redraws both icons from the stored values, so the popup keeps no
 * state of its own.
 */
#include "game/settings/SwitchesPopup.h"

#include "game/audio/MusicManager.h"
#include "game/data/DataManager.h"

namespace {

bool IsSoundOn() { return MusicManager::Instance()->SoundVolume() != 0; }

}  // namespace

void SwitchesPopup::Btn_SetOnOffSound() {
  // Turning sound on sets full volume, whatever it was before.
  MusicManager::Instance()->SetSoundVolume(IsSoundOn() ? 0 : 1);
  UpdateUISoundMusic();
}

void SwitchesPopup::Btn_SetOnOffVibration() {
  DataManager::SetOnVibration(!DataManager::OnVibration());
  UpdateUISoundMusic();
}

void SwitchesPopup::UpdateUISoundMusic() {
  if (imgSound) imgSound->sprite = sprSound.at(IsSoundOn() ? 0 : 1);
  if (imgVibration) imgVibration->sprite = sprVibration.at(DataManager::OnVibration() ? 0 : 1);
}
