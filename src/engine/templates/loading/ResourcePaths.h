#pragma once

#include <string>
#include <vector>

#include "engine/templates/SceneValue.h"

// The resources that a path in a scene may mean, in the order in which to try them: beside the
// file that wrote it, then from the top of the tree.
std::vector<std::string> ResourcePaths(const SceneValue& path);

// Fails with the places in which that `kind` of resource was looked for.
[[noreturn]] void FailToFind(const SceneValue& path, std::string_view kind);
