#pragma once

#include <array>

#include "engine/widgets/Graphic.h"

// A straight stroke with round ends between two points of the world, such as a rope or a long neck.
// Its node's own place does not matter, and it is never touched. It shows once both of its ends
// have been placed, so that it never flashes at the world's origin before a script places it.
class Line : public Graphic {
 public:
  void Awake() override { raycastTarget = false; }
  void Draw(Painter& painter, const Rect& rect) override;
  bool IsHitAt(Vec2, const Rect&) override { return false; }

  // `index` is 0 or 1; `point` is in world units.
  void SetPoint(int index, Vec2 point) {
    points.at(index) = point;
    placed_.at(index) = true;
  }

  std::array<Vec2, 2> points{};  // World units.
  float width = 12;              // In the units of the line's node.

  SCENE_FIELDS(width);

 private:
  std::array<bool, 2> placed_{};
};
