#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

class FieldList;
class Node;
class SceneObject;
struct SceneValue;

// What a scene file says about one field, and where in the new tree the field lives.
// Whatever is not as expected throws a SceneError.
class FieldSource {
 public:
  // `value` is the field's own, or, if the scene leaves the field out, that of its component.
  FieldSource(const SceneValue& value, std::string_view name, Node* node)
      : value_(&value), name_(name), node_(node) {}

  const SceneValue& Value() const { return *value_; }
  Node* node() const { return node_; }
  // Reports "expected `expected` for 'field', found ...", so give it a noun: "a number".
  [[noreturn]] void Fail(const std::string& expected) const;

  // The text of a single value; anything else fails with `expected`.
  const std::string& Text(const std::string& expected) const;
  // The items of a list; anything else counts as a list of one.
  std::vector<FieldSource> Items() const;
  std::vector<std::pair<std::string, FieldSource>> Entries() const;
  // Which of the comma-separated `names` the value is.
  size_t Choice(std::string_view names) const;
  // Reads a map into the fields. Anything but a map goes to the first field.
  void ReadInto(const FieldList& fields) const;

  // What a link may point to: a node, or one type of component on it.
  struct LinkType {
    const std::type_info* info;
    bool (*accepts)(SceneObject*);
  };
  // The object on the node that the value names.
  SceneObject* Link(const LinkType& type) const;
  // For a field that the scene leaves out: the object on the node of the field's own name.
  SceneObject* LinkByFieldName(const LinkType& type, bool required) const;
  // Likewise for a list: the objects on the children of the node of the field's own name.
  std::vector<SceneObject*> LinksByFieldName(const LinkType& type) const;

 private:
  const SceneValue* value_;
  std::string_view name_;
  Node* node_;
};
