#pragma once

#include "engine/widgets/Line.h"

// Stretches a line from one node to another, such as a tongue from the mouth to its tip.
inline void Stretch(Line* line, const SceneObject* from, const SceneObject* to) {
  line->SetPoint(0, from->Position());
  line->SetPoint(1, to->Position());
}

// Keeps the line on its node stretched between two nodes that may move, for a level whose script
// does not draw it: a neck from the shoulders to a dragged head.
class Tether : public Component {
  Ref<Line> line;  // `self` for the one on its own node.
  Ref<Node> from, to;

  void LateUpdate() override { Stretch(line, from, to); }

  SCENE_FIELDS(line, from, to);
};
