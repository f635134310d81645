/*
 * Lays one written node over another, which is how a scene changes its bases. MergeNode applies
 * the base first and then each entry by its kind: children are matched by name, components are
 * spelt out in full, and other keys are merged or replaced. Removals are stored like values, so
 * they survive for the finishing step.
 */
#include "engine/templates/loading/Merge.h"

#include <set>

#include "engine/templates/Binding.h"
#include "engine/templates/UnknownName.h"
#include "engine/templates/loading/SceneFiles.h"

namespace {

using Kind = SceneValue::Kind;

// What is missing from a merged map is reported where the map was last added to.
void TakePlace(SceneValue& value, const SceneValue& written) {
  value.file = written.file;
  value.line = written.line;
}

void MergeEntry(SceneValue& map, const SceneValue& entry) {
  SceneValue* old = map.Find(entry.key);
  // Only two maps are merged: {a: 1, b: 2} with {b: 3} gives {a: 1, b: 3}. In all other cases,
  // lists included, the new entry replaces the old one.
  if (!old || old->kind != Kind::Map || entry.kind != Kind::Map) {
    map.Set(entry.key, entry);
    return;
  }
  TakePlace(*old, entry);
  for (const SceneValue& inner : entry.items) MergeEntry(*old, inner);
}

// Spells "Image: sun" out as "Image: {sprite: sun}".
SceneValue InFull(const SceneValue& component) {
  if (!ComponentRegistry::Find(component.key)) {
    component.Fail(UnknownName("component", component.key, ComponentRegistry::Names()));
  }
  if (component.kind == Kind::Map || component.kind == Kind::Removal) return component;
  const std::string_view field = ComponentRegistry::FirstField(component.key);
  if (field.empty()) component.FailExpecting("{}, as " + component.key + " has no fields");
  SceneValue map = component.Derive(Kind::Map);
  // The key must be that of the component, or MergeEntry would not find the entry to merge with.
  map.key = component.key;
  map.Set(field, component);
  return map;
}

std::vector<SceneValue>& ChildrenOf(SceneValue& node) {
  SceneValue* children = node.Find("children");
  if (children && children->kind == Kind::List) return children->items;
  // Replaces a removed list with an empty one, so nodes can be added after "~" without the old
  // ones coming back.
  return node.Set("children", node.Derive(Kind::List)).items;
}

SceneValue* FindChild(SceneValue& node, std::string_view name) {
  for (SceneValue& child : ChildrenOf(node)) {
    if (NameOfNode(child) == name) return &child;
  }
  return nullptr;
}

// Follows all but the last name of `path`, and leaves that name in it.
SceneValue& ParentAt(SceneValue& node, std::string_view& path, const SceneValue& written) {
  const size_t slash = path.find('/');
  if (slash == path.npos) return node;
  SceneValue* next = FindChild(node, path.substr(0, slash));
  if (!next) {
    std::vector<std::string_view> names;
    for (const SceneValue& child : ChildrenOf(node)) names.push_back(NameOfNode(child));
    written.Fail(UnknownName("parent", path.substr(0, slash), names));
  }
  path.remove_prefix(slash + 1);
  return ParentAt(*next, path, written);
}

void MergeChildren(SceneValue& node, const SceneValue& list) {
  if (list.kind != Kind::List) list.FailExpecting("a list of nodes");
  std::set<std::string_view> added;  // A list may add several nodes of one name.
  for (const SceneValue& written : list.items) {
    const std::string_view path = NameOfNode(written);
    std::string_view name = path;
    SceneValue& parent = ParentAt(node, name, written);
    // A nameless node is always new, and so is one whose path this list has already added. Two
    // entries "coin" therefore make two nodes if there was none before, but both change the same
    // node if a base has one.
    SceneValue* child = name.empty() || added.contains(path) ? nullptr : FindChild(parent, name);
    if (!child) {
      child = &ChildrenOf(parent).emplace_back();
      added.insert(path);
    }
    MergeNode(*child, written);
    // The merge copied the whole path as the name; only its last part is the node's.
    if (name != path) child->Find("name")->text = name;
  }
}

}  // namespace

void MergeNode(SceneValue& node, const SceneValue& written) {
  if (written.kind != Kind::Map) written.FailExpecting("a node, which is a map");
  if (const SceneValue* base = written.Find("base")) {
    // Uses the merged form and not the finished one, in which shorthands and removals are already
    // resolved and could no longer be overridden.
    MergeNode(node, SceneFiles::NamedBy(*base).merged);
  }
  TakePlace(node, written);
  for (const SceneValue& entry : written.items) {
    if (entry.key == "children" && entry.kind != Kind::Removal) {
      MergeChildren(node, entry);
    } else if (IsComponentKey(entry.key)) {
      MergeEntry(node, InFull(entry));
    } else if (entry.key != "base") {
      // "base" is left out, as its content has just been merged in.
      MergeEntry(node, entry);
    }
  }
}

// Upper case is what tells components from a node's own keys, so "Image" is a component and
// "image" is not.
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

std::string_view NameOfNode(const SceneValue& node) {
  const SceneValue* name = node.Find("name");
  return name ? std::string_view(name->Text("a name")) : std::string_view();
}
