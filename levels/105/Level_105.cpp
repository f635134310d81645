#include "levels/105/Level_105.h"

#include <cmath>

REGISTER_COMPONENT(Level_105);
REGISTER_COMPONENT(Level_105_Player);

void Level_105::WindUp() {
  // Not while it is carried: let go in mid-air, it would drop wherever the finger had taken it.
  if (isWound || isEnd || robotDrag->isDraging) return;
  isWound = true;
  robotDrag->SetActiveDrag(false);
  robot->isKinematic = false;
}

void Level_105::IntoBox() {
  if (!IsUnderWay()) return;
  Halt();
  robot->node()->SetParent(box);
  robot->node()->SetSiblingIndex(0);  // Behind the box's front.
  tween::MoveLocal(robot, boxInside->LocalPosition(), kSettleSeconds);
  RightAnswer();
}

void Level_105::OntoFloor() {
  if (!IsUnderWay()) return;
  Halt();
  onFloor.Invoke();
  WrongAnswer();
  RestartSoon(kRestartSeconds);
}

void Level_105::Halt() {
  isLanded = true;
  robot->isKinematic = true;
  robot->velocity = Vec2(0);
  robot->node()->Get<Level_105_Player>()->SetEnabled(false);
}

void Level_105_Player::FixedUpdate() {
  if (!rb) return;
  const float radians = node()->Angle() * float(M_PI) / 180;
  const float facing = node()->LocalScale().x < 0 ? -1.f : 1.f;
  rb->AddForce(Vec2(std::cos(radians), std::sin(radians)) * (thrust * facing));
}
