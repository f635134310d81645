#pragma once

#include "engine/scene/Component.h"

// The way that a meteor flies, give or take 45 degrees: left, right, or up from the bottom.
// `Top` gives it no direction, so no spawn point uses that.
enum class TypePosSpawn { Left, Right, Botton, Top };
SCENE_ENUM(TypePosSpawn, Left, Right, Botton, Top);

// A place that meteors come from.
class PosSpawnMeteorite : public Component {
 public:
  TypePosSpawn typePosSpawn = TypePosSpawn::Left;

  SCENE_FIELDS(typePosSpawn);
};
