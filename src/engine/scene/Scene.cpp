/*
 * Answers searches by name and tag from a fresh list of the active nodes. The list runs depth
 * first, a parent before its children, and that order decides which match is first.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SceneGraph.h"

namespace Scene {
namespace {

// Skipping a node skips its whole subtree. This matters for doomed nodes, since their children
// carry no mark of their own.
void CollectActive(const std::vector<Node*>& nodes, std::vector<Node*>& active) {
  for (Node* node : nodes) {
    if (!node->ActiveInHierarchy() || node->IsDoomed()) continue;
    active.push_back(node);
    CollectActive(node->Children(), active);
  }
}

}  // namespace

const std::vector<Node*>& Roots() { return SceneGraph::Current().roots; }

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> active;
  CollectActive(Roots(), active);
  return active;
}

Node* Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::vector<Node*> active = ActiveNodes();
  for (Node* node : active) {
    if (node->name != path.substr(0, slash)) continue;
    Node* match = slash == path.npos ? node : node->Find(path.substr(slash + 1));
    // Node::Find also returns inactive nodes, and null. Neither is in the list, so the search goes
    // on with the next node of that name.
    if (std::ranges::count(active, match)) return match;
  }
  return nullptr;
}

Node* FindWithTag(std::string_view tag) {
  const std::vector<Node*> all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Node*> FindAllWithTag(std::string_view tag) {
  std::vector<Node*> all = ActiveNodes();
  std::erase_if(all, [tag](const Node* node) { return node->tag != tag; });
  return all;
}

}  // namespace Scene
