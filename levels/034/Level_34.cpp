#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/Level.h"

class Level_34;

// The mouse.
class Level_34_Player : public Component {
 public:
  void Move(Vec2 direction) {
    rb2D->velocity = direction * speed;
    if (direction.x != 0) body->SetLocalScale({direction.x, 1});
    body->Play("scurry");
  }

 private:
  void StopMove() {
    rb2D->velocity = Vec2(0);
    body->Stop();
  }

  void OnTriggerEnter2D(Collider2D* other) override;

  Ref<Level_34> level34;
  Ref<Rigidbody2D> rb2D;
  Ref<Animator> body;  // Faces right until it is mirrored.
  float speed = 1;     // World units a second.

  SCENE_FIELDS(level34, rb2D, body, speed);
  SCENE_METHODS(StopMove);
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
