/*
 * Turns a merged definition into one that can be built. Shorthands are expanded from the top down
 * and children sorted after their own expansion. Removals are dropped last, because until then
 * they can still cancel what a shorthand brings in.
 */
#include "engine/templates/loading/Finish.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/templates/Shorthand.h"
#include "engine/templates/loading/Merge.h"

namespace {

using Kind = SceneValue::Kind;

bool IsShorthand(const SceneValue& entry) {
  return entry.kind != Kind::Removal && Shorthand::Find(entry.key);
}

void DropRemovals(SceneValue& value) {
  // Only entries of a map are dropped; a "~" that is an item of a list stays.
  if (value.kind == Kind::Map) {
    std::erase_if(value.items, [](const SceneValue& entry) { return entry.kind == Kind::Removal; });
  }
  for (SceneValue& item : value.items) DropRemovals(item);
}

// False when the node has none left.
bool ExpandOneShorthand(SceneValue& node) {
  const auto found = std::ranges::find_if(node.items, IsShorthand);
  if (found == node.items.end()) return false;
  SceneValue shorthand = std::move(*found);
  // Taken out before merging, or the loop in ExpandAndSort would find it again without end.
  node.items.erase(found);
  DropRemovals(shorthand);

  SceneValue expanded;
  MergeNode(expanded, Shorthand::Find(shorthand.key)(shorthand));
  // Merged second, so what the node itself says overrides what the shorthand stands for.
  MergeNode(expanded, node);
  // Components that the node has only through the shorthand come after its own.
  std::ranges::stable_partition(expanded.items,
                                [&](const SceneValue& entry) { return node.Find(entry.key); });
  node = std::move(expanded);
  return true;
}

int OrderOf(const SceneValue& node) {
  int order = 0;
  const SceneValue* value = node.Find("order");
  if (value && value->kind != Kind::Removal) ReadField({*value, "order", nullptr}, order);
  return order;
}

void ExpandAndSort(SceneValue& node) {
  while (ExpandOneShorthand(node)) continue;
  SceneValue* children = node.Find("children");
  if (!children) return;
  for (SceneValue& child : children->items) ExpandAndSort(child);
  // The sort is stable: children of equal order, 0 if none is given, stay as written.
  std::ranges::stable_sort(children->items, {}, OrderOf);
}

}  // namespace

SceneValue FinishNode(SceneValue node) {
  ExpandAndSort(node);
  DropRemovals(node);
  return node;
}
