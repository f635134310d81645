#include "engine/window/phone/MirroredFingers.h"

#include <algorithm>

void MirroredFingers::Follow(Vec2 point) {
  const Vec2 first(kFirstGap / 2, 0);
  const Vec2 reach = first + point - centre_;
  const float length = glm::length(reach);
  // They come no closer than fingertips can; right over the press point, they keep their line.
  const Vec2 direction = length > 0 ? reach / length : glm::normalize(reach_);
  reach_ = direction * std::max(length, kNarrowest / 2);
}
