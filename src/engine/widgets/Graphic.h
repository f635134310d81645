#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

// Takes the items of one graphic, in the units of its node.
class Painter {
 public:
  virtual ~Painter() = default;
  // Places, fades and clips the item. Its `toScreen` is taken as a map into the node's units.
  virtual void Add(DrawItem item) = 0;
};

// A component that is drawn in its node's rectangle and can be touched there.
//
// A touch goes to the topmost graphic under it that has a PointerHandler on its node or above, or
// that `blocks`. So scenery never gets in the way of a finger.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter, const Rect& rect) = 0;
  // `point` is in the node's units.
  virtual bool IsHitAt(Vec2 point, const Rect& rect) {
    return rect.Grown(hitPadding).Contains(point);
  }
  // The size that it asks of a layout, given the width that it may take (0: any).
  virtual Vec2 PreferredSize(float /*maxWidth*/) { return Size(); }

  Color color;
  bool raycastTarget = true;  // False: never touched.
  bool blocks = false;        // Swallows touches even though nothing handles them.
  Vec2 hitPadding{0};         // Makes a small thing easier to touch.

  SCENE_FIELDS(color, raycastTarget, blocks, hitPadding);
};

// A rectangle that can be touched but is not seen.
class HitArea : public Graphic {
 public:
  void Draw(Painter&, const Rect&) override {}
};
