/*
 * Compares the node's local position with last frame's, and touches the animator only when travel
 * starts or ends.
 */
#include "levels/common/mechanisms/stories/Gait.h"

#include <utility>

#include "engine/scene/Node.h"

REGISTER_COMPONENT(Gait);

namespace {

constexpr char kClip[] = "move";

}  // namespace

void Gait::LateUpdate() {
  const bool moved = std::exchange(lastPosition_, LocalPosition()) != LocalPosition();
  // An unchanged state returns here, so Play isn't called every frame.
  if (std::exchange(moving_, moved) == moved) return;
  Animator* animator = node()->Get<Animator>();
  if (moved) {
    animator->Play(kClip);
  } else if (animator->CurrentClip() == kClip) {  // A cheer at the finish is left to run.
    animator->Stop();
  }
}
