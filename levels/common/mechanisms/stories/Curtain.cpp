/*
 * LateUpdate derives the width from the position each frame, so dragging and sweeping only have to
 * move the curtain.
 */
#include "levels/common/mechanisms/stories/Curtain.h"

#include <algorithm>

REGISTER_COMPONENT(Curtain);

namespace {

constexpr float kOpen = 320;
constexpr float kFarthestDrag = 330;
constexpr float kSweptAside = 433;
constexpr float kGatheredWidth = 110;

}  // namespace

void Curtain::LateUpdate() {
  // With rodEnd 400, a reach of 300 gives a width of 200; from 345 on it stays 110.
  SetSize({std::max(2 * (rodEnd - Reach()), kGatheredWidth), Size().y});
}

void Curtain::KeepOnRod() { SetLocalX(side * std::clamp(Reach(), shut, kFarthestDrag)); }

bool Curtain::IsOpen() const { return Reach() >= kOpen; }

void Curtain::SweepAside() { tween::MoveLocalX(this, side * kSweptAside, 0.5f); }

void Curtain::Sway() {
  sway_.Complete();
  sway_ = tween::PunchRotation(this, 2, 0.5f, 6);
}
