/*
 * Decides at the start of a level whether a gift will appear, and animates its arrival. InitState
 * clears the last level's gift and tests the conditions, a delayed routine calls ShowReward, and
 * IPopIn plays the motion. Tapping the gift opens the lucky box, whose claim starts the wait for
 * the next gift.
 */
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

// The gift springs up in its place, so as to cross nothing on its way; the hand beside it pokes at
// it and fades where it is.
constexpr float kPopSeconds = 0.4f;
// Shared by the wobble of the box and the poke of the hand, and also the wait before the hand
// fades.
constexpr float kPointSeconds = 0.5f;
constexpr float kWobbleDegrees = 14;
constexpr float kPokeUnits = 14;  // Towards the gift.
constexpr float kHandFadeSeconds = 0.4f;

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
  rewardBtn->onClick.AddListener(this, [this] { OpenBox(); });
}

void RewardLuckyGame::InitState() {
  rewardObj->SetActive(false);
  // Cancels a gift still waiting from the level before, which would otherwise appear in this one
  // too early.
  StopAllRoutines();
  if (GameViewMgr::View()->currentLevel->IDQuestion == kQuestionWithoutGift) return;
  if (DataManager::GetHighestLevelUnlocked() < LEVEL_SHOW_REWARD()) return;
  // Tested only here: with the default 210, a claim 200 seconds ago means no gift for this whole
  // level, even once the time has passed.
  if (SecondsSince(LAST_TIME_REWARDED()) < DELAY_SHOW_REWARD()) return;
  StartRoutine(Helper::StartAction([this] { ShowReward(); }, TIME_APPEAR_REWARD()));
}

void RewardLuckyGame::ShowReward() {
  node()->SetAsLastSibling();
  rewardObj->SetActive(true);
  StopAllRoutines();
  // Tweens left from an earlier showing would go on changing the scale and alpha that IPopIn is
  // about to set.
  tween::Kill(rewardObj);
  tween::Kill(handObj);
  StartRoutine(IPopIn());
}

Routine RewardLuckyGame::IPopIn() {
  handObj->color.a = 0;
  rewardObj->SetLocalScale(0);
  co_await tween::Scale(rewardObj, 1, kPopSeconds).SetEase(Ease::OutBack).Finished();

  tween::PunchRotation(boxObj, kWobbleDegrees, kPointSeconds);
  handObj->color.a = 1;
  // The hand points along its own x axis, which a right-to-left layout turns round.
  const float facing = handObj->LocalScale().x < 0 ? -1 : 1;
  // With a positive x scale the hand moves by -14 along x, and with a mirrored one by 14, so it
  // pokes towards the gift either way.
  tween::PunchPosition(handObj, {-kPokeUnits * facing, 0}, kPointSeconds, 2);
  co_await Seconds(kPointSeconds);
  tween::Fade(handObj, 0, kHandFadeSeconds);
}

void RewardLuckyGame::OpenBox() {
  RewardLuckyBox::Setup()->ShowRewardNotEndGame([this] {
    // Runs only after a claim. A box closed without one leaves the gift in place and the wait
    // unstarted.
    SetLAST_TIME_REWARDED(DateTime::Now());
    rewardObj->SetActive(false);
  });
}
