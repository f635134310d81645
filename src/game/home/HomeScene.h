#pragma once

#include "ui/boxes/BaseScenes.h"

// What the home screen's controls may call. It also answers the back key for the whole game, so its
// node stays active whatever is shown.
class HomeScene : public BaseScenes {
 public:
  void OnEnable() override { ReloadFlag(); }
  void Start() override;
  // Offers to quit.
  void OnBaseBack() override;

  void OnClickPlay();
  // Opens the daily reward.
  void OnClickTask();
  void OnClickChooseLevel(int index);
  // Each of these two announces where the player is going, and offers an interstitial.
  void OnClickBackToChooseLevel();
  void OnClickSettings();
  void SetOnOffVibration();
  void VibrateDevice();
  // Makes every label read its text again.
  void ReloadFlag();
  void Rate();
  void CheckShowRate(int levelPass);

  void OnClickHint() {}
  void OnClickUseHintSkipLevel() {}
  void OnClickHome() {}
  void InitSetting() {}

  SCENE_METHODS(OnClickPlay, OnClickTask, OnClickChooseLevel, OnClickBackToChooseLevel,
                OnClickSettings, SetOnOffVibration, VibrateDevice, ReloadFlag, Rate, CheckShowRate,
                OnClickHint, OnClickUseHintSkipLevel, OnClickHome, InitSetting);
};
