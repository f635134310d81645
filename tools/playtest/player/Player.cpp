/*
 * Turns gestures into raw input for InputFeed, and steps the game so that it sees each stage of
 * them. Tap, Drag and Pinch are built from Down, Move and Up, which keep fingers_ in line with
 * what the game was told. Each of those three steps at least one frame, so the game runs on, and
 * may change, in the middle of a gesture.
 */
#include "tools/playtest/player/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/InputField.h"
#include "engine/controls/PointerDispatch.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/InputFeed.h"
#include "tools/playtest/script/Target.h"

namespace {

constexpr float kPinchGap = 60;  // At its narrowest, on a screen of 720 x 1280.
constexpr float kPinchSeconds = 0.6f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeForce = 5;
constexpr int kFramesPerSwing = 4;
// A hand stops before it lets go, which gives physics a step at the destination.
constexpr float kRestSeconds = 0.035f;

// Rounds to the nearest frame, so a time below half a frame gives none.
int Frames(float seconds) { return std::lround(seconds / HeadlessHost::kFrameSeconds); }

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), Application::ScreenSize()); }

// The way from `point` in which a second finger has room, and meets the fewest other things.
Vec2 PinchDirection(Vec2 point, float firstGap, float lastGap) {
  // What lies under the first finger does not count as in the way, since both fingers are meant to
  // land on it.
  const Node* pinched = PointerDispatch::TouchedAt(point);
  const auto merit = [&](Vec2 direction) {
    const auto at = [&](float gap) { return OnScreen(point + direction * gap); };
    int clearSteps = 0;
    for (float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
      const Node* touched = PointerDispatch::TouchedAt(at(std::lerp(firstGap, lastGap, share)));
      // The start counts most, since what the finger comes down on gets dragged.
      if (!touched || touched == pinched) clearSteps += share == 0 ? 5 : 1;
    }
    // OnScreen cuts the gap at the edge: with 20 pixels left on the right and a gap of 60, the
    // room that way is 20.
    const float room = glm::distance(point, at(std::max(firstGap, lastGap)));
    // Pairs compare room first, and clear steps only decide between equal room. Rounding to whole
    // pixels keeps tiny float differences from settling it.
    return std::pair(std::lround(room), clearSteps);
  };
  Vec2 best(1, 0);
  for (int degrees = 45; degrees < 360; degrees += 45) {
    const Vec2 direction = Rotated({1, 0}, degrees);
    // Only a strictly better direction replaces the best, so ties go to the earlier one, starting
    // with straight right.
    if (merit(direction) > merit(best)) best = direction;
  }
  return best;
}

}  // namespace

void Player::Wait(float seconds) {
  for (int frames = Frames(seconds); frames > 0; --frames) stepFrame_();
}

void Player::Down(int finger, Vec2 point) {
  if (!fingers_.emplace(finger, point).second) {
    throw std::runtime_error(fmt::format("finger {} is down already", finger));
  }
  InputFeed::FingerDown(finger, point);
  stepFrame_();
}

void Player::Move(int finger, Vec2 to, float seconds) {
  // Stores the destination at once and keeps the old place as the start. PlaceOf throws here if
  // the finger is not down, before any input is sent.
  const Vec2 from = std::exchange(PlaceOf(finger), OnScreen(to));
  // At least one frame, so that a move of no duration still arrives.
  const int frames = std::max(Frames(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::FingerMove(finger, from + (PlaceOf(finger) - from) * (float(frame) / frames));
    stepFrame_();
  }
}

void Player::Up(int finger) {
  // Called only for its exception when the finger is not down.
  PlaceOf(finger);
  fingers_.erase(finger);
  InputFeed::FingerUp(finger);
  stepFrame_();
}

int Player::FreeFinger() const {
  int finger = 0;
  while (fingers_.contains(finger)) ++finger;
  return finger;
}

void Player::Tap(Vec2 point) {
  const int finger = FreeFinger();
  Down(finger, point);
  // Down has stepped one frame already, so the finger rests for two before it lifts.
  stepFrame_();
  Up(finger);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  const int finger = FreeFinger();
  Down(finger, from);
  Move(finger, to, seconds);
  Wait(kRestSeconds);
  Up(finger);
}

void Player::Pinch(Vec2 point, float factor) {
  // Keeps the narrower end of the pinch at kPinchGap. On 720 x 1280, factor 2 goes from 60 to 120
  // pixels, and factor 0.5 from 120 to 60.
  const float firstGap = kPinchGap * ScreenScale() / std::min(factor, 1.f);
  const float lastGap = firstGap * factor;
  const Vec2 direction = PinchDirection(point, firstGap, lastGap);
  const int still = FreeFinger();
  Down(still, point);
  // Asked for only after the first finger is down, or both would get the same number.
  const int moving = FreeFinger();
  Down(moving, OnScreen(point + direction * firstGap));
  Move(moving, point + direction * lastGap, kPinchSeconds);
  Up(moving);
  Up(still);
}

void Player::Shake() {
  const Vec3 rest = Input::Acceleration();
  for (int frame = 0; frame < Frames(kShakeSeconds); ++frame) {
    // Whole-number division groups the frames: 0 to 3 push to one side, 4 to 7 to the other, and
    // so on.
    const float side = frame / kFramesPerSwing % 2 ? -1 : 1;
    Tilt({side * kShakeForce, rest.y, rest.z});
  }
  Tilt(rest);
}

void Player::Tilt(Vec3 acceleration) {
  InputFeed::SetAcceleration(acceleration);
  stepFrame_();
}

void Player::Type(const std::string& text) {
  InputField* field = InputField::Focused();
  if (!field) throw std::runtime_error("no text field has the focus; tap one first");
  field->text.clear();
  InputFeed::TypeText(text);
  stepFrame_();
}

void Player::Press(Key key) {
  InputFeed::KeyDown(key);
  // The key is held for a frame of its own, so the game gets to see it down before it is up.
  stepFrame_();
  InputFeed::KeyUp(key);
  stepFrame_();
}

Vec2& Player::PlaceOf(int finger) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end())
    throw std::runtime_error(fmt::format("finger {} is not down", finger));
  return found->second;
}
