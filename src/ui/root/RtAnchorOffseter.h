#pragma once

#include "engine/scene/Node.h"

// Moves and resizes its node, once, on a tall screen, to keep it clear of the notch.
class RtAnchorOffseter : public Component {
 public:
  void OnEnable() override { Offset(); }
  void Offset();

  Vec2 _NotchAnchorPosOffset{0};
  Vec2 _NotchAnchorSizeOffset{0};

  SCENE_FIELDS(_NotchAnchorPosOffset, _NotchAnchorSizeOffset);

 private:
  bool _IsOffseted = false;
};
