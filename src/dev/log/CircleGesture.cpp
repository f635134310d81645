#include "dev/log/CircleGesture.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"

namespace {

constexpr float kStride = 20;  // Pixels. The heading of a shorter step is mostly jitter.
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSharpestTurn = kFullTurn / 3;  // Beyond it the finger is rubbing to and fro.

}  // namespace

void CircleGesture::Follow() {
  if (Input::PressBegan() || !Input::PressHeld()) *this = {};
  if (!Input::PressHeld()) return;
  const Vec2 point = Input::PointerPosition();
  if (!point_) point_ = point;
  const Vec2 step = point - *point_;
  if (glm::length(step) < kStride) return;
  if (heading_) {
    const float turn =
        std::atan2(heading_->x * step.y - heading_->y * step.x, glm::dot(*heading_, step));
    turned_ = std::abs(turn) > kSharpestTurn ? 0 : turned_ + turn;
  }
  point_ = point;
  heading_ = step;
}

int CircleGesture::Circles() const { return std::abs(turned_) / kFullTurn; }
