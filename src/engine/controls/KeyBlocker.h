#pragma once

#include "engine/scene/Component.h"

// While one is active and enabled, the game sees no keys. For what covers the whole game.
class KeyBlocker : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
