/*
 * Fills a reward cell and pays its keys. InitData and ClaimMulti both change the state first and
 * then redraw through UpdateUI, so the picture follows the state.
 */
#include "game/rewards/daily/RewardItem.h"

#include "game/start/GameMgr.h"

REGISTER_COMPONENT(RewardItem);

void RewardItem::Start() {
  if (btClaim) btClaim->onClick.AddListener(this, [this] { Claim(); });
}

void RewardItem::InitData(const std::string& name, int value, StateRewardItem newState) {
  nameItem = name;
  valueItem = value;
  state = newState;
  UpdateUI();
}

int RewardItem::ClaimMulti(int multi) {
  const int keys = multi * valueItem;
  GameMgr::Instance()->AddHint(keys, Reason::DailyReward);
  state = StateRewardItem::CLAIMED;
  UpdateUI();
  return keys;
}

void RewardItem::UpdateUI() {
  using enum StateRewardItem;
  txtValue->text = fmt::format("x{}", valueItem);
  txtName->text = nameItem;
  // A claimed cell keeps the same background as one on offer; the optional mark, glow and
  // animation tell them apart.
  imgBG->sprite = state == NOT_CLAIM ? sprNotClaim : sprCanClaim;
  if (gojClaimed) gojClaimed->SetActive(state == CLAIMED);
  if (canClaimObj) canClaimObj->SetActive(state == CAN_CLAIM);
  if (anim) anim->SetEnabled(state == CAN_CLAIM);
}
