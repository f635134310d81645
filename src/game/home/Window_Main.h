#pragma once

#include "ui/windows/WindowMgr.h"

// The game's one window, which holds the home page and the level list. It is never closed.
class Window_Main : public WindowBase {
 public:
  using WindowBase::Open;
  static void Open(WindowMgr& windows) { windows.Open("Window_Main"); }

  void Init() override;

  void Btn_OpenDailyReward();
  void Btn_OpenSetting();
  void Btn_OpenHead() {}

  SCENE_METHODS(Btn_OpenDailyReward, Btn_OpenSetting, Btn_OpenHead);
};
