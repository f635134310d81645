#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A walker that goes round its checkpoints for ever, from the first to the last and back to the
// first, until it is stopped:
//   class Level_N_Walker : public Patrol {};
// The scene gives `checkPoints` (a node whose children are the points, or a list) and `speed`, in
// world units a second. Put a Gait beside it for the walker's legs, or a ball's roll.
class Patrol : public Component {
 public:
  void Update() override;
  // Stops the walker where it is, for good.
  void Die() { isDie = true; }

  bool IsStopped() const { return isDie; }

 private:
  static constexpr float kReach = 0.2f;  // World units from a point at which it turns to the next.

  std::vector<Ref<Node>> checkPoints;
  float speed = 1;
  int currentCheckPoint = 0;
  bool isDie = false;

  SCENE_FIELDS(checkPoints, speed);
  SCENE_METHODS(Die);
};
