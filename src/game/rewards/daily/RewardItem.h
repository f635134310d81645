#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/buttons/UIButton.h"

enum class StateRewardItem { NOT_CLAIM, CAN_CLAIM, CLAIMED };

// A cell that shows a number of keys, and whether they are still to come, on offer or taken.
class RewardItem : public Component {
 public:
  void Start() override;

  virtual void InitData(const std::string& name, int value, StateRewardItem newState);
  virtual void Claim() { ClaimMulti(1); }
  // Grants `multi` times the keys, and returns how many that was.
  virtual int ClaimMulti(int multi);
  StateRewardItem GetStateRewardItem() const { return state; }

  int ID = 0;  // Its day, from 0.

 private:
  void UpdateUI();

  OptionalRef<UIButton> btClaim;
  Ref<Text> txtName, txtValue;
  Ref<Image> imgBG;
  Sprite sprCanClaim, sprNotClaim;
  OptionalRef<Node> gojClaimed;  // The mark of a claimed cell.
  // These two draw the eye while it can be claimed.
  OptionalRef<Node> canClaimObj;
  OptionalRef<Animator> anim;

  StateRewardItem state = StateRewardItem::NOT_CLAIM;
  int valueItem = 0;
  std::string nameItem;

  SCENE_FIELDS(ID, btClaim, txtName, txtValue, imgBG, sprCanClaim, sprNotClaim, gojClaimed,
               canClaimObj, anim);
};
