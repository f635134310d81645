#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

// A hand that slides once over the rating box's stars, which light up as it passes.
class RateTutorial : public Component {
 public:
  void Update() override;

  // Begins a pass.
  void ResetTutHandle();
  // Counts a finished pass, and ends.
  void ResetTut();
  void EndTut();

  int currentNumTut = 0;  // The passes so far.

 private:
  Ref<Node> animTut;  // Holds the hand and the stars.
  Ref<Node> animHand;
  std::vector<Ref<Node>> starsTutObj;
  float timeStar = 0.3f;  // Seconds from one star to the next.

  std::optional<Vec2> posStartHand;
  float timer = 0;
  size_t indexStarTut = 0;  // The next to light.
  bool isTut = false;

  SCENE_FIELDS(timeStar, animTut, animHand, starsTutObj);
};
