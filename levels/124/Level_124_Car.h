#pragma once

#include "levels/124/Level_124.h"

// A car of the one-way street, seen from above. Its picture, the first child, faces right. It
// keeps its speed unless a car ahead of it in its lane holds it up: then it waits behind it.
class Level_124_Car : public Component {
 public:
  // Drives the lane from `from` to `to` in `seconds`; against the arrow when `isLeft`. `order`
  // tells cars sent from the same place apart: the earlier one is ahead.
  void Send(const Level_124::Lane& lane, bool againstArrow, float seconds, const Sprite& look,
            int order);
  // Turns round and leaves the way it came, hidden at the end.
  void TurnBack(float seconds);
  void OnclickCar();

  // Driving against the arrow, and not yet turned back.
  bool IsAnswerable() const { return isLeft && !isSentBack; }
  bool IsAgainstArrow() const { return isLeft; }
  bool IsIn(const Level_124::Lane& lane) const { return &*dirCar.from == &*lane.from; }
  // Driving in the same lane, and ahead of `other` on its way, facing either way. One that has got
  // through and waits out of sight holds nobody up.
  bool IsInWayOf(const Level_124_Car& other) const;
  // 1 while it drives right, -1 left, 0 once it has got where it went.
  float Heading() const {
    return !end_ ? 0.f : end_->LocalPosition().x < LocalPosition().x ? -1.f : 1.f;
  }

 private:
  static constexpr float kTurnSeconds = 0.35f;
  static constexpr float kAcross = 0.5f;  // Its length, while it faces across the street.

  void Update() override;
  Node* Picture() const { return node()->Children().front(); }
  void DriveTo(const Node* end, float seconds, bool hideOnArrival);

  Ref<Level_124> levelCurrent;
  bool isLeft = false;
  bool isSentBack = false;  // Counted already: a car counts once.
  Level_124::Lane dirCar;
  const Node* end_ = nullptr;  // Where it drives to, or null once there.
  float speed_ = 0;            // Card units a second.
  bool hideOnArrival_ = false;
  int order_ = 0;

  SCENE_FIELDS(levelCurrent);
  SCENE_METHODS(OnclickCar);
};
