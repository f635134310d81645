/*
 * Runs the lucky box, which gives keys for a tap or for a watched video. Each way of showing it
 * goes through ShowOffer, which picks the one button to display and sets the callback for a claim.
 * Both buttons end in Grant, which closes the box, adds the keys and then runs that callback.
 */
#include "game/rewards/lucky/RewardLuckyBox.h"

#include <utility>

#include "config/RemoteConfigController.h"
#include "engine/templates/Template.h"
#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "game/rewards/lucky/SecondsSince.h"

REGISTER_COMPONENT(RewardLuckyBox);

namespace {

constexpr int kSecondsPerDay = 86400;

// Once a day, the best prize is certain.
int DrawVideoKeys() {
  if (SecondsSince(DataManager::TimeLastRandomMaxHint()) >= kSecondsPerDay) {
    // Stamped only when a watched video draws its keys, so merely opening the box does not use up
    // the day's certain prize.
    DataManager::SetTimeLastRandomMaxHint(DateTime::Now());
    return 3;
  }
  const int roll = Random::Range(0, 100);
  // One roll serves both tests, and the second limit counts from 0 too. With the defaults, 0 to 9
  // gives three keys, 10 to 45 gives two and anything higher gives one.
  if (roll < RemoteConfigController::GetIntConfig("percent_3_lucky_box", 10)) return 3;
  return roll <= RemoteConfigController::GetIntConfig("percent_2_lucky_box", 45) ? 2 : 1;
}

}  // namespace

void RewardLuckyBox::ReadAhead() { Template::Load(kScene); }

void RewardLuckyBox::Start() {
  btnClaim->onClick.AddListener(this, [this] { OnClickClaim(); });
  btnWatchVideo->onClick.AddListener(this, [this] { OnClickWatchVideo(); });
}

void RewardLuckyBox::OnStart() {
  BaseBox::OnStart();
  backObj->timeAnimClose = kAnimSeconds;
}

void RewardLuckyBox::ActionDoOff() {
  if (moreActionOff) moreActionOff();
  ShrinkPanel().Then([this] {
    // Emptied before it is called, so a callback that sets a new actionHide does not have it wiped
    // afterwards.
    if (actionHide) std::exchange(actionHide, nullptr)();
  });
}

void RewardLuckyBox::Show() {
  BaseBox::Show();
  ShowOffer(luckyData.GetItem().isWatchVideo, true, nullptr);
  DataManager::SetTimeOpenRewardLucky(DateTime::Now());
  luckyPosition = LuckyPosition::EndGame;
}

void RewardLuckyBox::ShowClaim() {
  ShowOffer(false, false, nullptr);
  DataManager::SetTimeOpenRewardLucky(DateTime::Now());
}

void RewardLuckyBox::ShowRewardNotEndGame(std::function<void()> onClaim) {
  ShowOffer(luckyData.GetItem().isWatchVideo, true, std::move(onClaim));
  luckyPosition = LuckyPosition::InGame;
}

void RewardLuckyBox::ShowOffer(bool isWatchVideo, bool isRandom, std::function<void()> onClaim) {
  btnClaim->SetActive(!isWatchVideo);
  btnWatchVideo->SetActive(isWatchVideo);
  hintRandomObj->SetActive(isRandom);
  // Replaced on every showing, so that passing nullptr drops the callback of an earlier one.
  actionClaim = std::move(onClaim);
}

// A second finger, or a video that ends after the box was closed, finds it closing.
void RewardLuckyBox::OnClickClaim() {
  if (!IsClosing()) Grant(1);
}

void RewardLuckyBox::OnClickWatchVideo() {
  if (!IsClosing()) AdMgr::Instance()->PlayRewardAd(this, [this] { OnVideoWatched(); });
}

void RewardLuckyBox::OnVideoWatched() {
  if (IsClosing()) return;
  Debug::Info("Claim watch ad");
  Grant(DrawVideoKeys());
}

void RewardLuckyBox::Grant(int keys) {
  // Closing comes first, so that a further tap or video finds IsClosing true and cannot grant
  // again.
  Close();
  DataManager::AddHint(keys);
  if (actionClaim) actionClaim();
}
