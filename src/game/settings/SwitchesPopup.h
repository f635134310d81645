#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "ui/windows/PopBase.h"

// A popup with the switches for sound and vibration.
class SwitchesPopup : public PopBase {
 public:
  void Start() override { UpdateUISoundMusic(); }

  void Btn_SetOnOffSound();
  void Btn_SetOnOffVibration();
  void UpdateUISoundMusic();

 private:
  OptionalRef<Image> imgSound, imgVibration;
  std::vector<Sprite> sprSound, sprVibration;  // On, then off.

  SCENE_FIELDS(imgSound, sprSound, imgVibration, sprVibration);
  SCENE_METHODS(Btn_SetOnOffSound, Btn_SetOnOffVibration);
};
