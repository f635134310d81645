#pragma once

#include "engine/templates/Shorthand.h"

// What the shorthand `drag:` stands for, for other shorthands that build on it.
SceneValue ExpandDrag(const SceneValue& drag);
