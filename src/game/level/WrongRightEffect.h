#pragma once

#include "engine/widgets/effects/ParticleSystem.h"

// The tick and the cross that answer the player, shown where the finger last was.
class WrongRightEffect : public Component {
 public:
  static WrongRightEffect* Instance();

  void Awake() override;
  void Wrong();
  // In the middle of the screen if the finger is off the card, and never over a text.
  void Right();

  int WrongCount() const { return wrongCount_; }

 private:
  Ref<ParticleSystem> wrongEffect, rightEffect;
  int wrongCount_ = 0;

  SCENE_FIELDS(wrongEffect, rightEffect);
};
