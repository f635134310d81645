#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/templates/SceneValue.h"

class TreeBuilder;

// A copy of a scene that never wakes, kept apart from the running scene. It is freed with this.
class SceneCopy {
 public:
  explicit SceneCopy(std::unique_ptr<TreeBuilder> builder);
  SceneCopy(SceneCopy&&) noexcept;
  ~SceneCopy();

  Node& Root() const;

 private:
  std::unique_ptr<TreeBuilder> builder_;
};

// A scene file, parsed and merged with its bases, from which copies are built. Cheap to copy.
// docs/scenes.md describes the format.
class Template {
 public:
  Template() = default;
  // The resource "PATH.yaml" or "PATH/scene.yaml"; empty when there is neither.
  // Throws SceneError when it is faulty.
  static Template Load(std::string_view path);
  // From text, as if it were the resource `path`. Load does not find it. Throws SceneError.
  static Template Parse(const std::string& yaml, std::string_view path = "inline");

  explicit operator bool() const { return root_ != nullptr; }

  // Builds a copy as the last child of `parent`, or as a root. All its fields are set before any of
  // it wakes; Start comes later, so the caller may still adjust it. Throws SceneError.
  Node* Instantiate(Node* parent = nullptr) const;
  // Builds a copy that never wakes, as a root that is not active, only to be looked at, which may
  // be a frame later. Nothing of it runs. Throws SceneError.
  SceneCopy BuildAsleep() const;
  // The same, but with its root inactive and none of it awake until the caller activates it, so
  // that the cost of building can fall in another frame than the one that shows it.
  Node* InstantiateAsleep(Node* parent) const;
  // Builds a copy that never wakes, only to find the faults in it. Throws SceneError.
  // The scenes that its fields name are checked too.
  void Validate() const;
  // The root node as it is built: bases merged, shorthands expanded, every component a map.
  const SceneValue& Definition() const { return *root_; }

 private:
  friend void ReadField(const FieldSource& source, Template& field);

  explicit Template(std::shared_ptr<const SceneValue> root) : root_(std::move(root)) {}

  std::shared_ptr<const SceneValue> root_;
};

// Builds `original`'s node anew from its scene file: changes made since are not copied. Links to
// nodes outside it lead where the original's do. It is active only if the scene has it so.
Node* Instantiate(const SceneObject* original, Node* parent);

// As a field: the path of a scene.
void ReadField(const FieldSource& source, Template& field);
