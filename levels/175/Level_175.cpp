/*
 * Each frame eases the boot towards one end until a press starts a stomp; contacts during it set
 * isDone and isFaild, from which Update judges the win.
 */
#include "levels/175/Level_175.h"

#include "levels/common/mechanisms/taps/ScenePress.h"

REGISTER_COMPONENT(Level_175);
REGISTER_COMPONENT(Level_175_Object);

void Level_175::Update() {
  MoveFoot();
  if (!isPause && PressedOnScene(tapArea)) Attack();
  // The first frame in which a stomp has reached the puddle and spared every animal.
  if (!isEnd && isDone && !isFaild) RightAnswer();
}

void Level_175::MoveFoot() {
  if (isPause) return;
  const Node* end = isLeft ? tfLeft : tfRight;
  if (Distance(tfFoot, end) <= kTurnDistance) isLeft = !isLeft;
  const Vec2 toEnd = end->LocalPosition() - tfFoot->LocalPosition();
  // At 60 frames a second this covers 10/60, a sixth, of the way left, so the boot nears the end
  // without landing on it.
  tfFoot->SetLocalPosition(tfFoot->LocalPosition() + toEnd * (Time::Delta() * kSwingRate));
}

void Level_175::Attack() {
  isPause = true;
  isDone = isFaild = false;
  stomp_ = tween::MoveLocalY(tfFoot, kStompY, kStompSeconds).Then([this] {
    stomp_ = tween::MoveLocalY(tfFoot, tfLeft->LocalPosition().y, kStompSeconds).Then([this] {
      // After a clean splash isPause stays true, so the boot neither swings nor stomps again.
      if (!isDone || isFaild) isPause = false;
    });
  });
}

void Level_175::SetGian() { imgGian->sprite = spGian; }

void Level_175::ReachGian() {
  isDone = true;
  if (!isFaild) SetGian();
}

void Level_175::HitObject() {
  isFaild = true;
  WrongAnswer();
}
