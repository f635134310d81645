#pragma once

#include "engine/scene/Node.h"

enum class ScrollDirection { Vertical, Horizontal };
SCENE_ENUM(ScrollDirection, Vertical, Horizontal);

// Shows where a Scroller stands by stretching `handle` over a part of the handle's parent.
class Scrollbar : public Component {
 public:
  void LateUpdate() override;

  Ref<Node> handle;
  float size = 1;   // The handle's share of the track.
  float value = 0;  // From 0 at the top or left to 1. The scroller sets this and the direction.
  ScrollDirection direction = ScrollDirection::Vertical;

  SCENE_FIELDS(handle, size);
};
