#pragma once

#include "game/settings/SwitchesPopup.h"

// Stops game time for as long as it is open.
class PopPause : public SwitchesPopup {
 public:
  static void Open();

  void Open(const std::any&) override { Time::SetScale(0); }
  void Close() override;

  // Leaves the level for the level list.
  void Btn_Home();

  SCENE_METHODS(Btn_Home);
};
