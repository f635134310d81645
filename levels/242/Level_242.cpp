#include "levels/common/mechanisms/taps/PairMatchLevel.h"

// Each animal goes with the number of its legs: the ant has six, the spider eight, the snake none.
class Level_242 : public PairMatchLevel {};
REGISTER_COMPONENT(Level_242);

// Its spot on the ground lights up while it waits for its partner. An animal that goes to stand on
// its stone leaves no spot behind.
class Level_242_Button : public PairMatchButton {
  Ref<Image> viewBtn;
  Sprite spDone, spRest;

  void Pick(bool picked) override {
    if (picked) spRest = viewBtn->sprite;
    viewBtn->sprite = picked ? spDone : spRest;
    PairMatchButton::Pick(picked);
  }

  void Matched(PairMatchButton* partner) override {
    PairMatchButton::Matched(partner);
    if (joins) viewBtn->node()->SetActive(false);
  }

  SCENE_FIELDS(viewBtn, spDone);
};
REGISTER_COMPONENT(Level_242_Button);
