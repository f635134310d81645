/*
 * Shows the plain keys beside the larger sum for a video; both buttons end in Grant, which pays
 * one claim and then reports it to the caller.
 */
#include "game/rewards/completion/RewardShowBox.h"

#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"

REGISTER_COMPONENT(RewardShowBox);

void RewardShowBox::Init() {
  claimNowBtn->onClick.AddListener(this, [this] { ClaimNow(); });
  claimVideoBtn->onClick.AddListener(this, [this] { ClaimVideo(); });
}

void RewardShowBox::Show(int keys, std::function<void()> done) {
  valueRewardTxt->text = std::to_string(keys);
  // The whole sum for a video, not an extra: 2 keys show as +4, and ActionReward grants 4.
  valueVideoTxt->text = fmt::format("+{}", kVideoFactor * keys);
  valueReward = keys;
  actionClaimDone = std::move(done);
}

void RewardShowBox::ClaimVideo() {
  if (!IsClosing()) AdMgr::Instance()->PlayRewardAd(this, [this] { ActionReward(); });
}

// A second finger, or a video that ends after the claim, finds the box closing.
void RewardShowBox::Grant(int keys) {
  if (IsClosing()) return;
  // Closing comes before paying, so that a further call finds IsClosing true and pays nothing.
  Close();
  DataManager::AddHint(keys);
  if (actionClaimDone) actionClaimDone();
}
