#pragma once

#include <vector>

#include "engine/widgets/Image.h"

// An image cut to a circle as wide as its node. The first `showPercent` of it, anticlockwise from
// the right, has the image's colour and the rest is grey.
class WWCircleImage : public Image {
 public:
  static constexpr Color GRAY_COLOR = Color::FromBytes(60, 60, 60);

  void Draw(Painter& painter, const Rect& rect) override;
  bool IsHitAt(Vec2 point, const Rect& rect) override;
  bool IsRaycastLocationValid(Vec2 screenPoint);

  int segements = 50;            // The number of segments.
  float showPercent = 1;         // From 0 to 1.
  bool accurateRaycast = false;  // True: touched only inside the circle.

  SCENE_FIELDS(segements, showPercent, accurateRaycast);

 private:
  std::vector<Vec2> RingPoints(const Rect& rect) const;
  // The centre, then the ring.
  std::vector<MeshVertex> AddVertex(const Rect& rect) const;
  Color GetOriginColor() const;
};
