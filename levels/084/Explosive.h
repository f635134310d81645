#pragma once

#include "levels/common/mechanisms/spawns/IdlePool.h"

// Something that vanishes in a burst when it is hit: a meteor, or the Earth.
class Explosive : public Component {
 protected:
  Node* GetEffectHit() { return poolHits.Take(hitEffectTemplate, parrentHit); }

  // Hiding the node also ends its routines.
  void Attacked() {
    Node* effect = GetEffectHit();
    effect->SetPosition(Position());
    effect->SetActive(true);
    SetActive(false);
  }

  OptionalRef<Node> parrentHit;  // Holds the bursts.

 private:
  Template hitEffectTemplate;  // It hides itself when it has played.
  IdlePool poolHits;

  SCENE_FIELDS(hitEffectTemplate, parrentHit);
};
