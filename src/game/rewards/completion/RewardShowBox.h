#pragma once

#include "engine/widgets/Text.h"
#include "ui/boxes/BaseBox.h"
#include "ui/buttons/UIButton.h"

// Hands out the keys of the full reward meter, or more of them for a video.
class RewardShowBox : public BaseBox {
 public:
  static constexpr int kVideoFactor = 2;

  static RewardShowBox* Setup() { return ShowInstance<RewardShowBox>("UI/RewardShowBox"); }

  void Start() override { Init(); }
  using BaseBox::Show;
  // `done` runs after a claim, but not when the box is merely closed.
  void Show(int keys, std::function<void()> done);

 private:
  void Init();
  void ActionDoOff() override { ShrinkPanel(); }
  void ClaimNow() { Grant(valueReward); }
  void ClaimVideo();
  void ActionReward() { Grant(kVideoFactor * valueReward); }
  void Grant(int keys);

  Ref<Text> valueRewardTxt, valueVideoTxt;
  Ref<UIButton> claimNowBtn, claimVideoBtn;
  int valueReward = 0;
  std::function<void()> actionClaimDone;

  SCENE_FIELDS(valueRewardTxt, valueVideoTxt, claimNowBtn, claimVideoBtn);
};
