#pragma once

#include "engine/widgets/Graphic.h"

// An unseen rectangle that takes every touch on it, whether or not anything handles it.
class WWImageBox : public HitArea {
 public:
  WWImageBox() { blocks = true; }
};
