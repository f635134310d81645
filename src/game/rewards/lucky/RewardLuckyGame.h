#pragma once

#include "core/time/DateTime.h"
#include "engine/widgets/Image.h"
#include "ui/buttons/UIButton.h"

// The gift that slides into the game view now and then. It opens the lucky box.
class RewardLuckyGame : public Component {
 public:
  static float LEVEL_SHOW_REWARD();   // The highest unlocked level from which it comes.
  static float TIME_APPEAR_REWARD();  // Seconds into the level.
  static float DELAY_SHOW_REWARD();   // Seconds from one claim to the next gift.
  // When it was last claimed. It reaches storage with the next save.
  static DateTime LAST_TIME_REWARDED();
  static void SetLAST_TIME_REWARDED(DateTime time);

  void Awake() override;

  // For each new level: takes the gift away and, if one is due, arranges for it to come.
  void InitState();
  void ShowReward();
  void LeaveLevel() { StopAllRoutines(); }

 private:
  Routine IPopIn();
  void OpenBox();

  Ref<UIButton> rewardBtn;
  Ref<Node> rewardObj;  // All that slides in.
  Ref<Node> boxObj;
  Ref<Image> handObj;

  SCENE_FIELDS(rewardBtn, rewardObj, boxObj, handObj);
};
