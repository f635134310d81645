#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "game/view/GameViewMgr.h"

// The first node of that name in the game view or its level, shown or not.
inline Node* InGameView(std::string_view name) {
  for (Node* node : GameViewMgr::View()->node()->Subtree(true)) {
    if (node->name == name) return node;
  }
  throw std::runtime_error(fmt::format("no node named {}", name));
}

// The node at that path below the running level.
inline Node* InLevel(std::string_view path) {
  return GameViewMgr::View()->currentLevel->node()->Find(path);
}

// Where the node's rectangle lies, scaled and turned, in world units.
inline Rect WorldRect(const Node* node) { return node->LocalToWorld().Bounds(node->OwnRect()); }

// Whether `inner` lies within `outer`, edges included.
inline bool Inside(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}
