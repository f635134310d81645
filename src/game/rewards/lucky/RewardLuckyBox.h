#pragma once

#include "game/rewards/lucky/RewardLuckyData.h"
#include "ui/boxes/BaseBox.h"
#include "ui/buttons/UIButton.h"

// A box that gives one key for a tap, or one to three for a video. After Setup, choose its form.
class RewardLuckyBox : public BaseBox {
 public:
  enum class LuckyPosition { InGame, EndGame };

  static RewardLuckyBox* Setup() { return ShowInstance<RewardLuckyBox>(kScene); }
  // Parses its scene, so that a later Setup only builds it.
  static void ReadAhead();
  // Builds it hidden in a quiet frame before the win, so that Setup then only wakes it; DrawAhead
  // has the workers rasterise it in a later one, and DropAhead destroys it if the level ends first.
  static void BuildAhead() { BuildInstanceAhead<RewardLuckyBox>(kScene); }
  static void DrawAhead() { DrawInstanceAhead<RewardLuckyBox>(); }
  static void DropAhead() { DropInstanceAhead<RewardLuckyBox>(); }

  void Start() override;

  // After a level, with an offer drawn from the table.
  void Show() override;
  // After a level, always with the free key.
  void ShowClaim();
  // From the gift in a level, with an offer drawn from the table. `onClaim` runs after a claim.
  void ShowRewardNotEndGame(std::function<void()> onClaim);

  std::function<void()> moreActionOff;  // Whenever it begins to close.
  std::function<void()> actionHide;     // Once, when it has next closed.

 private:
  static constexpr const char* kScene = "UI/RewardLuckyBox";

  void OnStart() override;
  void ActionDoOff() override;
  void ShowOffer(bool isWatchVideo, bool isRandom, std::function<void()> onClaim);
  void OnClickClaim();
  void OnClickWatchVideo();
  void OnVideoWatched();
  void Grant(int keys);

  RewardLuckyData luckyData;
  Ref<UIButton> btnClaim, btnWatchVideo;
  Ref<Node> hintRandomObj;  // Says that the offer is a matter of luck.
  std::function<void()> actionClaim;
  LuckyPosition luckyPosition = LuckyPosition::InGame;

  SCENE_FIELDS(luckyData, btnClaim, btnWatchVideo, hintRandomObj);
};
