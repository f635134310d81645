#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Node.h"

// A point of the screen that remembers what it showed when it was pressed.
class Spot {
 public:
  explicit Spot(Vec2 point);

  Vec2 Point() const { return point_; }
  // What was pressed has been destroyed, or another screen or a popup has come over it.
  bool IsLost() const;
  // The press was on a button, and that has gone or been covered since.
  bool HasLostItsButton() const;

 private:
  Vec2 point_;
  Ref<Node> pressed_, root_, button_;
  bool wasEmpty_ = true, wasButton_ = false;
};
