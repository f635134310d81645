#pragma once

#include "engine/templates/SceneValue.h"

// Makes a merged node, and those below it, ready to build: expands the shorthands, drops what "~"
// took away, and sorts the children by `order`.
SceneValue FinishNode(SceneValue node);
