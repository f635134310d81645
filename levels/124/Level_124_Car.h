#pragma once

#include "engine/motion/Tween.h"
#include "levels/124/Level_124.h"

// A car of the one-way street, seen from above. Its picture, the first child, faces right.
class Level_124_Car : public Component {
 public:
  // Drives the lane from `from` to `to` in `seconds`; against the arrow when `isLeft`.
  void Send(const Level_124::Lane& lane, bool againstArrow, float seconds, const Sprite& look);
  // Turns round and leaves the way it came, hidden at the end.
  void TurnBack(float seconds);
  void OnclickCar();

  // Driving against the arrow, and not yet turned back.
  bool IsAnswerable() const { return isLeft && !isSentBack; }
  bool IsAgainstArrow() const { return isLeft; }
  bool IsIn(const Level_124::Lane& lane) const { return &*dirCar.from == &*lane.from; }

 private:
  static constexpr float kTurnSeconds = 0.35f;
  static constexpr float kAcross = 0.5f;  // Its length, while it faces across the street.

  Node* Picture() const { return node()->Children().front(); }
  void DriveTo(const Node* end, float seconds, bool hideOnArrival);

  Ref<Level_124> levelCurrent;
  bool isLeft = false;
  bool isSentBack = false;  // Counted already: a car counts once.
  Level_124::Lane dirCar;
  Tween drive_;

  SCENE_FIELDS(levelCurrent);
  SCENE_METHODS(OnclickCar);
};
