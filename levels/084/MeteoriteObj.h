#pragma once

#include "levels/084/Explosive.h"
#include "levels/084/PosSpawnMeteorite.h"

// A meteor. It flies straight for a second, unless it bursts on the Earth or its shield.
class MeteoriteObj : public Explosive {
 public:
  // Launches it from `position`, in the world.
  void SetMove(TypePosSpawn side, Vec2 position, Node* hitParent);

  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  bool IsMove = false;
  Vec2 directionMove{0};
  float speedMove = 0;  // World units a second.
  Ref<Node> picture;    // Drawn flying to the right.

  SCENE_FIELDS(speedMove, picture);
};
