/*
 * Turns a new press into particles: each screen position goes through the main camera to a point
 * in the world, where the particle system emits.
 */
#include "ui/effects/TouchEffect.h"

#include "engine/base/RunState.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Camera.h"

REGISTER_COMPONENT(TouchEffect);

TouchEffect* TouchEffect::Instance() {
  Ref<TouchEffect>& instance = RunState<Ref<TouchEffect>>();
  if (!instance) instance = Scene::FindComponent<TouchEffect>();
  return instance;
}

void TouchEffect::Update() {
  if (!Input::PressBegan() || Time::Scale() <= 0) return;
  if (Input::Touches().size() < 2) return EmitParticle(Input::PointerPosition());
  for (const Touch& touch : Input::Touches()) EmitParticle(touch.position);
}

// Only Update checks for a pause; a direct call emits even then. Without a main camera, nothing
// happens.
void TouchEffect::EmitParticle(Vec2 position) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  _effectPos = camera->ScreenToWorldPoint(position);
  touchEffect->EmitAt(_effectPos);
}
