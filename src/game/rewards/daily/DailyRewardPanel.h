#pragma once

#include "game/rewards/daily/DailyRewardItem.h"
#include "ui/windows/PopBase.h"

// The week of daily rewards. It offers the day that is due, or three times its keys for a video.
class DailyRewardPanel : public PopBase {
 public:
  using PopBase::Open;
  static void Open();
  // Whether the game was last left, or the last reward claimed, on an earlier date.
  static bool IsNewDay();

  void Start() override;

 private:
  void ShowDay(int day);
  void Offer(DailyRewardItem* item, int keys);
  void Claim();
  void OnHandleClaim() { Close(); }

  std::vector<Ref<DailyRewardItem>> lsDailyRewardItems;  // In the order of the days.
  Ref<UIButton> claimNowBtn, claimVideoBtn;
  Ref<Text> valueVideoTxt;
  Ref<Node> comeBack;  // Shown in place of the buttons.

  SCENE_FIELDS(lsDailyRewardItems, claimNowBtn, claimVideoBtn, valueVideoTxt, comeBack);
};
