#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/SceneValue.h"

// Gives the node its place, size, tag and layer. Returns whether it is to start active.
bool ReadNodeKeys(const SceneValue& definition, Node& node);
