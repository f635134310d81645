#pragma once

#include "engine/scene/Node.h"

// Notes the shape of screen that a camera's view was composed for.
class CameraAspect : public Component {
 public:
  float defaultAspect = 9.f / 16;  // Width over height.

  SCENE_FIELDS(defaultAspect);
};
