/*
 * Starts the walk and remembers the moving bodies, so that the arrival can stop them before giving
 * the right answer.
 */
#include "levels/common/mechanisms/stories/CowCrossingLevel.h"

void CowCrossingLevel::MoveCows(const std::vector<Ref<Animator>>& bodies) {
  for (const auto& way : arrCows) way->PlayDefault();
  for (const auto& body : bodies) body->Play("animation");
  walking_ = bodies;
}

void CowCrossingLevel::CompleteMoveCows() {
  for (const auto& body : walking_) body->Stop();
  RightAnswer();
}
