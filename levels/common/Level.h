#pragma once

// What nearly every level script needs.

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "game/level/BaseLevel.h"

// Changes the picture of the node that `object`, such as a button, is on.
inline void SetPicture(const SceneObject* object, const Sprite& sprite) {
  object->node()->Get<Image>()->sprite = sprite;
}
