#pragma once

#include <memory>

#include "engine/widgets/Graphic.h"

// Pixels made while the game runs, stretched over the node's rectangle. Without any it is not seen.
class RawImage : public Graphic {
 public:
  void Draw(Painter& painter, const Rect& rect) override;

  std::shared_ptr<const Bitmap> texture;
};
