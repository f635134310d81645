#include "levels/common/mechanisms/reactions/Wiggle.h"

REGISTER_COMPONENT(Wiggle);

namespace {

constexpr int kSwingsPerSecond = 8;
constexpr float kStill = 1;  // Canvas units that a node may shift under a tap.

}  // namespace

bool Wiggle::Handles(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up;
}

void Wiggle::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEventType::Down) {
    pressedAt_ = node()->LocalPosition();
  } else if (glm::distance(node()->LocalPosition(), pressedAt_) < kStill) {
    Rock();
  }
}

// A swing that is cut short first goes back to rest, so that taps in a row do not tilt the node.
void Wiggle::Rock() {
  swing_.Complete();
  swing_ = tween::PunchRotation(node(), degrees, seconds, kSwingsPerSecond);
}
