#pragma once

#include <memory>
#include <vector>

#include "engine/templates/building/NodeOrigin.h"

// Builds the nodes of one finished definition. They stay asleep until Release, and are freed with
// the builder if that is never reached.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::shared_ptr<const SceneValue> scene);
  // For a copy of a node that was built earlier.
  explicit TreeBuilder(const std::shared_ptr<const NodeOrigin>& original);
  TreeBuilder(const TreeBuilder&) = delete;
  ~TreeBuilder();

  // Throws SceneError.
  void Build(Node* parent);
  // Wakes the tree unless `wake` is false or the scene has its root inactive.
  Node* Release(bool wake = true);
  // Before Release, the root is not active, whatever the scene says.
  Node& Root() const { return *tree_->root.node; }

 private:
  struct Tree {
    NodeOrigin root;
    std::shared_ptr<const void> source;  // Keeps alive what the origins point into.
  };
  struct Unread {
    Component* component;
    const SceneValue* fields;
  };

  void AddNode(NodeOrigin& origin, Node* parent);
  void AddChildren(NodeOrigin& origin);

  std::shared_ptr<Tree> tree_ = std::make_shared<Tree>();
  std::vector<Unread> unread_;
  bool rootIsActive_ = true;
  bool released_ = false;
};
