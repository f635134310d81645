#pragma once

#include <optional>

#include "engine/widgets/effects/ParticleSystem.h"

// The tick and the cross that answer the player, shown where the finger last was.
class WrongRightEffect : public Component {
 public:
  static WrongRightEffect* Instance();

  void Awake() override;
  void Wrong();
  // In the middle of the screen if the finger is off the card, and never over a text. A point given
  // by NextAt is moved onto the card instead.
  void Right();

  // Shows the next mark, right or wrong, at this point of the world rather than at the finger: for
  // an answer that no finger gives, such as a boat that drifts onto the rocks, or one given on a
  // word of the question, off the card.
  void NextAt(Vec2 point) { nextAt_ = point; }

  int WrongCount() const { return wrongCount_; }

  // Has the next list carry the marks ahead at their full size, so that the first of them finds a
  // size to stand in for its own as it springs up, rather than being drawn in that frame.
  void DrawAhead();

 private:
  Ref<ParticleSystem> wrongEffect, rightEffect;
  int wrongCount_ = 0;
  std::optional<Vec2> nextAt_;

  // Where the finger is, or the point given for this one mark.
  Vec2 TakePoint();

  SCENE_FIELDS(wrongEffect, rightEffect);
};
