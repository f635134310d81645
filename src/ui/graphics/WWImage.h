#pragma once

#include "engine/widgets/Image.h"

// An image that can tell its place in the drawing order.
class WWImage : public Image {
 public:
  // Higher is on top; -1 when it is not drawn.
  int depth() const;
};
