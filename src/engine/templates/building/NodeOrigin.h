#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/SceneValue.h"

// A node's place in its scene, as that was built. Names are looked up in this tree and not in the
// live one, so that a later copy finds what its original found, whatever has since been renamed,
// moved or copied.
struct NodeOrigin {
  // The nearest node of that name or path at or below this one, or null. When several are equally
  // near, it fails at `place`.
  const NodeOrigin* FindBelow(std::string_view path, const SceneValue& place) const;
  // Likewise, and failing that from each ancestor in turn. "self" is this node.
  const NodeOrigin* FindAround(std::string_view path, const SceneValue& place) const;
  // Says that FindAround found nothing, and what may have been meant.
  std::string DescribeUnknown(std::string_view path) const;

  const SceneValue* definition = nullptr;
  std::string_view name;
  Ref<Node> node;
  const NodeOrigin* parent = nullptr;  // Null for a scene's root. A copy has its original's.
  std::vector<NodeOrigin> children;
};
