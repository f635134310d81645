#pragma once

#include <string_view>
#include <vector>

#include "engine/templates/SceneValue.h"

// Lower-case keys of a node that stand for components, such as `drag:`. They are expanded after
// bases are merged, and what the node says in full wins over the expansion.
namespace Shorthand {

// Returns a map of node keys, made from the shorthand's value.
using Expand = SceneValue (*)(const SceneValue& value);

bool Add(std::string_view key, Expand expand);
// Null for an unknown key.
Expand Find(std::string_view key);
std::vector<std::string_view> Keys();

// For expanders: YAML text as a value that reports its faults at the place of `origin`.
SceneValue Parse(const std::string& yaml, const SceneValue& origin);

}  // namespace Shorthand

#define REGISTER_SHORTHAND(key, expand) \
  [[maybe_unused]] static const bool kShorthand_##key = Shorthand::Add(#key, expand)
