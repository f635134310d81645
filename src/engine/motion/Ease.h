#pragma once

#include "engine/templates/Fields.h"

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  Step
};
SCENE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InSine, OutSine, InOutSine,
           InBack, OutBack, OutBounce, OutElastic, Step);

// Frame times do not add up exactly; without this much slack a motion could end a frame late.
inline constexpr double kSlackSeconds = 1e-5;

// The share of the way that is done when the share `t` of the time has passed.
float Eased(Ease ease, float t);

// A smooth line through keys. In a scene: a map from time to value, such as {0: 0, 0.5: 1, 1: 0}.
struct Curve {
  std::vector<Vec2> keys;  // Time and value, by rising time.
  float Evaluate(float time) const;
};
void ReadField(const FieldSource& source, Curve& field);
