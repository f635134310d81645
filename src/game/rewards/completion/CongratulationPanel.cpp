/*
 * Shows the popup in two stages: ShowAhead sets up its first look while it is hidden, and Start
 * wires the buttons and runs OnStart, which repeats that look and lets the meter move. A first win
 * raises the stored meter and animates the bar, while a replay or an already full meter is shown
 * at once. Both paths end in ShowMeter, which offers the reward only when the meter is full, and a
 * claim empties the meter and comes back to it.
 */
#include "game/rewards/completion/CongratulationPanel.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "game/rewards/completion/RewardAccumulate.h"
#include "game/start/GameMgr.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(CongratulationPanel);

namespace {

constexpr float kFull = RewardAccumulate::kFull;
constexpr float kRiseSeconds = 1;
constexpr float kBoxScale = 1.25f;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.25f;
constexpr int kFirstLevelWithSwap = 3;

RewardAccumulate& Meter() { return *GameMgr::Instance()->rewardAccumulate; }

}  // namespace

CongratulationPanel* CongratulationPanel::Setup(const std::string& _tips) {
  auto* panel = PopMgr::Instance()->Open<CongratulationPanel>();
  if (panel) panel->InitData(_tips);
  return panel;
}

void CongratulationPanel::ReadAhead() { PopMgr::Instance()->ReadAhead<CongratulationPanel>(); }
void CongratulationPanel::BuildAhead(const std::string& _tips) {
  if (auto* panel = PopMgr::Instance()->BuildAhead<CongratulationPanel>()) panel->InitData(_tips);
}
void CongratulationPanel::DropAhead() { PopMgr::Instance()->DropAhead<CongratulationPanel>(); }

void CongratulationPanel::Start() {
  btNextLevel->onClick.AddListener(this, [this] { OnClickNextLevel(); });
  btWatchAds->onClick.AddListener(this, [this] { OnClickWatchVideo(); });
  OnStart();
}

// What OnStart shows first, before the meter rises. The character is chosen now rather than then,
// so that only the one that will show is drawn ahead.
void CongratulationPanel::ShowAhead() {
  ShowOneCharacter();
  characterChosen_ = true;
  effectFullPercentReward->SetActive(false);
  WithdrawReward();
  ShowPercent(std::min(Meter().CurrentPercent(), kFull));
}

void CongratulationPanel::OnStart() {
  if (!characterChosen_) ShowOneCharacter();
  effectFullPercentReward->SetActive(false);
  WithdrawReward();
  // Replaying level 4 with 9 unlocked must not fill the meter again.
  const bool isReplay = DataManager::CurrentLevel() < DataManager::GetHighestLevelUnlocked();
  if (isReplay || Meter().IsFull()) {
    ShowMeter();
  } else {
    RaiseMeter();
  }
  PlaceButtons();
}

void CongratulationPanel::ShowOneCharacter() {
  const int count = humansObj.size();
  const int chosen = Random::Range(0, count);
  for (int i = 0; i < count; ++i) humansObj[i]->SetActive(i == chosen);
}

void CongratulationPanel::PlaceButtons() {
  if (!isSetedPos || DataManager::GetHighestLevelUnlocked() < kFirstLevelWithSwap) return;
  // Rolls from 6 up swap the buttons, so the usual places are the likelier.
  const bool swapped = Random::Range(0, 10) >= 6;
  btNextLevel->SetLocalPosition(swapped ? posFirstWatchAds : posFirstNextLevel);
  btWatchAds->SetLocalPosition(swapped ? posFirstNextLevel : posFirstWatchAds);
}

void CongratulationPanel::OnClickNextLevel() {
  if (node()->IsDoomed()) return;  // A second tap in the same frame.
  GameMgr::Instance()->NextLevel();
  Close();
}

void CongratulationPanel::OnClickWatchVideo() {
  AdMgr::Instance()->PlayRewardAd(this, [] {
    Debug::Info("Claim watch ad");
    DataManager::AddHint(1);
  });
}

// In real time, since a level may have stopped the clock as it ended.
void CongratulationPanel::RaiseMeter() {
  const float before = Meter().CurrentPercent();
  // Stored before the bar moves, so closing the popup midway loses no progress.
  Meter().AddCurrentPercent();
  // From 95, a share of 10 stores 105, but the bar stops at 100.
  const float after = std::min(Meter().CurrentPercent(), kFull);
  ShowPercent(before);
  rewardBardTween = tween::Value(this, before, after, kRiseSeconds,
                                 [this](float percent) { ShowPercent(percent); });
  rewardBardTween.Unscaled().Then([this] {
    if (Meter().IsFull()) {
      effectFullPercentReward->SetActive(true);
      // Drawn only as the meter fills; opening the popup again with it still full keeps the same
      // reward.
      Meter().RandomRewardValue();
    }
    ShowMeter();
  });
}

void CongratulationPanel::ShowMeter() {
  ShowPercent(std::min(Meter().CurrentPercent(), kFull));
  // Clears an earlier offer, so that neither the pulse nor the click listener is doubled.
  WithdrawReward();
  if (Meter().IsFull()) OfferReward();
}

void CongratulationPanel::ShowPercent(float percent) {
  // The cast cuts off the fraction, so 99.7 reads 99% and 100% appears only when the meter is
  // full.
  valuePercentReward_Txt->text = fmt::format("{}%", static_cast<int>(percent));
  valueBarPercentReward_Img->fillAmount = percent / kFull;
}

void CongratulationPanel::OfferReward() {
  tween::Scale(boxRewardObj, kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo).Unscaled();
  handObj->SetActive(true);
  rewardBtn->onClick.AddListener(this, [this] { ClaimReward(); });
}

void CongratulationPanel::WithdrawReward() {
  tween::Kill(boxRewardObj);
  // The pulse may have been stopped at any scale between 1.25 and 1.4.
  boxRewardObj->SetLocalScale(kBoxScale);
  handObj->SetActive(false);
  rewardBtn->onClick.RemoveListeners(this);
}

// The box outlives this popup, and a claim must empty the meter even then.
void CongratulationPanel::ClaimReward() {
  Meter().ClaimReward([panel = Ref(this)] {
    // Must come before ShowMeter, which would otherwise offer the reward again. Any excess over
    // 100 is lost with it.
    Meter().SetCurrentPercent(0);
    if (!panel) return;
    panel->effectFullPercentReward->SetActive(false);
    panel->ShowMeter();
  });
}
