#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/widgets/Image.h"

// An overlay that keeps the player waiting. It is no dialog box: the back key does not close it.
class WaitingBox : public Component {
 public:
  using Action = std::function<void(const std::map<std::string, std::any>&)>;

  // Shows the overlay that woke last; null when none has.
  static WaitingBox* Setup();

  void Awake() override;

  void ShowWaiting();
  // Unseen, it only swallows touches.
  void ShowWaitingWithoutIcon();
  // Hides itself after `time` seconds of game time, and then runs `onTimeOut` with an empty table.
  void ShowWaiting(float time, Action onTimeOut = nullptr);
  void HideWaiting() { SetActive(false); }

  Ref<Image> icon, background;
  Action action;  // Runs when a timed wait ends.

  SCENE_FIELDS(icon, background);

 private:
  Routine ITimeOut(float time);
};
