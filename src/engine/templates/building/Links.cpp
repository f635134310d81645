// The members of FieldSource that find what a field links to.

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/base/Owned.h"
#include "engine/templates/FieldSource.h"
#include "engine/templates/building/NodeOrigin.h"

namespace {

using LinkType = FieldSource::LinkType;

// The demangler allocates its result with malloc, hence std::free. It returns null on failure, and
// then the raw type name has to do.
std::string NameOf(const LinkType& type) {
  const Owned<char, std::free> name(
      abi::__cxa_demangle(type.info->name(), nullptr, nullptr, nullptr));
  return name ? name.get() : type.info->name();
}

// The node itself is preferred to its components, and of those the first that fits is taken.
SceneObject* ObjectOn(Node* node, const LinkType& type) {
  if (!node || type.accepts(node)) return node;
  for (const auto& component : node->Components()) {
    if (type.accepts(component.get())) return component.get();
  }
  return nullptr;
}

// Null only for a copy's link to a node that has been destroyed, as the original's is by then.
SceneObject* RequiredObjectOn(const NodeOrigin& origin, const LinkType& type,
                              std::string_view field, const SceneValue& place) {
  SceneObject* object = ObjectOn(origin.node, type);
  // A node that is there but lacks the type is a fault in the scene; a node that is gone is not.
  if (origin.node && !object) {
    place.Fail(fmt::format("'{}' links to the node '{}', which has no {}", field, origin.name,
                           NameOf(type)));
  }
  return object;
}

const NodeOrigin& NodeOfField(const NodeOrigin& from, std::string_view field,
                              const SceneValue& place) {
  const NodeOrigin* found = from.FindAround(field, place);
  if (!found) {
    place.Fail(fmt::format("the link '{}' is not set: {}", field, from.DescribeUnknown(field)));
  }
  return *found;
}

}  // namespace

SceneObject* FieldSource::Link(const LinkType& type) const {
  const std::string& path = Text("the name of a node");
  const NodeOrigin* found = node_->origin->FindAround(path, *value_);
  if (!found) value_->Fail(node_->origin->DescribeUnknown(path));
  return RequiredObjectOn(*found, type, name_, *value_);
}

// A required link searches below the node and then around each ancestor, and fails if nothing
// fits. An optional one looks only at or below the node, and gives null if there is no such node
// or it lacks the type. An ambiguous name fails in both cases.
SceneObject* FieldSource::LinkByFieldName(const LinkType& type, bool required) const {
  const NodeOrigin& own = *node_->origin;
  if (required) return RequiredObjectOn(NodeOfField(own, name_, *value_), type, name_, *value_);
  const NodeOrigin* found = own.FindBelow(name_, *value_);
  return found ? ObjectOn(found->node, type) : nullptr;
}

std::vector<SceneObject*> FieldSource::LinksByFieldName(const LinkType& type) const {
  std::vector<SceneObject*> objects;
  // The field's name leads to a parent node, whose direct children become the links in their built
  // order. Grandchildren are left out, and a parent without children gives an empty list.
  for (const NodeOrigin& child : NodeOfField(*node_->origin, name_, *value_).children) {
    objects.push_back(RequiredObjectOn(child, type, name_, *value_));
  }
  return objects;
}
