#pragma once

#include "engine/scene/Node.h"

// Its node and everything below it is seen and touched only inside the node's rectangle, which
// must not be turned.
class Mask : public Component {
 public:
  float radius = 0;    // Of the corners.
  float topInset = 0;  // Lowers the upper edge.

  SCENE_FIELDS(radius, topInset);
};
