#include "game/rewards/lucky/RewardLuckyGame.h"

#include "config/RemoteConfigController.h"
#include "core/toolbox/Helper.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "game/data/StoredValue.h"
#include "game/rewards/lucky/RewardLuckyBox.h"
#include "game/rewards/lucky/SecondsSince.h"
#include "game/view/GameViewMgr.h"

REGISTER_COMPONENT(RewardLuckyGame);

namespace {

using RemoteConfigController::GetFloatConfig;

constexpr char kLastClaimed[] = "last_time_claimed_lucky_reward";
constexpr int kQuestionWithoutGift = 88;

constexpr float kOffScreenX = 600;
constexpr float kSlideSeconds = 0.6f;
constexpr float kPointSeconds = 0.5f;
constexpr float kWobbleDegrees = 14;
constexpr Vec2 kHandPointing{65, -32};
constexpr Vec2 kHandAway{400, -32};
constexpr float kHandLeaveSeconds = 1;
constexpr float kHandFadeSeconds = 0.4f;  // It is gone before it reaches the count of keys.

}  // namespace

float RewardLuckyGame::LEVEL_SHOW_REWARD() {
  return GetFloatConfig("level_show_reward_in_level", 8);
}
float RewardLuckyGame::TIME_APPEAR_REWARD() {
  return GetFloatConfig("time_appear_reward_in_level", 3.5f);
}
float RewardLuckyGame::DELAY_SHOW_REWARD() {
  return GetFloatConfig("delay_show_reward_in_level", 210);
}

DateTime RewardLuckyGame::LAST_TIME_REWARDED() { return StoredValue::Time(kLastClaimed); }
void RewardLuckyGame::SetLAST_TIME_REWARDED(DateTime time) {
  PlayerPrefs::SetString(kLastClaimed, time.ToString());
}

void RewardLuckyGame::Awake() {
  restX_ = rewardObj->LocalPosition().x;
  rewardBtn->onClick.AddListener(this, [this] { OpenBox(); });
}

void RewardLuckyGame::InitState() {
  rewardObj->SetActive(false);
  StopAllRoutines();
  if (GameViewMgr::View()->currentLevel->IDQuestion == kQuestionWithoutGift) return;
  if (DataManager::GetHighestLevelUnlocked() < LEVEL_SHOW_REWARD()) return;
  if (SecondsSince(LAST_TIME_REWARDED()) < DELAY_SHOW_REWARD()) return;
  StartRoutine(Helper::StartAction([this] { ShowReward(); }, TIME_APPEAR_REWARD()));
}

void RewardLuckyGame::ShowReward() {
  node()->SetAsLastSibling();
  rewardObj->SetActive(true);
  StopAllRoutines();
  tween::Kill(rewardObj);
  tween::Kill(handObj);
  StartRoutine(ISlideIn());
}

Routine RewardLuckyGame::ISlideIn() {
  handObj->SetLocalPosition(kHandPointing);
  handObj->color.a = 1;
  rewardObj->SetLocalX(kOffScreenX);
  const Tween slide = tween::MoveLocalX(rewardObj, restX_, kSlideSeconds).SetEase(Ease::Linear);
  co_await slide.Finished();

  tween::PunchRotation(boxObj, kWobbleDegrees, kPointSeconds);
  co_await Seconds(kPointSeconds);
  tween::MoveLocal(handObj, kHandAway, kHandLeaveSeconds).SetEase(Ease::Linear);
  tween::Fade(handObj, 0, kHandFadeSeconds);
}

void RewardLuckyGame::OpenBox() {
  RewardLuckyBox::Setup()->ShowRewardNotEndGame([this] {
    SetLAST_TIME_REWARDED(DateTime::Now());
    rewardObj->SetActive(false);
  });
}
