#pragma once

#include "engine/scene/Node.h"

// Fades or disarms its node and everything below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // False: controls are touched but do not answer.
  bool blocksRaycasts = true;  // False: touches pass through.

  SCENE_FIELDS(alpha, interactable, blocksRaycasts);
};
