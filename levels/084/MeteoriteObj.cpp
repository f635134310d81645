/*
 * A pooled meteor is launched by SetMove, carried along by Update, and hidden by its timer or by a
 * burst, which frees it for the next launch.
 */
#include "levels/084/MeteoriteObj.h"

#include "core/toolbox/Helper.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider2D.h"
#include "levels/084/Tag.h"

REGISTER_COMPONENT(MeteoriteObj);
REGISTER_COMPONENT(PosSpawnMeteorite);

namespace {

constexpr float kLifetime = 1;
constexpr int kSpread = 90;  // Degrees.

// Where the side's spread begins, in degrees clockwise from straight down.
int FirstAngle(TypePosSpawn side) {
  // Left gives 45 to about 135, centred on 90, which is due left; Botton centres on 180, straight
  // up, and Right on 270.
  return side == TypePosSpawn::Left ? 45 : side == TypePosSpawn::Botton ? 135 : 225;
}

}  // namespace

void MeteoriteObj::SetMove(TypePosSpawn side, Vec2 position, Node* hitParent) {
  parrentHit = hitParent;
  IsMove = true;
  SetPosition(position);
  if (side != TypePosSpawn::Top) {
    const int angle = FirstAngle(side) + Random::Range(0, kSpread);
    directionMove = Helper::GetDirectionFromAngle_2({0, -1}, angle, position);
    picture->SetAngle(AngleOf(directionMove));
  }
  // A burst hides the node and so ends this timer, which could otherwise cut short the next flight
  // of the same copy.
  StartRoutine(Helper::StartAction([this] { SetActive(false); }, kLifetime));
}

void MeteoriteObj::Update() {
  if (IsMove) Translate(directionMove * speedMove * Time::Delta());
}

void MeteoriteObj::OnTriggerEnter2D(Collider2D* other) {
  const std::string& tag = other->node()->tag;
  if (tag != Tag::EARTH_TAG && tag != Tag::SHIELD_TAG) return;
  IsMove = false;
  Attacked();
}
