#pragma once

#include "engine/widgets/effects/ParticleSystem.h"

// Marks each touch with a particle, unless the game is paused.
class TouchEffect : public Component {
 public:
  // Null when the scene has none.
  static TouchEffect* Instance();

  void Update() override;
  // Shows or hides the particles, not this component's node.
  void SetActive(bool isActive) { touchEffect->SetActive(isActive); }
  // `position` is in screen pixels.
  void EmitParticle(Vec2 position);

  Ref<ParticleSystem> touchEffect;  // On a canvas of the main camera.

  SCENE_FIELDS(touchEffect);

 private:
  Vec2 _effectPos{0};  // Of the last particle, in the world.
};
