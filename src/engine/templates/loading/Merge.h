#pragma once

#include "engine/templates/SceneValue.h"

// Lays a node as it was written, and first the scene that is its base, over `node`. Afterwards
// every component is a map and no child's name is a path. A "~" stays, as it may yet have to take
// a key away from a shorthand's expansion.
void MergeNode(SceneValue& node, const SceneValue& written);

// Whether a key of a node names a component.
bool IsComponentKey(std::string_view key);
// Empty for a node that has none.
std::string_view NameOfNode(const SceneValue& node);
