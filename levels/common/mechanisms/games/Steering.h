#pragma once

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/level/BaseLevel.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Passes the Left and Right arrow keys on as the presses and releases of two arrow buttons, so
// that a level steered with held buttons plays the same from the keyboard. Call it every frame.
template <class Left, class Right>
void RelayArrowKeys(Left&& left, Right&& right) {
  if (Input::KeyPressed(Key::Left)) left(true);
  if (Input::KeyReleased(Key::Left)) left(false);
  if (Input::KeyPressed(Key::Right)) right(true);
  if (Input::KeyReleased(Key::Right)) right(false);
}

// Held-button steering: the claw of a machine, or a walker, moved sideways for as long as an arrow
// button or an arrow key is held, between two bounds.
//   class Level_N : public SteeringLevel<BaseLevel>
// common/pieces/controls/steering_arrows are the two buttons, whose press and release call
// OnEnterLeft(true) and OnEnterLeft(false), and likewise for the right one. Each frame until the
// win the level's Play calls Steer on what it moves, then tests its goal. The keys are read even
// in a frame that does not steer, so a key let go meanwhile is not left held.
template <class Level>
class SteeringLevel : public EndsOnWin<Level> {
 public:
  void OnEnterLeft(bool isEnter) { Press(isEnterLeftBtn, left_, isEnter); }
  void OnEnterRight(bool isEnter) { Press(isEnterRightBtn, right_, isEnter); }

  void Update() override {
    Level::Update();
    RelayArrowKeys([this](bool down) { OnEnterLeft(down); },
                   [this](bool down) { OnEnterRight(down); });
    KeepHeld(isEnterLeftBtn, left_);
    KeepHeld(isEnterRightBtn, right_);
    if (!this->isEnd) Play();
  }

 protected:
  // A frame of the game before the win.
  virtual void Play() = 0;

  // 0.01 world units a frame at 60 frames a second, and as fast at any other rate.
  static constexpr float kStepPerSecond = 0.6f;

  // One frame's step of `moved`'s world x: right for a held right arrow, then left for a held
  // left one, each kept between the bounds. So both held together stand still, except at the
  // right bound, from which they edge left.
  void Steer(SceneObject* moved) {
    const float step = kStepPerSecond * Time::Delta();
    const float low = limitLeft->Position().x, high = limitRight->Position().x;
    Vec2 at = moved->Position();
    if (isEnterRightBtn) at.x = std::clamp(at.x + step, low, high);
    if (isEnterLeftBtn) at.x = std::clamp(at.x - step, low, high);
    if (at != moved->Position()) moved->SetPosition(at);
  }

  // -1 while only the left arrow is held, 1 for the right, else 0: for a walker's face and gait.
  float Heading() const { return float(isEnterRightBtn) - float(isEnterLeftBtn); }

  Ref<Node> limitLeft, limitRight;
  bool isEnterRightBtn = false, isEnterLeftBtn = false;
  // Seconds that a tap on an arrow steers for, so that it takes a short step rather than next to
  // none and shows that the arrow is to be held: a release that comes sooner waits until then.
  float tapStep = 0;

  SCENE_FIELDS(limitLeft, limitRight, tapStep);
  SCENE_METHODS(OnEnterLeft, OnEnterRight);

 private:
  struct Arrow {
    float heldFor = 0;  // Seconds since the press.
    bool isLetGo = false;
  };

  void Press(bool& held, Arrow& arrow, bool isEnter) {
    if (isEnter) {
      held = true;
      arrow = {};
      return;
    }
    arrow.isLetGo = true;
    if (arrow.heldFor >= tapStep) held = false;
  }

  void KeepHeld(bool& held, Arrow& arrow) const {
    if (!held) return;
    arrow.heldFor += Time::Delta();
    if (arrow.isLetGo && arrow.heldFor >= tapStep) held = false;
  }

  Arrow left_, right_;
};
