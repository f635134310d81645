#pragma once

#include <optional>

#include "engine/widgets/effects/ParticleSystem.h"

// The tick and the cross that answer the player, shown where the finger last was.
class WrongRightEffect : public Component {
 public:
  static WrongRightEffect* Instance();

  void Awake() override;
  void Wrong();
  // The next wrong mark goes there rather than under the finger, for a fault that happens away
  // from any touch, such as a runner hitting something while a key steers it.
  void NextWrongAt(Vec2 where) { nextWrongAt_ = where; }
  // In the middle of the screen if the finger is off the card, and never over a text.
  void Right();

  int WrongCount() const { return wrongCount_; }

 private:
  Ref<ParticleSystem> wrongEffect, rightEffect;
  int wrongCount_ = 0;
  std::optional<Vec2> nextWrongAt_;

  SCENE_FIELDS(wrongEffect, rightEffect);
};
