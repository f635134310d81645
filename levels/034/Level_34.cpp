#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/Level.h"

class Level_34;

// The mouse.
class Level_34_Player : public Component {
 public:
  void Move(Vec2 direction) {
    stop_.Kill();
    movedAt_ = Time::Now();
    rb2D->velocity = direction * speed;
    if (direction.x != 0) body->SetLocalScale({direction.x, 1});
    body->Play("scurry");
  }

 private:
  static constexpr float kShortestRunSeconds = 0.18f;

  // Even the briefest tap on an arrow takes the mouse a visible step.
  void ReleaseArrow() {
    const float secondsLeft = kShortestRunSeconds - static_cast<float>(Time::Now() - movedAt_);
    if (secondsLeft <= 0) return StopMove();
    stop_.Kill();
    stop_ = tween::Sequence(this).AppendInterval(secondsLeft).Then([this] { StopMove(); });
  }

  void StopMove() {
    rb2D->velocity = Vec2(0);
    body->Stop();
  }

  void OnTriggerEnter2D(Collider2D* other) override;

  Ref<Level_34> level34;
  Ref<Rigidbody2D> rb2D;
  Ref<Animator> body;  // Faces right until it is mirrored.
  float speed = 1;     // World units a second.
  double movedAt_ = 0;
  Tween stop_;

  SCENE_FIELDS(level34, rb2D, body, speed);
  SCENE_METHODS(ReleaseArrow, StopMove);
};

// Four arrows steer a mouse. The maze has no way through, but there is room to walk round it.
class Level_34 : public BaseLevel {
 public:
  void CheckAnswer() {
    isEnd = true;
    RightAnswer();
  }

 private:
  void OnMoveUp() { Steer({0, 1}); }
  void OnMoveDown() { Steer({0, -1}); }
  void OnMoveLeft() { Steer({-1, 0}); }
  void OnMoveRight() { Steer({1, 0}); }

  void Steer(Vec2 direction) {
    if (!isEnd) player->Move(direction);
  }

  Ref<Level_34_Player> player;
  bool isEnd = false;

  SCENE_FIELDS(player);
  SCENE_METHODS(OnMoveUp, OnMoveDown, OnMoveLeft, OnMoveRight, CheckAnswer);
};

void Level_34_Player::OnTriggerEnter2D(Collider2D* other) {
  if (other->Name() == "Win") level34->CheckAnswer();
}

REGISTER_COMPONENT(Level_34_Player);
REGISTER_COMPONENT(Level_34);
