#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Searches over the whole scene. They see only what is active and not about to be destroyed.
namespace Scene {

const std::vector<Node*>& Roots();
std::vector<Node*> ActiveNodes();

// The first node of that name, or at the end of a path of names ("W_SDK/AdManager"); or null.
Node* Find(std::string_view path);
Node* FindWithTag(std::string_view tag);
std::vector<Node*> FindAllWithTag(std::string_view tag);

template <class T>
T* FindComponent() {
  for (const Node* node : ActiveNodes()) {
    if (T* match = node->Get<T>()) return match;
  }
  return nullptr;
}

}  // namespace Scene
