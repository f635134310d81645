#pragma once

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"

// Cows wait at a gorge until the level has a bridge for them. Their arrival is the right answer.
class CowCrossingLevel : public BaseLevel {
 protected:
  // Sets the cows off, with the limbs of each of `bodies` going.
  void MoveCows(const std::vector<Ref<Animator>>& bodies);

  Ref<Node> panelWaiting;  // Keeps fingers off the cows while they walk.

 private:
  void CompleteMoveCows();

  std::vector<Ref<Animator>> arrCows;  // Their ways across; the end of one calls CompleteMoveCows.
  std::vector<Ref<Animator>> walking_;

  SCENE_FIELDS(arrCows, panelWaiting);
  SCENE_METHODS(CompleteMoveCows);
};
