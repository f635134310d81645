/*
 * Looks names up in the tree of a scene as it was built. FindBelow searches downwards one
 * generation at a time, and FindAround repeats that from each ancestor until something is found. A
 * failed search can be described with suggestions from the whole tree.
 */
#include "engine/templates/building/NodeOrigin.h"

#include <fmt/core.h>

#include "engine/templates/UnknownName.h"

namespace {

// Adds the nodes at the end of `path`, whose first name must be that of `origin`.
void Follow(const NodeOrigin& origin, std::string_view path, std::vector<const NodeOrigin*>& ends) {
  const size_t slash = path.find('/');
  if (origin.name != path.substr(0, slash)) return;
  if (slash == path.npos) return ends.push_back(&origin);
  // Siblings may share a name, so every child is tried and one path can have several ends.
  for (const NodeOrigin& child : origin.children) Follow(child, path.substr(slash + 1), ends);
}

void CollectNames(const NodeOrigin& origin, std::vector<std::string_view>& names) {
  names.push_back(origin.name);
  for (const NodeOrigin& child : origin.children) CollectNames(child, names);
}

std::string PathOf(const NodeOrigin& origin) {
  return (origin.parent ? PathOf(*origin.parent) + "/" : "").append(origin.name);
}

}  // namespace

const NodeOrigin* NodeOrigin::FindBelow(std::string_view path, const SceneValue& place) const {
  std::vector<const NodeOrigin*> generation{this}, matches;
  // Stops at the first generation in which the path starts and leads to an end, so a deeper match
  // neither counts nor makes a nearer one ambiguous.
  while (!generation.empty() && matches.empty()) {
    for (const NodeOrigin* origin : std::exchange(generation, {})) {
      Follow(*origin, path, matches);
      for (const NodeOrigin& child : origin->children) generation.push_back(&child);
    }
  }
  if (matches.size() > 1) {
    place.Fail(fmt::format("'{}' is ambiguous; expected a path that tells {} from {}", path,
                           PathOf(*matches[0]), PathOf(*matches[1])));
  }
  return matches.empty() ? nullptr : matches.front();
}

const NodeOrigin* NodeOrigin::FindAround(std::string_view path, const SceneValue& place) const {
  if (path == "self") return this;
  const NodeOrigin* found = FindBelow(path, place);
  return found || !parent ? found : parent->FindAround(path, place);
}

std::string NodeOrigin::DescribeUnknown(std::string_view path) const {
  // Climbs to the root first, since FindAround searched that far.
  if (parent) return parent->DescribeUnknown(path);
  std::vector<std::string_view> names;
  CollectNames(*this, names);
  return UnknownName("node", path, names);
}
