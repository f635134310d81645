#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// Searching and walking the scene's tree. Searches see inactive nodes too, and give null when they
// find nothing. Unless it says otherwise, a function throws when it is given a null node.
namespace CommonExtensions {

// Breadth first, beginning with `trans` itself.
Node* FindChild_ByName(const SceneObject* trans, std::string_view Name);

}  // namespace CommonExtensions
