#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/windows/PopBase.h"

// The popup after a solved level: its tip, the reward meter, a key for a video, and the way on.
class CongratulationPanel : public PopBase {
 public:
  static CongratulationPanel* Setup(const std::string& _tips);
  // Parses its scene, so that a later Setup only builds it.
  static void ReadAhead();
  // Builds it hidden in a quiet frame before the win, with the tip that Setup will give it, so that
  // Setup then only wakes it; DropAhead destroys it again if the level ends without a win.
  static void BuildAhead(const std::string& _tips);
  static void DropAhead();

  void Start() override;
  void ShowAhead() override;
  void InitData(const std::string& _tips) { txtTips->text = _tips; }

  Vec2 posFirstNextLevel{0}, posFirstWatchAds{0};  // The two buttons' usual places.

 private:
  void OnStart();
  void ShowOneCharacter();
  void PlaceButtons();
  void OnClickNextLevel();
  void OnClickWatchVideo();

  void RaiseMeter();
  void ShowMeter();
  void ShowPercent(float percent);
  void OfferReward();
  void WithdrawReward();
  void ClaimReward();

  Ref<Text> txtTips;
  Ref<UIButton> btNextLevel, btWatchAds;
  std::vector<Ref<Node>> humansObj;  // The characters, of which one is shown.
  bool isSetedPos = true;            // Whether the two buttons may swap places.
  bool characterChosen_ = false;     // While it was built ahead.

  Ref<Text> valuePercentReward_Txt;
  Ref<Image> valueBarPercentReward_Img;
  Ref<UIButton> rewardBtn;
  Ref<Node> effectFullPercentReward, boxRewardObj, handObj;
  Tween rewardBardTween;  // The bar's rise, after which a full meter can be claimed.

  SCENE_FIELDS(txtTips, btNextLevel, btWatchAds, humansObj, isSetedPos, posFirstNextLevel,
               posFirstWatchAds, valuePercentReward_Txt, valueBarPercentReward_Img, rewardBtn,
               effectFullPercentReward, boxRewardObj, handObj);
};
