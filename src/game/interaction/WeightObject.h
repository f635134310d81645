#pragma once

#include "engine/scene/Node.h"

// Something that can be put on a pair of scales.
class WeightObject : public Component {
 public:
  float Weight() const { return weight; }
  Node* rectTransform() const { return node(); }

 private:
  float weight = 0;

  SCENE_FIELDS(weight);
};
