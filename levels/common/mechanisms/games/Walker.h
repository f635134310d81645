#pragma once

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/games/Steering.h"

// A monkey that walks with held buttons or the arrow keys and jumps with a third button or Space:
//   class Level_N : public WalkingLevel<BaseLevel>
// The monkey is common/pieces/animals/monkey and its buttons common/pieces/controls/walk_buttons.
// The level's Play calls Walk, which steers the monkey between the bounds, turns it, shows it
// walking, standing, bumping or in the air, and wins once what must arrive (the monkey, or its
// head) is within reach of `posEnd`. A level that holds the monkey still meanwhile leaves Walk out.
template <class Level>
class WalkingLevel : public SteeringLevel<Level> {
 public:
  void Start() override {
    SteeringLevel<Level>::Start();
    start_ = monkeyRigi->Position();
    steeredTo_ = start_.x;
  }

  void Update() override {
    if (!this->isEnd && Input::KeyPressed(Key::Space)) JumpMonkey();
    SteeringLevel<Level>::Update();
  }

  // Only from the ground: the feet near the height of `posGround`, and not on their way up, since
  // a second push while the first still lifts them would carry the monkey three times as high.
  virtual void JumpMonkey() {
    if (this->isEnd) return;
    const float height = legMonkey->Position().y - posGround->Position().y;
    if (std::abs(height) > kReach || monkeyRigi->velocity.y > kStill) return;
    monkeyRigi->AddForce({0, kJumpForce});
  }

 protected:
  static constexpr float kReach = 0.2f;       // World units, for the goal and the ground alike.
  static constexpr float kJumpForce = 130;    // For one physics step: a leap of a third of a unit.
  static constexpr float kStill = 0.3f;       // World units a second, up or down: not yet a leap.
  static constexpr float kOutOfTheWorld = 2;  // Below the ground, after a squeeze through it.

  void Walk(const SceneObject* arriving) {
    if (legMonkey->Position().y < posGround->Position().y - kOutOfTheWorld) PutBack();
    ShowGait(this->Heading(), IsStopped());
    if (Within(arriving, posEnd, kReach)) this->RightAnswer();
  }

  // Faces the way it goes (-1 left, 1 right, 0 as it was), and walks, stands, leaps, or rubs its
  // head where a bound or a wall stops it.
  void ShowGait(float heading, bool isStopped = false) {
    if (heading != 0) turnMonkey->SetLocalScale({heading, 1});
    const char* clip = std::abs(monkeyRigi->velocity.y) > kStill ? "jump"
                       : isStopped                               ? "bump"
                       : heading != 0                            ? "walk"
                                                                 : "idle";
    if (animMonkey->CurrentClip() != clip) animMonkey->Play(clip);
  }

  Ref<Rigidbody2D> monkeyRigi;
  Ref<Node> legMonkey, posEnd, posGround;
  Ref<Node> turnMonkey;      // Mirrored to face left or right.
  Ref<Animator> animMonkey;  // With the clips idle, walk, bump, jump and cheer.

  SCENE_FIELDS(monkeyRigi, legMonkey, posEnd, posGround, turnMonkey, animMonkey);
  SCENE_METHODS(JumpMonkey);

 private:
  // Steers, and says whether a bound or a wall holds the monkey back. A wall pushes it back only in
  // the frames that have a physics step, so a push is remembered for a moment.
  bool IsStopped() {
    const float heading = this->Heading();
    const bool pushedBack = heading * (monkeyRigi->Position().x - steeredTo_) < -kPushedBack;
    const float before = monkeyRigi->Position().x;
    this->Steer(monkeyRigi);
    steeredTo_ = monkeyRigi->Position().x;
    bumping_ = pushedBack ? kBumpSeconds : std::max(bumping_ - Time::Delta(), 0.f);
    return heading != 0 && (steeredTo_ == before || bumping_ > 0);
  }

  void PutBack() {
    monkeyRigi->SetPosition(start_);
    monkeyRigi->velocity = Vec2(0);
  }

  static constexpr float kPushedBack = 0.002f;  // World units.
  static constexpr float kBumpSeconds = 0.25f;

  Vec2 start_{0};
  float steeredTo_ = 0, bumping_ = 0;
};
